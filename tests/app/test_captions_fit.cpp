// Every caption fits its control and speaks the window's language: each
// language at window sizes 1, 3 and 5 through the main menu, a dealt table
// with the contract panel at round 12, the order dialog, a question box, the
// options dialog and the end-of-game screen. Screenshots of each go to
// build/screenshots/captions/.
#include <QTest>

#include "core/ProgramContext.h"
#include "PhraseCatalog.h"
#include "app/GameController.h"
#include "app/TForm1.h"
#include "platform/ResourcePack.h"
#include "records/MultiRowTabs.h"
#include "records/SettingsStore.h"
#include "records/TFormOptions.h"
#include "records/codec/ClubFile.h"
#include "records/codec/ClubStore.h"
#include "settings/Settings.h"
#include "table/ContractPanel.h"
#include "table/Dictionary.h"
#include "table/GameTable.h"
#include "table/ImageControl.h"
#include "table/PackTableArt.h"
#include "table/QuestionBox.h"
#include "table/ScaleState.h"
#include "table/TFormEndGame.h"
#include "table/TFormKing.h"
#include "table/TVyxCardsButton.h"
#include "table/TextDrawing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <filesystem>

using namespace halvane;

namespace {

// Shot creates this folder when it first saves, so a fresh build tree needs no setup. Files of the
// same name are overwritten on each run.
const QString ShotDir = QStringLiteral(HALVANE_SHOT_DIR "/captions");

// The faults found on one screen, each naming the control and its text.
struct Findings {
    // Index of the interface language being checked. Speaks treats 0 as English and checks nothing
    // for it.
    int language = 0;
    QStringList faults;

    // A fault is recorded only when the text is strictly wider than the room, so equal widths
    // pass. For example, 120 px of text in 118 px of room gives "name "text": 120 px in 118 px".
    void Fits(const QWidget *control, const QString &text, int textWidth, int room)
    {
        if (textWidth > room)
            faults << QStringLiteral("%1 \"%2\": %3 px in %4 px").arg(control->objectName(), text).arg(textWidth).arg(room);
    }

    // No text left in English where the dictionary has the language's own form.
    void Speaks(const QWidget *control, const QString &text)
    {
        // English screens and blank captions have no translation to miss, so there is nothing to
        // check.
        if (language == 0 || text.trimmed().isEmpty())
            return;
        // A caption is flagged only when it equals some entry's English form, that entry has a
        // form for this language, and that form differs from English. An entry translated to the
        // same words as English is not a fault.
        for (const PhraseEntry &entry : PhraseCatalog()) {
            const QString english = DisplayLines(PhraseIn(*entry.forms, 0));
            if (text != english || !HasForm(*entry.forms, language))
                continue;
            if (DisplayLines(PhraseIn(*entry.forms, language)) != english) {
                faults << QStringLiteral("%1 \"%2\" is English (%3)").arg(control->objectName(), text,
                                                                             QLatin1String(entry.name));
                // One fault per caption is enough, so the scan stops at the first matching entry.
                return;
            }
        }
    }

    // Every visible caption of the window: card buttons, labels, boxes, tabs.
    void Walk(const QWidget *window)
    {
        // findChildren searches recursively, so controls nested inside pages and boxes are
        // measured too.
        for (const QWidget *w : window->findChildren<QWidget *>()) {
            // Controls hidden relative to the window are skipped. This covers those on inactive
            // tab pages, which is why Dialogs shows each options page in turn.
            if (!w->isVisibleTo(window))
                continue;
            // Card buttons are measured with their own caption font, by the widest of their
            // display lines, against their caption room rather than the whole button.
            if (auto *b = qobject_cast<const TVyxCardsButton *>(w)) {
                Fits(b, b->text(), WidestLine(b->captionFont(), DisplayLines(b->text())), b->captionRoom().width());
                Speaks(b, b->text());
            } else if (auto *l = qobject_cast<const QLabel *>(w)) {
                // Rich text is skipped because its markup would be measured as if it were visible
                // characters.
                if (l->textFormat() == Qt::RichText || l->text().isEmpty())
                    continue;
                // Word-wrapped labels break their lines to fit, so only their language is checked.
                if (!l->wordWrap())
                    Fits(l, l->text(), WidestLine(l->font(), l->text()), l->contentsRect().width());
                Speaks(l, l->text());
            } else if (auto *t = qobject_cast<const QToolButton *>(w)) {
                Fits(t, t->text(), t->fontMetrics().horizontalAdvance(t->text()), t->width());
                Speaks(t, t->text());
            } else if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
                // Check boxes and radio buttons both derive from QAbstractButton, so one cast
                // serves both. Their size hint includes the indicator, so it is compared with the
                // whole control width.
                auto *a = static_cast<const QAbstractButton *>(w);
                Fits(a, a->text(), a->sizeHint().width(), a->width());
                Speaks(a, a->text());
            } else if (auto *g = qobject_cast<const QGroupBox *>(w)) {
                Fits(g, g->title(), g->fontMetrics().horizontalAdvance(g->title()), g->width());
                Speaks(g, g->title());
            }
        }
        // The title is checked only for language, since its room depends on the window frame.
        Speaks(window, window->windowTitle());
    }
};

void Shot(QWidget *window, const QString &name)
{
    QDir().mkpath(ShotDir);
    // grab renders the widget with its children into a pixmap, so the saved picture is exactly
    // what was measured.
    window->grab().save(ShotDir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class TestCaptionsFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The form's packs are looked up from the program directory, so it finds its resources
        // when run from the test folder.
        CurrentPackSearch().programDir = QStringLiteral(HALVANE_PROGRAM_DIR);
    }
    // Resets to English after each test function so later ones do not start in the last language
    // of the loop.
    void cleanup() { SetLanguageIndex(0); }

    void everyLanguage_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {1, 3, 5})
            QTest::addRow("size %d", size) << size;
    }

    void everyLanguage()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        const std::filesystem::path base(dir.path().toStdString());
        // The club files and a settings file holding the window size are written into the
        // temporary folder. In-memory settings are then reset to defaults, so the size can only
        // reach the form by reading that file.
        ClubStore(base / "Halvane.clb").Save(ClubFile::Fresh());
        ClubStore(base / "Halvane.net").Save(ClubFile::Fresh());
        ProgramContext context; // the window's own settings and pictures
        CurrentSettings().WindowSize = size;
        CurrentSettings().OrderedKing = true;
        SettingsStore::WriteSettings(dir.path() + QLatin1Char('/'), {});
        CurrentSettings() = Settings{};

        TForm1 form(dir.path());
        form.setWelcome([](int) { return true; });
        GameController game(form, form.tableArt());
        game.View().SetPause([](int) {});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // This polls until the scale shows the size read from the file, proving the form loaded
        // its settings from the folder.
        QTRY_COMPARE(CurrentScale().windowSize, size);
        // This is set only after loading, because loading replaces the whole settings record.
        CurrentSettings().FlyCards = false;
        form.LeaveSplash();

        QStringList faults;
        // Each language runs menu, table and question box in order. The question box returns the
        // form to the menu, so the next language starts there.
        for (int language = 0; language < LanguageCount; ++language) {
            const QString tag = QStringLiteral("lang%1_size%2").arg(language).arg(size);
            SetLanguageIndex(language);
            form.ApplyLanguage();
            form.RefreshMenuLook();
            QVERIFY(form.MenuShown);
            Findings menu{language, {}};
            menu.Walk(&form);
            Shot(&form, QStringLiteral("menu_") + tag);

            // A game: the table in the language, the panel at round 12.
            QTest::mouseClick(form.button(6), Qt::LeftButton);
            // Menu button 6 must start a game, taking the form off the menu before the table is
            // checked.
            QVERIFY(!form.MenuShown);
            game.Table().DrawContractPanel(12, 13);
            Findings table{language, {}};
            table.Walk(&form);
            // The round caption is painted into the panel, not held by a widget. It is measured
            // here by hand with the panel's own round font against the panel's inner width.
            const int panelWidth = form.ImageKon->width();
            table.Fits(form.ImageKon, ContractPanel::RoundText(12),
                       QFontMetrics(ContractPanel::RoundFont(12, panelWidth)).horizontalAdvance(ContractPanel::RoundText(12)),
                       ContractPanel::InnerWidth(panelWidth));
            // Contracts 1 through 14 are each measured by the widest of their joined lines, and
            // every line is checked for language separately.
            for (int contract = 1; contract <= 14; ++contract) {
                const QString lines = ContractPanel::ContractLines(contract).join(QLatin1Char('\n'));
                table.Fits(form.ImageKon, lines, WidestLine(ContractPanel::LinesFont(contract, panelWidth), lines),
                           ContractPanel::InnerWidth(panelWidth));
                for (const QString &line : ContractPanel::ContractLines(contract))
                    table.Speaks(form.ImageKon, line);
            }
            Shot(&form, QStringLiteral("table_") + tag);

            // "Exit to menu" asks in a question box of the language.
            Findings question{language, {}};
            bool asked = false;
            // A zero-delay timer fires inside the modal loop that QuitClick starts. If no
            // QuestionBox is modal by then, asked stays false and the check below fails.
            QTimer::singleShot(0, &form, [&] {
                auto *box = qobject_cast<QuestionBox *>(QApplication::activeModalWidget());
                if (!box)
                    return;
                asked = true;
                question.Walk(box);
                Shot(box, QStringLiteral("question_") + tag);
                // Answering Yes confirms leaving the game, so the form goes back to the menu.
                box->button(QMessageBox::Yes)->click();
            });
            form.QuitClick();
            QVERIFY(asked);
            // The return to the menu is polled, because it is reached through the event loop after
            // the box closes.
            QTRY_VERIFY(form.MenuShown);

            // Faults are gathered instead of failing at once, so one run reports every language
            // and screen.
            faults << menu.faults << table.faults << question.faults;
            // At size 3 the dialogs are checked in every language. At sizes 1 and 5 they are
            // checked only for languages 0, 1, 5 and 8.
            if (size == 3 || language == 0 || language == 1 || language == 5 || language == 8)
                faults << Dialogs(language, tag);
        }
        // The test fails once, listing every fault on its own line.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

private:
    // The dialogs of the language: order, options (every page), end of game.
    QStringList Dialogs(int language, const QString &tag)
    {
        QStringList faults;
        std::array<bool, 9> open{};
        // Opens the order dialog with all nine entries set to true.
        open.fill(true);
        TFormKing order(open);
        order.show();
        Findings orderFindings{language, {}};
        orderFindings.Walk(&order);
        Shot(&order, QStringLiteral("order_") + tag);
        faults << orderFindings.faults;

        TFormOptions options;
        options.show();
        // Pages are shown one at a time because Walk skips controls on pages that are not current.
        for (int page = 0; page < options.PageControl1->count(); ++page) {
            options.PageControl1->setCurrentIndex(page);
            Findings pageFindings{language, {}};
            pageFindings.Walk(&options);
            faults << pageFindings.faults;
            if (page == 0 || page == 8)
                Shot(&options, QStringLiteral("options%1_").arg(page) + tag);
        }
        options.reject();
        // LastPage is static, so it is reset here and does not carry into the next dialog built.
        TFormOptions::LastPage = 0;

        TFormEndGame::Inputs inputs;
        inputs.TopTenPlace = 1;
        inputs.LastCycleScore = 145;
        TFormEndGame end(inputs);
        end.show();
        Findings endFindings{language, {}};
        endFindings.Walk(&end);
        // The end-of-game lines are checked for language on their own, since Walk only reaches
        // captions held by widgets.
        for (const TFormEndGame::TextLine &line : TFormEndGame::Lines(inputs, false))
            endFindings.Speaks(&end, line.text);
        Shot(&end, QStringLiteral("endgame_") + tag);
        faults << endFindings.faults;
        return faults;
    }
};

QTEST_MAIN(TestCaptionsFit)
#include "test_captions_fit.moc"
