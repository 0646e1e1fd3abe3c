// Language changes on the main window, the language pictures and the language
// list, and the menu tune's hooks (timed only: no sound device is needed).
#include "app/TForm1.h"
#include "platform/ResourceRegistry.h"
#include "platform/sound/MusicPlayer.h"
#include "settings/Settings.h"
#include "table/Dictionary.h"
#include "table/LanguageItemDelegate.h"
#include "table/LanguagePictures.h"
#include "table/QuestionBox.h"
#include "table/TVyxCardsButton.h"
#include "table/phrases/CommonPhrases.h"
#include "table/phrases/MainWindowPhrases.h"

#include <QComboBox>
#include <QPushButton>
#include <QPainter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

using namespace halvane;

class TestLanguage : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function and after each data row, so the global language index goes
    // back to 0 before the next test; otherwise a test expecting English captions would inherit
    // the previous row's language.
    void cleanup() { SetLanguageIndex(0); }

    // Every question box answers in the window's language.
    void questionBoxButtons_data()
    {
        QTest::addColumn<int>("language");
        // One row per language index from 0 to 9; each row runs the test once with its own fetched
        // index.
        for (int i = 0; i < 10; ++i)
            QTest::addRow("language %d", i) << i;
    }
    void questionBoxButtons()
    {
        QFETCH(int, language);
        // The global index is set before the box is built, because the box takes its button
        // captions from the current language.
        SetLanguageIndex(language);
        QuestionBox box(QStringLiteral("?"));
        // PhraseIn looks a phrase up for an explicit index, so the expected text does not depend
        // on the global setting that the box reads.
        QCOMPARE(box.button(QMessageBox::Yes)->text(), PhraseIn(ph::Yes, language));
        QCOMPARE(box.button(QMessageBox::No)->text(), PhraseIn(ph::No, language));
        // Every row except index 0 must show something other than the English word, which catches
        // a box left with its default caption.
        if (language != 0)
            QVERIFY(box.button(QMessageBox::Yes)->text() != QStringLiteral("Yes"));
        // The title stays the program name in every language.
        QCOMPARE(box.windowTitle(), QStringLiteral("Halvane"));
    }

    // A change re-captions the main window at once, menu entries included.
    void applyLanguageRecaptions()
    {
        // The form is built on an empty temporary folder, so nothing left by another run affects
        // its captions.
        QTemporaryDir dir;
        TForm1 form(dir.path());
        // Nothing has changed the index yet, so button 11 still shows its English caption.
        QCOMPARE(form.button(11)->text(), QStringLiteral("Exit"));
        SetLanguageIndex(1);
        // ApplyLanguage is called after the index is set, because it re-captions from the current
        // index.
        form.ApplyLanguage();
        QCOMPARE(form.button(11)->text(), QStringLiteral("Выход"));
        QCOMPARE(form.button(6)->text(), QStringLiteral("Новый игрок"));
        QCOMPARE(form.Quit->text(), QStringLiteral("Выход в меню"));
        // Panel 4 is checked against the phrase table for index 1 rather than a literal, so the
        // table and the form must agree.
        QCOMPARE(form.panel(4)->text(), PhraseIn(ph::ClubHeaderScore, 1));
        QCOMPARE(form.windowTitle(), QStringLiteral("Halvane"));
        int optionsCaptioned = 0;
        // The hook counts its calls, which shows whether a given ApplyLanguage call also
        // re-captions the options.
        form.setOptionsCaptioner([&] { ++optionsCaptioned; });
        SetLanguageIndex(9);
        // With true the options captioner runs once; the call with false that follows leaves the
        // count at 1.
        form.ApplyLanguage(true);
        QCOMPARE(form.MChat->text(), QStringLiteral("채팅"));
        QCOMPARE(optionsCaptioned, 1);
        form.ApplyLanguage(false);
        QCOMPARE(optionsCaptioned, 1);
    }

    // Each row gives a language index and the resource names expected for its caption picture and
    // big flag. Indexes 8 and 9 take the English caption name but keep a flag of their own.
    void pictureNames_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("flag");
        QTest::newRow("English") << 0 << "CapEng" << "FlagOEng";
        QTest::newRow("Russian") << 1 << "CapRus" << "FlagORus";
        QTest::newRow("Chinese") << 5 << "CapChi" << "FlagOChi";
        QTest::newRow("Czech") << 7 << "CapCze" << "FlagOCze";
        QTest::newRow("Japanese: English caption, own flag") << 8 << "CapEng" << "FlagOJap";
        QTest::newRow("Korean: English caption, own flag") << 9 << "CapEng" << "FlagOKor";
    }

    void pictureNames()
    {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, flag);
        // The picture name is the base followed by the language's suffix, for example "Cap" with
        // index 1 gives "CapRus"; big flags use the "FlagO" base.
        QCOMPARE(LanguagePictureName(QStringLiteral("Cap"), language), caption);
        QCOMPARE(BigFlagName(language), flag);
    }

    // Every language finds its caption, both banners and its big flag in the executable.
    void picturesAreCompiledIn()
    {
        // Every language must find all three banner pictures and its flag among the compiled-in
        // resources.
        for (int language = 0; language < LanguageCount; ++language) {
            for (const char *base : {"Cap", "Elite", "Net__"}) {
                const QImage image = LanguagePicture(QString::fromLatin1(base), language);
                // The resource name is the failure message, so the log names a missing picture.
                QVERIFY2(!image.isNull(), qPrintable(LanguagePictureName(base, language)));
            }
            const QImage flag = BigFlag(language);
            QVERIFY2(!flag.isNull(), qPrintable(BigFlagName(language)));
            // Every big flag is 100 x 68 pixels.
            QCOMPARE(flag.size(), QSize(100, 68));
        }
        // Index 8 shares the English caption name, so both look-ups return equal images.
        QCOMPARE(LanguagePicture("Cap", 8), LanguagePicture("Cap", 0));
        // Each of the eight lettered languages has pictures of its own words,
        // sized for the menu's caption (400 x 70) and banner (350 x 40).
        for (const char *base : {"Cap", "Elite", "Net__"})
            for (int language = 1; language < 8; ++language)
                QVERIFY2(LanguagePicture(base, language) != LanguagePicture(base, 0),
                         qPrintable(LanguagePictureName(base, language)));
        // The sizes are checked on index 1 only, as a sample of the lettered languages.
        QCOMPARE(LanguagePicture("Cap", 1).size(), QSize(400, 70));
        QCOMPARE(LanguagePicture("Elite", 1).size(), QSize(350, 40));
        // Indexes 8 and 9 each have a flag that differs from English and from the other.
        QVERIFY(BigFlag(8) != BigFlag(0));
        QVERIFY(BigFlag(9) != BigFlag(8));
    }

    // The list shows each flag at (2, 2) of its item and the language's own name.
    void languageListItems()
    {
        QComboBox combo;
        // One item is added per language, and index 3 is selected.
        FillLanguageCombo(&combo, 3);
        QCOMPARE(combo.count(), LanguageCount);
        QCOMPARE(combo.currentIndex(), 3);
        QCOMPARE(combo.itemText(1), QStringLiteral("Русский"));
        QCOMPARE(combo.itemText(9), QStringLiteral("한국인"));
        // The style option is filled in by hand so the delegate can paint outside a view. Each row
        // is an 18-pixel band of a strip 160 pixels wide.
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 160, 18);
        option.palette = combo.palette();
        option.font = combo.font();
        // All rows are stacked in one image, with row r covering y from r*18 to r*18+17.
        QImage strip(160, 18 * LanguageCount, QImage::Format_ARGB32_Premultiplied);
        strip.fill(Qt::white);
        QPainter painter(&strip);
        for (int row = 0; row < LanguageCount; ++row) {
            option.rect.moveTop(row * 18);
            combo.itemDelegate()->paint(&painter, option, combo.model()->index(row, 0));
        }
        // Painting is ended before the strip is saved or its pixels are read.
        painter.end();
        // Saving the strip happens only when HALVANE_SHOTS names a folder, so a person can look at
        // it; the checks do not use the file.
        if (qEnvironmentVariableIsSet("HALVANE_SHOTS"))
            strip.save(qEnvironmentVariable("HALVANE_SHOTS") + "/language_list.png");
        // Each flag is drawn 14 x 12 at offset (2, 2) in its row, so the flag's own pixel (7, 6)
        // lands at (9, row*18+8). For example, row 3 checks strip pixel (9, 62).
        for (int row = 0; row < LanguageCount; ++row) {
            const QImage flag = DrawLanguageFlag(row, QSize(14, 12));
            QCOMPARE(strip.pixelColor(2 + 7, row * 18 + 2 + 6), flag.pixelColor(7, 6));
        }
    }

    // The tune plays on the splash and the menu, stops when a game starts, and
    // Timer2 starts it again once the menu is back.
    void menuTuneFollowsTheScreens()
    {
        QTemporaryDir dir;
        TForm1 form(dir.path());
        // Timer2 is stopped so that only the explicit Timer2Timer calls below can start the tune;
        // a running timer could start it between two checks.
        form.Timer2->stop();
        // With Silent output the player keeps its timing without a sound device.
        sound::MusicPlayer music(sound::MusicPlayer::Output::Silent);
        // MenuTune is MIDI data compiled into the registry's resources, and Load must accept it.
        QVERIFY(music.Load(ResourceRegistry::instance().data(ResourceType::Midi, QStringLiteral("MenuTune"))));
        // The tune must last between 20 seconds and 3 minutes; on failure the measured duration is
        // printed.
        QVERIFY2(music.DurationMs() > 20000 && music.DurationMs() < 180000, qPrintable(QString::number(music.DurationMs())));
        form.setMusicPlayer(&music);
        // MusicOn is changed in the global settings, which the form reads when its timer fires or
        // when it is told of a change.
        CurrentSettings().MusicOn = true;
        // One tick on the menu screen with music on starts the tune.
        form.Timer2Timer();
        QVERIFY(music.IsPlaying());

        CurrentSettings().MusicOn = false;
        // MusicSettingChanged stops the tune at once, and the following tick does not restart it
        // while music is off.
        form.MusicSettingChanged();
        QVERIFY(!music.IsPlaying());
        form.Timer2Timer();
        QVERIFY(!music.IsPlaying());

        CurrentSettings().MusicOn = true;
        form.MusicSettingChanged();
        QVERIFY(music.IsPlaying());
        // The welcome hook answers true, so Button6Click goes ahead and starts a new player's
        // game.
        form.LeaveSplash();
        form.setWelcome([](int) { return true; });
        form.Button6Click(); // a new player's game starts
        QVERIFY(form.GameRunning());
        QVERIFY(!music.IsPlaying());
        // While a game runs, a tick does not restart the tune.
        form.Timer2Timer();
        QVERIFY(!music.IsPlaying());
        // The confirm hook answers yes, so QuitClick returns to the menu.
        form.setConfirm([](const QString &) { return true; });
        form.QuitClick();
        QVERIFY(form.MenuShown);
        // Once the menu is shown again, a tick restarts the tune.
        form.Timer2Timer();
        QVERIFY(music.IsPlaying());
        // Locals are destroyed in reverse order, so music goes before form; detaching it here
        // means the form holds no pointer to a destroyed player while it is destroyed.
        form.setMusicPlayer(nullptr);
    }
};

// QTEST_MAIN makes a main that creates the application object and runs every private slot. The moc
// include is needed because Q_OBJECT sits in a .cpp file.
QTEST_MAIN(TestLanguage)
#include "test_language.moc"
