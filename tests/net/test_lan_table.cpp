/*
 * Plays whole LAN games over loopback TCP with each machine as its own LanTable (game flow, link
 * and records folder). Some runs go through a ByteRelay that re-cuts the TCP writes or injects
 * bytes into one connection. Seat builds the host, lets each guest join and waits for its seat
 * before the next one, waits until the rosters are complete, and only then links the tables; Start
 * and the tick timers come after that. The tests check three things. All machines must finish with
 * the same cards and scores and write the expected records. Input that does not fit the game must
 * interrupt every machine once with nothing recorded. A guest leaving must end the game elsewhere.
 */
#include <QTest>

#include "ByteRelay.h"
#include "LanTables.h"
#include "core/ComputerSeat.h"
#include "core/GameFlow.h"
#include "core/LocalSeat.h"
#include "core/ReceivedDeals.h"
#include "core/RemoteSeat.h"
#include "net/LanGuest.h"
#include "net/LanHost.h"
#include "net/LanTableLink.h"
#include "net/codec/LanFrameReader.h"
#include "net/codec/LanMessageCodec.h"
#include "records/codec/ClubEndSteps.h"
#include "records/codec/ClubStore.h"
#include "records/codec/PlayerLine.h"
#include "tests/flow/RecordingGameView.h"

#include <QFile>
#include <QTemporaryDir>

#include <QTimer>

#include <memory>

using namespace halvane;
using halvane::test::ByteRelay;
using halvane::test::LanTable;

namespace {

// Frames a text so it can be injected through the relay.
QByteArray Framed(const std::string &text)
{
    return QByteArray::fromStdString(FrameLanMessage(text));
}

} // namespace

class TestLanTable : public QObject
{
    Q_OBJECT

    // Host and guests (through the relay when it is there), seated and linked.
    struct Game {
        // Declared first, so it is destroyed last, after the relay and the tables that keep
        // records inside it.
        QTemporaryDir folder;
        std::vector<std::unique_ptr<LanTable>> tables;
        std::unique_ptr<ByteRelay> relay;
        // True while any machine's flow still runs a game; the tests wait for it to turn false.
        bool running() const
        {
            return std::any_of(tables.begin(), tables.end(), [](const auto &t) { return t->flow.State().GameRunning; });
        }
    };

    static bool Seat(Game &game, int guests, ByteRelay::Writes writes, bool relay)
    {
        // Each LAN seat gets its own folder (machine1 for the host, machine2 and machine3 for the
        // guests), so the machines' records stay apart.
        const auto folderOf = [&game](int lanSeat) {
            return std::filesystem::path(game.folder.path().toStdString()) / ("machine" + std::to_string(lanSeat));
        };
        auto host = std::make_unique<LanTable>(folderOf(1));
        host->host = std::make_unique<LanHost>("Host");
        if (!host->host->listen(0, QHostAddress::LocalHost))
            return false;
        quint16 port = host->host->port();
        // Guests then connect to the relay's port, and the relay passes bytes on to the host with
        // the chosen write pattern.
        if (relay) {
            game.relay = std::make_unique<ByteRelay>(port, writes);
            port = game.relay->port();
        }
        game.tables.push_back(std::move(host));
        for (int g = 0; g < guests; ++g) {
            auto table = std::make_unique<LanTable>(folderOf(g + 2));
            // Anna joins first and is waited for, so she holds LAN seat 2 and Boris LAN seat 3.
            table->guest = std::make_unique<LanGuest>(g == 0 ? "Anna" : "Boris");
            table->guest->join(QStringLiteral("127.0.0.1"), port);
            LanGuest *joined = table->guest.get();
            game.tables.push_back(std::move(table));
            if (!QTest::qWaitFor([joined] { return joined->seated(); }, 10000))
                return false;
        }
        LanHost *h = game.tables[0]->host.get();
        // GuestCount reads seated guests minus one, so this waits until the host sees every guest.
        // With two guests, Anna must also have heard of Boris before any table links.
        if (!QTest::qWaitFor([&] { return h->GuestCount() == guests - 1; }, 10000))
            return false;
        if (guests == 2 && !QTest::qWaitFor([&] { return game.tables[1]->guest->GuestCount() == 1; }, 10000))
            return false;
        // Link is told whether two guests play.
        for (auto &t : game.tables)
            t->Link(guests == 2);
        return true;
    }

private slots:
    void wholeGames_data()
    {
        QTest::addColumn<int>("guests");
        QTest::addColumn<bool>("ordered");
        QTest::addColumn<bool>("longGame");
        QTest::addColumn<int>("writes"); // -1: no relay
        QTest::newRow("host and two guests, fixed order") << 2 << false << false << -1;
        QTest::newRow("host and two guests, ordered") << 2 << true << false << -1;
        QTest::newRow("host, one guest and the computer, fixed order") << 1 << false << false << -1;
        QTest::newRow("host, one guest and the computer, ordered long game") << 1 << true << true << -1;
        QTest::newRow("two guests, every byte its own write") << 2 << true << false << int(ByteRelay::Writes::OneByte);
        QTest::newRow("two guests, everything pending merged") << 2 << false << false << int(ByteRelay::Writes::Merged);
        QTest::newRow("one guest, every byte its own write") << 1 << false << false << int(ByteRelay::Writes::OneByte);
    }

    // Whole games over loopback TCP, each machine with its own table: no
    // table stalls, and all end with the same cards and the same scores.
    void wholeGames()
    {
        QFETCH(int, guests);
        QFETCH(bool, ordered);
        QFETCH(bool, longGame);
        QFETCH(int, writes);
        // A long game has 24 deals, otherwise 12.
        const int deals = longGame ? 24 : 12;
        Game game;
        // A -1 row is mapped to mode 0 only to form a valid value; the relay flag is false in that
        // case.
        QVERIFY(Seat(game, guests, ByteRelay::Writes(std::max(writes, 0)), writes >= 0));
        GameOptions options;
        options.orderedKing = ordered;
        options.longGame = longGame;
        // Every table starts before any tick timer runs.
        for (auto &t : game.tables)
            t->Start(options);
        for (auto &t : game.tables)
            t->ticks.start();
        QVERIFY(QTest::qWaitFor([&] { return !game.running(); }, 240000));

        const LanTable &host = *game.tables.front();
        QCOMPARE(host.flow.State().DealNumber(), deals);
        // The final scores of the three LAN seats sum to zero.
        QCOMPARE(host.finalByLanSeat[0] + host.finalByLanSeat[1] + host.finalByLanSeat[2], 0);
        // At least one recorded card per LAN seat and deal, so 12 deals need 36 or more.
        QVERIFY(host.cardsByLanSeat.size() >= size_t(deals * 3));
        for (const auto &t : game.tables) {
            QCOMPARE(t->interruptions, 0);
            QVERIFY(!t->link->Interrupted());
            QCOMPARE(t->flow.State().DealNumber(), deals);
            QVERIFY(t->flow.State().GameFinished);
            // The guests took the host's switches from the deals.
            QCOMPARE(t->flow.State().Setup.Options.orderedKing, ordered);
            QCOMPARE(t->flow.State().Setup.Options.longGame, longGame);
            QCOMPARE(t->finalByLanSeat, host.finalByLanSeat);
            QVERIFY(t->cardsByLanSeat == host.cardsByLanSeat);
            // Exactly one history step and one counter step per machine, and the link has nothing
            // left pending.
            QCOMPARE(t->steps.histories, 1);
            QCOMPARE(t->steps.counters, 1);
            QCOMPARE(t->link->Pending(), 0);
            // The network club file of each machine holds its player's line; the
            // other club file is untouched; the history names the three players.
            const auto club = t->steps.network().Load();
            QVERIFY(club);
            const auto line = PlayerLine::Parse(club->line(1));
            QVERIFY(line);
            const std::string own = t->host ? t->host->seatNames().at(3) : t->guest->seatNames().at(3);
            QCOMPARE(TrimmedName(line->name), TrimmedName(own));
            QCOMPARE(line->games, 1);
            const auto local = t->steps.local().Load();
            QVERIFY(local);
            // All 17 lines of the local club file still equal a fresh file.
            for (int k = 1; k <= 17; ++k)
                QCOMPARE(local->line(k), ClubFile::Fresh().line(k));
            const SeatNames &names = t->host ? t->host->seatNames() : t->guest->seatNames();
            const QString played = QString::fromStdString(NetworkHistoryName(names.byTableSeat));
            // The history must contain the name built from the table-seat roster exactly once.
            QVERIFY2(t->steps.HistoryLines().filter(played).size() == 1, qPrintable(played));
        }
        // The host's roster shows the computer when one guest came, and Boris when two did.
        QVERIFY(std::any_of(host.host->seatNames().byTableSeat.begin(), host.host->seatNames().byTableSeat.end(),
                            [guests](const std::string &n) { return guests == 1 ? n == "PC    " : n == "Boris "; }));
        // The host's computer played LAN seat 3 when only one guest came.
        if (guests == 1)
            QVERIFY(std::any_of(host.cardsByLanSeat.begin(), host.cardsByLanSeat.end(),
                                [](const auto &c) { return c.first == 3; }));
    }

    void hostileInput_data()
    {
        QTest::addColumn<bool>("ordered");
        // towardsHost picks the direction of the injected bytes on connection 0: from the first
        // guest to the host, or from the host to that guest.
        QTest::addColumn<bool>("towardsHost");
        QTest::addColumn<QByteArray>("bytes");
        // Deal 1 is led by LAN seat 2, the first guest, whose stream is tampered with.
        QTest::newRow("card before the start") << false << true << Framed("hh1#2");
        QTest::newRow("contract outside 1..8") << true << true << (Framed("hb002") + Framed("hz902"));
        QTest::newRow("contract 0") << true << true << (Framed("hb002") + Framed("hz002"));
        QTest::newRow("move in the other guest's name") << false << true << Framed("hh1#3");
        QTest::newRow("move in the host's name") << false << true << Framed("hb001");
        QTest::newRow("64 KB line") << false << true << (QByteArray("\xff\xff", 2) + QByteArray(65535, 'h'));
        QTest::newRow("binary bytes") << false << true << QByteArray("\x00\x00\x01\xfe\x80\x00", 6);
        QTest::newRow("unframed move") << false << true << QByteArray("hh1#2");
        std::string twice = EncodeLanMessage(LanDealFromHands(ShuffleAndDeal(3).hands, GameOptions{}));
        twice.replace(3, 2, twice.substr(1, 2)); // the first card twice, the second missing
        QTest::newRow("deal with a card twice") << false << false << Framed(twice);
        std::string shortDeal = EncodeLanMessage(LanDealFromHands(ShuffleAndDeal(4).hands, GameOptions{}));
        // Dropping the last character leaves a deal one character short.
        shortDeal.pop_back();
        QTest::newRow("deal of 93 characters") << false << false << Framed(shortDeal);
        // A move claiming seat 1, sent towards the guest out of turn.
        QTest::newRow("card out of turn, from the host") << false << false << Framed("hh3#1");
        QByteArray flood;
        // 600 framed deals in one injection, each from a different ShuffleAndDeal argument.
        for (int k = 0; k < 600; ++k)
            flood += Framed(EncodeLanMessage(LanDealFromHands(ShuffleAndDeal(k).hands, GameOptions{})));
        QTest::newRow("a flood of deals") << false << false << flood;
    }

    // Input that does not fit the game ends it on every machine; nothing of
    // the game reaches the records.
    void hostileInput()
    {
        QFETCH(bool, ordered);
        QFETCH(bool, towardsHost);
        QFETCH(QByteArray, bytes);
        Game game;
        QVERIFY(Seat(game, 2, ByteRelay::Writes::AsTheyCome, true));
        GameOptions options;
        options.orderedKing = ordered;
        for (auto &t : game.tables)
            t->Start(options);
        LanTable &first = *game.tables[1];
        // Waits until the first guest's start button state reads 1 and its deal leader is table
        // seat 3. That seat is the guest itself, LAN seat 2.
        QVERIFY(QTest::qWaitFor([&] { return first.flow.State().StartButtonState == 1; }, 10000));
        QCOMPARE(first.flow.State().Deal.dealLeader, 3);
        // The bytes go into connection 0 in the chosen direction.
        game.relay->Inject(0, towardsHost, bytes);
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Every machine, including the one whose connection was not tampered with, must
                // record exactly one interruption.
                return std::all_of(game.tables.begin(), game.tables.end(), [](const auto &t) { return t->interruptions == 1; });
            },
            10000));
        for (const auto &t : game.tables) {
            QVERIFY(!t->flow.State().GameRunning);
            // Play is still in the first trick, with no cards and no history or counter steps.
            QCOMPARE(t->flow.State().Deal.trickNumber, 1);
            QVERIFY(t->cardsByLanSeat.empty());
            QCOMPARE(t->steps.histories, 0);
            QCOMPARE(t->steps.counters, 0);
        }
    }

    // A guest leaving mid-game ends it on the host and the other guest.
    void guestLeavesMidGame()
    {
        Game game;
        QVERIFY(Seat(game, 2, ByteRelay::Writes::AsTheyCome, false));
        for (auto &t : game.tables) {
            t->Start(GameOptions{});
            t->ticks.start();
        }
        LanTable &second = *game.tables[2];
        // Waits for 20 recorded cards on Boris's machine, so the game is under way.
        QVERIFY(QTest::qWaitFor([&] { return second.cardsByLanSeat.size() >= 20; }, 60000));
        // Boris stops ticking, then leaves the link, then abandons his game.
        second.ticks.stop();
        second.link->Leave();
        second.flow.Abandon();
        QVERIFY(QTest::qWaitFor([&] { return game.tables[0]->interruptions == 1 && game.tables[1]->interruptions == 1; },
                                10000));
        // Boris left by his own action, so only the other two machines count an interruption.
        QCOMPARE(second.interruptions, 0);
        for (const auto &t : game.tables) {
            QVERIFY(!t->flow.State().GameRunning);
            QCOMPARE(t->steps.histories, 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestLanTable)
#include "test_lan_table.moc"
