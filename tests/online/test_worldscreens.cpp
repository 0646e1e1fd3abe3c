// The world top ten screens against a small world service on loopback, for
// what the real service never answers (a submission reply without "$", lists
// made to order, the requests sent); the screens against the real service
// are test_world_service. Screenshots of each.
#include <QTest>

#include "OnlineFixture.h"

#include "table/AnimatedPicture.h"

#include "WorldServiceStub.h"
#include "core/Cp1251.h"
#include "online/dialogs/TFormServerInfo.h"
#include "online/dialogs/TFormServerRead.h"
#include "online/dialogs/TFormServerWrite.h"
#include "online/client/ServiceClient.h"
#include "online/world/WorldTopTenState.h"
#include "records/codec/Settings.h"
#include "records/codec/TopTenLine.h"
#include "table/ImageControl.h"
#include "table/TVyxCardsButton.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>

using namespace halvane;
using namespace halvane::test;

namespace {

// Players of many countries.
void Fill(WorldServiceStub &stub, int gid, int count)
{
    // Each row holds a nick, a country code, a city and a sex letter.
    static const char *players[][4] = {
        {"Anna", "1-035", "Oslo", "W"},     {"Boris", "1-001", "Omsk", "M"},   {"Chen", "2-010", "Beijing", "M"},
        {"Dolores", "4-001", "Rosario", "W"}, {"Emeka", "6-038", "Lagos", "M"}, {"Fiona", "1-048", "Leeds", "W"},
        {"Gustavo", "4-003", "Recife", "M"}, {"Hana", "2-020", "Osaka", "W"},   {"Ivan", "1-046", "Lviv", "M"},
        {"Jack", "5-002", "Perth", "M"},     {"Kofi", "6-021", "Accra", "M"},   {"Lucia", "3-023", "Puebla", "W"}};
    for (int k = 0; k < count; ++k) {
        // k % 12 repeats the players once count goes above twelve.
        const auto *p = players[k % 12];
        // Scores fall by 37 per line from 900, so the table is in descending order: k=0 scores 900
        // and k=11 scores 493.
        stub.tables[gid].append({p[0], p[1], p[2], p[3], 900 - 37 * k});
    }
}

bool WaitRead(TFormServerRead &form)
{
    QSignalSpy spy(&form, &TFormServerRead::listsRead);
    // Waits up to 20 s for listsRead and returns false on a timeout.
    return spy.count() > 0 || spy.wait(20000);
}

} // namespace

class TestWorldScreens : public QObject
{
    Q_OBJECT
private slots:
    // Every test starts in look 2 unless it sets another look itself.
    void init() { SetDialogLook(2); }

    void grayListsByPlatform()
    {
        WorldServiceStub stub;
        Fill(stub, 57, 12);
        Fill(stub, 157, 3);
        ServiceClient client(stub.config());
        WorldTopTenState state;
        Settings s;
        s.PassportNick = "Ivan";
        s.PassportCity = "Lviv";
        // The passport Ivan of Lviv is Fill's player k=8. That is why ownLines holds one line, at
        // place 9.
        TFormServerRead form(&client, state, s, {});
        QSignalSpy spy(&form, &TFormServerRead::listsRead);
        form.show();
        QVERIFY(spy.wait(20000));
        QCOMPARE(form.lists().list, ReadState::Read);
        // Only ten of the twelve records are shown, while count still reports 12.
        QCOMPARE(form.lists().lines.size(), std::size_t(10));
        QCOMPARE(form.lists().lines[0].nick, QStringLiteral("Anna"));
        QCOMPARE(form.lists().lines[0].country, std::string("1-035"));
        QCOMPARE(form.lists().count, std::optional<int>(12));
        QCOMPARE(form.lists().ownLines.size(), std::size_t(1));
        QCOMPARE(form.lists().ownLines[0].place, 9);
        QVERIFY(form.grab().save(ScreenshotFolder() + QStringLiteral("/TFormServerRead_gray_windows.png")));
        // Android: a reply with fewer than ten records shows only those.
        QTest::mouseClick(form.Platforms[1], Qt::LeftButton);
        // Clicking the second platform icon sets PlatformList to 2 and starts a new read of table
        // 157, which holds three records.
        QCOMPARE(state.PlatformList, 2);
        QVERIFY(WaitRead(form));
        QCOMPARE(form.lists().lines.size(), std::size_t(3));
        // The city column joins the city and the country code.
        QCOMPARE(form.lists().lines[2].city, QStringLiteral("Beijing, 2-010"));
        QCOMPARE(form.lists().count, std::optional<int>(3));
        // The chosen platform's animation plays beside its icon.
        QVERIFY(form.PlatformAnimation->isVisible());
        QCOMPARE(form.PlatformAnimation->geometry().center().y(), form.Platforms[1]->geometry().center().y());
        QVERIFY(form.PlatformAnimation->x() > form.Platforms[1]->geometry().right());
        QVERIFY(form.grab().save(ScreenshotFolder() + QStringLiteral("/TFormServerRead_gray_android.png")));
    }

    void everyCategoryInThePurpleLook_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("lines");
        QTest::newRow("1 account rating") << 1 << 3;
        // Expected line counts: three account records, 4 records of table 357, 10 of the 12
        // records of table 57, 2 of table 157, two tournament records, two local club lines, and
        // none for the net club.
        QTest::newRow("2 account cycles") << 2 << 4;
        QTest::newRow("3 windows") << 3 << 10;
        QTest::newRow("4 android") << 4 << 2;
        QTest::newRow("5 tournament") << 5 << 2;
        QTest::newRow("6 local club") << 6 << 2;
        QTest::newRow("7 net club") << 7 << 0;
    }
    void everyCategoryInThePurpleLook()
    {
        QFETCH(int, category);
        QFETCH(int, lines);
        SetDialogLook(4);
        WorldServiceStub stub;
        Fill(stub, 57, 12);
        Fill(stub, 357, 4);
        Fill(stub, 157, 2);
        // Account records have the form "$place nick city country country sex rating*". Tournament
        // records have no second country.
        stub.accountTopTen = "$1 Anna Oslo 1-035 1-035 W 12.5*$2 Boris Omsk 1-001 1-001 M 7*$3 Chen Beijing 2-010 2-010 M 3.14159*";
        stub.tournamentTopTen = "$1 Hana Osaka 2-020 W 1500*$2 Jack Perth 5-002 M 1320*";
        ServiceClient client(stub.config());
        WorldTopTenState state;
        state.TopTenCategory = category;
        Settings s;
        s.PassportNick = "Chen";
        s.PassportCity = "Beijing";
        TopTenSources sources;
        std::string first = Utf8ToCp1251("Катя");
        first.resize(20, ' ');
        std::string second = "Pavel";
        second.resize(20, ' ');
        sources.localClub.setLine(6, first + "   415");
        sources.localClub.setLine(7, second + "  -120");
        TFormServerRead form(&client, state, s, sources);
        QSignalSpy spy(&form, &TFormServerRead::listsRead);
        form.show();
        QVERIFY(spy.count() > 0 || spy.wait(20000));
        QCOMPARE(form.lists().list, ReadState::Read);
        QCOMPARE(int(form.lists().lines.size()), lines);
        if (category == 1) {
            QCOMPARE(form.lists().lines[0].value, QStringLiteral("12,500"));
            QCOMPARE(form.lists().lines[1].value, QStringLiteral("7,000"));
        }
        if (category == 6) {
            QCOMPARE(form.lists().lines[0].nick, QStringLiteral("Катя"));
            QCOMPARE(form.lists().lines[1].value, QStringLiteral("-120"));
        }
        // Image4, whose click changes TournamentKind, is shown only in category 5.
        QCOMPARE(form.Image4->isVisible(), category == 5);
        QVERIFY(form.grab().save(ScreenshotFolder()
                                 + QStringLiteral("/TFormServerRead_purple_%1.png").arg(category)));
    }

    void tournamentKindIsSent()
    {
        SetDialogLook(4);
        WorldServiceStub stub;
        stub.tournamentTopTen = "$1 Hana Osaka 2-020 W 31*";
        ServiceClient client(stub.config());
        WorldTopTenState state;
        state.TopTenCategory = 5;
        Settings s;
        TFormServerRead form(&client, state, s, {});
        form.show();
        QVERIFY(WaitRead(form));
        // A tournament request names "top10", the kind letter and 57. The kind starts as 's'.
        QVERIFY(stub.requests.last().body.contains("top10s57"));
        // A click at five sixths of Image4's height selects kind 'k' and starts a new read.
        QTest::mouseClick(form.Image4, Qt::LeftButton, {}, QPoint(20, form.Image4->height() * 5 / 6));
        QCOMPARE(state.TournamentKind, 'k');
        QVERIFY(WaitRead(form));
        QVERIFY(stub.requests.last().body.contains("top10k57"));
    }

    void refreshPictureComesBack()
    {
        WorldServiceStub stub;
        ServiceClient client(stub.config());
        WorldTopTenState state;
        Settings s;
        TFormServerRead form(&client, state, s, {});
        form.show();
        QVERIFY(WaitRead(form));
        const qsizetype before = stub.requests.size();
        QVERIFY(form.Image3->isVisible());
        // A click hides Image3 and starts the 10-second Timer1. The new read finishes while Image3
        // is still hidden, and it comes back only when the timer fires.
        QTest::mouseClick(form.Image3, Qt::LeftButton);
        QVERIFY(!form.Image3->isVisible());
        QVERIFY(form.Timer1->isActive());
        QCOMPARE(form.Timer1->interval(), 10000);
        QVERIFY(WaitRead(form));
        QVERIFY(stub.requests.size() > before);
        QVERIFY(!form.Image3->isVisible());
        form.Timer1->start(1); // the 10-second wait, shortened
        QTRY_VERIFY(form.Image3->isVisible());
    }

    void placeOfAReplyWithoutDollar()
    {
        // A world endpoint whose reply holds no "$": the result arrived, no place.
        WorldServiceStub stub;
        stub.accountTopTen = "written";
        ServiceConfig config = stub.config();
        // Pointing the world table endpoint at the account endpoint makes the submission's reply
        // "written". That reply holds no "$", so Sent is set but SubmittedPlace stays -1.
        config.endpoints.WorldTableEndpoint = config.endpoints.AccountEndpoint;
        ServiceClient client(config);
        WorldTopTenState state;
        Settings s;
        s.PassportNick = "Zoe";
        TFormServerWrite write(&client, state, s, 100);
        write.show();
        QVERIFY(QTest::qWaitForWindowExposed(&write));
        QSignalSpy sent(&write, &TFormServerWrite::sendFinished);
        QTest::mouseClick(write.Button1, Qt::LeftButton);
        QVERIFY(sent.wait(20000));
        QVERIFY(state.Sent);
        QCOMPARE(state.SubmittedPlace, -1);
    }

    void defaultNickAsksForThePassportFirst()
    {
        WorldServiceStub stub;
        ServiceClient client(stub.config());
        WorldTopTenState state;
        // The default nick makes the form open the passport dialog as soon as it is shown.
        Settings s; // "Incognito"
        TFormServerWrite write(&client, state, s, 250);
        write.show();
        QTRY_VERIFY(write.passportDialog() != nullptr);
        TFormServerInfo *passport = write.passportDialog();
        // A Russian nick is valid in the passport but, after it, "Send" wants Latin letters.
        passport->Edit1->setText(QStringLiteral("Иван"));
        passport->accept();
        QTRY_VERIFY(write.passportDialog() == nullptr);
        // The accepted nick is stored in CP1251.
        QCOMPARE(s.PassportNick, Utf8ToCp1251("Иван"));
        // The Russian nick keeps Send disabled, and Button2 opens the passport again so it can be
        // changed.
        QVERIFY(!write.Button1->isEnabled());
        write.Button2->click();
        QTRY_VERIFY(write.passportDialog() != nullptr);
        write.passportDialog()->Edit1->setText(QStringLiteral("Ivan"));
        write.passportDialog()->accept();
        QTRY_VERIFY(write.passportDialog() == nullptr);
        QVERIFY(write.Button1->isEnabled());
    }

    void failedSendKeepsSendForAnotherTry()
    {
        ServiceClient client(UnreachableService());
        WorldTopTenState state;
        Settings s;
        s.PassportNick = "Zoe";
        TFormServerWrite write(&client, state, s, 100);
        write.show();
        QVERIFY(QTest::qWaitForWindowExposed(&write));
        QSignalSpy sent(&write, &TFormServerWrite::sendFinished);
        QTest::mouseClick(write.Button1, Qt::LeftButton);
        QVERIFY(sent.wait(20000));
        // After a failure Sent stays false and Send stays enabled, so the user can try again.
        QVERIFY(write.failed());
        QVERIFY(!state.Sent);
        QVERIFY(write.Button1->isEnabled());
        QVERIFY(write.grab().save(ScreenshotFolder() + QStringLiteral("/TFormServerWrite_failed.png")));
    }

    void submissionFormInEveryLook_data()
    {
        AddDialogLookRows();
    }
    void submissionFormInEveryLook()
    {
        QFETCH(int, look);
        SetDialogLook(look);
        WorldServiceStub stub;
        ServiceClient client(stub.config());
        WorldTopTenState state;
        Settings s;
        s.PassportNick = "Fiona";
        s.PassportCity = "Leeds";
        s.PassportCountry = "1-048";
        s.PassportSex = "W";
        TFormServerWrite write(&client, state, s, 512);
        write.show();
        QVERIFY(QTest::qWaitForWindowExposed(&write));
        // The bottom button must fit inside the dialog in every look.
        QVERIFY(write.Button3->geometry().bottom() < write.height());
        QVERIFY(write.grab().save(ScreenshotFolder()
                                  + QStringLiteral("/TFormServerWrite_%1.png").arg(DialogLookName(look))));
        // Escape closes the form.
        QTest::keyClick(&write, Qt::Key_Escape);
        QVERIFY(!write.isVisible());
    }
};

QTEST_MAIN(TestWorldScreens)
#include "test_worldscreens.moc"
