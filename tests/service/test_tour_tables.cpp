#include <QTest>

#include "TourBot.h"
#include "TourService.h"
#include "net/TourTableSession.h"
#include "net/codec/TourFrameCodec.h"
#include "net/codec/TourSeats.h"
#include "online/client/ServiceClient.h"
#include "online/codec/AccountCalls.h"
#include "online/codec/GameServerCalls.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QThread>

#include <QElapsedTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

using namespace halvane;
using namespace halvane::service;
using namespace halvane::service::test;

namespace {

constexpr int Gid = 57;
// A whole game of computer players on a busy machine.
constexpr int GameMs = 240000;

TourBotOptions BotOptions(const TourService &service, const std::string &nick, int table, int seat)
{
    TourBotOptions o;
    o.service = const_cast<TourService &>(service).ServiceHost();
    o.nick = nick;
    o.password = "pw" + nick;
    o.registerAccount = true;
    o.table = table;
    o.seat = seat;
    o.seed = std::hash<std::string>{}(nick);
    o.samplingLimitMs = 5;
    o.stepMs = 1;
    return o;
}

// Three bots at one table, seated one after the other as the lobby lets them.
struct Crew {
    std::array<std::unique_ptr<TourBot>, 3> bots;

    using Tweak = std::function<void(int seat, TourBotOptions &)>;
    Crew(TourService &service, const std::string &prefix, int table, const Tweak &tweak = {})
    {
        for (int seat = 1; seat <= 3; ++seat) {
            TourBotOptions options = BotOptions(service, prefix + std::to_string(seat), table, seat);
            if (tweak)
                tweak(seat, options);
            bots[size_t(seat - 1)] = std::make_unique<TourBot>(options);
        }
        for (int seat = 1; seat <= 2; ++seat)
            QObject::connect(bots[size_t(seat - 1)].get(), &TourBot::seated, bots[size_t(seat)].get(),
                             [this, seat] { bots[size_t(seat)]->start(); });
    }
    void start() { bots[0]->start(); }
    TourBot &at(int seat) { return *bots[size_t(seat - 1)]; }
    bool allDone() const
    {
        for (const auto &bot : bots)
            if (bot && bot->Result() == TourBot::Outcome::None)
                return false;
        return true;
    }
};

template <typename R>
R Call(ServiceClient &client, const ServiceCall<R> &call)
{
    std::optional<R> result;
    QObject context;
    client.start<R>(call, &context, [&result](const R &r) { result = r; });
    QElapsedTimer waited;
    waited.start();
    while (!result && waited.elapsed() < 20000)
        QTest::qWait(5);
    return result.value_or(R{});
}

std::unique_ptr<ServiceClient> ClientOf(TourService &service)
{
    halvane::ServiceConfig config;
    config.endpoints = ServiceEndpoints::OnHost(service.ServiceHost());
    return std::make_unique<ServiceClient>(config);
}

bool TableIsFree(ServiceClient &client, int table)
{
    const TableListResult list = Call(client, GameServerCalls::TableList(Gid));
    if (!list.ok)
        return false;
    for (const TVyxTableSeat &seat : list.tables[size_t(table - 1)].Seat)
        if (seat.Nick != "X")
            return false;
    return true;
}

QString Describe(Crew &crew)
{
    QString text;
    for (int seat = 1; seat <= 3; ++seat)
        if (crew.bots[size_t(seat - 1)])
            text += QStringLiteral("seat %1: %2 (%3); ").arg(seat).arg(TourBot::OutcomeName(crew.at(seat).Result()))
                        .arg(crew.at(seat).Detail());
    return text;
}

// An account for a client of our own making, signed in once.
void RegisterRaw(ServiceClient &client, const std::string &nick)
{
    TVyxUser user;
    user.Nick = nick;
    user.Pw = "pw" + nick;
    user.City = "Bots";
    user.EMail = "c@127.0.0.1";
    Call(client, AccountCalls::Register(user));
    QVERIFY(Call(client, AccountCalls::Login(user)).ok);
}

// `nick` takes `seat` of `table` through the web calls, then `socket`
// connects to the table (the caller sends the join).
void TakeSeatAndConnect(TourService &service, ServiceClient &client, int table, int seat, const std::string &nick,
                        QTcpSocket &socket)
{
    TVyxClient own;
    own.Nick = nick;
    own.Country = "1-001";
    own.City = "Bots";
    own.Sex = 'M';
    own.IP = "127.0.0.1";
    client.start<SeatResult>(GameServerCalls::Seat(Gid, table, seat, SeatAction::Take, own), &socket,
                             [&service, &socket, table](SeatResult r) {
                                 QCOMPARE(r, SeatResult::Done);
                                 socket.connectToHost(QStringLiteral("127.0.0.1"),
                                                      quint16(service.Config().gameServerBasePort + table));
                             });
}

// Seat 3 of `table` for a client of our own making, once the crew's second
// bot sits; `socket` is connected on return (the caller sends the join).
void SeatRawClient(TourService &service, ServiceClient &client, Crew &crew, int table, const std::string &nick,
                   QTcpSocket &socket)
{
    RegisterRaw(client, nick);
    QObject::connect(&crew.at(2), &TourBot::seated, &crew.at(2), [&service, &client, &socket, table, nick] {
        TakeSeatAndConnect(service, client, table, 3, nick, socket);
    });
    crew.start();
    QTRY_VERIFY_WITH_TIMEOUT(socket.state() == QAbstractSocket::ConnectedState, 30000);
}

} // namespace

class TestTourTables : public QObject
{
    Q_OBJECT

private slots:
    // Three clients play a whole game at a table: every table ends with the
    // same scores, which the results and the top ten calls then show; the
    // table is free again.
    void wholeGame_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("deals");
        QTest::newRow("table 1: fixed order with the Eralash deals") << 1 << 14;
        QTest::newRow("table 4: fixed order") << 4 << 12;
        QTest::newRow("table 6: ordered") << 6 << 12;
    }
    void wholeGame()
    {
        QFETCH(int, table);
        QFETCH(int, deals);
        TourService service;
        QString error;
        QVERIFY2(service.start(&error), qPrintable(error));
        QSignalSpy ended(&service.Tables(), &TourGameServer::gameEnded);
        const std::string prefix = "Bot" + std::to_string(table) + "s";
        Crew crew(service, prefix, table);
        crew.start();
        QTRY_VERIFY2_WITH_TIMEOUT(crew.allDone(), qPrintable(Describe(crew)), GameMs);
        for (int seat = 1; seat <= 3; ++seat) {
            QVERIFY2(crew.at(seat).Result() == TourBot::Outcome::Played, qPrintable(Describe(crew)));
            QCOMPARE(crew.at(seat).Flow().State().DealNumber(), deals);
            const GameOptions rules = TourTableOptions(table);
            QCOMPARE(crew.at(seat).Flow().State().Setup.Options.orderedKing, rules.orderedKing);
            QCOMPARE(crew.at(seat).Flow().State().Setup.Options.playEralash, rules.playEralash);
        }
        const std::array<int, 3> scores = crew.at(1).Scores();
        QCOMPARE(crew.at(2).Scores(), scores);
        QCOMPARE(crew.at(3).Scores(), scores);
        QCOMPARE(scores[0] + scores[1] + scores[2], 0);
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(ended.at(0).at(0).toInt(), table);
        QVERIFY2(ended.at(0).at(1).toBool(), qPrintable(ended.at(0).at(2).toString()));
        // Online seat 1 sent its result, and it agreed with the table's own game.
        QCOMPARE(ended.at(0).at(2).toString(), QStringLiteral("played to its end"));

        auto client = ClientOf(service);
        for (int seat = 1; seat <= 3; ++seat) {
            const TourResults r = Call(*client, GameServerCalls::Results(Gid, prefix + std::to_string(seat)));
            QVERIFY(r.ok);
            QCOMPARE(r.Score, scores[size_t(seat - 1)]);
            QCOMPARE(r.Kon, 1);
        }
        const TableResult top = Call(*client, GameServerCalls::TopTen(Gid, 's'));
        QVERIFY(top.ok);
        // The best score first, then the others in order.
        std::array<int, 3> sorted = scores;
        std::sort(sorted.rbegin(), sorted.rend());
        for (int place = 1; place <= 3; ++place) {
            const TVyxRecord &line = top.records[size_t(place - 1)];
            QCOMPARE(line.Score, sorted[size_t(place - 1)]);
            QVERIFY(QString::fromStdString(line.Nick).startsWith(QString::fromStdString(prefix)));
        }
        QVERIFY(TableIsFree(*client, table));
        QCOMPARE(service.Tables().Table(table).Joined(), 0);
    }

    // A client killed in the middle of the game: the two others get "abort"
    // with its seat, the table and its seats are free again, nothing is recorded.
    void killedClient()
    {
        TourService service;
        QString error;
        QVERIFY2(service.start(&error), qPrintable(error));
        QSignalSpy ended(&service.Tables(), &TourGameServer::gameEnded);
        Crew crew(service, "Kil", 2);
        crew.start();
        // Some cards into the game.
        QTRY_VERIFY_WITH_TIMEOUT(crew.at(3).Flow().State().DealNumber() >= 1
                                     && crew.at(3).Flow().State().StartButtonState == 2,
                                 GameMs);
        crew.bots[2].reset();
        QTRY_VERIFY2_WITH_TIMEOUT(crew.at(1).Result() != TourBot::Outcome::None
                                      && crew.at(2).Result() != TourBot::Outcome::None,
                                  qPrintable(Describe(crew)), 30000);
        for (int seat = 1; seat <= 2; ++seat) {
            QCOMPARE(crew.at(seat).Result(), TourBot::Outcome::Aborted);
            QCOMPARE(crew.at(seat).NamedTableSeat(), TableSeatOfOnline(seat, 3));
        }
        QTRY_COMPARE(ended.count(), 1);
        QVERIFY(!ended.at(0).at(1).toBool());
        QCOMPARE(service.Tables().Table(2).Joined(), 0);
        auto client = ClientOf(service);
        QVERIFY(TableIsFree(*client, 2));
        const TourResults r = Call(*client, GameServerCalls::Results(Gid, "Kil1"));
        QVERIFY(r.ok);
        QCOMPARE(r.Kon, 0);
    }

    // A client whose own clock runs out sends "TOut"; the others see its time-out.
    void clockRunsOut()
    {
        TourService service;
        QString error;
        QVERIFY2(service.start(&error), qPrintable(error));
        QSignalSpy ended(&service.Tables(), &TourGameServer::gameEnded);
        // Online seat 2 stops playing; its clock is fast, the others' normal.
        Crew crew(service, "Clk", 3, [](int seat, TourBotOptions &options) {
            if (seat == 2)
                options.clockTickMs = 20;
        });
        crew.at(2).SetStalled(true);
        crew.start();
        QTRY_VERIFY2_WITH_TIMEOUT(crew.allDone(), qPrintable(Describe(crew)), GameMs);
        QCOMPARE(crew.at(2).Result(), TourBot::Outcome::OwnTimeOut);
        for (int seat : {1, 3}) {
            QCOMPARE(crew.at(seat).Result(), TourBot::Outcome::TimedOut);
            QCOMPARE(crew.at(seat).NamedTableSeat(), TableSeatOfOnline(seat, 2));
        }
        QTRY_COMPARE(ended.count(), 1);
        QVERIFY(!ended.at(0).at(1).toBool());
        QTRY_COMPARE(service.Tables().Table(3).Joined(), 0);
    }

    // A client that plays a move the game does not allow gets "abort" and its
    // seat, as do the others; the move itself never reaches them. Its frames
    // go out one byte at a time and are still understood.
    void cheaterIsPutOut()
    {
        TourService service;
        QString error;
        QVERIFY2(service.start(&error), qPrintable(error));
        QSignalSpy ended(&service.Tables(), &TourGameServer::gameEnded);
        const int table = 5;
        Crew crew(service, "Fair", table);
        crew.bots[2].reset(); // seat 3 is the cheater's
        // Seat 1 does not start the deal, so the cheater's card is played before it.
        crew.at(1).SetStalled(true);
        auto client = ClientOf(service);
        QTcpSocket cheater;
        SeatRawClient(service, *client, crew, table, "Cheat", cheater);
        if (QTest::currentTestFailed())
            return;
        for (char c : EncodeTourFrame(TourJoin{3})) {
            cheater.write(&c, 1);
            cheater.flush();
            QTest::qWait(2);
        }
        // The deal comes once the three sit.
        QByteArray got;
        QTRY_VERIFY_WITH_TIMEOUT((got += cheater.readAll()).size() >= int(TourDealLength), 30000);
        QCOMPARE(got.at(0), 'b');
        // A card before the deal is started; half now, half merged with chat.
        const std::string card = EncodeTourFrame(TourCardPlayed{1, 3});
        cheater.write(card.data(), 7);
        cheater.flush();
        QTest::qWait(20);
        const std::string rest = card.substr(7) + EncodeTourFrame(TourChat{"gg", 3});
        cheater.write(rest.data(), qint64(rest.size()));
        QTRY_VERIFY2_WITH_TIMEOUT(crew.at(1).Result() != TourBot::Outcome::None
                                      && crew.at(2).Result() != TourBot::Outcome::None,
                                  qPrintable(Describe(crew)), 30000);
        for (int seat = 1; seat <= 2; ++seat) {
            QCOMPARE(crew.at(seat).Result(), TourBot::Outcome::Aborted);
            QCOMPARE(crew.at(seat).NamedTableSeat(), TableSeatOfOnline(seat, 3));
        }
        QTRY_VERIFY_WITH_TIMEOUT((got += cheater.readAll()).contains("abort3#############0"), 10000);
        QVERIFY(!got.contains("hh1"));
        QTRY_COMPARE(ended.count(), 1);
        QVERIFY(ended.at(0).at(2).toString().contains(QStringLiteral("does not fit")));
        QVERIFY(TableIsFree(*client, table));
    }

    // Chat from one seat reaches the two others up to a burst of five lines,
    // then one line every two seconds; a flood beyond that is dropped at the
    // table, and the game goes on.
    void chatIsThrottledPerSeat_data()
    {
        QTest::addColumn<int>("sentAtOnce");
        QTest::addColumn<int>("forwarded");
        QTest::newRow("a player's lines") << 4 << 4;
        QTest::newRow("a whole burst") << 5 << 5;
        QTest::newRow("a flood") << 200 << 5;
    }
    void chatIsThrottledPerSeat()
    {
        QFETCH(int, sentAtOnce);
        QFETCH(int, forwarded);
        TourService service;
        QString error;
        QVERIFY2(service.start(&error), qPrintable(error));
        const int table = 3;
        const std::string prefix = "Chat" + std::to_string(sentAtOnce) + "x";
        Crew crew(service, prefix, table);
        crew.bots[2].reset(); // seat 3 is the chatterer's
        crew.at(1).SetStalled(true); // the deal is not started: only chat goes round
        auto client = ClientOf(service);
        QTcpSocket chatter;
        SeatRawClient(service, *client, crew, table, prefix + "3", chatter);
        if (QTest::currentTestFailed())
            return;
        const std::string join = EncodeTourFrame(TourJoin{3});
        chatter.write(join.data(), qint64(join.size()));
        QByteArray got;
        QTRY_VERIFY_WITH_TIMEOUT((got += chatter.readAll()).size() >= int(TourDealLength), 30000);
        std::string lines;
        for (int k = 0; k < sentAtOnce; ++k)
            lines += EncodeTourFrame(TourChat{"hi " + std::to_string(k), 3});
        chatter.write(lines.data(), qint64(lines.size()));
        for (int seat = 1; seat <= 2; ++seat)
            QTRY_COMPARE_WITH_TIMEOUT(crew.at(seat).ChatLines(), forwarded, 10000);
        QTest::qWait(300); // nothing more comes of the flood
        for (int seat = 1; seat <= 2; ++seat)
            QCOMPARE(crew.at(seat).ChatLines(), forwarded);
        // Two seconds later the seat may speak again; the game was never broken off.
        QTest::qWait(2100);
        const std::string later = EncodeTourFrame(TourChat{"still here", 3});
        chatter.write(later.data(), qint64(later.size()));
        for (int seat = 1; seat <= 2; ++seat)
            QTRY_COMPARE_WITH_TIMEOUT(crew.at(seat).ChatLines(), forwarded + 1, 10000);
        QCOMPARE(service.Tables().Table(table).CurrentPhase(), TourTable::Phase::Playing);
        for (int seat = 1; seat <= 2; ++seat)
            QCOMPARE(crew.at(seat).Result(), TourBot::Outcome::None);
    }

    // A game's result is written on the records' own thread: while that write
    // is slow (here three seconds), another table's frames still go round at
    // once; then the game is recorded and its players get "e".
    void slowResultWriteHoldsUpNoTable()
    {
        TourService service;
        QString error;
        QVERIFY2(service.start(&error), qPrintable(error));
        QSignalSpy ended(&service.Tables(), &TourGameServer::gameEnded);
        std::atomic<bool> armed{false};
        std::atomic<bool> writing{false};
        service.Results().SetBeforeWrite([&armed, &writing] {
            if (!armed.exchange(false))
                return;
            writing = true;
            QThread::msleep(3000);
            writing = false;
        });
        // Two clients of our own at table 9, before its game: their chat goes round.
        const int quiet = 9;
        auto client = ClientOf(service);
        std::array<QTcpSocket, 2> talkers;
        for (int seat = 1; seat <= 2; ++seat) {
            const std::string nick = "Talk" + std::to_string(seat);
            RegisterRaw(*client, nick);
            TakeSeatAndConnect(service, *client, quiet, seat, nick, talkers[size_t(seat - 1)]);
            QTRY_VERIFY_WITH_TIMEOUT(talkers[size_t(seat - 1)].state() == QAbstractSocket::ConnectedState, 20000);
            const std::string join = EncodeTourFrame(TourJoin{seat});
            talkers[size_t(seat - 1)].write(join.data(), qint64(join.size()));
        }
        QTRY_COMPARE(service.Tables().Table(quiet).Joined(), 2);

        // A whole game at table 2; its result write is the slow one.
        const int busy = 2;
        Crew crew(service, "Slow", busy);
        armed = true;
        crew.start();
        QTRY_VERIFY2_WITH_TIMEOUT(writing, qPrintable(Describe(crew)), GameMs);
        QCOMPARE(service.Tables().Table(busy).CurrentPhase(), TourTable::Phase::Recording);
        const std::string line = EncodeTourFrame(TourChat{"ping", 1});
        QElapsedTimer took;
        took.start();
        talkers[0].write(line.data(), qint64(line.size()));
        QByteArray heard;
        QTRY_VERIFY_WITH_TIMEOUT((heard += talkers[1].readAll()).size() >= 20, 10000);
        QCOMPARE(heard.left(20), QByteArray::fromStdString(line));
        QVERIFY2(writing, qPrintable(QStringLiteral("the chat took %1 ms").arg(took.elapsed())));

        // The write ends: the game is recorded, its players told.
        QTRY_VERIFY2_WITH_TIMEOUT(crew.allDone(), qPrintable(Describe(crew)), 20000);
        for (int seat = 1; seat <= 3; ++seat)
            QCOMPARE(crew.at(seat).Result(), TourBot::Outcome::Played);
        QTRY_COMPARE(ended.count(), 1);
        QVERIFY2(ended.at(0).at(1).toBool(), qPrintable(ended.at(0).at(2).toString()));
        const TourResults r = Call(*client, GameServerCalls::Results(Gid, "Slow1"));
        QVERIFY(r.ok);
        QCOMPARE(r.Kon, 1);
        QCOMPARE(r.Score, crew.at(1).Scores()[0]);
        QTRY_VERIFY(TableIsFree(*client, busy));
    }

    // Connections that do not join properly are closed; the table stays free.
    void strayConnectionsAreClosed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("noise") << (QByteArray(1, '\xff') + QByteArray(1, '\0') + "GET / HTTP/1.1\r\n\r\n" + QByteArray(30, 'x'));
        QTest::newRow("a seat nobody took at the web") << QByteArray("connect2###########2");
        QTest::newRow("two seats in one join") << QByteArray("connect1###########2");
        QTest::newRow("a move before joining") << QByteArray("hb00###############1");
        QTest::newRow("nothing at all") << QByteArray();
    }
    void strayConnectionsAreClosed()
    {
        QFETCH(QByteArray, bytes);
        TourTableTimes times;
        times.joinWaitMs = 300;
        TourService service(times);
        QString error;
        QVERIFY2(service.start(&error), qPrintable(error));
        QTcpSocket stray;
        stray.connectToHost(QStringLiteral("127.0.0.1"), quint16(service.Config().gameServerBasePort + 8));
        QTRY_VERIFY(stray.state() == QAbstractSocket::ConnectedState);
        stray.write(bytes);
        QTRY_VERIFY_WITH_TIMEOUT(stray.state() == QAbstractSocket::UnconnectedState, 10000);
        QCOMPARE(stray.readAll(), QByteArray());
        QCOMPARE(service.Tables().Table(8).Joined(), 0);
        QCOMPARE(service.Tables().Table(8).CurrentPhase(), TourTable::Phase::Seating);
    }

    // A seat taken through the web calls whose player never connects is freed
    // again, so the lobby does not show a ghost at the table; a seat freed
    // there closes its connection.
    void seatWithoutConnectionIsFreed()
    {
        TourTableTimes times;
        times.seatWaitMs = 300;
        times.sweepMs = 50;
        TourService service(times);
        QString error;
        QVERIFY2(service.start(&error), qPrintable(error));
        auto client = ClientOf(service);
        TVyxUser user;
        user.Nick = "Ghost";
        user.Pw = "pwGhost";
        user.City = "Bots";
        user.EMail = "g@127.0.0.1";
        Call(*client, AccountCalls::Register(user));
        TVyxClient own;
        own.Nick = "Ghost";
        own.Country = "1-001";
        own.City = "Bots";
        own.Sex = 'M';
        own.IP = "127.0.0.1";
        QCOMPARE(Call(*client, GameServerCalls::Seat(Gid, 7, 1, SeatAction::Take, own)), SeatResult::Done);
        QVERIFY(!TableIsFree(*client, 7));
        QTRY_VERIFY_WITH_TIMEOUT(TableIsFree(*client, 7), 10000);

        // And a connection whose seat is cleared at the web calls before the game leaves the table.
        QCOMPARE(Call(*client, GameServerCalls::Seat(Gid, 7, 1, SeatAction::Take, own)), SeatResult::Done);
        QTcpSocket seated;
        seated.connectToHost(QStringLiteral("127.0.0.1"), quint16(service.Config().gameServerBasePort + 7));
        QTRY_VERIFY(seated.state() == QAbstractSocket::ConnectedState);
        const std::string join = EncodeTourFrame(TourJoin{1});
        seated.write(join.data(), qint64(join.size()));
        QTRY_COMPARE(service.Tables().Table(7).Joined(), 1);
        QCOMPARE(Call(*client, GameServerCalls::Seat(Gid, 7, 1, SeatAction::Clear, TVyxClient::Empty())),
                 SeatResult::Done);
        QTRY_COMPARE_WITH_TIMEOUT(service.Tables().Table(7).Joined(), 0, 10000);
        QTRY_VERIFY(seated.state() == QAbstractSocket::UnconnectedState);
    }
};

QTEST_GUILESS_MAIN(TestTourTables)
#include "test_tour_tables.moc"
