// The radio over its files and the radio dialog in every look: whether the
// radio can be used, tuning, countries without stations, the volume steps,
// the state kept between runs.

#include <QTest>

#include <QAbstractItemView>

#include "core/ProgramContext.h"
#include "extras/RadioCountries.h"
#include "extras/RadioSet.h"
#include "extras/TFormRadio.h"
#include "platform/PackNames.h"
#include "platform/PeResources.h"
#include "platform/ResourcePack.h"
#include "records/codec/Settings.h"
#include "table/ImageControl.h"
#include "table/PackPictures.h"
#include "table/TVyxCardsButton.h"

#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <optional>

using namespace halvane;

Q_DECLARE_METATYPE(std::string)

namespace {

// Port 9 on loopback has no listener: these stations never play, quickly.
const char *const List = "# test stations\r\n"
                         "RUS#RUS0001#First Moscow#Russian Federation#http://127.0.0.1:9/one#RRADIO_LOGO_AVTORADIO#\r\n"
                         "RUS#RUS0002#Second Moscow#Russian Federation#http://127.0.0.1:9/two#RRADIO_LOGO_HALVANE#\r\n"
                         "USA#USA0001#Jazz Loop#USA#http://127.0.0.1:9/jazz#RRADIO_LOGO_NONE#\r\n";

// The room the closed box gives its text: the edit field less the icon
// before the text and the pixel kept on either side of it.
int TextRoom(const QComboBox &box)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.frame = box.hasFrame();
    option.currentText = box.currentText();
    option.currentIcon = box.itemIcon(box.currentIndex());
    option.iconSize = box.iconSize();
    option.subControls = QStyle::SC_All;
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
    // For a 200-pixel edit field and a 14-pixel icon, the room is 200 − (14 + 4) − 2 = 180 pixels.
    // With no icon, only the 2 pixels are taken off.
    const int icon = option.currentIcon.isNull() ? 0 : box.iconSize().width() + 4;
    return field.width() - icon - 2;
}

bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the file opens and every byte is written; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestRadioDialog : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_context.emplace();
        // Points the pack search at the built program's folder, where the radio's resource pack is
        // found.
        CurrentPackSearch().programDir = QStringLiteral(HALVANE_PROGRAM_DIR);
        QVERIFY(m_folder.isValid());
        // The temporary folder is a member that outlives each test. Emptying and remaking it here
        // leaves each test with only the station list written next.
        QDir(m_folder.path()).removeRecursively();
        QDir().mkpath(m_folder.path());
        QVERIFY(Write(m_folder.filePath(QStringLiteral("VyxRadio.rad")), List));
    }
    void cleanup() { m_context.reset(); }

    void canUse_data()
    {
        QTest::addColumn<bool>("fromServer");
        QTest::addColumn<bool>("diskList");
        QTest::addColumn<bool>("downloadWorks");
        QTest::addColumn<bool>("pack");
        QTest::addColumn<bool>("canUse");
        // fromServer asks for a download. diskList keeps the list in the data folder.
        // downloadWorks makes the download write the list. pack keeps the resource pack findable.
        // When the list comes from the server, only a working download makes the radio usable,
        // even with older lists on disk.
        QTest::newRow("disk list") << false << true << false << true << true;
        QTest::newRow("no disk list") << false << false << false << true << false;
        QTest::newRow("server list") << true << false << true << true << true;
        QTest::newRow("server down, old copy there") << true << true << false << true << false;
        QTest::newRow("no pack") << false << true << false << false << false;
    }

    void canUse()
    {
        QFETCH(bool, fromServer);
        QFETCH(bool, diskList);
        QFETCH(bool, downloadWorks);
        QFETCH(bool, pack);
        QFETCH(bool, canUse);
        if (!diskList)
            QFile::remove(m_folder.filePath(QStringLiteral("VyxRadio.rad")));
        QVERIFY(Write(m_folder.filePath(QStringLiteral("VyxRadio.ser")), List)); // from an earlier run
        QTemporaryDir empty;
        // Both search folders point at an empty folder, so no resource pack is found.
        if (!pack) {
            CurrentPackSearch().programDir = empty.path();
            CurrentPackSearch().currentDir = empty.path();
        }
        // A list in the working folder counts too: run from an empty one, so
        // that the build folder's own list does not answer for the data folder's.
        const QString workingFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(empty.path()));
        // The guard restores the working folder however the test ends, including after a failed
        // check.
        const auto backHome = qScopeGuard([&] { QDir::setCurrent(workingFolder); });
        RadioSet radio(m_folder.path());
        QStringList asked;
        // Records each address asked for and writes the list to the target only when the row says
        // downloads work.
        radio.setDownload([&](const QString &url, const QString &target) {
            asked << url;
            return downloadWorks && Write(target, List);
        }, QStringLiteral("http://127.0.0.1:9/downloads/zazer/cards/VyxRadio.rad"));
        // Switched on first so the check below can see that an unusable radio turns itself off.
        radio.radio().Enabled = true;
        radio.InitRadio(fromServer);
        QCOMPARE(radio.radio().CanUse, canUse);
        // Exactly one download is tried when the list comes from the server, none otherwise.
        QCOMPARE(asked.size(), fromServer ? 1 : 0);
        if (!canUse)
            QVERIFY(!radio.radio().Enabled);
    }

    void firstRunAndStateKept()
    {
        {
            // This RadioSet lives in its own block, so it is gone before the second one reads what
            // it saved.
            RadioSet radio(m_folder.path());
            radio.InitRadio(false);
            QVERIFY(radio.radio().CanUse);
            // A first run with no saved state starts at volume 30 and country 0, switched off,
            // with the first station's logo.
            QCOMPARE(radio.radio().Volume, 30);
            QCOMPARE(radio.radio().KakStations, 0);
            QVERIFY(!radio.radio().Enabled);
            QCOMPARE(radio.radio().Resurs, std::string("RRADIO_LOGO_AVTORADIO"));
            std::vector<StationLine> stations;
            int selected = -1;
            // Country numbers here run one above the country box's indexes: 1 is Russia and 13 the
            // USA, which the box shows at index 12.
            QVERIFY(radio.FillStationList(13, stations, selected)); // USA
            QCOMPARE(radio.radio().Name, std::string("Jazz Loop"));
            // Country 12, volume 30 + 10 = 40 and the switch turned on are what the second
            // instance must find after the save.
            radio.radio().KakStations = 12;
            radio.VolumeUp();
            radio.Toggle();
            QVERIFY(radio.SaveRadioState());
            radio.channel().Free();
        }
        RadioSet again(m_folder.path());
        again.InitRadio(false);
        QCOMPARE(again.radio().Name, std::string("Jazz Loop"));
        QCOMPARE(again.radio().URL, std::string("http://127.0.0.1:9/jazz"));
        QCOMPARE(again.radio().Volume, 40);
        QCOMPARE(again.radio().KakStations, 12);
        QVERIFY(again.radio().Enabled);
    }

    void tuning()
    {
        RadioSet radio(m_folder.path());
        radio.InitRadio(false);
        std::vector<StationLine> stations;
        int selected = -1;
        // Russia: the default station is not in the list, so the first is tuned.
        QVERIFY(radio.FillStationList(1, stations, selected));
        QCOMPARE(int(stations.size()), 2);
        QCOMPARE(selected, 0);
        QCOMPARE(radio.radio().Name, std::string("First Moscow"));
        // Tuning by station key changes the name and the logo resource together.
        radio.TuneStation("RUS0002");
        QCOMPARE(radio.radio().Name, std::string("Second Moscow"));
        QCOMPARE(radio.radio().Resurs, std::string("RRADIO_LOGO_HALVANE"));
        // Refilling Russia now selects the tuned station, at index 1, instead of tuning the first.
        QVERIFY(radio.FillStationList(1, stations, selected));
        QCOMPARE(selected, 1);
        // A country with no station: an empty list, the station stays.
        QVERIFY(radio.FillStationList(28, stations, selected));
        QVERIFY(stations.empty());
        QCOMPARE(selected, -1);
        QCOMPARE(radio.radio().Name, std::string("Second Moscow"));
        // An unknown key keeps the station and shows the unknown logo.
        radio.TuneStation("NOSUCH0");
        QCOMPARE(radio.radio().Name, std::string("Second Moscow"));
        QCOMPARE(radio.radio().URL, std::string("http://127.0.0.1:9/two"));
        QCOMPARE(radio.radio().Resurs, std::string(RadioSet::UnknownLogo));
        // No list file: nothing changes.
        QFile::remove(m_folder.filePath(QStringLiteral("VyxRadio.rad")));
        // Without the list file, filling fails and the tuned station stays.
        QVERIFY(!radio.FillStationList(1, stations, selected));
        QCOMPARE(radio.radio().Name, std::string("Second Moscow"));
        QVERIFY(!radio.FillStationList(0, stations, selected));
    }

    void volume()
    {
        RadioSet radio(m_folder.path());
        // Volume is clamped to 0..100 and moves by 10. The channel gets it as a fraction: 100
        // gives 1.0 and 20 gives 0.2.
        radio.radio().Volume = 100;
        radio.VolumeUp();
        QCOMPARE(radio.radio().Volume, 100);
        QCOMPARE(radio.channel().volume(), 1.0f);
        radio.radio().Volume = 0;
        radio.VolumeDown();
        QCOMPARE(radio.radio().Volume, 0);
        radio.radio().Volume = 30;
        radio.VolumeDown();
        QCOMPARE(radio.radio().Volume, 20);
        QCOMPARE(radio.channel().volume(), 0.2f);
        // VolumeStep rounds up by tens: 1 to 10 give step 1, 11 gives 2, 91 to 100 give 10, and
        // only 0 gives step 0.
        const std::pair<int, int> steps[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {30, 3}, {90, 9}, {91, 10}, {100, 10}};
        for (const auto &[volume, step] : steps)
            QCOMPARE(RadioSet::VolumeStep(volume), step);
    }

    void dialogInEveryLook_data()
    {
        QTest::addColumn<bool>("purple");
        QTest::addColumn<int>("design");
        QTest::addColumn<int>("height");
        // Expected window height for each gray design. The purple row's height is not checked.
        QTest::newRow("concise") << false << 1 << 279;
        QTest::newRow("aristocratic") << false << 2 << 295;
        QTest::newRow("ribbons") << false << 3 << 325;
        QTest::newRow("purple") << true << 2 << 320;
    }

    void dialogInEveryLook()
    {
        QFETCH(bool, purple);
        QFETCH(int, design);
        QFETCH(int, height);
        CurrentSettings().PurpleDialogs = purple;
        CurrentSettings().DialogDesign = design;
        RadioSet radio(m_folder.path());
        radio.InitRadio(false);
        // The dialog works on this RadioSet, so clicks on it can be checked through radio.radio()
        // afterwards.
        TFormRadio dialog(radio);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The purple look falls back to gray without the decor pack's window picture.
        if (!purple)
            QCOMPARE(dialog.height(), height);
        QCOMPARE(dialog.ComboBox1->count(), RadioCountryCount);
        QCOMPARE(dialog.ComboBox1->currentIndex(), 0);
        // The country icon at index 12 must give a 14×12 pixmap at that size.
        QCOMPARE(dialog.ComboBox1->itemIcon(12).pixmap(14, 12).size(), QSize(14, 12));
        // The open lists are wide enough for their longest names.
        for (QComboBox *box : {dialog.ComboBox1, dialog.ComboBox2}) {
            // Each open list must be at least as wide as its longest item's text plus one icon
            // width.
            const QFontMetrics metrics(box->font());
            for (int i = 0; i < box->count(); ++i)
                QVERIFY2(box->view()->minimumWidth() >= metrics.horizontalAdvance(box->itemText(i)) + box->iconSize().width(),
                         qPrintable(box->itemText(i)));
        }
        QCOMPARE(dialog.ComboBox2->count(), 2);
        QCOMPARE(dialog.ComboBox2->currentText(), QStringLiteral("First Moscow"));
        // Volume 30 is step 3, so the top-left 78×30 of the volume picture must match the pack's
        // RRADIO_VOLUME03 image at a sample pixel.
        const PeResources pack = OpenPack(QString::fromLatin1(PackFile::Radio));
        const QImage step3 = ResourceImage(&pack, ResourceType::RcData, QStringLiteral("RRADIO_VOLUME03"));
        QCOMPARE(dialog.Image3->picture().copy(0, 0, 78, 30).convertToFormat(QImage::Format_ARGB32).pixel(10, 20),
                 step3.convertToFormat(QImage::Format_ARGB32).pixel(10, 20));
        // The switch, logo, station box and Ok button stay inside the window. The switch, logo and
        // button do not overlap.
        for (QWidget *w : {static_cast<QWidget *>(dialog.Image1), static_cast<QWidget *>(dialog.Image2),
                           static_cast<QWidget *>(dialog.ComboBox2), static_cast<QWidget *>(dialog.Button1)})
            QVERIFY(dialog.rect().contains(w->geometry()));
        QVERIFY(!dialog.Image1->geometry().intersects(dialog.Image2->geometry()));
        QVERIFY(!dialog.Image2->geometry().intersects(dialog.Button1->geometry()));
        if (!purple) {
            // The gray looks' "Ok" caption is written in yellow.
            const QImage ok = dialog.Button1->grab().toImage().convertToFormat(QImage::Format_RGB32);
            int yellow = 0;
            for (int y = 0; y < ok.height(); ++y)
                for (int x = 0; x < ok.width(); ++x) {
                    const QColor c = ok.pixelColor(x, y);
                    // Counts pixels that are bright in red and green but low in blue. More than 20
                    // means the caption is drawn in yellow.
                    yellow += c.red() > 220 && c.green() > 220 && c.blue() < 80;
                }
            QVERIFY2(yellow > 20, qPrintable(QStringLiteral("%1 yellow pixels").arg(yellow)));
        }
        QDir().mkpath(QStringLiteral(HALVANE_SHOT_DIR));
        // One screenshot per look, named by the data tag.
        QVERIFY(dialog.grab().toImage().save(QStringLiteral(HALVANE_SHOT_DIR "/radio_dialog_%1.png").arg(QTest::currentDataTag())));
        // The switch turns the radio on; the country list changes the stations.
        QTest::mouseClick(dialog.Image1, Qt::LeftButton, {}, QPoint(70, 45));
        QVERIFY(radio.radio().Enabled);
        // Choosing index 12 stores it as the country, refills the station box with its one station
        // and tunes that station.
        dialog.ComboBox1->setCurrentIndex(12);
        QCOMPARE(radio.radio().KakStations, 12);
        QCOMPARE(dialog.ComboBox2->count(), 1);
        QCOMPARE(radio.radio().Name, std::string("Jazz Loop"));
        // The plus button raises the volume from the default 30 to 40.
        dialog.ButtonPlus->click();
        QCOMPARE(radio.radio().Volume, 40);
        QTest::mouseClick(dialog.Image1, Qt::LeftButton, {}, QPoint(70, 45));
        QVERIFY(!radio.radio().Enabled);
        QCOMPARE(radio.channel().state(), sound::StreamChannel::State::Idle);
        radio.channel().Free();
    }

    // The closed country box shows every country's name whole in every look,
    // and with a larger list font too; the form widens for it, the logo
    // keeps to its right edge and the other controls stay where they were.
    void closedCountryBoxShowsWholeNames_data()
    {
        QTest::addColumn<bool>("purple");
        QTest::addColumn<int>("design");
        QTest::addColumn<int>("fontPercent");
        QTest::newRow("concise") << false << 1 << 100;
        QTest::newRow("aristocratic") << false << 2 << 100;
        QTest::newRow("ribbons") << false << 3 << 100;
        QTest::newRow("purple") << true << 2 << 100;
        QTest::newRow("ribbons, list font 140%") << false << 3 << 140;
    }

    void closedCountryBoxShowsWholeNames()
    {
        QFETCH(bool, purple);
        QFETCH(int, design);
        QFETCH(int, fontPercent);
        CurrentSettings().PurpleDialogs = purple;
        CurrentSettings().DialogDesign = design;
        CurrentSettings().FontSlots[1].percent = fontPercent; // "serif", the lists' font
        RadioSet radio(m_folder.path());
        radio.InitRadio(false);
        TFormRadio dialog(radio);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QComboBox &box = *dialog.ComboBox1;
        const QFontMetrics metrics(box.font());
        // Each country is made current in turn, because the closed box shows only the current
        // text. Its width in the box's font must fit in TextRoom.
        for (int i = 0; i < box.count(); ++i) {
            box.setCurrentIndex(i);
            const int need = metrics.horizontalAdvance(box.currentText());
            QVERIFY2(need <= TextRoom(box), qPrintable(QStringLiteral("%1: %2 pixels of text in %3")
                                                            .arg(box.currentText()).arg(need).arg(TextRoom(box))));
        }
        // Nothing it passes over: the box stays inside the window and clear of every other control.
        QVERIFY(dialog.rect().contains(box.geometry()));
        for (QWidget *other : dialog.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // Hidden controls and Image0 are left out of the overlap check.
            if (other == &box || !other->isVisible() || other == dialog.Image0)
                continue;
            QVERIFY2(!box.geometry().intersects(other->geometry()),
                     qPrintable(other->metaObject()->className() + QStringLiteral(" ") + other->objectName()));
        }
        // The station box matches the country box's width and the logo's right edge sits 6 pixels
        // inside the window. The Ok button spans the width with 5 pixels on each side and is 30
        // high.
        QCOMPARE(dialog.ComboBox2->width(), box.width());
        QCOMPARE(dialog.Image2->geometry().right(), dialog.width() - 6);
        QCOMPARE(dialog.Button1->geometry(), QRect(5, dialog.Button1->y(), dialog.width() - 10, 30));
        // The left column and the volume row keep fixed places: x 5 for the switch, box and minus
        // button, 39 for the volume picture and 120 for plus. The box sits 100 pixels and the
        // minus button 150 pixels below the switch.
        QCOMPARE(dialog.Image1->x(), 5);
        QCOMPARE(box.x(), 5);
        QCOMPARE(dialog.ButtonMinus->x(), 5);
        QCOMPARE(dialog.Image3->x(), 39);
        QCOMPARE(dialog.ButtonPlus->x(), 120);
        QCOMPARE(box.y(), dialog.Image1->y() + 100);
        QCOMPARE(dialog.ButtonMinus->y(), dialog.Image1->y() + 150);
        // Back to the first entry for the screenshot.
        box.setCurrentIndex(0);
        QCOMPARE(box.currentText(), QStringLiteral("Russian Federation"));
        QDir().mkpath(QStringLiteral(HALVANE_SHOT_DIR));
        // Each run of anything but lowercase letters and digits becomes one underscore. The tag
        // "ribbons, list font 140%" is saved as radio_countries_ribbons_list_font_140_.png.
        QVERIFY(dialog.grab().toImage().save(
            QStringLiteral(HALVANE_SHOT_DIR "/radio_countries_%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("_")))));
        radio.channel().Free();
    }

private:
    // Data folder for every RadioSet here. It holds VyxRadio.rad, and in canUse also VyxRadio.ser.
    QTemporaryDir m_folder;
    std::optional<ProgramContext> m_context; // this test's program-wide objects
};

QTEST_MAIN(TestRadioDialog)
#include "test_radio_dialog.moc"
