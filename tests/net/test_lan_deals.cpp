// Whole deals between a host and its guests over loopback TCP: every machine
// keeps its own table as the rules hold it, changed only by its own moves and
// the checked moves it receives, and every table ends each deal with the same
// points for the same players. A table that breaks the rules ends the game on
// every machine without its move touching any table.

#include <QTest>

#include "net/LanGuest.h"
#include "net/LanHost.h"
#include "net/codec/LanMessageCodec.h"
#include "net/codec/LanMoveCheck.h"
#include "core/Contract.h"
#include "core/Turn.h"

#include <QSignalSpy>
#include <QTimer>

#include <memory>

using namespace halvane;

namespace {

constexpr int DealsToPlay = 4;

// One machine's table. Its own seat (table seat 3), and on the host the empty
// seat its computer plays, play their first legal card; the host paces the table.
class ScriptTable : public QObject
{
public:
    ScriptTable(int ownLanSeat, int guestCount) : own(ownLanSeat), guests(guestCount) {}

    int own;
    int guests;
    DealState deal{};
    bool awaitingStart = false;
    int dealNumber = 0;
    bool broken = false;      // this table refused a move or deal
    bool ended = false;       // the game ended here (refusal, drop or abort)
    bool cheat = false;       // on its turn orders contract 9 instead of playing
    std::vector<std::array<int, 3>> results; // points by LAN seat, per deal
    std::function<void(const std::string &)> send;
    std::function<void()> leave;

    LanTableView view() const
    {
        LanTableView v;
        v.ownLanSeat = own;
        v.guestCount = guests;
        v.turn = deal.turn;
        v.awaitingStart = awaitingStart;
        v.dealLeader = deal.dealLeader;
        v.deal = deal;
        return v;
    }

    bool mine(int seat) const
    {
        if (seat == 3)
            return true;
        return own == 1 && LanSeatAtTable(1, seat) == 3 && guests < 1;
    }

    void begin(const Hands &hands)
    {
        ++dealNumber;
        const int leader = TableSeatOfLan(own, NetworkDealLeader(dealNumber));
        deal = DealState::Begin(hands, leader, ContractForDeal(dealNumber, false), false);
        awaitingStart = true;
    }

    void refuse()
    {
        broken = true;
        end();
    }
    void end()
    {
        if (ended)
            return;
        ended = true;
        if (leave)
            leave();
    }

    // Host: shuffles, deals and starts.
    void hostDeal(std::uint64_t seed)
    {
        Hands hands = ShuffleAndDeal(seed).hands;
        send(EncodeLanMessage(LanDealFromHands(hands, GameOptions{})));
        begin(hands);
        startIfLeading();
    }

    // The deal's leader starts it: the host for itself and its computer, a guest for itself.
    void startIfLeading()
    {
        if (!mine(deal.dealLeader))
            return;
        send(EncodeLanMessage(LanStartPressed{LanSenderOf(view(), deal.dealLeader)}));
        awaitingStart = false;
        later();
    }

    void receiveDeal(const QByteArray &text)
    {
        const auto message = DecodeLanMessage(std::string_view(text.constData(), size_t(text.size())));
        const LanDeal *received = message ? std::get_if<LanDeal>(&*message) : nullptr;
        if (!received || !CheckLanDeal(*received))
            return refuse();
        begin(HandsFromLanDeal(*received, own));
        startIfLeading();
    }

    void receiveMove(const QByteArray &text, int arrivedFrom)
    {
        if (ended)
            return;
        const auto message = DecodeLanMessage(std::string_view(text.constData(), size_t(text.size())));
        if (!message)
            return;
        const LanVerdict verdict = CheckLanMove(view(), *message, arrivedFrom);
        if (verdict == LanVerdict::Ignore)
            return;
        if (verdict != LanVerdict::Apply)
            return refuse();
        if (const auto *card = std::get_if<LanCardPlayed>(&*message))
            deal.PlayCard(deal.turn, card->slot);
        else if (std::holds_alternative<LanStartPressed>(*message))
            awaitingStart = false;
        else if (std::holds_alternative<LanTrickAcknowledged>(*message))
            collect();
        later();
    }

    void collect()
    {
        deal.CollectTrick();
        if (deal.Over()) {
            std::array<int, 3> byLan{};
            for (int seat = 1; seat <= 3; ++seat)
                byLan[size_t(LanSeatAtTable(own, seat) - 1)] = deal.points[size_t(seat - 1)];
            results.push_back(byLan);
        }
    }

    void later()
    {
        QTimer::singleShot(0, this, [this] { act(); });
    }

    void act()
    {
        if (ended || awaitingStart)
            return;
        if (deal.TrickComplete() && own == 1) {
            send(EncodeLanMessage(LanTrickAcknowledged{1}));
            collect();
            if (deal.Over()) {
                if (dealNumber < DealsToPlay)
                    hostDeal(1000 + std::uint64_t(dealNumber));
                return;
            }
            return later();
        }
        if (!TurnState::IsSeat(deal.turn) || !mine(deal.turn))
            return;
        const int seat = deal.turn;
        int slot = 1;
        while (slot <= 10 && deal.Legality(seat, slot) != Legality::Legal)
            ++slot;
        if (cheat) {
            send(EncodeLanMessage(LanContractOrdered{9, own}));
            return;
        }
        deal.PlayCard(seat, slot);
        send(EncodeLanMessage(LanCardPlayed{slot, seat == 3 ? own : 1}));
        later();
    }
};

struct Game {
    std::unique_ptr<LanHost> host;
    std::vector<std::unique_ptr<LanGuest>> guests;
    std::vector<std::unique_ptr<ScriptTable>> tables; // [0] the host's
};

std::unique_ptr<Game> Seat(int guestCount)
{
    auto game = std::make_unique<Game>();
    game->host = std::make_unique<LanHost>("Host");
    if (!game->host->listen(0, QHostAddress::LocalHost))
        return nullptr;
    for (int k = 0; k < guestCount; ++k) {
        auto guest = std::make_unique<LanGuest>(k == 0 ? "Ann" : "Bob");
        guest->join(QStringLiteral("127.0.0.1"), game->host->port());
        if (!QTest::qWaitFor([&] { return guest->seated(); }, 5000))
            return nullptr;
        game->guests.push_back(std::move(guest));
    }
    LanHost *host = game->host.get();
    auto hostTable = std::make_unique<ScriptTable>(1, host->GuestCount());
    ScriptTable *ht = hostTable.get();
    ht->send = [host](const std::string &text) { host->SendToTable(1, text); };
    ht->leave = [host] { host->stop(); };
    QObject::connect(host, &LanHost::moveReceived, ht, [ht](int seat, const QByteArray &move) { ht->receiveMove(move, seat); });
    QObject::connect(host, &LanHost::guestLeft, ht, [ht] { ht->end(); });
    game->tables.push_back(std::move(hostTable));
    for (auto &guest : game->guests) {
        LanGuest *g = guest.get();
        auto table = std::make_unique<ScriptTable>(g->LanSeat(), g->GuestCount());
        ScriptTable *t = table.get();
        t->send = [g](const std::string &text) { g->sendMove(text); };
        t->leave = [g] { g->leave(); };
        QObject::connect(g, &LanGuest::dealReceived, t, [t](const QByteArray &deal) { t->receiveDeal(deal); });
        QObject::connect(g, &LanGuest::moveReceived, t, [t](const QByteArray &move) { t->receiveMove(move, 1); });
        QObject::connect(g, &LanGuest::hostLeft, t, [t] { t->end(); });
        QObject::connect(g, &LanGuest::aborted, t, [t] { t->end(); });
        QObject::connect(g, &LanGuest::seatNamesChanged, t, [t, g] { t->guests = g->GuestCount(); });
        game->tables.push_back(std::move(table));
    }
    host->closeJoining();
    host->setGameRunning(true);
    return game;
}

} // namespace

class TestLanDeals : public QObject
{
    Q_OBJECT

private slots:
    void tablesAgree_data()
    {
        QTest::addColumn<int>("guestCount");
        QTest::newRow("two guests") << 2;
        QTest::newRow("one guest and the host's computer") << 1;
    }
    void tablesAgree()
    {
        QFETCH(int, guestCount);
        auto game = Seat(guestCount);
        QVERIFY(game);
        game->tables[0]->hostDeal(1000);
        for (auto &table : game->tables)
            QTRY_COMPARE_WITH_TIMEOUT(int(table->results.size()), DealsToPlay, 20000);
        for (auto &table : game->tables) {
            QVERIFY(!table->broken && !table->ended);
            QVERIFY(table->results == game->tables[0]->results);
        }
        int taken = 0;
        for (const auto &points : game->tables[0]->results)
            taken += std::abs(points[0]) + std::abs(points[1]) + std::abs(points[2]);
        QVERIFY2(taken > 0, "the deals scored");
    }

    // A guest sending a move that does not fit: no table applies it (the host
    // relays moves at once, so the other guest refuses it too), and the game
    // ends on all three machines.
    void aRefusedMoveEndsTheGameEverywhere()
    {
        auto game = Seat(2);
        QVERIFY(game);
        game->tables[1]->cheat = true;
        game->tables[0]->hostDeal(1000);
        for (auto &table : game->tables)
            QTRY_VERIFY_WITH_TIMEOUT(table->ended, 10000);
        QVERIFY(game->tables[0]->broken);
        QVERIFY(game->tables[0]->results.empty());
        // No table holds a trick the others do not.
        QCOMPARE(game->tables[0]->deal.trick.position, game->tables[2]->deal.trick.position);
    }
};

QTEST_MAIN(TestLanDeals)
#include "test_lan_deals.moc"
