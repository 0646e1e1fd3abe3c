// The options dialog: every change goes to the settings at once, with the
// rules of the pages (window sizes by screen, back modes, the GIF box, the
// fallbacks of missing packs) and the page remembered for the run.

#include "platform/ResourcePack.h"
#include "records/TFormOptions.h"
#include "settings/SettingsOwner.h"
#include "table/Dictionary.h"
#include "table/FontSlots.h"
#include "table/ImageControl.h"
#include "records/MultiRowTabs.h"
#include "table/LanguagePictures.h"
#include "table/phrases/MainWindowPhrases.h"
#include "table/phrases/OptionsPhrases.h"
#include <QGroupBox>
#include "table/TVyxCardsButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "core/ProgramContext.h"

using namespace halvane;

class TestOptions : public QObject
{
    Q_OBJECT
private slots:
    // Each test has program-wide objects of its own, default settings first.
    void init() { m_context.emplace(); }
    void cleanup() { m_context.reset(); }

    void windowSizesByScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("small screen") << QSize(980, 700) << QList<int>{1, 2};
        // 990 x 670 offers a third size that 980 x 700 doesn't, so more height alone doesn't add a
        // choice.
        QTest::newRow("990 x 670") << QSize(990, 670) << QList<int>{1, 2, 3};
        QTest::newRow("1290 x 870") << QSize(1290, 870) << QList<int>{1, 2, 3, 4};
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QList<int>{1, 2, 3, 4, 5};
    }
    void windowSizesByScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QList<int>, sizes);
        QCOMPARE(TFormOptions::WindowSizeChoices(screen), sizes);
        OptionsHooks hooks;
        hooks.screen = screen;
        int applied = 0;
        // Adding a bool counts true as 1, so applied counts only window-size notifications.
        CurrentSettingsOwner().Listen([&](SettingsChange what) { applied += what == SettingsChange::WindowSize; });
        TFormOptions dialog(hooks);
        QCOMPARE(dialog.ComboBoxWSize->count(), sizes.size());
        dialog.ComboBoxWSize->setCurrentIndex(int(sizes.size()) - 1);
        QCOMPARE(CurrentSettings().WindowSize, sizes.last());
        // Picking the largest size sends exactly one window-size notification.
        QCOMPARE(applied, 1);
    }

    void backModes()
    {
        TFormOptions dialog;
        for (int set : {8, 9, 10, 11}) {
            dialog.ComboBox2->setCurrentIndex(set);
            // Back sets 8 to 11 disable the first two radio buttons and force the third.
            QVERIFY(!dialog.RadioGroup2[0]->isEnabled() && !dialog.RadioGroup2[1]->isEnabled());
            QVERIFY(dialog.RadioGroup2[2]->isChecked());
        }
        dialog.ComboBox2->setCurrentIndex(12);
        // Set 12 turns this around: the first button is enabled and the third disabled.
        QVERIFY(dialog.RadioGroup2[0]->isEnabled() && !dialog.RadioGroup2[2]->isEnabled());
        dialog.RadioGroup2[1]->setChecked(true);
        QVERIFY(CurrentSettings().OneBackAlways);
        QCOMPARE(CurrentSettings().BackSet, 12);
    }

    void gifBoxOnlyOnTheMenu()
    {
        bool menu = false;
        OptionsHooks hooks;
        // The hook is asked at each change. Since it captures menu by reference, flipping menu
        // later changes the dialog's answer.
        hooks.menuShown = [&] { return menu; };
        TFormOptions dialog(hooks);
        dialog.CheckBox3->setChecked(false);
        QVERIFY(CurrentSettings().GifAnimation);
        // Away from the menu, unchecking is undone: the box is checked again and the setting stays
        // on.
        QVERIFY(dialog.CheckBox3->isChecked());
        menu = true;
        dialog.CheckBox3->setChecked(false);
        QVERIFY(!CurrentSettings().GifAnimation);
    }

    void settingsChangeAtOnce()
    {
        bool music = true;
        int net = 0;
        CurrentSettingsOwner().Listen([&](SettingsChange what) {
            if (what == SettingsChange::Music)
                music = CurrentSettings().MusicOn;
            net += what == SettingsChange::NetGame;
        });
        TFormOptions dialog;
        dialog.CheckBox1->setChecked(false);
        dialog.CheckBox2->setChecked(false);
        dialog.CheckBoxNet->setChecked(true);
        dialog.CheckBox8->setChecked(true);
        dialog.RadioGroup3Items[0]->setChecked(true);
        dialog.SpinEditSG1->setValue(250);
        // Index 1 of the capture list stores CaptureMode 2, so stored values here are one more
        // than the index.
        dialog.ComboBoxSG1->setCurrentIndex(1);
        dialog.ComboBoxLan->setCurrentIndex(2);
        const Settings &s = CurrentSettings();
        QVERIFY(!s.SoundOn && !s.MusicOn && !music);
        QVERIFY(s.NetGame);
        QCOMPARE(net, 1);
        QVERIFY(s.OrderedKing && s.LongGame);
        QCOMPARE(dialog.RadioGroup3Items[0]->text(), QStringLiteral("Long"));
        QCOMPARE(s.FrameDelay, 250);
        QCOMPARE(s.CaptureMode, 2);
        QCOMPARE(s.LanguageIndex, 2);
        // Puts the language back to entry 0 once the checks are done.
        dialog.ComboBoxLan->setCurrentIndex(0);
    }

    // The computer level: shown as stored, changed at once by its radio buttons.
    void computerLevel()
    {
        // The level is set before the dialog opens, so the radio buttons must reflect the stored
        // value.
        CurrentSettings().Level = ComputerLevel::Strong;
        TFormOptions dialog;
        // Item 1 stands for Strong and item 0 for Standard.
        QVERIFY(dialog.RadioGroupLevelItems[1]->isChecked());
        QVERIFY(!dialog.RadioGroupLevelItems[0]->isChecked());
        dialog.RadioGroupLevelItems[0]->setChecked(true);
        QVERIFY(CurrentSettings().Level == ComputerLevel::Standard);
        dialog.RadioGroupLevelItems[1]->setChecked(true);
        QVERIFY(CurrentSettings().Level == ComputerLevel::Strong);
        QCOMPARE(dialog.RadioGroupLevel->title(), QStringLiteral("Computer player"));
    }

    void gifRecordingControls()
    {
        CurrentSettings().WindowSize = 2;
        TFormOptions dialog;
        // At window size 2, both GIF recording controls are disabled.
        QVERIFY(!dialog.CheckBoxSG1->isEnabled());
        QVERIFY(!dialog.SpinEditSG1->isEnabled());
    }

    void failedLoadsFallBack()
    {
        QStringList missing;
        OptionsHooks hooks;
        hooks.cardSetChanged = [] { return false; };
        hooks.backgroundChanged = [] { return false; };
        hooks.decorPackAvailable = [] { return false; };
        hooks.missingPack = [&](const QString &file) { missing << file; };
        TFormOptions dialog(hooks);
        // The card-set hook reports failure, so the setting falls back to 0 and the list returns
        // to index 0.
        dialog.ComboBox1->setCurrentIndex(17);
        QCOMPARE(CurrentSettings().CardSet, 0);
        QCOMPARE(dialog.ComboBox1->currentIndex(), 0);
        dialog.ComboBoxBG1->setCurrentIndex(6);
        // A failed background load stores picture 2 and colour 0, not the chosen index 6.
        QCOMPARE(CurrentSettings().BackgroundPicture, 2);
        QCOMPARE(CurrentSettings().BackgroundColour, 0);
        dialog.ComboBoxD3->setCurrentIndex(3); // purple needs the decor pack
        QVERIFY(!CurrentSettings().PurpleDialogs);
        QCOMPARE(CurrentSettings().DialogDesign, 2);
        QCOMPARE(dialog.ComboBoxD3->currentIndex(), 0);
        // The missing pack is reported once, by file name. The purple design, the combo and the
        // salute box fall back with it.
        QCOMPARE(missing, QStringList{QStringLiteral("VyxCGraph1.dll")});
        QVERIFY(!dialog.CheckBoxD1->isEnabled());
    }

    // Download buttons are live only while their pack is nowhere to be found;
    // a download that brings the pack turns its button off at once.
    void packButtons()
    {
        QTemporaryDir root;
        QDir(root.path()).mkpath(QStringLiteral("game"));
        const QString parent = root.path() + QLatin1Char('/');
        // The pack search looks in this folder, beside the program, and in its parent.
        CurrentPackSearch().currentDir = parent + QStringLiteral("game");
        auto touch = [](const QString &path) {
            QFile f(path);
            // Only the file's presence matters, so two bytes are enough.
            return f.open(QIODevice::WriteOnly) && f.write("MZ") == 2;
        };
        QVERIFY(touch(parent + QStringLiteral("game/VyxCards06B.dll"))); // beside the program
        QVERIFY(touch(parent + QStringLiteral("VyxCVoice3.dll")));       // in the parent folder

        CurrentSettings().SaluteButtons = true;
        CurrentSettings().SaluteCards = true;
        QStringList asked;
        OptionsHooks hooks;
        hooks.decorPackAvailable = [] { return false; };
        hooks.download = [&](const QString &file) {
            asked << file;
            touch(parent + file); // the download saves to the parent folder
        };
        TFormOptions dialog(hooks);
        // A live button is enabled with kLightSB 0; a dimmed one is disabled with kLightSB 50.
        const auto live = [](TVyxCardsButton *b) { return b->isEnabled() && b->kLightSB() == 0; };
        const auto dimmed = [](TVyxCardsButton *b) { return !b->isEnabled() && b->kLightSB() == 50; };
        QVERIFY(live(dialog.CardDownloadButtons[0]));
        // The card pack placed beside the program dims its button.
        QVERIFY(dimmed(dialog.CardDownloadButtons[1]));
        QVERIFY(live(dialog.CardDownloadButtons[2]));
        QVERIFY(live(dialog.DownloadButtons[0]));   // backgrounds
        // The voice pack placed in the parent folder dims its button too, so both folders are
        // searched.
        QVERIFY(dimmed(dialog.DownloadButtons[2])); // voices
        // The salute boxes need the decor pack: off and unchecked without it.
        QVERIFY(!dialog.CheckBoxD1->isEnabled() && !dialog.CheckBoxD1->isChecked());
        QVERIFY(!CurrentSettings().SaluteButtons && !CurrentSettings().SaluteCards);

        dialog.DownloadButtons[0]->click();
        QCOMPARE(asked, QStringList{QStringLiteral("VyxBackG03.dll")});
        // The download hook wrote the file into the parent folder, so the button dims right after
        // the click.
        QVERIFY(dimmed(dialog.DownloadButtons[0]));
        // QAbstractButton::click does nothing on a disabled button, so the hook is not called
        // again.
        dialog.DownloadButtons[0]->click(); // a disabled button downloads nothing
        QCOMPARE(asked.size(), 1);
    }

    void designsWithThePack()
    {
        OptionsHooks hooks;
        hooks.decorPackAvailable = [] { return true; };
        TFormOptions dialog(hooks);
        dialog.ComboBoxD3->setCurrentIndex(2);
        // With the decor pack, list index 2 stores design 3 and index 1 stores design 1, so index
        // and stored value don't always match.
        QCOMPARE(CurrentSettings().DialogDesign, 3);
        dialog.ComboBoxD3->setCurrentIndex(1);
        QCOMPARE(CurrentSettings().DialogDesign, 1);
        dialog.ComboBoxD1->setCurrentIndex(1);
        dialog.ComboBoxD2->setCurrentIndex(1);
        // After both design lists are set to index 1, the background list is disabled.
        QVERIFY(!dialog.ComboBoxBG1->isEnabled());
    }

    void fonts()
    {
        TFormOptions dialog;
        dialog.ComboBoxFont->setCurrentIndex(2);
        dialog.SpinEdit1->setValue(130);
        QCOMPARE(CurrentFontSlots()[2].percent, 130);
        // Only the slot chosen in ComboBoxFont changes; slot 0 keeps its 100.
        QCOMPARE(CurrentFontSlots()[0].percent, 100);
        dialog.SpinEdit1->setValue(170); // beyond the range: held at 150
        QCOMPARE(CurrentFontSlots()[2].percent, 150);
        // The reset button puts the chosen slot and the spin box back to 100.
        dialog.Button2->click();
        QCOMPARE(CurrentFontSlots()[2].percent, 100);
        QCOMPARE(dialog.SpinEdit1->value(), 100);
    }

    // A change of language re-captions the open dialog at once: its title,
    // tabs, boxes and lists, and the big flag; it stays on its page.
    void languageChangeRecaptions_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Russian") << 1;
        QTest::newRow("Japanese") << 8;
        QTest::newRow("Korean") << 9;
    }
    void languageChangeRecaptions()
    {
        QFETCH(int, language);
        int told = 0;
        CurrentSettingsOwner().Listen([&](SettingsChange what) { told += what == SettingsChange::Language; });
        TFormOptions dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Before the change, the flag is the one for language 0.
        QCOMPARE(dialog.ImFlag->picture(), BigFlag(0));
        QCOMPARE(dialog.ComboBoxLan->itemText(2), QStringLiteral("Deutsche"));
        dialog.ComboBoxLan->setCurrentIndex(language);
        QCOMPARE(told, 1);
        // QTRY_COMPARE keeps waiting until the recaption arrives, which may come later through the
        // event loop.
        QTRY_COMPARE(dialog.PageControl1->tabText(0), PhraseIn(ph::General, language));
        QCOMPARE(dialog.windowTitle(), PhraseIn(ph::Options, language));
        QCOMPARE(dialog.CheckBox1->text(), PhraseIn(ph::Sound, language));
        QCOMPARE(dialog.PageControl1->tabText(8), PhraseIn(ph::Design, language));
        QCOMPARE(dialog.ComboBoxLan->currentIndex(), language);
        QCOMPARE(dialog.ComboBoxLan->itemText(language), LanguageListName(language));
        QCOMPARE(dialog.ImFlag->picture(), BigFlag(language));
        QVERIFY(BigFlag(language) != BigFlag(0));
        QCOMPARE(dialog.PageControl1->currentIndex(), 0);
        // The language is put back to 0 so later tests see the default captions.
        SetLanguageIndex(0);
    }

    // Every page's tab is in sight, in rows within the dialog, in every
    // language; a click on a tab opens its page.
    void tabsInRows_data()
    {
        QTest::addColumn<int>("language");
        for (int i = 0; i < 10; ++i)
            QTest::addRow("language %d", i) << i;
    }
    void tabsInRows()
    {
        QFETCH(int, language);
        SetLanguageIndex(language);
        TFormOptions dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QList<QToolButton *> tabs = dialog.PageTabs->tabs();
        QCOMPARE(tabs.size(), dialog.PageControl1->count());
        // The page control's own tab bar is hidden. Its pages are reached through the PageTabs
        // buttons, which need at least two rows.
        QVERIFY(!dialog.PageControl1->tabBar()->isVisible());
        QVERIFY(dialog.PageTabs->rowCount() >= 2);
        const QRect area = dialog.PageTabs->rect();
        for (int k = 0; k < tabs.size(); ++k) {
            QToolButton *tab = tabs[k];
            QVERIFY(tab->isVisible());
            QVERIFY2(area.contains(tab->geometry()), qPrintable(tab->text()));
            QCOMPARE(tab->text(), dialog.PageControl1->tabText(k));
            // Each tab's text must fit its button width in every language, not just lie inside the
            // area.
            QVERIFY2(tab->fontMetrics().horizontalAdvance(tab->text()) <= tab->width(), qPrintable(tab->text()));
        }
        // The rows of tabs end above the page area, so no tab covers a page.
        QVERIFY(dialog.PageTabs->geometry().bottom() < dialog.PageControl1->geometry().top());
        QTest::mouseClick(tabs[7], Qt::LeftButton);
        QCOMPARE(dialog.PageControl1->currentIndex(), 7);
        QVERIFY(tabs[7]->isChecked());
        dialog.reject();
        // LastPage is static and outlives the dialog and the test's context, so it is reset by
        // hand.
        TFormOptions::LastPage = 0;
        SetLanguageIndex(0);
    }

    void lastPageForTheRun()
    {
        {
            TFormOptions dialog;
            dialog.show();
            dialog.PageControl1->setCurrentIndex(4);
            // Closing the dialog leaves LastPage at 4 for the next dialog in the same run.
            dialog.accept();
        }
        TFormOptions again;
        again.show();
        QCOMPARE(again.PageControl1->currentIndex(), 4);
        again.reject();
        // Reset so later tests open on page 0.
        TFormOptions::LastPage = 0;
    }

private:
    std::optional<ProgramContext> m_context;
};

QTEST_MAIN(TestOptions)
#include "test_options.moc"
