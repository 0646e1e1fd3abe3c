// Every records dialog in the four looks: the size of the look, a header drawn
// in the gray looks, and a screenshot of each for a person to look at
// (tests/records/shots in the build folder).

#include "records/TFHistory.h"
#include "records/TFormCount.h"
#include "records/TFormOptions.h"
#include "records/TFormPassword.h"
#include "records/TFormSpeed.h"
#include "records/TFormTopTen.h"
#include "table/AnimatedPicture.h"
#include "records/codec/GameCounters.h"
#include "records/codec/HistoryFile.h"
#include "records/codec/PlayerLine.h"
#include "settings/Settings.h"
#include "platform/ResourcePack.h"
#include "table/DialogLook.h"
#include "table/ImageControl.h"
#include "table/TVyxCardsButton.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace halvane;

namespace {
// Looks 1 to 3 are DialogDesign 1 to 3 with purple off; look 4 is purple on top of design 2.
void SetLook(int look)
{
    Settings &s = CurrentSettings();
    s.PurpleDialogs = look == 4;
    s.DialogDesign = look == 4 ? 2 : look;
}

// A club whose top ten holds four results, one of them negative.
ClubFile ClubWithTopTen()
{
    ClubFile club = ClubFile::Fresh();
    const char *names[] = {"Anna", "Boris", "\xC2\xE5\xF0\xE0", "Dan"}; // the third is Cyrillic
    const char *scores[] = {"   412", "   230", "    15", "   -40"};
    for (int k = 0; k < 4; ++k)
        club.setLine(6 + k, PlayerNameField(names[k]) + scores[k]);
    return club;
}

GameCounters SomeCounters()
{
    ClubFile club = ClubFile::Fresh();
    PlayerLine p;
    p.name = PlayerNameField("Anna");
    p.rating = 1.25;
    p.games = 27;
    p.cycleScore = 48;
    club.setLine(1, p.Text());
    GameCounters c = LoadCounters(club, 1);
    c.AddDeal(-12);
    return c;
}

// A history folder with a few games of every kind.
QString HistoryFolder()
{
    // The folder is static, so every row shares it and it lives until the program ends. The exists
    // check writes the two games only on the first call, since every call to Write adds another
    // game.
    static QTemporaryDir dir;
    const HistoryWriter writer(std::filesystem::path(dir.path().toStdString()), "Halvane");
    if (!std::filesystem::exists(writer.FilePath(1))) {
        // The games mix scores of both signs, a single name and names of three players, and
        // ratings from 0.004 up to 1500, so the history columns meet narrow and wide values.
        writer.Write({HisStr{"Anna", 1, 35, 1.75, 0}, HisStr{"Anna/Bob/PC", 1, -20, -0.5, 3},
                      HisStr{"Nick", 1, 12, 3.0, 1}, HisStr{"Anna/Ivan/Olga", 1, 4, 1500, 2}},
                     "12:30", "11.12.2026");
        writer.Write({HisStr{"Anna", 1, 0, 0.004, 0}}, "12:41", "11.12.2026");
    }
    return dir.path();
}

QString ShotFolder()
{
    // Relative to the working folder, so the shots land wherever the test runs.
    const QString folder = QDir::currentPath() + QStringLiteral("/shots");
    QDir().mkpath(folder);
    return folder;
}

// Distinct colours in a picture: a header that was drawn has many.
int Colours(const QImage &image)
{
    // Only every second pixel in each direction is sampled, so the count is a lower bound and
    // costs a quarter of a full scan.
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

using Factory = std::function<QDialog *()>;
} // namespace

// Registering the std::function type lets a dialog factory be a QTest data column.
Q_DECLARE_METATYPE(Factory)

class TestDialogLooks : public QObject
{
    Q_OBJECT
private slots:
    // The title of the aristocratic header keeps to the band (whose ends curve
    // up), however long it is in the language.
    void titleOnTheBand_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("width");
        // Each title is paired with the width of the dialog whose header it sits on.
        QTest::newRow("speed") << "Choice of speed" << 310;
        QTest::newRow("end of game") << "The completion of game" << 550;
        QTest::newRow("welcome, German") << "Willkommen!" << 370;
        QTest::newRow("options, Russian") << "Настройки" << 490;
    }
    void titleOnTheBand()
    {
        QFETCH(QString, title);
        QFETCH(int, width);
        DialogLookParts parts;
        parts.title = title;
        const QImage header = DialogLook::Header(Look::Aristocratic, parts, width, 64);
        int left = width, right = -1;
        for (int y = 0; y < header.height(); ++y)
            for (int x = 0; x < header.width(); ++x) {
                const QColor c = header.pixelColor(x, y);
                // Only bright yellow pixels are taken as the title letters; the band and
                // background stay below these limits.
                if (c.red() > 230 && c.green() > 230 && c.blue() < 60) { // the yellow letters
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        QVERIFY(right > left);
        // The letters must stay inside the middle 80% of the width: at 310 that means columns 31
        // to 279.
        QVERIFY2(left >= width / 10 && right <= width - width / 10, qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
    }

    // The ribbon look's title picture sits on the ribbon, across the middle.
    void titlePictureOnTheRibbon_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QString>("ribbon");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("options") << "GFormOpt" << QPoint(-5, -7) << "GLenta280x090" << 490 << 90;
        QTest::newRow("end of game") << "GFormEndG" << QPoint(-35, -9) << "GLenta380x120" << 550 << 120;
    }
    void titlePictureOnTheRibbon()
    {
        QFETCH(QString, picture);
        QFETCH(QPoint, offset);
        QFETCH(QString, ribbon);
        QFETCH(int, width);
        QFETCH(int, height);
        const PackSearch saved = CurrentPackSearch();
        // The program folder lets the ribbon and title pictures load; the saved search is put back
        // after both headers are drawn.
        CurrentPackSearch().programDir = QStringLiteral(HALVANE_PROGRAM_DIR);
        DialogLookParts parts;
        parts.title = QStringLiteral("Options");
        parts.ribbonPicture = picture;
        parts.ribbonOffset = offset;
        parts.ribbon = ribbon;
        const QImage with = DialogLook::Header(Look::Ribbons, parts, width, height);
        // The second header has no such picture and no title, so the pixels that differ are
        // exactly the title picture and the title.
        parts.ribbonPicture = QStringLiteral("NoSuchPicture");
        parts.title.clear();
        const QImage without = DialogLook::Header(Look::Ribbons, parts, width, height);
        CurrentPackSearch() = saved;
        int left = width, right = -1;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < width; ++x)
                if (with.pixel(x, y) != without.pixel(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY(right > left);
        // The middle of the changed pixels may lie at most 25 from the centre: at width 490 that
        // is between 220 and 270.
        QVERIFY2(std::abs((left + right) / 2 - width / 2) <= 25, qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
    }

    // The purple look: the decor pack's window picture behind the dialog and
    // the cards tint on its buttons; the gray looks keep red buttons.
    void purpleSkin_data()
    {
        QTest::addColumn<int>("look");
        QTest::newRow("purple") << 4;
        QTest::newRow("gray") << 2;
    }
    void purpleSkin()
    {
        QFETCH(int, look);
        const PackSearch saved = CurrentPackSearch();
        CurrentPackSearch().programDir = QStringLiteral(HALVANE_PROGRAM_DIR);
        SetLook(look);
        TFormSpeed dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage shot = dialog.grab().toImage();
        // These shots go to a screenshots folder next to the program folder, apart from the shots
        // of the other tests.
        const QString shots = QStringLiteral(HALVANE_PROGRAM_DIR) + QStringLiteral("/../screenshots");
        QDir().mkpath(shots);
        shot.save(shots + QStringLiteral("/speed_skin_%1.png").arg(QLatin1String(QTest::currentDataTag())));
        CurrentPackSearch() = saved;
        // The look goes back to 2 before the comparisons, so a failing check does not leave purple
        // set for the tests that follow.
        SetLook(2);
        QCOMPARE(dialog.Button1->colorSB(), look == 4 ? TColorSB::DCards : TColorSB::DRed);
        // A point 20 pixels in from the bottom-left corner. In purple with the decor pack its
        // colour must be clearly brighter than black, which shows the window picture was drawn.
        const QColor corner = shot.pixelColor(20, dialog.height() - 20);
        if (look == 4) {
            QVERIFY2(corner.red() + corner.green() + corner.blue() > 60, qPrintable(corner.name()));
            QCOMPARE(dialog.Button1->captionColour(), QColor(200, 175, 50));
        } else {
            QCOMPARE(dialog.Button1->captionColour(), QColor(255, 255, 255));
        }
    }

    void looks_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<QSize>("concise");
        QTest::addColumn<QSize>("aristocratic");
        QTest::addColumn<QSize>("ribbons");
        QTest::addColumn<QSize>("purple");
        // Four expected sizes per dialog, one for each look in order; the top ten keeps 460 by 700
        // in all four looks.
        QTest::newRow("TFormSpeed") << Factory([] { return new TFormSpeed; }) << QSize(310, 260) << QSize(310, 275)
                                    << QSize(310, 295) << QSize(340, 280);
        QTest::newRow("TFormPassword new player")
            << Factory([] { return new TFormPassword(TFormPassword::Mode::NewPlayer, "", "", "Mr.X"); })
            << QSize(380, 308) << QSize(380, 324) << QSize(380, 350) << QSize(380, 317);
        QTest::newRow("TFormPassword member")
            << Factory([] { return new TFormPassword(TFormPassword::Mode::Member, "Anna", "", ""); })
            << QSize(380, 238) << QSize(380, 254) << QSize(380, 280) << QSize(380, 247);
        QTest::newRow("TFormCount")
            << Factory([] { return new TFormCount(FillCount(SomeCounters()), "Anna", TFormCount::Kind::Computer, 1); })
            << QSize(460, 475) << QSize(460, 491) << QSize(460, 517) << QSize(460, 435);
        QTest::newRow("TFormOptions") << Factory([] {
            OptionsHooks hooks;
            hooks.screen = QSize(1920, 1080);
            return new TFormOptions(hooks);
        }) << QSize(500, 360) << QSize(500, 375) << QSize(500, 410) << QSize(500, 400);
        QTest::newRow("TFormTopTen") << Factory([] { return new TFormTopTen(ClubWithTopTen(), false); })
                                     << QSize(460, 700) << QSize(460, 700) << QSize(460, 700) << QSize(460, 700);
        QTest::newRow("TFHistory") << Factory([] { return new TFHistory(HistoryFolder()); })
                                   << QSize(800, 500) << QSize(800, 516) << QSize(800, 542) << QSize(800, 460);
    }
    void looks()
    {
        QFETCH(Factory, make);
        QFETCH(QSize, concise);
        QFETCH(QSize, aristocratic);
        QFETCH(QSize, ribbons);
        QFETCH(QSize, purple);
        const std::array<QSize, 4> sizes{concise, aristocratic,
                                         ribbons, purple};
        static const char *names[] = {"concise", "aristocratic", "ribbons", "purple"};
        for (int look = 1; look <= 4; ++look) {
            SetLook(look);
            // Each dialog is made after SetLook, so it is built under the current look, and the
            // unique_ptr deletes it before the next look.
            std::unique_ptr<QDialog> dialog(make());
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            QCOMPARE(dialog->size(), sizes[std::size_t(look - 1)]);
            const QImage shot = dialog->grab().toImage();
            QVERIFY(shot.save(ShotFolder() + QStringLiteral("/%1_%2.png")
                                                 .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'),
                                                      QLatin1String(names[look - 1]))));
            // Every animation of the gray looks has its picture.
            if (look < 4)
                for (auto *animation : dialog->findChildren<AnimatedPicture *>())
                    if (animation->isVisible())
                        QVERIFY2(Colours(animation->grab().toImage()) > 4, qPrintable(animation->geometry().topLeft() == QPoint()
                                                                                          ? QStringLiteral("an animation")
                                                                                          : QStringLiteral("animation at %1,%2")
                                                                                                .arg(animation->x())
                                                                                                .arg(animation->y())));
            // The first ImageControl is taken as the header; in the gray looks it must be visible
            // and show more than 20 colours.
            const auto *image0 = dialog->findChild<ImageControl *>();
            if (look < 4 && image0) {
                QVERIFY(image0 && image0->isVisible());
                QVERIFY2(Colours(image0->picture()) > 20, "the header is drawn");
            } else if (look == 4) {
                // looks() leaves the pack search untouched, so the purple look has no decor pack
                // here.
                QCOMPARE(shot.pixel(2, shot.height() - 2), qRgb(0, 0, 0)); // without the decor pack: the purple look's black
            }
        }
    }
};

QTEST_MAIN(TestDialogLooks)
#include "test_dialog_looks.moc"
