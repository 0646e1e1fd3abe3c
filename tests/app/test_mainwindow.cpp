/*
 * These tests drive the main window TForm1 through splash, menu, game start, window resizing,
 * options, pack downloads and closing. init gives each test a fresh ProgramContext and cleanup
 * destroys it, so settings, scale and images set in one test do not leak into the next. Where a
 * test needs a window size or club files, ProgramFolder writes them into a temporary folder before
 * the form is built, so the form reads them at start-up. Injectable hooks (setWelcome, setConfirm,
 * setWavePlayer) replace the password dialog, confirmations and sounds, letting the tests answer
 * and record them without a user.
 */
#include "core/ProgramContext.h"
#include "app/MemberCaption.h"
#include "app/MenuRecords.h"
#include "app/TForm1.h"
#include "platform/ResourcePack.h"
#include "tests/platform/TinyHttpServer.h"
#include "table/ImageControl.h"
#include "table/TVyxCardsButton.h"
#include "table/WavePlayer.h"

#include "records/SettingsStore.h"
#include "records/TFormOptions.h"
#include "records/codec/ClubStore.h"
#include "settings/SettingsOwner.h"
#include "table/Dictionary.h"
#include "table/phrases/MainWindowPhrases.h"
#include "table/CardImages.h"
#include "table/ScaleState.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QSignalSpy>
#include <QTimer>

#include <filesystem>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace halvane;

namespace {
// Builds a filled menu line. leftJustified pads the name with spaces to 20 characters but never
// cuts a longer one, so "Anna" becomes "Anna" plus 16 spaces.
MemberLine Member(const QString &name, int games, int score, double rating)
{
    MemberLine line;
    line.empty = false;
    line.name = name.leftJustified(20, QLatin1Char(' '));
    line.games = games;
    line.cycleScore = score;
    line.rating = rating;
    return line;
}

// A program folder with fresh club files and a settings file of the given window size.
struct ProgramFolder {
    QTemporaryDir dir;
    // Saves fresh clubs as Halvane.clb and Halvane.net, then resets the settings, sets only
    // WindowSize and writes them to the folder. The second reset clears the in-memory value, so a
    // test can pass only if the form really reads the size from the file.
    explicit ProgramFolder(int windowSize)
    {
        const std::filesystem::path base(dir.path().toStdString());
        ClubStore(base / "Halvane.clb").Save(ClubFile::Fresh());
        ClubStore(base / "Halvane.net").Save(ClubFile::Fresh());
        CurrentSettings() = Settings{};
        CurrentSettings().WindowSize = windowSize;
        SettingsStore::WriteSettings(dir.path() + QLatin1Char('/'), {});
        CurrentSettings() = Settings{};
    }
};
// Shows the window at its client size and leaves the splash for the menu.
void ShowMenuAt(TForm1 &form, QSize client)
{
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.size(), client);
    form.LeaveSplash();
}
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // Each test has program-wide objects of its own.
    void init() { m_context.emplace(); }
    void cleanup() { m_context.reset(); }

    // With 10 pixels per character, the rows trace the rules. "Alexan...   12" is 14 characters,
    // 140 pixels, inside the limit of 150. At limit 50, "A...   12" is 90 pixels, because at least
    // the first letter and the dots stay. Hash padding is cut like blanks, without dots.
    void shortening_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("expected");
        // Each character measures 10 pixels, so the limit counts characters.
        QTest::newRow("fits") << "Anna                " << "   12" << 361 << "Anna                   12";
        QTest::newRow("blanks only cut") << "Anna                " << "   12" << 200 << "Anna             12";
        QTest::newRow("text cut gets dots") << "Alexandra Konstantin" << "   12" << 150 << "Alexan...   12";
        QTest::newRow("never below position 5") << "Alexandra Konstantin" << "   12" << 50 << "A...   12";
        QTest::newRow("hash padding is no text") << "Bob#################" << " 7" << 100 << "Bob#### 7";
    }

    void shortening()
    {
        QFETCH(QString, name);
        QFETCH(QString, tail);
        QFETCH(int, limit);
        QFETCH(QString, expected);
        // A fixed width per character stands in for font metrics, so the results do not depend on
        // installed fonts.
        const auto width = [](const QString &t) { return int(t.size()) * 10; };
        const QString result = ShortenCaption(name, tail, limit, width);
        QCOMPARE(result, expected);
    }

    void startsOnTheSplash()
    {
        QTemporaryDir dir;
        // An empty folder has no club or settings files. The form is checked without being shown:
        // the splash is up, Timer1 runs at 20 ms, menu actions are disabled and member buttons are
        // hidden.
        TForm1 form(dir.path());
        QCOMPARE(form.windowTitle(), QStringLiteral("Halvane"));
        QCOMPARE(form.size(), QSize(760, 500));
        QCOMPARE(form.Image1->size(), QSize(760, 500));
        QCOMPARE(form.Timer1->interval(), 20);
        QVERIFY(form.Timer1->isActive());
        QVERIFY(form.SplashShown);
        QVERIFY(!form.MenuShown);
        QVERIFY(form.ProgramFolder.endsWith(QLatin1Char('/')));
        QCOMPARE(form.button(9)->toolTip(), QStringLiteral("20"));
        QVERIFY(!form.Quit->isEnabled());
        QVERIFY(!form.GenCount->isEnabled());
        QVERIFY(!form.ChangeName->isEnabled());
        QVERIFY(!form.MRadio->isEnabled());
        QVERIFY(!form.button(1)->isVisible());
    }

    void clickOrKeyLeavesSplash_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click") << false;
        QTest::newRow("key") << true;
    }

    void clickOrKeyLeavesSplash()
    {
        QFETCH(bool, byKey);
        QTemporaryDir dir;
        TForm1 form(dir.path());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A Space key press or a left click on Image1 leaves the splash. The test then checks the
        // menu state: the radio action enabled, the button captions, the panel header and
        // HelpContext 1.
        if (byKey)
            QTest::keyClick(&form, Qt::Key_Space);
        else
            QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(300, 200));
        QVERIFY(!form.SplashShown);
        QVERIFY(form.MenuShown);
        QVERIFY(form.MRadio->isEnabled());
        QVERIFY(form.button(6)->isVisible());
        QCOMPARE(form.button(6)->text(), QStringLiteral("New Player"));
        QCOMPARE(form.button(9)->text(), QStringLiteral("Top Ten"));
        QCOMPARE(form.button(10)->text(), QStringLiteral("Options"));
        QCOMPARE(form.button(11)->text(), QStringLiteral("Exit"));
        QCOMPARE(form.BMode->text(), QStringLiteral("Mode"));
        QCOMPARE(form.BHistory->text(), QStringLiteral("History"));
        QCOMPARE(form.panel(4)->text(), QStringLiteral(" The members of club    Games    Score "));
        QCOMPARE(form.HelpContext, 1);
        // A second click on the menu background changes nothing.
        QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(form.MenuShown && !form.GameRunning());
    }

    // Only the first of the five lines is filled. The Welcome hook accepts any password, so
    // clicking that member's button starts a game straight away.
    void membersAndModes()
    {
        QTemporaryDir dir;
        TForm1 form(dir.path());
        std::array<MemberLine, 5> lines{};
        lines[0] = Member(QStringLiteral("Anna"), 43, -12, 1.5);
        form.setMemberLines(lines);
        form.setWelcome([](int) { return true; }); // the password is right
        form.LeaveSplash();
        QVERIFY(form.button(1)->text().startsWith(QStringLiteral("Anna")));
        QVERIFY(form.button(1)->text().endsWith(QStringLiteral("-12")));
        QVERIFY(form.button(2)->text().isEmpty());
        // Switches the menu from scores to ratings. 1.5 is then shown as "1.50", and the panel
        // header reads "Rating".
        form.BModeClick();
        QCOMPARE(CurrentSettings().MenuDisplayMode, 2);
        QVERIFY(form.button(1)->text().endsWith(QStringLiteral("1.50")));
        QCOMPARE(form.panel(4)->text(), QStringLiteral(" The members of club    Games   Rating "));

        // Each recorded emission holds its arguments; at(0).at(0) is the first argument of the
        // first emission, the number of the clicked line.
        QSignalSpy requested(&form, &TForm1::gameRequested);
        form.button(2)->click(); // an empty line does nothing
        QCOMPARE(requested.count(), 0);
        QVERIFY(form.MenuShown);
        form.button(1)->click();
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.at(0).at(0).toInt(), 1);
        QVERIFY(form.GameRunning() && !form.MenuShown);
        QVERIFY(form.Quit->isEnabled() && form.GenCount->isEnabled() && form.ChangeName->isEnabled());
    }

    // The window takes the size of the settings file at start-up.
    void windowSizeAtStart_data()
    {
        QTest::addColumn<int>("windowSize");
        QTest::addColumn<QSize>("client"); // empty: the screen's work area
        QTest::addColumn<double>("scale");
        QTest::newRow("small") << 1 << QSize(760, 500) << 1.0;
        QTest::newRow("average 1") << 3 << QSize(990, 650) << 1.3;
        QTest::newRow("average 2") << 4 << QSize(1290, 850) << 1.7;
        QTest::newRow("large") << 5 << QSize(1520, 1000) << 2.0;
        QTest::newRow("full screen") << 2 << QSize() << 0.0;
    }

    // Rows with a fixed client size also give the expected scale: 990x650 gives 1.3, 1520x1000
    // gives 2.0. The full-screen row has an empty QSize. For it, the client size is the screen's
    // work area minus the window frame, and the scale is the smaller of width/760 and height/500.
    void windowSizeAtStart()
    {
        QFETCH(int, windowSize);
        QFETCH(QSize, client);
        QFETCH(double, scale);
        ProgramFolder folder(windowSize);
        TForm1 form(folder.dir.path());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        if (client.isEmpty()) {
            client = form.screen()->availableGeometry().size() - (form.frameGeometry().size() - form.size());
            scale = std::min(client.width() / 760.0, client.height() / 500.0);
        }
        QTRY_COMPARE(form.size(), client);
        QCOMPARE(CurrentSettings().WindowSize, windowSize);
        QCOMPARE(form.Image1->geometry(), form.rect());
        QCOMPARE(form.Image1->picture().size(), client);
        QCOMPARE(CurrentScale().scaleFactor, scale);
        form.LeaveSplash();
        // "New Player" stands at 280 design units, stretched with the window.
        QCOMPARE(form.button(6)->geometry().left(), int(std::lround(280 * CurrentScale().scaleX)));
        QVERIFY(form.button(6)->geometry().bottom() < client.height());
        // One picture of the menu is saved per window size; the result of save is not checked.
        QDir().mkpath(QStringLiteral(HALVANE_SHOT_DIR));
        form.grab().save(QStringLiteral(HALVANE_SHOT_DIR "/menu_windowsize%1.png").arg(windowSize));
    }

    // Registered a second time on a small virtual screen: sizes it cannot
    // hold start the small window.
    void windowSizeTooLargeForScreen()
    {
        ProgramFolder folder(5);
        TForm1 form(folder.dir.path());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // WindowSizeChoices lists the sizes this screen can hold. On a screen that holds size 5
        // the fallback cannot be tested, so QSKIP ends the test as skipped.
        if (TFormOptions::WindowSizeChoices(form.screen()->size()).contains(5))
            QSKIP("the screen holds the large window");
        QTRY_COMPARE(form.size(), QSize(760, 500));
        // The fallback also rewrites the setting to 1, not only the window.
        QCOMPARE(CurrentSettings().WindowSize, 1);
        QCOMPARE(CurrentScale().scaleFactor, 1.0);
    }

    // The window follows the settings owner: a language or window size set
    // there (by no dialog and through no hook) re-captions or re-sizes it,
    // and each listener hears of the change once.
    void windowFollowsTheSettingsOwner()
    {
        ProgramFolder folder(3);
        TForm1 form(folder.dir.path());
        ShowMenuAt(form, QSize(990, 650));
        QCOMPARE(form.Quit->text(), PhraseIn(ph::ExitToMenu, 0));

        SettingsOwner &owner = CurrentSettingsOwner();
        int heard = 0;
        const int listener = owner.Listen([&heard](SettingsChange) { ++heard; });
        // Set both stores the value and notifies, so the counter reaches 1 and the captions switch
        // to language 1 at once.
        QVERIFY(owner.Set(SettingsChange::Language, &Settings::LanguageIndex, 1));
        QCOMPARE(heard, 1);
        QCOMPARE(form.Quit->text(), PhraseIn(ph::ExitToMenu, 1));
        QCOMPARE(form.button(10)->text(), PhraseIn(ph::Options, 1));
        QVERIFY(PhraseIn(ph::ExitToMenu, 1) != PhraseIn(ph::ExitToMenu, 0));

        // Writing through Values() is the other path: the value changes first, and Changed then
        // announces it. The form resizes to 760x500 and puts button 6 back at 280.
        owner.Values().WindowSize = 1;
        owner.Changed(SettingsChange::WindowSize);
        QCOMPARE(heard, 2);
        QCOMPARE(form.size(), QSize(760, 500));
        QCOMPARE(form.button(6)->geometry().left(), 280);
        owner.Forget(listener);
        // After Forget the counter stays at 2, yet the form still switches back. The form hears of
        // changes through a listener of its own, not through this counter.
        owner.Set(SettingsChange::Language, &Settings::LanguageIndex, 0);
        QCOMPARE(heard, 2);
        QCOMPARE(form.Quit->text(), PhraseIn(ph::ExitToMenu, 0));
    }

    // The options dialog's size list resizes the window at once.
    void windowSizeFromOptions()
    {
        ProgramFolder folder(3);
        TForm1 form(folder.dir.path());
        ShowMenuAt(form, QSize(990, 650));
        // 280 design units times a scale of 1.3 give 364.
        QCOMPARE(form.button(6)->geometry().left(), 364); // 280 x 1.3

        // The first entry of the size list is always the small window.
        QTimer::singleShot(0, [] {
            auto *options = qobject_cast<TFormOptions *>(QApplication::activeModalWidget());
            QVERIFY(options);
            auto *sizes = options->findChild<QComboBox *>(QStringLiteral("ComboBoxWSize"));
            QVERIFY(sizes);
            sizes->setCurrentIndex(0);
            options->close();
        });
        form.Button10Click();
        QCOMPARE(CurrentSettings().WindowSize, 1);
        QCOMPARE(form.size(), QSize(760, 500));
        QCOMPARE(form.Image1->picture().size(), QSize(760, 500));
        QCOMPARE(form.button(6)->geometry().left(), 280);
        QVERIFY(form.button(6)->isVisible());
    }

    // Card set, back set and background chosen in the options dialog are
    // loaded from the packs at once.
    void picturesFromOptions()
    {
        // Points the pack search at the program folder holding the packs, so picture loading finds
        // them instead of falling back to the built-in pictures.
        CurrentPackSearch().programDir = QStringLiteral(HALVANE_PROGRAM_DIR);
        ProgramFolder folder(1);
        TForm1 form(folder.dir.path());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Pictures load after showing, so this waits until face 36 is present before taking the
        // snapshot.
        QTRY_VERIFY(!CurrentCardImages().faces[36].isNull());
        form.LeaveSplash();
        // A copy, so the comparisons below still see the old images after the cache is reloaded.
        const CardImageCache before = CurrentCardImages();

        QTimer::singleShot(0, [] {
            auto *options = qobject_cast<TFormOptions *>(QApplication::activeModalWidget());
            QVERIFY(options);
            options->ComboBox1->setCurrentIndex(2);   // a face set from pack A
            options->ComboBox2->setCurrentIndex(3);   // a back set from pack B
            options->ComboBoxBG1->setCurrentIndex(3); // a background from the background pack
            options->ComboBoxBG2->setCurrentIndex(1);
            options->close();
        });
        form.Button10Click();
        // Nothing fell back to the built-in pictures: the packs were found.
        QCOMPARE(CurrentSettings().CardSet, 2);
        QCOMPARE(CurrentSettings().BackSet, 3);
        // ComboBoxBG1 index 3 is stored as BackgroundPicture 4, one more than the index. The other
        // three combo boxes store their index as it is.
        QCOMPARE(CurrentSettings().BackgroundPicture, 4);
        QCOMPARE(CurrentSettings().BackgroundColour, 1);
        const CardImageCache &after = CurrentCardImages();
        QVERIFY(after.faces[36] != before.faces[36]);
        QVERIFY(after.backs[after.currentBack] != before.backs[before.currentBack]);
        QVERIFY(!after.background.isNull() && after.background != before.background);
    }

    // A pack comes from the service's download folder into the parent folder;
    // the window answers with "WToMenK", or "WWrongs" when the service fails.
    void packDownloadFromTheService()
    {
        // The server answers only this path, with a 4-byte body. The service host variable points
        // at the server and is put back at the end.
        TinyHttpServer server;
        server.answer("/downloads/zazer/cards/VyxBackG03.dll",
                      "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\nMZ!!");
        const QByteArray savedHost = qgetenv("HALVANE_SERVICE_HOST");
        qputenv("HALVANE_SERVICE_HOST", server.host().toLatin1());
        QTemporaryDir root;
        QDir(root.path()).mkpath(QStringLiteral("game"));
        // The form's folder is root/game, but the downloaded pack is expected in root, its parent.
        CurrentPackSearch().currentDir = root.filePath(QStringLiteral("game"));
        TForm1 form(root.filePath(QStringLiteral("game")));
        RecordingWavePlayer sounds;
        form.setWavePlayer(&sounds);

        // The file is read right after the call, so the download has finished by the time
        // DownloadPackFile returns.
        form.records().DownloadPackFile(QStringLiteral("VyxBackG03.dll"));
        QFile pack(root.filePath(QStringLiteral("VyxBackG03.dll")));
        QVERIFY(pack.open(QIODevice::ReadOnly));
        QCOMPARE(pack.readAll(), QByteArray("MZ!!"));
        QCOMPARE(sounds.calls.back().name, std::string("WToMenK"));

        form.records().DownloadPackFile(QStringLiteral("VyxCGraph1.dll")); // the service has none
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("VyxCGraph1.dll"))));
        QCOMPARE(sounds.calls.back().name, std::string("WWrongs"));
        // Both requests reached the server, in order, including the one it had no answer for.
        QCOMPARE(server.requested, (QList<QByteArray>{"/downloads/zazer/cards/VyxBackG03.dll",
                                                      "/downloads/zazer/cards/VyxCGraph1.dll"}));
        // No override cursor is left after either download.
        QVERIFY(!QGuiApplication::overrideCursor());
        qputenv("HALVANE_SERVICE_HOST", savedHost);
    }

    void closingAsksOnlyDuringAGame()
    {
        QTemporaryDir dir;
        TForm1 form(dir.path());
        RecordingWavePlayer sounds;
        form.setWavePlayer(&sounds);
        QStringList questions;
        bool answer = false;
        // Records every question asked and answers with the current value of answer, so the test
        // can first refuse and then accept.
        form.setConfirm([&](const QString &q) {
            questions << q;
            return answer;
        });
        form.setWelcome([](int) { return true; });
        form.show();
        form.LeaveSplash();
        form.button(6)->click(); // new player: a game starts
        QVERIFY(form.GameRunning());
        QSignalSpy abandoned(&form, &TForm1::gameAbandoned);

        QVERIFY(!form.close()); // "No" keeps the game
        QCOMPARE(questions.size(), 1);
        QCOMPARE(questions.at(0), QStringLiteral("You want to leave from game? All datas for want of it will be lost!"));
        QVERIFY(form.GameRunning());
        QCOMPARE(abandoned.count(), 0);
        QCOMPARE(sounds.calls.back().name, std::string("WOpenFo"));

        form.QuitClick(); // "Exit to menu", answered No
        QCOMPARE(questions.size(), 2);
        QCOMPARE(questions.at(1),
                 QStringLiteral("You want to leave in the main menu?\n\rAll datas for want of it will be lost!"));
        QVERIFY(form.GameRunning());
        answer = true;
        form.QuitClick();
        QCOMPARE(questions.size(), 3);
        QVERIFY(form.MenuShown && !form.GameRunning());
        QCOMPARE(abandoned.count(), 1);
        // The argument is 6, the same number as the New Player button that started this game.
        QCOMPARE(abandoned.at(0).at(0).toInt(), 6);
        QVERIFY(!form.Quit->isEnabled());

        QVERIFY(form.close()); // from the menu it closes without asking
        QCOMPARE(questions.size(), 3);
    }

private:
    // Held in an optional, so init can create it and cleanup destroy it for each test, instead of
    // it living as long as the test object.
    std::optional<ProgramContext> m_context; // this test's program-wide objects
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
