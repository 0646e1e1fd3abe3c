// The account form and the profile form on their own: the input rules on the
// buttons and the keys, the password shown or hidden, the rating box, the
// user file buttons, the president's lines to the clipboard, the photo rule;
// and every tab in the gray and purple looks grabbed to PNG.

#include <QTest>

#include "core/ProgramContext.h"

#include "online/AccountSession.h"
#include "online/client/ServiceClient.h"
#include "online/dialogs/TFAcc1.h"
#include "online/dialogs/TFAcc2.h"
#include "platform/ResourceRegistry.h"
#include "settings/Settings.h"
#include "table/ImageControl.h"
#include "table/TVyxCardsButton.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <optional>

using namespace halvane;

namespace {

// An account as the service would have filled it (nothing is asked of a service).
struct Account {
    // The session's folder; userFileButtons looks for VyxUser.vyx here.
    QTemporaryDir dir;
    // A default ServiceConfig; no test here makes a call reach it.
    ServiceClient service{ServiceConfig{}};
    // Declared before session because members are built in declaration order and session is given
    // this int. Tests read it after clicks: 1 after signing out, 2 signed in, 3 with the rating
    // box checked.
    int mode = 1;
    AccountSession session{service, mode, dir.path()};

    // Fills the session with account, game, place, top ten, president and photo data, and sets
    // each matching Read or Loaded flag. The forms then have a full signed-in state to show.
    void SignedIn()
    {
        mode = 2;
        TVyxUser &u = session.User;
        u.Nick = "Eve";
        u.Pw = "secret2";
        u.City = "Paris";
        u.Country1 = "France";
        u.Country2 = "1-010";
        u.Sex = 'W';
        u.EMail = "eve@mail.fr";
        u.DateR = "12.12.2026";
        // 135 lies below the 500 of the refused transfer row; signOut expects it back at 0.
        u.R04 = 135;
        u.Info.Name1 = "Eve";
        u.Info.Name2 = "Lambert";
        u.Info.About = "Cards every evening";
        u.Info.Telegram = "@eve_cards";
        session.Game.Kon = 47;
        session.Game.KonL = 6;
        session.Game.Score = 180;
        session.Game.Best = 410;
        session.Game.Sessions = 2;
        session.Game.Rating = 14.35;
        session.Game.Place = 3;
        session.StatsRead = session.PlaceRead = true;
        // Index 2 holds the user's own nick, matching Place 3.
        const char *nicks[] = {"Ivan", "Marie", "Eve", "Hans", "Yuki", "Ana", "Piotr", "Lena", "Tom", "Zoe"};
        const char *codes[] = {"1-001", "1-010", "1-010", "1-007", "2-015", "3-002", "1-020", "1-001", "3-001", "5-002"};
        for (int k = 0; k < 10; ++k) {
            TVyxTop10 &line = session.Top10[std::size_t(k)];
            line.Nick = nicks[k];
            line.City = k % 2 ? "Lyon" : "Moscow";
            line.Country = codes[k];
            line.Sex = k % 3 == 1 ? 'W' : 'M';
            // Ratings fall by 3.25 per line, from 40.5 at k = 0 to 11.25 at k = 9.
            line.Rating = 40.5 - k * 3.25;
        }
        session.Top10Read = true;
        session.ClubMembers = 128;
        session.PresidentInfo.Name1 = "Ivan";
        session.PresidentInfo.Telegram = "@ivan_president";
        session.PresidentInfo.WebSite = "ivan.example.org";
        // 200x250, the only size photoRule accepts.
        QImage photo(200, 250, QImage::Format_RGB32);
        photo.fill(QColor(40, 110, 170));
        session.OwnPhoto = session.PresidentPhoto = photo;
        session.OwnPhotoLoaded = session.PresidentPhotoLoaded = true;
    }
};

// A failing QVERIFY here returns from Shot only. The failure is still recorded, but the calling
// test goes on to its next grab.
void Shot(QWidget *w, const QString &name)
{
    const QString dir = QStringLiteral(HALVANE_SHOT_DIR);
    QDir().mkpath(dir);
    QVERIFY(w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png"))));
}

} // namespace

class TestAccountForms : public QObject
{
    Q_OBJECT

private slots:
    // Each test has program-wide objects of its own, default settings first.
    void init() { m_context.emplace(); }
    // Dropping the context lets the next init start again from default settings.
    void cleanup() { m_context.reset(); }

    void buttonsFollowTheInputRules()
    {
        Account a;
        // The second argument is the flag ratingBox varies; true here.
        TFAcc1 form(a.session, true, nullptr, false);
        QVERIFY(!form.Button1->isEnabled());
        QVERIFY(!form.Button2->isEnabled());
        // keyClicks types one key at a time, so the form's key filter drops the refused
        // characters.
        QTest::keyClicks(form.Edit1, QStringLiteral("Bo$b #1"));
        QCOMPARE(form.Edit1->text(), QStringLiteral("Bob1")); // "$", " " and "#" never reach the edit
        QTest::keyClicks(form.Edit2, QStringLiteral("pw1"));
        // Three characters are not yet a valid password; the fourth enables Button2.
        QVERIFY(!form.Button2->isEnabled());
        QTest::keyClicks(form.Edit2, QStringLiteral("2"));
        QVERIFY(form.Button2->isEnabled());
        QVERIFY(!form.Button1->isEnabled()); // no city or e-mail yet
        // setText fills the city directly, without typing keys.
        form.Edit4->setText(QStringLiteral("Москва"));
        QTest::keyClicks(form.Edit5, QStringLiteral("bob@mail.ru"));
        QVERIFY(form.Button1->isEnabled());
        // A trailing '@' makes the e-mail invalid again, as in the "at last" rule row.
        form.Edit5->setText(QStringLiteral("bob@"));
        QVERIFY(!form.Button1->isEnabled());
        // Not logged in: no user file to save, the rating box only with a registration.
        QVERIFY(!form.Button3->isEnabled());
        QVERIFY(!form.Button4->isEnabled());
        QCOMPARE(form.Button2->text(), QStringLiteral("Login to account"));
    }

    void passwordHidden()
    {
        Account a;
        a.SignedIn();
        TFAcc1 form(a.session, false, nullptr, false);
        // Checked means hidden; one click shows the stored password in plain text.
        QVERIFY(form.CheckBox1->isChecked());
        QCOMPARE(form.Edit2->echoMode(), QLineEdit::Password);
        form.CheckBox1->click();
        QCOMPARE(form.Edit2->echoMode(), QLineEdit::Normal);
        QCOMPARE(form.Edit2->text(), QStringLiteral("secret2"));
    }

    void ratingBox_data()
    {
        QTest::addColumn<bool>("forGame");
        QTest::newRow("opened to start a game") << true;
        QTest::newRow("opened from the menu") << false;
    }

    void ratingBox()
    {
        QFETCH(bool, forGame);
        Account a;
        a.SignedIn();
        TFAcc1 form(a.session, forGame, nullptr, false);
        // The box is enabled only when the form was opened for a game. Checking it moves mode from
        // 2 to 3, and unchecking moves it back.
        QCOMPARE(form.CheckBox2->isEnabled(), forGame);
        QVERIFY(!form.CheckBox2->isChecked());
        QCOMPARE(form.Button2->text(), QStringLiteral("Sign out"));
        if (!forGame)
            return;
        form.CheckBox2->click();
        QCOMPARE(a.mode, 3);
        form.CheckBox2->click();
        QCOMPARE(a.mode, 2);
    }

    void userFileButtons()
    {
        Account a;
        a.SignedIn();
        TFAcc1 form(a.session, false, nullptr, false);
        QVERIFY(form.Button3->isEnabled());
        QVERIFY(!form.Button4->isEnabled());
        // Saving writes VyxUser.vyx and swaps which of the two buttons is enabled; deleting swaps
        // them back.
        form.Button3->click();
        QVERIFY(QFile::exists(QDir(a.dir.path()).filePath(QStringLiteral("VyxUser.vyx"))));
        QVERIFY(!form.Button3->isEnabled());
        QVERIFY(form.Button4->isEnabled());
        form.Button4->click();
        QVERIFY(!QFile::exists(QDir(a.dir.path()).filePath(QStringLiteral("VyxUser.vyx"))));
        QVERIFY(form.Button3->isEnabled());
        QVERIFY(!form.Button4->isEnabled());
    }

    void signOut()
    {
        Account a;
        a.SignedIn();
        TFAcc1 form(a.session, false, nullptr, false);
        // Button2 signs out: mode 1, balance and photo cleared, and the results image shows the
        // offline text.
        form.Button2->click();
        QCOMPARE(a.mode, 1);
        QCOMPARE(a.session.User.R04, 0);
        QVERIFY(!a.session.OwnPhotoLoaded);
        QCOMPARE(form.Button2->text(), QStringLiteral("Login to account"));
        QVERIFY(form.ImageResults->text().contains(QStringLiteral("No Connect")));
    }

    void transferRefusedLocally_data()
    {
        QTest::addColumn<int>("amount");
        QTest::addColumn<QString>("message");
        QTest::newRow("more than the balance") << 500 << QStringLiteral("You do not have enough Vyxs to transfer!");
        QTest::newRow("empty") << 0 << QStringLiteral("I can not make an empty transfer!");
    }

    void transferRefusedLocally()
    {
        QFETCH(int, amount);
        Account a;
        a.SignedIn();
        TFAcc1 form(a.session, false, nullptr, false);
        QStringList told;
        // asked stays 0 in both rows, so each refusal comes before any confirmation question. Ask
        // answers yes, so a question would have let the transfer go on.
        int asked = 0;
        form.Inform = [&told](const QString &m) { told << m; };
        form.Ask = [&asked](const QString &) { return ++asked > 0; };
        form.SpinVyxsAddUs->setValue(amount);
        form.EditVyxsAddUs->setText(QStringLiteral("Ivan"));
        form.ButtonVyxsAddUs->click();
        QTEST(told.value(0), "message");
        QCOMPARE(asked, 0);
    }

    void presidentLineToClipboard()
    {
        Account a;
        a.SignedIn();
        TFAcc1 form(a.session, false, nullptr, false);
        QVERIFY(form.ListPresident->count() >= 3);
        QCOMPARE(form.ListPresident->item(0)->text(), QStringLiteral("Nick: Ivan"));
        int telegram = -1;
        for (int k = 0; k < form.ListPresident->count(); ++k)
            if (form.ListPresident->item(k)->text().contains(QStringLiteral("@ivan_president")))
                telegram = k;
        QVERIFY(telegram > 0);
        // Selecting the row is enough to copy its text and show the notice.
        form.ListPresident->setCurrentRow(telegram);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("@ivan_president"));
        QCOMPARE(form.LabelCopied->text(), QStringLiteral("Copied to clipboard!"));
    }

    void photoRule()
    {
        Account a;
        a.SignedIn();
        TFAcc2 profile(a.session);
        QStringList told;
        profile.Inform = [&told](const QString &m) { told << m; };
        QTemporaryDir dir;
        // 250x200 is the required size turned on its side, and it is refused with one message.
        const QString wide = dir.filePath(QStringLiteral("wide.jpg"));
        QVERIFY(QImage(250, 200, QImage::Format_RGB32).save(wide, "JPEG"));
        profile.ChooseFile = [&wide] { return wide; };
        profile.ImagePhotoClick();
        QCOMPARE(told, QStringList({QStringLiteral("The photo must be in jpg format 200x250 pixels in size!")}));
        QVERIFY(profile.PhotoFile.isEmpty());
        // Nothing chosen: uploading says the rule too, and sends nothing.
        profile.ButtonOKFClick();
        QCOMPARE(told.size(), 2);
        const QString good = dir.filePath(QStringLiteral("me.jpg"));
        QImage photo(200, 250, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        QVERIFY(photo.save(good, "JPEG"));
        profile.ChooseFile = [&good] { return good; };
        profile.ImagePhotoClick();
        QCOMPARE(profile.PhotoFile, good);
        // An accepted photo adds no message.
        QCOMPARE(told.size(), 2);
        QCOMPARE(profile.Edits[0]->text(), QStringLiteral("Eve"));
        QCOMPARE(profile.Edits[9]->text(), QStringLiteral("@eve_cards"));
        QCOMPARE(profile.Edits[0]->maxLength(), 20);
        QCOMPARE(profile.Edits[10]->maxLength(), 60);
        // Edits are indexed by profile field: 0 holds the first name, 9 the messenger handle, with
        // length limits of 20, 50 and 60 on fields 0, 2 and 10.
        QCOMPARE(profile.Edits[2]->maxLength(), 50);
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("purple");
        QTest::addColumn<int>("design");
        QTest::newRow("concise") << false << 1;
        QTest::newRow("gray") << false << 2;
        QTest::newRow("ribbons") << false << 3;
        QTest::newRow("purple") << true << 2;
    }

    void screenshots()
    {
        QFETCH(bool, purple);
        QFETCH(int, design);
        // Settings are set before either form is built, in the same four looks as
        // AddDialogLookRows.
        CurrentSettings().PurpleDialogs = purple;
        CurrentSettings().DialogDesign = design;
        Account a;
        a.SignedIn();
        TFAcc1 form(a.session, true, nullptr, false);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The row tag names the files, e.g. TFAcc1_purple_tab1.png.
        const QString look = QString::fromLatin1(QTest::currentDataTag());
        for (int k = 0; k < form.PageControl1->count(); ++k) {
            form.PageControl1->setCurrentIndex(k);
            // A short wait lets the newly selected tab paint before the grab.
            QTest::qWait(20);
            Shot(&form, QStringLiteral("TFAcc1_%1_tab%2").arg(look).arg(k + 1));
        }
        TFAcc2 profile(a.session);
        profile.show();
        QVERIFY(QTest::qWaitForWindowExposed(&profile));
        Shot(&profile, QStringLiteral("TFAcc2_%1").arg(look));
    }

private:
    // Held in an optional so init and cleanup can build and destroy it for each test.
    std::optional<ProgramContext> m_context;
};

// Full application main, because the tests create widgets and use the clipboard.
QTEST_MAIN(TestAccountForms)
#include "test_accountforms.moc"
