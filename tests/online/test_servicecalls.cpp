// Every call of the web service: the request it sends, byte for byte, and
// the record it fills from a reply.

#include <QTest>

#include "online/codec/AccountCalls.h"
#include "online/codec/GameServerCalls.h"
#include "online/codec/StatisticsCalls.h"
#include "online/codec/WorldTableCalls.h"

#include <string>

using namespace halvane;

Q_DECLARE_METATYPE(halvane::ServiceEndpoint)

namespace {

// Copies with the explicit length, so every byte of the string is kept, zero bytes included.
QByteArray Bytes(const std::string &s) { return QByteArray(s.data(), qsizetype(s.size())); }

// A reply that reached the service with the given body.
ServiceReply Delivered(const char *body) { return {true, body}; }

// Adds one row pairing what the call built (endpoint, body and read-timeout flag) with the
// expected values; endpoints go in as int.
template <typename R> void AddRequest(const char *name, const ServiceCall<R> &call, ServiceEndpoint endpoint,
                                      const QByteArray &body, bool readTimeout)
{
    QTest::newRow(name) << int(call.request.endpoint) << Bytes(call.request.body) << call.request.setsReadTimeout
                        << int(endpoint) << body << readTimeout;
}

// The password holds a space so the rows can show where a call escapes it and where it sends it as
// is.
TVyxUser SampleUser()
{
    TVyxUser u;
    u.Nick = "Ann_1";
    u.Pw = "se cret";
    u.City = "Tver";
    u.Country1 = "Russia";
    u.Country2 = "1-001";
    u.Sex = 'W';
    u.EMail = "a@b.c";
    u.DateR = "12.12.2026";
    u.R01 = u.R02 = u.R03 = "xxx";
    u.R04 = 0;
    u.R05 = 0;
    u.R06 = 0;
    return u;
}

} // namespace

class TestServiceCalls : public QObject
{
    Q_OBJECT
private slots:
    void request_data()
    {
        QTest::addColumn<int>("endpoint");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("readTimeout");
        QTest::addColumn<int>("wantEndpoint");
        QTest::addColumn<QByteArray>("wantBody");
        QTest::addColumn<bool>("wantReadTimeout");
        using E = ServiceEndpoint;
        // Registration joins the fields with single '&' and sends the space in the password
        // unchanged.
        AddRequest("register", AccountCalls::Register(SampleUser()), E::Account,
                   "nick=Ann_1&pw=se cret&city=Tver&country1=Russia&country2=1-001&sex=W&email=a@b.c"
                   "&dater=12.12.2026&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0",
                   false);
        // Login separates fields with "&&" and sends the space in the password as %20.
        AddRequest("login", AccountCalls::Login(SampleUser()), E::Account,
                   "nick=Ann_1&&pw=se%20cret&&label0=0", false);
        AddRequest("read statistics", AccountCalls::ReadStatistics("Ann_1", "pw"), E::Account,
                   "nick=Ann_1&&pw=pw&&kjcdrnwhxwbest=0", false);
        TVyxGame g;
        g.Kon = 21;
        g.Best = 300;
        g.Rating = -199.95;
        g.Sessions = 1;
        g.KonL = 0;
        g.Score = 0;
        g.R1 = 3;
        g.R2 = "#";
        // The rating is written in its shortest form, so -199.95 goes out as "-199.95".
        AddRequest("write statistics", AccountCalls::WriteStatistics("Ann_1", "pw", g), E::Account,
                   "nick=Ann_1&pw=pw&kjcdrnwhxwkon=21&kjcdrnwhxwbest=300&kjcdrnwhxwrating=-199.95"
                   "&kjcdrnwhxwses=1&kjcdrnwhxwkonl=0&kjcdrnwhxwscore=0&kjcdrnwhxwR1=3&kjcdrnwhxwR2=#",
                   false);
        AddRequest("rating place", AccountCalls::RatingPlace(12.5), E::Account, "kjcdrnwhxwrating=12.5", false);
        AddRequest("club members", AccountCalls::ClubMembers(), E::Account, "label1=0", false);
        AddRequest("top ten", AccountCalls::TopTen(), E::Account, "kjcdrnwhxwkon=0", false);
        AddRequest("read profile", AccountCalls::ReadProfile("Ann_1"), E::Account, "nick=Ann_1&&labelinforead=0",
                   false);
        TInfo14 info;
        info.Name1 = "Ann";
        info.About = "cost $5 ~ a";
        info.WebSite = "w.org";
        info.Skype = "sk";
        info.YouTube = "yt";
        // In the About text '$' and '~' each become a space, so "cost $5 ~ a" goes out as "cost  5
        // a"; the fields left unset are sent empty.
        AddRequest("save profile", AccountCalls::SaveProfile("Ann_1", "pw1", info), E::Account,
                   "nick=Ann_1&pw=pw1&labelinfosave=0&namei=Ann&name2=&about=cost  5   a&telephone=&emailo=&website=w.org"
                   "&skype=sk&ok=&vk=&telegram=&facebook=&twitter=&instagramm=&youtube=yt",
                   false);
        AddRequest("read balance", AccountCalls::ReadBalance("Ann_1"), E::Account, "nick=Ann_1&&labelvyxread=0",
                   false);
        // The password with a space is sent unescaped, and the change may be negative.
        AddRequest("change balance", AccountCalls::ChangeBalance("Bob", "b b", -25), E::Account,
                   "nick=Bob&pw=b b&labelvyxsave=0&R04=-25", false);

        AddRequest("table count", WorldTableCalls::Count(57), E::WorldTable, "rgid=57", false);
        // Reading the table is one of the calls that set the read timeout.
        AddRequest("read table", WorldTableCalls::ReadTable(100), E::WorldTable, "gid=100", true);
        AddRequest("read own lines", WorldTableCalls::ReadOwnLines(357, "Ann_1", "Tver"), E::WorldTable,
                   "gid=357&nick=Ann_1&city=Tver", true);
        // The entry's last three texts go out as R7, R9 and R10; R8 is always the text "5.7f", and
        // R10 gets a '*' appended.
        WorldTableEntry entry{57, "Ann_1", "Tver", "1-001", 300, "W", "#", "#"};
        AddRequest("submit", WorldTableCalls::Submit(entry), E::WorldTable,
                   "gid=57&nick=Ann_1&city=Tver&country=1-001&score=300&R7=W&R8=5.7f&R9=#&R10=#*", false);

        AddRequest("read world statistics", StatisticsCalls::Read(57), E::Statistics, "gid=57", true);
        AddRequest("start report", StatisticsCalls::StartReport(57, 1, 0), E::Statistics, "gid=57&stat1=1&stat2=0",
                   false);
        AddRequest("set statistic", StatisticsCalls::SetStatistic(57, 1, "Ann_1"), E::Statistics,
                   "gid=57&stat3=1&stat4=Ann_1", false);
        // The twelve numbers go out in order as R1 to R12.
        AddRequest("game report", StatisticsCalls::GameReport(57, {1, 0, 0, 35, 0, 0, 0, 0, 0, 0, 0, 0}), E::Statistics,
                   "gid=57&R1=1&R2=0&R3=0&R4=35&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0", false);

        // The table list asks for the table block and the game id, both 57, and sets the read
        // timeout.
        AddRequest("table list", GameServerCalls::TableList(57), E::GameServer, "readtable310=57&&gid=57", true);
        AddRequest("server info", GameServerCalls::ServerInfo(57), E::GameServer, "serverinforead=0&&gid=57", false);
        TVyxClient own;
        own.Nick = "Ann_1";
        own.Score = 40;
        own.Kon = 3;
        own.Rating = 12;
        own.Country = "1-001";
        own.City = "Tver";
        own.Sex = 'W';
        own.IP = "127.0.0.1";
        // Seat 2 puts the digit 2 in the call name and after every client field; Take sends can=1.
        AddRequest("seat take", GameServerCalls::Seat(57, 4, 2, SeatAction::Take, own), E::GameServer,
                   "client3on2=0&gid=57&num=4&can=1&nick2=Ann_1&score2=40&kon2=3&rating2=12&country2=1-001"
                   "&city2=Tver&sex2=W&ip2=127.0.0.1",
                   false);
        // Clear sends can=0, and the empty client fills its fields with "X" and 0.
        AddRequest("seat clear", GameServerCalls::Seat(57, 10, 1, SeatAction::Clear, TVyxClient::Empty()),
                   E::GameServer,
                   "client3on1=0&gid=57&num=10&can=0&nick1=X&score1=0&kon1=0&rating1=0&country1=X&city1=X&sex1=X&ip1=X",
                   false);
        AddRequest("seat read", GameServerCalls::SeatRead(57, 3, 1), E::GameServer, "readclient1=0&&gid=57&&num=3",
                   false);
        AddRequest("results", GameServerCalls::Results(57, "Ann_1"), E::GameServer, "readrating57=0&nick=Ann_1",
                   false);
        // The kind letter and the game id go into the call name, and the nick is always sent as
        // "z".
        AddRequest("tournament top ten", GameServerCalls::TopTen(57, 'r'), E::GameServer, "top10r57=0&&nick=z", false);
        // Kind 'k' sends the value as kon1, kind 's' as score1.
        AddRequest("place by games", GameServerCalls::Place(57, 'k', 14), E::GameServer, "placek57=0&kon1=14", false);
        AddRequest("place by score", GameServerCalls::Place(57, 's', -20), E::GameServer, "places57=0&score1=-20",
                   false);
    }

    // Compares the request each call built with the row's expected endpoint, bytes and timeout
    // flag.
    void request()
    {
        QFETCH(int, endpoint);
        QFETCH(QByteArray, body);
        QFETCH(bool, readTimeout);
        QFETCH(int, wantEndpoint);
        QFETCH(QByteArray, wantBody);
        QFETCH(bool, wantReadTimeout);
        QCOMPARE(body, wantBody);
        QCOMPARE(endpoint, wantEndpoint);
        QCOMPARE(readTimeout, wantReadTimeout);
    }

    // "is" is looked for before "ok": "ok this" holds "is" inside "this", so it reads as an
    // existing nick; a reply that never arrived gives 2 whatever its body.
    void registerReply_data()
    {
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("result");
        QTest::newRow("created") << true << QByteArray("ok") << 0;
        QTest::newRow("nick exists") << true << QByteArray("is") << 1;
        QTest::newRow("both markers: the nick exists") << true << QByteArray("ok this") << 1;
        QTest::newRow("neither") << true << QByteArray("error") << 2;
        QTest::newRow("no connection") << false << QByteArray("ok") << 2;
    }
    void registerReply()
    {
        QFETCH(bool, delivered);
        QFETCH(QByteArray, body);
        QFETCH(int, result);
        const auto call = AccountCalls::Register(SampleUser());
        QCOMPARE(int(call.read({delivered, body.toStdString()})), result);
    }

    // After '$' the reply is space-separated: city, two country texts, a sex word, e-mail, date,
    // R01 to R03, then R04 to R06 as numbers.
    void loginReply()
    {
        TVyxUser before = SampleUser();
        before.Info.Name1 = "kept";
        const auto call = AccountCalls::Login(before);
        // The nick and password come from the user given to Login, and the profile info is left as
        // it was.
        const LoginResult r = call.read(Delivered("ok$Tver Russia 1-001 Woman a@b.c 01.02.2020 r1 r2 r3 150 7 -2"));
        QVERIFY(r.ok);
        QCOMPARE(r.user.Nick, std::string("Ann_1"));
        QCOMPARE(r.user.Pw, std::string("se cret"));
        QCOMPARE(r.user.City, std::string("Tver"));
        QCOMPARE(r.user.Country1, std::string("Russia"));
        QCOMPARE(r.user.Country2, std::string("1-001"));
        // Only the first letter of the sex word is kept: "Woman" gives 'W'.
        QCOMPARE(r.user.Sex, 'W');
        QCOMPARE(r.user.EMail, std::string("a@b.c"));
        QCOMPARE(r.user.DateR, std::string("01.02.2020"));
        QCOMPARE(r.user.R01, std::string("r1"));
        QCOMPARE(r.user.R03, std::string("r3"));
        QCOMPARE(r.user.R04, 150);
        QCOMPARE(r.user.R05, 7);
        QCOMPARE(r.user.R06, -2);
        QCOMPARE(r.user.Info.Name1, std::string("kept"));
    }

    void loginFailure_data()
    {
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("refused") << true << QByteArray("no");
        // "no" before the '$' section is a refusal even when data follows.
        QTest::newRow("refused before the data") << true << QByteArray("no$Tver Russia 1-001 M e d x x x 1 2 3");
        QTest::newRow("no section") << true << QByteArray("welcome");
        QTest::newRow("not delivered") << false << QByteArray("$Tver Russia 1-001 M e d x x x 1 2 3");
    }
    void loginFailure()
    {
        QFETCH(bool, delivered);
        QFETCH(QByteArray, body);
        TVyxUser before = SampleUser();
        // R04 is set so the test can see it reset to 0.
        before.R04 = 99;
        const LoginResult r = AccountCalls::Login(before).read({delivered, body.toStdString()});
        QVERIFY(!r.ok);
        // Reset to nick and password with "#" texts.
        QCOMPARE(r.user.Nick, before.Nick);
        QCOMPARE(r.user.Pw, before.Pw);
        QCOMPARE(r.user.City, std::string("#"));
        QCOMPARE(r.user.Sex, '#');
        QCOMPARE(r.user.DateR, std::string("00.00.0000"));
        QCOMPARE(r.user.R04, 0);
    }

    // A city with "no" in it (the service stores what the player typed) logs in.
    void loginWithNoInTheCity()
    {
        const LoginResult r =
            AccountCalls::Login(SampleUser()).read(Delivered("$Ivano-Frankivsk Ukraine 1-001 M e d x x x 1 2 3"));
        QVERIFY(r.ok);
        QCOMPARE(r.user.City, std::string("Ivano-Frankivsk"));
        QCOMPARE(r.user.R06, 3);
    }

    void loginShortReplyKeepsResetValues()
    {
        // The double space gives an empty country token; with only four tokens, the e-mail and R04
        // keep the reset values "#" and 0.
        const LoginResult r = AccountCalls::Login(SampleUser()).read(Delivered("$Omsk  1-002 M"));
        QVERIFY(r.ok);
        QCOMPARE(r.user.City, std::string("Omsk"));
        QCOMPARE(r.user.Country1, std::string()); // an empty token counts
        QCOMPARE(r.user.Country2, std::string("1-002"));
        QCOMPARE(r.user.EMail, std::string("#"));
        QCOMPARE(r.user.R04, 0);
    }

    // The tokens after '$' are kon, best, rating, sessions, konl, score, one more and R2; the
    // seventh is not checked here.
    void statisticsReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("kon");
        QTest::addColumn<int>("best");
        QTest::addColumn<double>("rating");
        QTest::addColumn<int>("sessions");
        QTest::addColumn<int>("konl");
        QTest::addColumn<int>("score");
        QTest::addColumn<QByteArray>("r2");
        QTest::newRow("full") << QByteArray("$21 300 12.5 1 1 -40 0 z") << true << 21 << 300 << 12.5 << 1 << 1 << -40
                              << QByteArray("z");
        // A comma decimal is accepted: "-199,95" reads as -199.95.
        QTest::newRow("comma rating") << QByteArray("$3 0 -199,95 0 3 10 0 #") << true << 3 << 0 << -199.95 << 0 << 3
                                      << 10 << QByteArray("#");
        // Without a '$' section the read still succeeds, with every number 0 and R2 "#".
        QTest::newRow("no section: completed, zeros") << QByteArray("nothing") << true << 0 << 0 << 0.0 << 0 << 0 << 0
                                                      << QByteArray("#");
        // A token that is not an integer leaves its field 0 while later tokens are still read, so
        // best is 5.
        QTest::newRow("bad integer keeps zero") << QByteArray("$x 5") << true << 0 << 5 << 0.0 << 0 << 0 << 0
                                                << QByteArray("#");
        // A malformed rating fails the read and zeroes every field, even kon and best, which came
        // before it.
        QTest::newRow("broken rating") << QByteArray("$1 2 1.2.3 4") << false << 0 << 0 << 0.0 << 0 << 0 << 0
                                       << QByteArray("#");
    }
    void statisticsReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        const GameStatsResult r = AccountCalls::ReadStatistics("a", "b").read({true, body.toStdString()});
        QCOMPARE(r.ok, ok);
        QTEST(r.game.Kon, "kon");
        QTEST(r.game.Best, "best");
        QTEST(r.game.Rating, "rating");
        QTEST(r.game.Sessions, "sessions");
        QTEST(r.game.KonL, "konl");
        QTEST(r.game.Score, "score");
        QFETCH(QByteArray, r2);
        QCOMPARE(Bytes(r.game.R2), r2);
        // After every read in these rows PlayNow is 'N'.
        QCOMPARE(r.game.PlayNow, 'N');
    }

    // Four different calls share one rule: the number after the last '$', or -1 and failure.
    void numberReplies_data()
    {
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("place") << true << QByteArray("$17") << true << 17;
        // With two sections the number after the last '$' wins: 12.
        QTest::newRow("two sections: the last") << true << QByteArray("$3 $12") << true << 12;
        QTest::newRow("no $") << true << QByteArray("17") << false << -1;
        QTest::newRow("not delivered") << false << QByteArray("$17") << false << -1;
    }
    void numberReplies()
    {
        QFETCH(bool, delivered);
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QFETCH(int, value);
        const ServiceReply reply{delivered, body.toStdString()};
        // Each call's read is given the same reply and must give the same result.
        for (const NumberResult r : {AccountCalls::RatingPlace(1).read(reply), AccountCalls::ClubMembers().read(reply),
                                     WorldTableCalls::Count(57).read(reply), GameServerCalls::Place(57, 's', 1).read(reply)}) {
            QCOMPARE(r.ok, ok);
            QCOMPARE(r.value, value);
        }
    }

    void topTenReply()
    {
        // Records end with '*' and start with "$place"; then come nick, city, two country tokens,
        // sex and rating.
        const Top10Result r = AccountCalls::TopTen().read(
            Delivered("$1 Ann Tver Russia  W 12.5*$2 Bob Omsk Russia Belarus M 7*"));
        QVERIFY(r.ok);
        QCOMPARE(r.lines[0].Nick, std::string("Ann"));
        QCOMPARE(r.lines[0].City, std::string("Tver"));
        QCOMPARE(r.lines[0].Country, std::string()); // token 5 present but empty replaces token 4
        QCOMPARE(r.lines[0].Sex, 'W');
        QCOMPARE(r.lines[0].Rating, 12.5);
        QCOMPARE(r.lines[1].Country, std::string("Belarus"));
        QCOMPARE(r.lines[1].Rating, 7.0);
        // Lines the reply does not reach equal a default line.
        QCOMPARE(r.lines[2], TVyxTop10{});
        // A default line has sex 'M'.
        QCOMPARE(r.lines[9].Sex, 'M');
        // A reply that never arrived fails even with data in it.
        QVERIFY(!AccountCalls::TopTen().read({false, "$1 Ann"}).ok);
    }

    // Profile fields after '$' are split by '~' in the order the save call sends them: the two
    // names, about, telephone, e-mail, web site, Skype, then the social fields, ending with
    // YouTube.
    void profileReply()
    {
        const ProfileResult r = AccountCalls::ReadProfile("Ann").read(
            Delivered("$Ann~Lee~about me~+7~e@x~web~sky~ok1~vk1~tg~fb~tw~in~yt"));
        QVERIFY(r.ok);
        QCOMPARE(r.info.Name1, std::string("Ann"));
        QCOMPARE(r.info.About, std::string("about me"));
        QCOMPARE(r.info.WebSite, std::string("web")); // the web site comes before Skype
        QCOMPARE(r.info.Skype, std::string("sky"));
        QCOMPARE(r.info.YouTube, std::string("yt"));
        // "no" among the user's texts is no refusal; before the data it is.
        const ProfileResult anno = AccountCalls::ReadProfile("Ann").read(Delivered("$Anno~x"));
        QVERIFY(anno.ok);
        QCOMPARE(anno.info.Name1, std::string("Anno"));
        QVERIFY(!AccountCalls::ReadProfile("Ann").read(Delivered("no")).ok);
        QVERIFY(!AccountCalls::ReadProfile("Ann").read(Delivered("no$Ann~x")).ok);
        // A reply without '$' fails.
        QVERIFY(!AccountCalls::ReadProfile("Ann").read(Delivered("empty")).ok);
    }

    // The balance is the number after '$', up to the next '$' or to the end.
    void balanceReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("balance");
        QTest::newRow("balance") << QByteArray("$250$") << true << 250;
        QTest::newRow("to the end") << QByteArray("$-10") << true << -10;
        QTest::newRow("no") << QByteArray("no$250") << false << -1;
        // "no" after the data does not refuse it; only "no" before the '$' does.
        QTest::newRow("no after the data") << QByteArray("$250$ no") << true << 250;
        // Text that is not a number fails with -1.
        QTest::newRow("not a number") << QByteArray("$lots$") << false << -1;
        QTest::newRow("no section") << QByteArray("250") << false << -1;
    }
    void balanceReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QFETCH(int, balance);
        const NumberResult r = AccountCalls::ReadBalance("Ann").read({true, body.toStdString()});
        QCOMPARE(r.ok, ok);
        QCOMPARE(r.value, balance);
    }

    // Each of these calls succeeds only when the reply arrived and its body contains "ok".
    void okReplies()
    {
        const ServiceReply ok = Delivered("done: ok");
        const ServiceReply other = Delivered("refused");
        const ServiceReply lost{false, "ok"};
        // A braced list holds one element type, so all six calls share one call type whose read
        // gives a truth value.
        for (const auto &call : {AccountCalls::WriteStatistics("a", "b", {}), AccountCalls::SaveProfile("a", "p", {}),
                                 AccountCalls::ChangeBalance("a", "p", 1), StatisticsCalls::StartReport(57, 1, 1),
                                 StatisticsCalls::SetStatistic(57, 1, "a"), StatisticsCalls::GameReport(57, {})}) {
            QVERIFY(call.read(ok));
            QVERIFY(!call.read(other));
            QVERIFY(!call.read(lost));
        }
    }

    // Each record gives place, a skipped token, score, nick, country, city, then R07 to R10.
    void tableReply()
    {
        const TableResult r = WorldTableCalls::ReadTable(100).read(
            Delivered("$1 x 12 Ann 1-001 Tver W 5.7f 10:00_12.12.2026_Halvane Hello_all*"
                      "$2 x 11 Bob 1-002 Omsk*"));
        QVERIFY(r.ok);
        const TVyxRecord &first = r.records[0];
        QCOMPARE(first.Place, 1);
        QCOMPARE(first.Score, 12);
        QCOMPARE(first.Nick, std::string("Ann"));
        QCOMPARE(first.Country, std::string("1-001"));
        QCOMPARE(first.City, std::string("Tver"));
        QCOMPARE(first.R07, std::string("W"));
        QCOMPARE(first.R08, std::string("5.7f"));
        QCOMPARE(first.R09, std::string("10:00_12.12.2026_Halvane"));
        QCOMPARE(first.R10, std::string("Hello_all"));
        // The game id comes from the call, not from the reply.
        QCOMPARE(first.GID, 100);
        QCOMPARE(r.records[1].City, std::string("Omsk"));
        QCOMPARE(r.records[1].R07, std::string("#"));
        QCOMPARE(r.records[1].R10, std::string("#*"));
        // Fewer than ten records: the rest keep the defaults.
        for (std::size_t k = 2; k < 10; ++k)
            QCOMPARE(r.records[k], TVyxRecord::Unused(100));
        // A reply that never arrived fails and leaves every record unused, carrying this call's
        // game id.
        const TableResult lost = WorldTableCalls::ReadOwnLines(357, "a", "b").read({false, "$1 x 12 Ann*"});
        QVERIFY(!lost.ok);
        QCOMPARE(lost.records[0], TVyxRecord::Unused(357));
    }

    void submitReply_data()
    {
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("place");
        // "ok" then an optional "$place"; with no place the value is -1 but the call still
        // succeeds.
        QTest::newRow("place") << true << QByteArray("ok$3") << true << 3;
        QTest::newRow("no place") << true << QByteArray("ok") << true << -1;
        QTest::newRow("no reply") << false << QByteArray() << false << -1;
    }
    void submitReply()
    {
        QFETCH(bool, delivered);
        QFETCH(QByteArray, body);
        // An empty entry is enough, since only the reply is read.
        const NumberResult r = WorldTableCalls::Submit({}).read({delivered, body.toStdString()});
        QTEST(r.ok, "ok");
        QTEST(r.value, "place");
    }

    void statReply()
    {
        // The tokens are Stat1 to Stat3, the Stat4 text, twelve StatX values, StatY and StatZ,
        // ending at the next '$'.
        const StatResult r = StatisticsCalls::Read(57).read(Delivered("$100 40 7 Ann 1 2 3 4 5 6 7 8 9 10 11 12 13 z$"));
        QVERIFY(r.ok);
        QCOMPARE(r.stat.GID, 57);
        QCOMPARE(r.stat.Stat1, 100);
        QCOMPARE(r.stat.Stat2, 40);
        QCOMPARE(r.stat.Stat3, 7);
        QCOMPARE(r.stat.Stat4, std::string("Ann"));
        QCOMPARE(r.stat.StatX[0], 1);
        QCOMPARE(r.stat.StatX[11], 12);
        QCOMPARE(r.stat.StatY, 13);
        QCOMPARE(r.stat.StatZ, std::string("z"));
        // Without '$' the read fails and the numbers are 0 and Stat4 is empty.
        const StatResult none = StatisticsCalls::Read(57).read(Delivered("busy"));
        QVERIFY(!none.ok);
        QCOMPARE(none.stat.Stat1, 0);
        QCOMPARE(none.stat.Stat4, std::string());
    }

    void tableListReply()
    {
        // The first record is table 10.
        const TableListResult r = GameServerCalls::TableList(57).read(
            Delivered("$x 127.0.0.1 7010 Y 0 X Ann 40 3 12 1-001 Tver W 10.0.0.1 X 0 0 0 X X M X X 0 0 0 X X M X*"
                      "$x 127.0.0.1 7009 Y 0 X*"));
        QVERIFY(r.ok);
        const TVyxTable_3 &t10 = r.tables[9];
        QCOMPARE(t10.IP, std::string("127.0.0.1"));
        QCOMPARE(t10.Port, 7010);
        QCOMPARE(t10.Free, std::string("Y"));
        QCOMPARE(t10.Seat[0].Nick, std::string("Ann"));
        QCOMPARE(t10.Seat[0].Score, 40);
        QCOMPARE(t10.Seat[0].Rating, 12);
        QCOMPARE(t10.Seat[0].Sex, 'W');
        QCOMPARE(t10.Seat[0].IP, std::string("10.0.0.1"));
        QCOMPARE(t10.Seat[1].Nick, std::string("X"));
        QCOMPARE(r.tables[8].Port, 7009);
        // The short second record leaves its seats at their defaults.
        QCOMPARE(r.tables[8].Seat[2], TVyxTableSeat{});
        QCOMPARE(r.tables[0], TVyxTable_3{});
        QCOMPARE(r.tables[0].IP, std::string("0.0.0.0"));
        // A delivered reply counts as success even when it is empty.
        QVERIFY(GameServerCalls::TableList(57).read(Delivered("")).ok); // any reply counts
        QVERIFY(!GameServerCalls::TableList(57).read({false, ""}).ok);
    }

    void serverInfoReply()
    {
        // The state is the first letter of "Yes"; the welcome text runs to the next '$' with '_'
        // turned into spaces.
        const ServerInfoResult on = GameServerCalls::ServerInfo(57).read(Delivered("$Yes Welcome_to_the_tournament!$"));
        QVERIFY(on.ok);
        QCOMPARE(on.ServerState, 'Y');
        QCOMPARE(on.welcome, std::string("Welcome to the tournament!"));
        const ServerInfoResult lost = GameServerCalls::ServerInfo(57).read({false, "$Y x"});
        QVERIFY(!lost.ok);
        // A reply that never arrived fails and sets the state to 'X'.
        QCOMPARE(lost.ServerState, 'X');
    }

    // As with registration, "is" wins over "ok": "this seat is taken" is a refusal.
    void seatReply_data()
    {
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("result");
        QTest::newRow("done") << true << QByteArray("ok") << int(SeatResult::Done);
        QTest::newRow("refused") << true << QByteArray("is") << int(SeatResult::Refused);
        QTest::newRow("both: refused") << true << QByteArray("ok, this seat is taken") << int(SeatResult::Refused);
        QTest::newRow("neither") << true << QByteArray("error") << int(SeatResult::Failed);
        QTest::newRow("no reply") << false << QByteArray("ok") << int(SeatResult::Failed);
    }
    void seatReply()
    {
        QFETCH(bool, delivered);
        QFETCH(QByteArray, body);
        QFETCH(int, result);
        QCOMPARE(int(GameServerCalls::Seat(57, 1, 1, SeatAction::Take, {}).read({delivered, body.toStdString()})),
                 result);
    }

    void seatReadReply()
    {
        // The tokens are nick, score, kon, rating, country, city, a sex word and IP; "Woman" gives
        // 'W'.
        const ClientResult r = GameServerCalls::SeatRead(57, 1, 1).read(Delivered("$Ann 40 3 12 1-001 Tver Woman 10.0.0.1"));
        QVERIFY(r.ok);
        QCOMPARE(r.client.Nick, std::string("Ann"));
        QCOMPARE(r.client.Kon, 3);
        QCOMPARE(r.client.Rating, 12);
        QCOMPARE(r.client.Sex, 'W');
        QCOMPARE(r.client.IP, std::string("10.0.0.1"));
        // Tokens missing from a short reply keep their defaults: rating 0 and sex 'M'.
        const ClientResult shortReply = GameServerCalls::SeatRead(57, 1, 1).read(Delivered("$Bob 5 1"));
        QVERIFY(shortReply.ok);
        QCOMPARE(shortReply.client.Rating, 0);
        QCOMPARE(shortReply.client.Sex, 'M');
    }

    void resultsReply()
    {
        const TourResults r = GameServerCalls::Results(57, "Ann").read(Delivered("$40 3 12"));
        QVERIFY(r.ok);
        QCOMPARE(r.Score, 40);
        QCOMPARE(r.Kon, 3);
        QCOMPARE(r.Rating, 12);
        // An empty section still succeeds, but the score stays at -1.
        const TourResults empty = GameServerCalls::Results(57, "Ann").read(Delivered("$"));
        QVERIFY(empty.ok);
        QCOMPARE(empty.Score, -1);
    }

    // Large replies made only of separators must be read without any record coming out of them.
    void pathologicalListReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("a megabyte of $") << QByteArray(1 << 20, '$');
        // "$*" repeated 100000 times gives 200000 bytes of empty records.
        QTest::newRow("empty records") << QByteArray("$*").repeated(100000);
        QTest::newRow("a megabyte of *") << QByteArray(1 << 20, '*');
    }
    void pathologicalListReplies()
    {
        // Nothing in such replies is a record: every line keeps its defaults.
        QFETCH(QByteArray, body);
        const ServiceReply reply{true, body.toStdString()};
        const TableResult table = WorldTableCalls::ReadTable(57).read(reply);
        QVERIFY(table.ok);
        for (const TVyxRecord &r : table.records)
            QCOMPARE(r, TVyxRecord::Unused(57));
        const TableListResult tables = GameServerCalls::TableList(57).read(reply);
        QVERIFY(tables.ok);
        for (const TVyxTable_3 &t : tables.tables) {
            QCOMPARE(t.Port, 0);
            QCOMPARE(t.Seat[0].Score, 0);
        }
        // Only the ratings are checked for the top ten; its success flag is not.
        const Top10Result top = AccountCalls::TopTen().read(reply);
        for (const TVyxTop10 &line : top.lines)
            QCOMPARE(line.Rating, 0.0);
        // Place needs a number after the last '$', and there is none here.
        QVERIFY(!GameServerCalls::Place(57, 's', 1).read(reply).ok);
    }

    void tournamentTopTenReply()
    {
        // Tournament lines give place, nick, city, country, sex and score; the sex goes into R07.
        const TableResult r = GameServerCalls::TopTen(57, 's').read(Delivered("$1 Ann Tver 1-001 W 400*$2 Bob Omsk 1-002 M 300*"));
        QVERIFY(r.ok);
        QCOMPARE(r.records[0].Place, 1);
        QCOMPARE(r.records[0].Nick, std::string("Ann"));
        QCOMPARE(r.records[0].City, std::string("Tver"));
        QCOMPARE(r.records[0].Country, std::string("1-001"));
        QCOMPARE(r.records[0].R07, std::string("W"));
        QCOMPARE(r.records[0].Score, 400);
        QCOMPARE(r.records[1].Score, 300);
        // Records the reply does not reach are unused, carrying this call's game id.
        QCOMPARE(r.records[2], TVyxRecord::Unused(57));
    }
};

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestServiceCalls)
#include "test_servicecalls.moc"
