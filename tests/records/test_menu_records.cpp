// The main window and the club files: the member buttons and top-ten panels
// come from the club file, the welcome dialog guards a member's game, and a
// game left early forfeits the member's line.

#include "app/MenuRecords.h"
#include "app/TForm1.h"
#include "records/TFormPassword.h"
#include "records/codec/ClubStore.h"
#include "records/codec/PlayerLine.h"
#include "tests/records/MemberLineFixture.h"
#include "settings/Settings.h"
#include "table/TVyxCardsButton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/ProgramContext.h"
#include <QTimer>
#include <optional>

using namespace halvane;
namespace fs = std::filesystem;

namespace {
void MakeClub(const QString &folder)
{
    ClubFile club = ClubFile::Fresh();
    // Anna is given 45 as her third value. The member test below expects 46 once her game starts.
    club.setLine(1, Member("Anna", 2.5, 45, 30, "abc"));
    club.setLine(2, Member("Boris", 1.0, 3, -7, "xyz"));
    club.setLine(6, PlayerNameField("Anna") + "   412");
    ClubStore(fs::path(folder.toStdString()) / "Halvane.clb").Save(club);
    // An empty club file is saved as well, so both files exist at start-up.
    ClubStore(fs::path(folder.toStdString()) / "Halvane.net").Save(ClubFile::Fresh());
}

// Answers the next welcome dialog: fills its boxes and presses "Ok"; the
// messages it shows are collected.
void AnswerWelcome(const QString &password, const QString &again, QStringList *messages)
{
    // A zero-delay timer fires only once the event loop runs. That is inside the modal dialog that
    // the next button click opens, so the dialog is visible by then.
    QTimer::singleShot(0, [=] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<TFormPassword *>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            // Each message shown is recorded, then the dialog is rejected, so a refused answer
            // closes the dialog instead of waiting for input. The list must outlive the dialog.
            dialog->setShowMessage([=](const QString &m) { *messages << m; dialog->reject(); });
            dialog->Edit2->setText(password);
            dialog->Edit3->setText(again);
            dialog->Button1Click();
        }
    });
}
} // namespace

class TestMenuRecords : public QObject
{
    Q_OBJECT
private slots:
    // Each test has program-wide objects of its own, default settings first.
    void init() { m_context.emplace(); }
    // Destroying the context after each test keeps settings and files changed here out of the next
    // test.
    void cleanup() { m_context.reset(); }

    void membersFromTheClubFile()
    {
        QTemporaryDir dir;
        MakeClub(dir.path());
        TForm1 form(dir.path());
        QVERIFY(form.records().StartUp());
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Halvane.ini")))); // written at start-up
        form.LeaveSplash();
        QVERIFY(form.button(1)->text().startsWith(QStringLiteral("Anna")));
        QVERIFY(form.button(2)->text().startsWith(QStringLiteral("Boris")));
        // The club file has no member in slot 3, so its button has no text.
        QVERIFY(form.button(3)->text().isEmpty());
        QVERIFY(form.panel(1)->text().startsWith(QStringLiteral("Anna")));
        QVERIFY(form.panel(1)->text().endsWith(QStringLiteral("412")));
        QVERIFY(form.panel(2)->text().isEmpty()); // a place nobody reached
        form.BModeClick();
        QCOMPARE(CurrentSettings().MenuDisplayMode, 2);
        // Display mode 2 ends each member button with the rating to two decimals: 2.5 is shown as
        // "2.50".
        QVERIFY(form.button(1)->text().endsWith(QStringLiteral("2.50")));
    }

    void memberNeedsThePassword()
    {
        QTemporaryDir dir;
        MakeClub(dir.path());
        TForm1 form(dir.path());
        QVERIFY(form.records().StartUp());
        form.LeaveSplash();
        QSignalSpy requested(&form, &TForm1::gameRequested);
        QStringList messages;
        AnswerWelcome(QStringLiteral("abd"), QString(), &messages);
        form.button(1)->click();
        // "abd" differs from the stored "abc", so no game is requested and the menu stays shown.
        QCOMPARE(messages, QStringList{QStringLiteral("The incorrect password!")});
        QCOMPARE(requested.count(), 0);
        QVERIFY(form.MenuShown);

        AnswerWelcome(QStringLiteral("abc"), QString(), &messages);
        form.button(1)->click();
        QCOMPARE(requested.count(), 1);
        QCOMPARE(form.session().Counters.PlayerSlot, 1);
        // Starting the game adds one to the member's stored 45, giving 46. Score and rating are
        // copied unchanged.
        QCOMPARE(form.session().Counters.Kon, 46);
        QCOMPARE(form.session().Counters.StartScore, 30);
        QCOMPARE(form.session().Counters.StartRating, 2.5);
    }

    void newPlayerTypesThePasswordTwice()
    {
        QTemporaryDir dir;
        MakeClub(dir.path());
        TForm1 form(dir.path());
        QVERIFY(form.records().StartUp());
        form.LeaveSplash();
        QSignalSpy requested(&form, &TForm1::gameRequested);
        QStringList messages;
        AnswerWelcome(QStringLiteral("12"), QStringLiteral("13"), &messages);
        form.button(6)->click();
        // The two boxes differ ("12" and "13"), so the dialog refuses and no game starts.
        QCOMPARE(messages, QStringList{QStringLiteral("The passwords do not coincide!")});
        AnswerWelcome(QStringLiteral("12"), QStringLiteral("12"), &messages);
        form.button(6)->click();
        QCOMPARE(requested.count(), 1);
        QCOMPARE(form.session().Counters.PlayerSlot, 6);
        // A new player starts from 1, under the default name "Mr.X".
        QCOMPARE(form.session().Counters.Kon, 1);
        QCOMPARE(form.session().Counters.Name, PlayerNameField("Mr.X"));
        // The password field is checked through PasswordMatches, not compared with the typed text.
        QVERIFY(PasswordMatches(form.session().Counters.PasswordField, "12"));
    }

    void leavingForfeitsTheLine()
    {
        QTemporaryDir dir;
        MakeClub(dir.path());
        TForm1 form(dir.path());
        QVERIFY(form.records().StartUp());
        // Both hooks answer yes at once, so the click and the quit open no dialogs.
        form.setConfirm([](const QString &) { return true; });
        form.setWelcome([](int) { return true; });
        form.LeaveSplash();
        form.button(1)->click();
        QVERIFY(form.GameRunning());
        form.QuitClick();
        // The club file is read back from disk to see what the quit saved.
        const ClubFile club = *CurrentClubFiles().local.Load();
        QCOMPARE(club.line(1).substr(0, 5), std::string("Boris"));
        QCOMPARE(club.line(2), std::string(EmptyPlayerLine));
        QVERIFY(club.SumsMatch());
        QVERIFY(form.button(1)->text().startsWith(QStringLiteral("Boris")));
    }

    void emptyNameIsRefused()
    {
        TFormPassword dialog(TFormPassword::Mode::NewPlayer, "", "", "");
        QStringList messages;
        dialog.setShowMessage([&](const QString &m) { messages << m; });
        // A name of spaces only counts as empty.
        dialog.Edit1->setText(QStringLiteral("   "));
        dialog.Button1Click();
        QCOMPARE(messages, QStringList{QStringLiteral("Incorrect name!")});
        // The dialog was not accepted, so result() stays 0, which is QDialog's Rejected value.
        QCOMPARE(dialog.result(), 0);
    }

    // A typed name goes into the name box over the suggestion; a member types
    // the password.
    void focusOnOpening_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::newRow("new player") << int(TFormPassword::Mode::NewPlayer) << "Vera" << "Vera" << "";
        QTest::newRow("change of name") << int(TFormPassword::Mode::ChangeName) << "Vera" << "Vera" << "";
        QTest::newRow("member") << int(TFormPassword::Mode::Member) << "12" << "Anna" << "12";
    }
    void focusOnOpening()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QString, password);
        TFormPassword dialog(TFormPassword::Mode(mode), "Anna", "", "Mr.X");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Keys go to whichever box has focus when the dialog opens. In the name modes the typed
        // text replaces the suggestion "Anna"; in member mode it lands in the password box and the
        // name stays.
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QCOMPARE(dialog.Edit1->text(), name);
        QCOMPARE(dialog.Edit2->text(), password);
    }

private:
    std::optional<ProgramContext> m_context;
};

QTEST_MAIN(TestMenuRecords)
#include "test_menu_records.moc"
