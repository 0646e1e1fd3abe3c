// "Support us!": the dialog in every look, its words of thanks and the four
// ways of support with their read-only boxes, closed with "Ok" or Esc; a
// picture of each look to look at.

#include <QTest>

#include "core/ProgramContext.h"

#include "extras/TFormThank.h"
#include "records/codec/Settings.h"
#include "table/ImageControl.h"
#include "table/TVyxCardsButton.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <optional>

using namespace halvane;

// Each test function gets a fresh context from init, so settings written in one row of looks never
// leak into the next row or into closes.
class TestSupportDialog : public QObject
{
    Q_OBJECT
private slots:
    // Each test has program-wide objects of its own, default settings first.
    void init() { m_context.emplace(); }
    void cleanup() { m_context.reset(); }

    // Rows cover designs 1 to 3, the purple variant of design 2 and language index 1 with design
    // 2; each row's tag also becomes the screenshot's file name.
    void looks_data()
    {
        QTest::addColumn<int>("design");
        QTest::addColumn<bool>("purple");
        QTest::addColumn<int>("language");
        QTest::newRow("concise") << 1 << false << 0;
        QTest::newRow("aristocratic") << 2 << false << 0;
        QTest::newRow("ribbons") << 3 << false << 0;
        QTest::newRow("purple") << 2 << true << 0;
        QTest::newRow("aristocratic, Russian") << 2 << false << 1;
    }

    void looks()
    {
        QFETCH(int, design);
        QFETCH(bool, purple);
        QFETCH(int, language);
        // The look is written into the settings before the dialog is built and shown.
        Settings &s = CurrentSettings();
        s.DialogDesign = design;
        s.PurpleDialogs = purple;
        s.LanguageIndex = language;
        TFormThank dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.size(), QSize(480, 500));
        // Purple dialogs hide both pictures; every other row expects both to be shown.
        QCOMPARE(dialog.Image1->isVisible(), !purple);
        QCOMPARE(dialog.Image0->isVisible(), !purple);
        // Language index 1 expects the Russian opening words, any other index the English ones.
        QVERIFY(dialog.Label1->text().startsWith(language == 1 ? QStringLiteral("Мы долго") : QStringLiteral("We have been working")));
        for (int i = 0; i < 4; ++i) {
            QLineEdit *edit = dialog.Edits[size_t(i)];
            QVERIFY(edit->isReadOnly());
            // Each of the four read-only boxes must show the matching entry of Accounts, read as
            // Latin-1.
            QCOMPARE(edit->text(), QString::fromLatin1(TFormThank::Accounts()[size_t(i)]));
            // Every block stands inside the window, under the words and above "Ok".
            QVERIFY(dialog.Bars[size_t(i)]->geometry().top() > dialog.Label1->geometry().bottom());
            QVERIFY(edit->geometry().bottom() < dialog.Button1->geometry().top());
            // From the second block on, a block's bar starts below the previous block's box, so no
            // two blocks overlap.
            if (i > 0)
                QVERIFY(dialog.Bars[size_t(i)]->geometry().top() > dialog.Edits[size_t(i - 1)]->geometry().bottom());
        }
        QDir().mkpath(QStringLiteral(HALVANE_SHOT_DIR));
        // The tag is put into the file name with each ", " turned into "_", so the tag
        // "aristocratic, Russian" saves support_aristocratic_Russian.png; a failed save fails the
        // row.
        QVERIFY(dialog.grab().toImage().save(QStringLiteral(HALVANE_SHOT_DIR "/support_%1.png").arg(QTest::currentDataTag()).replace(QStringLiteral(", "), QStringLiteral("_"))));
    }

    void closes_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Ok") << false;
        QTest::newRow("Esc") << true;
    }

    void closes()
    {
        QFETCH(bool, escape);
        TFormThank dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Escape must reject the dialog and a click on "Ok" must accept it; either way it ends
        // hidden.
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), escape ? int(QDialog::Rejected) : int(QDialog::Accepted));
    }

private:
    // Held in an optional so init can build it and cleanup can destroy it around every test
    // function.
    std::optional<ProgramContext> m_context;
};

QTEST_MAIN(TestSupportDialog)
#include "test_support_dialog.moc"
