// Every dialog in the purple look: the decor pack's window picture behind it
// and its 48-pixel icon stepping on the dialog's Timer48; the menu in the
// purple design. Screenshots go to screenshots/purple/ in the build folder.

#include <QTest>

#include <QSet>

#include "app/TFormAbout.h"
#include "app/TForm1.h"
#include "extras/RadioSet.h"
#include "extras/TFormAdv.h"
#include "extras/TFormRadio.h"
#include "extras/TFormThank.h"
#include "net/dialogs/TFormWait.h"
#include "online/AccountSession.h"
#include "online/ChatNews.h"
#include "online/client/ServiceClient.h"
#include "online/dialogs/TFAcc1.h"
#include "online/dialogs/TFAcc2.h"
#include "online/dialogs/TFStat.h"
#include "online/dialogs/TFTour3.h"
#include "online/dialogs/TFormChat.h"
#include "online/dialogs/TFormServerInfo.h"
#include "online/dialogs/TFormServerRead.h"
#include "online/dialogs/TFormServerWrite.h"
#include "online/dialogs/TFormTourTop10.h"
#include "online/world/WorldTopTenState.h"
#include "platform/PackNames.h"
#include "platform/ResourcePack.h"
#include "records/TFHistory.h"
#include "records/TFormCount.h"
#include "records/TFormOptions.h"
#include "records/TFormPassword.h"
#include "records/TFormSpeed.h"
#include "records/TFormTopTen.h"
#include "records/codec/GameCounters.h"
#include "settings/Settings.h"
#include "table/AnimatedPicture.h"
#include "table/CardImages.h"
#include "table/CountryFlags.h"
#include "table/CountryItemDelegate.h"
#include "table/DialogIcon48.h"
#include "table/PackPictures.h"
#include "table/DialogLook.h"
#include "table/FlagItemDelegate.h"
#include "table/ImageControl.h"
#include "table/TFormEndGame.h"
#include "table/TFormKing.h"
#include "table/TVyxCardsButton.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <tuple>
#include <memory>

using namespace halvane;

namespace {

// What the dialogs need from the rest of the program, with no service behind it.
struct World {
    // Serves as the folder for the account, the chat, the history and the radio list. Members are
    // built in declaration order, so dir must stay above account and chat, which take dir.path()
    // in their initializers; the folder goes away when the World is destroyed.
    QTemporaryDir dir;
    // A client with a default ServiceConfig; the dialogs that talk to the service are handed this
    // one.
    ServiceClient service{ServiceConfig{}};
    // Declared before account because AccountSession is built from it.
    int accountMode = 1;
    AccountSession account{service, accountMode, dir.path()};
    ChatNews chat{dir.path()};
    WorldTopTenState topTen;
    // Held by pointer so that it can be built in the constructor body, after the station list has
    // been written into dir.
    std::unique_ptr<RadioSet> radio;
    // Passed to the tournament top ten dialog as its kind.
    char tourKind = 's';

    World()
    {
        // Writes a one-station list into the folder before RadioSet reads it: '#'-separated fields
        // ending in CRLF, with the stream address on loopback. If the file cannot be opened,
        // nothing is written.
        QFile list(dir.filePath(QStringLiteral("VyxRadio.rad")));
        if (list.open(QIODevice::WriteOnly))
            list.write("RUS#RUS0001#First Moscow#Russian Federation#http://127.0.0.1:9/one#RRADIO_LOGO_NONE#\r\n");
        // Closing flushes the line to disk before RadioSet opens the folder.
        list.close();
        radio = std::make_unique<RadioSet>(dir.path());
        radio->InitRadio(false);
    }
    // The player record handed to the tournament lobby and the tournament top ten, with a fixed
    // nick, country code, city and sex.
    TVyxClient Own() const
    {
        TVyxClient own;
        own.Nick = "Eve";
        own.Country = "1-010";
        own.City = "Paris";
        own.Sex = 'W';
        return own;
    }
};

using Factory = std::function<QDialog *(World &)>;

// HALVANE_SHOT_DIR is a string literal joined with "/purple" at compile time. mkpath creates any
// missing parent folders and also succeeds when the folder already exists, so each save can call
// this first.
QString ShotFolder()
{
    const QString folder = QStringLiteral(HALVANE_SHOT_DIR "/purple");
    QDir().mkpath(folder);
    return folder;
}

// A loose test for the gold of the window frame: strong red, fair green, little blue. For example
// (200, 160, 60) passes, while the plain black (0, 0, 0) of a dialog without its picture fails.
bool Golden(const QColor &c) { return c.red() > 150 && c.green() > 110 && c.blue() < 140; }

} // namespace

// Lets QTest::addColumn<Factory> and QFETCH carry a std::function through the data table.
Q_DECLARE_METATYPE(Factory)

class TestPurpleLook : public QObject
{
    Q_OBJECT
    std::unique_ptr<World> m_world;

private slots:
    // Qt Test calls this before each test function and before each data row, so every row starts
    // from default settings with the purple look on, the decor pack searched in the program
    // folder, and a fresh World.
    void init()
    {
        CurrentSettings() = Settings{};
        CurrentSettings().PurpleDialogs = true;
        CurrentPackSearch().programDir = QStringLiteral(HALVANE_PROGRAM_DIR);
        m_world = std::make_unique<World>();
    }
    // The World goes first, taking its temporary folder with it. The pack search and the settings
    // are then reset, so that changes made by a test such as purpleNeedsThePicture do not carry
    // into the next one.
    void cleanup()
    {
        m_world.reset();
        CurrentPackSearch() = PackSearch{};
        CurrentSettings() = Settings{};
    }

    // Each row holds a factory that builds the dialog from the World, the name of the icon strip,
    // which is only used in failure messages, and the expected top-left corner of the icon within
    // the dialog.
    void everyDialog_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<QString>("strip");
        QTest::addColumn<QPoint>("iconAt");
        // The icon positions differ from dialog to dialog; some, such as the local top ten at
        // (404, 582), sit near the lower right rather than the top left.
        QTest::newRow("options") << Factory([](World &) { return new TFormOptions; }) << "GIcon48Opt" << QPoint(10, 6);
        QTest::newRow("speed") << Factory([](World &) { return new TFormSpeed; }) << "GIcon48Speed" << QPoint(14, 12);
        QTest::newRow("history") << Factory([](World &w) { return new TFHistory(w.dir.path()); }) << "GIcon48Hist"
                                 << QPoint(12, 8);
        QTest::newRow("general score") << Factory([](World &) {
            // The score dialog is filled from the counters of a fresh club file.
            return new TFormCount(FillCount(LoadCounters(ClubFile::Fresh(), 1)), "Anna", TFormCount::Kind::Computer, 1);
        }) << "GIcon48Count" << QPoint(110, 28);
        QTest::newRow("new player") << Factory([](World &) {
            return new TFormPassword(TFormPassword::Mode::NewPlayer, "", "", "Mr.X");
        }) << "GIcon48Key" << QPoint(12, 12);
        QTest::newRow("local top ten") << Factory([](World &) { return new TFormTopTen(ClubFile::Fresh(), false); })
                                       << "GIcon48Top" << QPoint(404, 582);
        QTest::newRow("end of game") << Factory([](World &) {
            TFormEndGame::Inputs in;
            // Sample end-of-game inputs: second place in the top ten and a last cycle score of
            // 145.
            in.TopTenPlace = 2;
            in.LastCycleScore = 145;
            return new TFormEndGame(in);
        }) << "GIcon48WT" << QPoint(34, 49);
        QTest::newRow("world top ten") << Factory([](World &w) {
            return new TFormServerRead(&w.service, w.topTen, CurrentSettings(), {});
        }) << "GIcon48World" << QPoint(12, 12);
        QTest::newRow("world top ten submission") << Factory([](World &w) {
            CurrentSettings().PassportNick = "Ivan"; // not the default: no passport first
            return new TFormServerWrite(&w.service, w.topTen, CurrentSettings(), 212);
        }) << "GIcon48Write" << QPoint(12, 12);
        QTest::newRow("passport") << Factory([](World &) { return new TFormServerInfo(CurrentSettings()); })
                                  << "GIcon48Pass" << QPoint(12, 12);
        QTest::newRow("statistics") << Factory([](World &w) { return new TFStat(&w.service, CurrentSettings()); })
                                    << "GIcon48Stat" << QPoint(78, 30);
        QTest::newRow("radio") << Factory([](World &w) { return new TFormRadio(*w.radio); }) << "GIcon48Radio"
                               << QPoint(12, 12);
        QTest::newRow("our games") << Factory([](World &) {
            auto *d = new TFormAdv(QString());
            // The fetch hook gives back an empty optional for any address, so the dialog receives
            // no content.
            d->setFetch([](const QString &) { return std::optional<QByteArray>(); });
            return d;
        }) << "GIcon48Adv" << QPoint(12, 12);
        QTest::newRow("support us") << Factory([](World &) { return new TFormThank; }) << "GIcon48Thank"
                                    << QPoint(20, 438);
        QTest::newRow("account") << Factory([](World &w) { return new TFAcc1(w.account, false, nullptr, false); })
                                 << "GIcon48Acc" << QPoint(12, 5);
        QTest::newRow("profile") << Factory([](World &w) { return new TFAcc2(w.account); }) << "GIcon48Acc"
                                 << QPoint(12, 5);
        QTest::newRow("chat") << Factory([](World &w) { return new TFormChat(w.chat, CurrentSettings(), {}); })
                              << "GIcon48Chat" << QPoint(340, 583);
        QTest::newRow("tournament lobby") << Factory([](World &w) {
            return new TFTour3(&w.service, CurrentSettings(), w.Own(), "Op");
        }) << "GIcon48Tour" << QPoint(12, 5);
        QTest::newRow("tournament top ten") << Factory([](World &w) {
            return new TFormTourTop10(&w.service, CurrentSettings(), w.Own(), w.tourKind);
        }) << "GIcon48TourTop" << QPoint(12, 6);
        QTest::newRow("network welcome") << Factory([](World &) { return new TFormWait(TFormWait::Role::Host); })
                                         << "GIcon48Lan" << QPoint(12, 12);
        QTest::newRow("contract order") << Factory([](World &) {
            // Value-initialised to all false, then every entry is set true except index 2, which
            // leaves eight of the nine open.
            std::array<bool, 9> open{};
            open.fill(true);
            open[2] = false;
            return new TFormKing(open);
        }) << "GIcon48King" << QPoint(12, 8);
        QTest::newRow("about") << Factory([](World &) { return new TFormAbout(QStringLiteral("V 5.7f"), {}); })
                               << "GIcon48About" << QPoint(12, 12);
    }

    // The window picture is behind the dialog (its gold frame along the edge,
    // where plain black was), the icon stands where it belongs over that
    // picture, and Timer48 moves it on to frames that differ.
    void everyDialog()
    {
        // The dialog is owned by a unique_ptr, so it is deleted even when a QVERIFY or QCOMPARE
        // returns early from this function.
        QFETCH(Factory, make);
        QFETCH(QString, strip);
        QFETCH(QPoint, iconAt);
        std::unique_ptr<QDialog> dialog(make(*m_world));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // findChild returns the first DialogIcon48 among all descendants; each dialog is expected
        // to have one.
        auto *icon = dialog->findChild<DialogIcon48 *>();
        QVERIFY(icon);
        auto *timer48 = dialog->findChild<QTimer *>();
        Q_UNUSED(timer48);
        // The strip name shows up only when this check fails.
        QVERIFY2(icon->isVisible(), qPrintable(strip));
        // pos() is relative to the parent, which makes it comparable with the table's iconAt.
        QCOMPARE(icon->pos(), iconAt);
        // It stands clear of every control of the dialog.
        for (QWidget *w : dialog->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w != icon && w->isVisible() && !w->isWindow())
                QVERIFY2(!w->geometry().intersects(icon->geometry()),
                         qPrintable(QStringLiteral("%1 %2 at %3,%4 %5x%6").arg(QLatin1String(w->metaObject()->className()),
                                                                       w->objectName()).arg(w->x()).arg(w->y())
                                        .arg(w->width()).arg(w->height())));
        // Frames are numbered from 1, and a dialog that has just been shown is still on its first
        // frame.
        QVERIFY(icon->FrameCount() >= 10);
        QCOMPARE(icon->Frame(), 1);

        const QImage shot = dialog->grab().toImage();
        // Spaces in the data tag become underscores, so the "end of game" row saves
        // end_of_game.png.
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        QVERIFY(shot.save(ShotFolder() + QStringLiteral("/%1.png").arg(name)));
        const int h = shot.height(), w = shot.width();
        // Samples mid-height, 3 pixels in from the left and 4 in from the right; gold on either
        // side passes. On failure the colour of the left sample is printed.
        QVERIFY2(Golden(shot.pixelColor(3, h / 2)) || Golden(shot.pixelColor(w - 4, h / 2)),
                 qPrintable(shot.pixelColor(3, h / 2).name()));
        // The first frame on the dialog is the icon's own picture.
        QCOMPARE(shot.copy(QRect(iconAt, QSize(48, 48))).convertToFormat(QImage::Format_RGB32),
                 icon->Picture().convertToFormat(QImage::Format_RGB32));

        // Kept so the wrap-around at the end can be compared against it.
        const QImage first = icon->Picture();
        // Waits up to 3000 ms for Timer48 to move the icon to at least its third frame.
        QTRY_VERIFY_WITH_TIMEOUT(icon->Frame() >= 3, 3000);
        QVERIFY(icon->Picture() != first);
        // Every frame once round, kept on one sheet for a person to look at.
        const int frames = icon->FrameCount();
        QImage sheet(48 * frames, 48, QImage::Format_ARGB32);
        // Steps until the icon is on its last frame, so the next Step wraps to 1 and the loop
        // draws frames 1 to N in order. With 12 frames, the icon steps on to 12, then 12 more
        // steps land on 1 to 12, drawn at x = 0, 48, ..., 528.
        while (icon->Frame() != frames)
            icon->Step();
        for (int k = 0; k < frames; ++k) {
            icon->Step();
            QPainter(&sheet).drawImage(48 * (icon->Frame() - 1), 0, icon->Picture());
        }
        // After one full round of steps the icon is back on its last frame.
        QCOMPARE(icon->Frame(), frames);
        icon->Step();
        QCOMPARE(icon->Frame(), 1); // the strip wraps round
        QCOMPARE(icon->Picture(), first);

        QVERIFY(sheet.save(ShotFolder() + QStringLiteral("/%1_icon.png").arg(name)));
        // Hidden before the unique_ptr deletes it.
        dialog->hide();
    }

    // The world top ten's seven categories are the decor pack's animations;
    // a click on one chooses its category and frames it in red.
    void worldTopTenCategories()
    {
        // The dialog shares the World's topTen, so a category click is read back from
        // m_world->topTen.
        TFormServerRead form(&m_world->service, m_world->topTen, CurrentSettings(), {});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.Categories.size(), 7);
        for (int c = 1; c <= 7; ++c) {
            // Category c carries the name RxGIFAn followed by the c-th letter: c = 1 gives
            // RxGIFAnA and c = 7 gives RxGIFAnG.
            QCOMPARE(form.Categories[c - 1]->objectName(), QStringLiteral("RxGIFAn") + QChar(u'A' + c - 1));
            QVERIFY(form.CategoryGifs[c - 1]->movie());
            QVERIFY(form.CategoryGifs[c - 1]->isVisible());
            QVERIFY(!form.Categories[c - 1]->geometry().intersects(form.Icon48->geometry()));
        }
        // A category counts as framed in red when the pixel at (2, 30) of its picture has red
        // above 200 and green below 60.
        const auto redFrame = [&](int c) {
            const QColor edge = form.Categories[c - 1]->picture().pixelColor(2, 30);
            return edge.red() > 200 && edge.green() < 60;
        };
        // The order 2, 6, 1 moves the choice back and forth; after each click only the clicked
        // category may be framed, and TopTenCategory must hold its number.
        for (int c : {2, 6, 1}) {
            QTest::mouseClick(form.Categories[c - 1], Qt::LeftButton, {}, QPoint(30, 40));
            QCOMPARE(m_world->topTen.TopTenCategory, c);
            for (int k = 1; k <= 7; ++k)
                QCOMPARE(redFrame(k), k == c);
        }
        // Index 4 is the fifth category; QTRY_VERIFY waits for its movie to move past frame 0.
        QTRY_VERIFY(form.CategoryGifs[4]->currentFrame() > 0); // they move
    }

    // Statistics and radio need their window picture for the purple look:
    // without the decor pack the setting falls back to the gray aristocratic look.
    void purpleNeedsThePicture()
    {
        // With an empty folder as both the program folder and the current folder, the decor pack
        // cannot be found.
        QTemporaryDir empty;
        CurrentPackSearch().programDir = empty.path();
        CurrentPackSearch().currentDir = empty.path();
        {
            // Building the dialog is enough to change the settings: purple is turned off and the
            // design is set to 2, which is checked before the dialog is even shown.
            TFStat stat(&m_world->service, CurrentSettings());
            QVERIFY(!CurrentSettings().PurpleDialogs);
            QCOMPARE(CurrentSettings().DialogDesign, 2);
            stat.show();
            QVERIFY(QTest::qWaitForWindowExposed(&stat));
            // In the gray look Button1 takes the dark red colour and the icon stays hidden.
            QCOMPARE(stat.Button1->colorSB(), TColorSB::DRed);
            QVERIFY(!stat.Icon48->isVisible());
        }
        // Turned on again so the check below shows that the radio dialog also turns it off.
        CurrentSettings().PurpleDialogs = true;
        TFormRadio radio(*m_world->radio);
        QVERIFY(!CurrentSettings().PurpleDialogs);
        // With the pack the purple look stays.
        CurrentPackSearch().programDir = QStringLiteral(HALVANE_PROGRAM_DIR);
        CurrentSettings().PurpleDialogs = true;
        // With the pack reachable, the setting is left on.
        TFStat stat(&m_world->service, CurrentSettings());
        QVERIFY(CurrentSettings().PurpleDialogs);
    }

    // The title pictures speak each dialog's language: the eight language
    // codes of the decor pack hold eight different pictures (Japanese and
    // Korean read the English ones). A sheet of them goes with the screenshots.
    void titlesInEveryLanguage_data()
    {
        QTest::addColumn<QString>("title");
        // One data row per title picture name.
        for (const char *name : {"GFormOpt", "GFormSpeed", "GFormStat", "GFormRadio", "GFormAdv", "GFormThank",
                                 "GFormKing", "GFormEndG"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void titlesInEveryLanguage()
    {
        QFETCH(QString, title);
        // The decor pack is opened by its file name from PackFile; the test stops here if the pack
        // is missing or unreadable.
        const PeResources pack = OpenPack(QString::fromLatin1(PackFile::Decor));
        QVERIFY(pack.isValid());
        const QStringList codes{QStringLiteral("Eng"), QStringLiteral("Rus"), QStringLiteral("Deu"), QStringLiteral("Fra"),
                                QStringLiteral("Spa"), QStringLiteral("Chi"), QStringLiteral("Ita"), QStringLiteral("Cze")};
        QList<QImage> pictures;
        for (const QString &code : codes) {
            // The resource name is the title followed by the language code, for example GFormOpt +
            // Eng gives GFormOptEng. Converting to ARGB32 makes the comparisons below independent
            // of the stored format.
            const QImage picture = ResourceImage(&pack, ResourceType::RcData, title + code)
                                       .convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!picture.isNull(), qPrintable(title + code));
            pictures << picture;
        }
        // French "Options" and "Radio" in five languages are the English words.
        const QSet<QString> sameWord{QStringLiteral("GFormOptFra"), QStringLiteral("GFormRadioDeu"),
                                     QStringLiteral("GFormRadioFra"), QStringLiteral("GFormRadioSpa"),
                                     QStringLiteral("GFormRadioIta")};
        // Starts at 1 and compares each language with English at index 0, skipping the names
        // listed in sameWord; for example GFormRadioDeu is allowed to match GFormRadioEng.
        for (int k = 1; k < codes.size(); ++k)
            if (!sameWord.contains(title + codes[k]))
                QVERIFY2(pictures[k] != pictures[0], qPrintable(title + codes[k] + QStringLiteral(" is the English picture")));
        // The sheet has the English picture's width and eight times its height; picture k is drawn
        // at k times that height.
        QImage sheet(pictures[0].width(), pictures[0].height() * int(codes.size()), QImage::Format_ARGB32);
        // A dark background shows wherever a picture is smaller than the English one.
        sheet.fill(QColor(40, 10, 60));
        QPainter p(&sheet);
        for (int k = 0; k < codes.size(); ++k)
            p.drawImage(0, k * pictures[0].height(), pictures[k]);
        // Ends painting before the sheet is saved.
        p.end();
        QVERIFY(sheet.save(ShotFolder() + QStringLiteral("/titles_%1.png").arg(title)));
    }

    // The gray looks have no icon: it is hidden and its timer stands.
    void grayLooksHaveNoIcon()
    {
        // Turned off before the dialog is built, because the look is chosen at construction.
        CurrentSettings().PurpleDialogs = false;
        TFormSpeed dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // findChild must still find the icon; only its visibility and its timer differ in the gray
        // look.
        QVERIFY(!dialog.findChild<DialogIcon48 *>()->isVisible());
        QVERIFY(!dialog.Timer48->isActive());
    }

    // The gray looks' buttons show their red face under the white caption,
    // enabled or not, in every design.
    void grayButtonsHaveAFace_data()
    {
        QTest::addColumn<int>("design");
        QTest::addColumn<bool>("newButtons");
        // Designs 1 to 3 with the old buttons, then designs 1 and 2 with the new buttons.
        QTest::newRow("concise") << 1 << false;
        QTest::newRow("aristocratic") << 2 << false;
        QTest::newRow("ribbons") << 3 << false;
        QTest::newRow("concise, new buttons") << 1 << true;
        QTest::newRow("aristocratic, new buttons") << 2 << true;
    }
    void grayButtonsHaveAFace()
    {
        QFETCH(int, design);
        QFETCH(bool, newButtons);
        // Set before the main window and the dialogs are built, so they are created in this look.
        CurrentSettings().NewButtons = newButtons;
        CurrentSettings().PurpleDialogs = false;
        CurrentSettings().DialogDesign = design;
        // Over the main window, as the program opens them.
        QTemporaryDir dir;
        // The main window gets a temporary folder of its own and leaves its splash, so the dialogs
        // below are opened over the menu and parented to it.
        TForm1 form(dir.path());
        form.LeaveSplash();
        TFormWait wait(TFormWait::Role::Guest, &form);
        TFormPassword welcome(TFormPassword::Mode::NewPlayer, "", "", "Mr.X", &form);
        // Passes the loopback address and a port string to the welcome dialog's network mode.
        welcome.setNetworkMode("127.0.0.1", "25666", 12);
        // Each entry holds a dialog, the name used in its screenshot file, and the buttons whose
        // face is checked.
        const std::vector<std::tuple<QDialog *, QString, QList<TVyxCardsButton *>>> dialogs = {
            {&wait, QStringLiteral("waiting"), {wait.Button1, wait.Button2}},
            {&welcome, QStringLiteral("network_welcome"), {welcome.Button1, welcome.Button2}}};
        for (const auto &[dialog, name, buttons] : dialogs) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            const QImage shot = dialog->grab().toImage();
            // For example, design 2 with new buttons saves gray2_new_waiting.png.
            QVERIFY(shot.save(ShotFolder() + QStringLiteral("/gray%1%2_%3.png").arg(design).arg(newButtons ? "_new" : "").arg(name)));
            for (TVyxCardsButton *button : buttons) {
                // Count the reddish pixels of the face, left of the caption.
                const QRect g = button->geometry();
                // Counts over columns left+3 to left+13 and rows top+3 up to bottom-4, where
                // QRect::bottom() is top+height-1. For a 20-pixel-tall button at top 0, that is
                // rows 3 to 15, 13 rows times 11 columns, or 143 pixels.
                int red = 0, all = 0;
                for (int y = g.top() + 3; y < g.bottom() - 3; ++y)
                    for (int x = g.left() + 3; x < g.left() + 14; ++x, ++all) {
                        const QColor c = shot.pixelColor(x, y);
                        // A pixel counts as red when its red exceeds both green and blue by more
                        // than 50.
                        red += c.red() > c.green() + 50 && c.red() > c.blue() + 50;
                    }
                // More than half of the counted pixels must be red; for 143 pixels that means at
                // least 72.
                QVERIFY2(red * 2 > all,
                         qPrintable(QStringLiteral("%1 %2: %3 of %4 red").arg(name, button->text()).arg(red).arg(all)));
            }
            dialog->hide();
        }
    }

    // The speed dialog's icon runs faster with the cards.
    void speedIconFollowsTheSpeed()
    {
        // At game speed 2 the icon timer runs at 95 ms.
        CurrentSettings().GameSpeed = 2;
        TFormSpeed dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.Timer48->interval(), 95);
        QVERIFY(dialog.Timer48->isActive());
        // Moving the slider to 6 must shorten the icon's interval to 25 ms.
        dialog.TrackBar1->setValue(6);
        QCOMPARE(dialog.Timer48->interval(), 25);
    }

    // The radio's lists: the flag at (2, 2) of the row, the name after it,
    // 15 pixels a row.
    void radioFlagList()
    {
        TFormRadio dialog(*m_world->radio);
        // The country combo paints its rows through a FlagItemDelegate.
        auto *delegate = qobject_cast<FlagItemDelegate *>(dialog.ComboBox1->itemDelegate());
        QVERIFY(delegate);
        // The style option is built by hand the way the view would pass it: a 145×15 row with the
        // combo's icon size and font.
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 145, 15);
        option.decorationSize = dialog.ComboBox1->iconSize();
        option.font = dialog.ComboBox1->font();
        option.fontMetrics = QFontMetrics(option.font);
        // Row 0 is the first entry of the combo's model.
        const QModelIndex index = dialog.ComboBox1->model()->index(0, 0);
        QCOMPARE(delegate->sizeHint(option, index).height(), TFormRadio::ItemHeight);
        QImage row(145, 15, QImage::Format_ARGB32);
        row.fill(Qt::white);
        {
            QPainter p(&row);
            delegate->paint(&p, option, index);
        }
        QImage flag(14, 12, QImage::Format_RGB32); // the flag as it stands on the row's white
        flag.fill(Qt::white);
        {
            QPainter p(&flag);
            // The icon is drawn at 14×12 onto white, so transparent parts come out white, as they
            // do on the painted row.
            p.drawPixmap(0, 0, dialog.ComboBox1->itemIcon(0).pixmap(14, 12));
        }
        // The flag must sit at (2, 2) of the row, pixel for pixel.
        QCOMPARE(row.copy(2, 2, 14, 12).convertToFormat(QImage::Format_RGB32), flag);
        // The name starts after the flag (at 14 + 8): ink right of x 22, none before it.
        bool ink = false;
        // Ink means lightness below 128; it must appear somewhere in columns 22 to 99.
        for (int x = 22; x < 100 && !ink; ++x)
            for (int y = 0; y < 15 && !ink; ++y)
                ink = row.pixelColor(x, y).lightness() < 128;
        QVERIFY(ink);
        // The flag ends at column 15 (2 + 14 − 1); columns 17 to 21 must stay near white.
        for (int y = 0; y < 15; ++y) // between flag and name no ink
            for (int x = 17; x < 22; ++x)
                QVERIFY(row.pixelColor(x, y).lightness() > 200);
        QVERIFY(qobject_cast<FlagItemDelegate *>(dialog.ComboBox2->itemDelegate()));

        // Open in the purple look: yellow names on the skin colour, a flag on every row.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Opening the popup is asynchronous, so QTRY_VERIFY waits for the view to become visible.
        dialog.ComboBox1->showPopup();
        QAbstractItemView *view = dialog.ComboBox1->view();
        QTRY_VERIFY(view->isVisible());
        const QImage popup = view->grab().toImage();
        QVERIFY(popup.save(ShotFolder() + QStringLiteral("/radio_countries.png")));
        // The second entry's rectangle must also be one ItemHeight tall.
        const QRect second = view->visualRect(dialog.ComboBox1->model()->index(1, 0));
        QCOMPARE(second.height(), TFormRadio::ItemHeight);
        int yellow = 0;
        // Counts yellow pixels (red and green above 180, blue below 100) right of the flag, from
        // left+22 to left+119.
        for (int y = second.top(); y <= second.bottom(); ++y)
            for (int x = second.left() + 22; x < second.left() + 120; ++x) {
                const QColor c = popup.pixelColor(x, y);
                yellow += c.red() > 180 && c.green() > 180 && c.blue() < 100;
            }
        QVERIFY2(yellow > 10, qPrintable(QString::number(yellow)));
        // Closes the popup before the dialog is destroyed.
        dialog.ComboBox1->hidePopup();
    }

    // The passport's country list (and the account form's): the flag and the
    // English name, 18 pixels a row.
    void passportCountryList()
    {
        TFormServerInfo dialog(CurrentSettings());
        TFAcc1 account(m_world->account, false, nullptr, false);
        // The passport dialog and the account form get the same checks on their country lists.
        for (QComboBox *box : {dialog.ComboBox2, account.ComboBox2}) {
            auto *delegate = qobject_cast<CountryItemDelegate *>(box->itemDelegate());
            QVERIFY(delegate);
            QVERIFY(box->count() > 10);
            QStyleOptionViewItem option;
            // The row height comes from CountryItemDelegate and must equal 18.
            option.rect = QRect(0, 0, 200, CountryItemDelegate::ItemHeight);
            option.font = box->font();
            option.fontMetrics = QFontMetrics(option.font);
            // Row 3 is an arbitrary entry; its country code is kept under Qt::UserRole.
            const QModelIndex index = box->model()->index(3, 0);
            QCOMPARE(delegate->sizeHint(option, index).height(), 18);
            QImage row(200, 18, QImage::Format_ARGB32);
            row.fill(Qt::white);
            {
                QPainter p(&row);
                delegate->paint(&p, option, index);
            }
            QImage flag(14, 12, QImage::Format_RGB32);
            flag.fill(Qt::white);
            // The expected flag is drawn from that code onto white, as it appears on the painted
            // row.
            QPainter(&flag).drawImage(0, 0, FlagPicture(index.data(Qt::UserRole).toString().toStdString()));
            // In these taller rows the flag sits at (2, 3), one pixel lower than in the radio
            // list.
            QCOMPARE(row.copy(2, 3, 14, 12).convertToFormat(QImage::Format_RGB32), flag);
            bool ink = false;
            for (int x = 22; x < 150 && !ink; ++x)
                for (int y = 0; y < 18 && !ink; ++y)
                    ink = row.pixelColor(x, y).lightness() < 128;
            // The failure message names the entry whose text left no ink.
            QVERIFY2(ink, qPrintable(box->itemText(3)));
        }
    }

    // The main menu in the purple design, with the purple dialogs.
    void purpleMenu()
    {
        QTemporaryDir dir;
        // Design 1 is selected before the purple background is loaded and the main window is
        // built.
        CurrentSettings().MainMenuDesign = 1;
        // The purple background must load; it is then read back from CurrentCardImages.
        QVERIFY(LoadBackground(PurpleDesignChosen()));
        TForm1 form(dir.path());
        form.LeaveSplash();
        // Called after leaving the splash so that the menu picks up the chosen design.
        form.RefreshMenuLook();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage purple = CurrentCardImages().purpleBackground;
        const QImage shot = form.grab().toImage();
        const QPoint middle(form.width() / 2, form.height() / 2);
        // The centre pixel of the menu picture must equal the purple background at the same point.
        QCOMPARE(form.Image1->picture().pixelColor(middle), purple.pixelColor(middle));
        QVERIFY(shot.save(ShotFolder() + QStringLiteral("/menu.png")));
    }
};

// A full QApplication is created because these tests show widgets.
QTEST_MAIN(TestPurpleLook)
#include "test_purple_look.moc"
