/*
 * Checks how each machine maps LAN seats onto its own three table seats, and how names and dealt
 * cards follow that mapping. It also checks how CheckLanMove judges an incoming move against a
 * LanTableView. Every machine sees itself at table seat 3, with table seats 1 and 2 holding the
 * next LAN seats in cyclic order, so the same deal and names land differently on host and guests.
 * Most move cases start from GuestTable, the view of the guest in LAN seat 2, and change one field
 * before asking for a verdict. The host's view is built in hostChecksTheConnection, and
 * ApplyLanOrder's bookkeeping is tested on its own.
 */
#include <QTest>

#include "core/Cp1251.h"
#include "net/codec/LanMessageCodec.h"
#include "net/codec/LanMoveCheck.h"
#include "net/codec/LanSeats.h"
#include "core/Turn.h"

using namespace halvane;

// LanVerdict is a QTest column type here and needs registering like std::string.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(halvane::LanVerdict)

namespace {

// Builds a card from a code written in UTF-8 here, converting it first to the CP1251 form that
// Card::fromCode reads.
Card C(const char *utf8)
{
    return Card::fromCode(Utf8ToCp1251(utf8));
}

// Full deck in DeckIndexTable order with matching RankValue weights and default switches;
// dealCheck shows CheckLanDeal accepts it.
LanDeal ValidDeal()
{
    LanDeal deal;
    deal.cards = DeckIndexTable();
    for (size_t i = 0; i < deal.cards.size(); ++i)
        deal.weights[i] = RankValue(deal.cards[i]);
    return deal;
}

// A guest in LAN seat 2 with one guest seated (LAN seat 3 is the host's computer),
// at the first trick of a "no tricks" deal; table seat `turn` is to play.
LanTableView GuestTable(int turn)
{
    LanTableView view;
    view.ownLanSeat = 2;
    view.guestCount = 0;
    view.turn = turn;
    // Sorted as a player's hand is, so the slot numbers in the test moves name the cards the
    // checker sees.
    Hands hands = HandsFromLanDeal(ValidDeal(), 2);
    for (Hand &hand : hands)
        SortHand(hand);
    view.deal = DealState::Begin(hands, turn, 1, false);
    return view;
}

} // namespace

class TestLanMoves : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives, for one own LAN seat, the LAN seats at table seats 1, 2 and 3. The own seat
    // is always at table seat 3 and the others follow it in cyclic order; for example, LAN seat 2
    // sees 3, then 1.
    void seatMapping_data()
    {
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("seat1");
        QTest::addColumn<int>("seat2");
        QTest::addColumn<int>("seat3");
        QTest::newRow("host") << 1 << 2 << 3 << 1;
        QTest::newRow("first guest") << 2 << 3 << 1 << 2;
        QTest::newRow("second guest") << 3 << 1 << 2 << 3;
    }
    void seatMapping()
    {
        QFETCH(int, own);
        QFETCH(int, seat1);
        QFETCH(int, seat2);
        QFETCH(int, seat3);
        QCOMPARE(LanSeatAtTable(own, 1), seat1);
        QCOMPARE(LanSeatAtTable(own, 2), seat2);
        QCOMPARE(LanSeatAtTable(own, 3), seat3);
        // TableSeatOfLan must undo the mapping for every table seat.
        for (int table = 1; table <= 3; ++table)
            QCOMPARE(TableSeatOfLan(own, LanSeatAtTable(own, table)), table);
    }

    void hostSeatNames()
    {
        // With no second guest, table seat 2 is the computer and is named PC. The host's name is
        // cut to six bytes at table seat 3, and Ann sits at table seat 1.
        SeatNames names = HostSeatNames("Hostess", 0, "Ann", "");
        QCOMPARE(names.at(1), std::string("Ann   "));
        QCOMPARE(names.at(2), std::string("PC    "));
        QCOMPARE(names.at(3), std::string("Hostes"));
        names = HostSeatNames("Hostess", 1, "Ann", "Bob");
        QCOMPARE(names.at(2), std::string("Bob   "));
        // What the grant carries by LAN seat, and how each guest reads it.
        const auto lan = LanNamesFromSeats(1, names);
        // LAN seat 1 is the host, then the host's table seats 1 and 2 as LAN seats 2 and 3.
        QCOMPARE(lan, (std::array<std::string, 3>{"Hostes", "Ann   ", "Bob   "}));
        // Guest 2 sees LAN seat 3 at table seat 1, the host at 2 and itself at 3. Guest 3 sees the
        // LAN order unchanged.
        const SeatNames first = SeatNamesFromLan(2, lan);
        QCOMPARE(first.at(1), std::string("Bob   "));
        QCOMPARE(first.at(2), std::string("Hostes"));
        QCOMPARE(first.at(3), std::string("Ann   "));
        const SeatNames second = SeatNamesFromLan(3, lan);
        QCOMPARE(second.at(1), std::string("Hostes"));
        QCOMPARE(second.at(2), std::string("Ann   "));
        QCOMPARE(second.at(3), std::string("Bob   "));
    }

    // Network deck positions 1-10 belong to LAN seat 2, 11-20 to 3, 21-30 to the host.
    void dealsIntoTableSeats_data()
    {
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("seatOfFirst");  // table seat of positions 1-10
        QTest::addColumn<int>("seatOfSecond"); // 11-20
        QTest::addColumn<int>("seatOfThird");  // 21-30
        // On the host, positions 1-10 go to table seat 1, where LAN seat 2 sits. Guest 2 finds LAN
        // seat 2 at its own seat 3, and guest 3 at seat 2.
        QTest::newRow("host") << 1 << 1 << 2 << 3;
        QTest::newRow("guest 2") << 2 << 3 << 1 << 2;
        QTest::newRow("guest 3") << 3 << 2 << 3 << 1;
    }
    void dealsIntoTableSeats()
    {
        QFETCH(int, own);
        QFETCH(int, seatOfFirst);
        QFETCH(int, seatOfSecond);
        QFETCH(int, seatOfThird);
        const LanDeal deal = ValidDeal();
        const Hands hands = HandsFromLanDeal(deal, own);
        const std::array<int, 3> seats{seatOfFirst, seatOfSecond, seatOfThird};
        // Hands are not sorted here, so slot k of a block's hand holds deck index block × 10 + k -
        // 1. For example, block 2 slot 1 is index 20.
        for (int block = 0; block < 3; ++block) {
            const Hand &hand = hands[size_t(seats[size_t(block)] - 1)];
            QCOMPARE(hand.cardsLeft, 10);
            for (int slot = 1; slot <= 10; ++slot)
                QCOMPARE(hand.card(slot), deal.cards[size_t(block * 10 + slot - 1)]);
        }
        if (own == 1) {
            // The host's deal message is its own table read back.
            const LanDeal back = LanDealFromHands(hands, GameOptions{.orderedKing = true, .playEralash = true, .longGame = false});
            QCOMPARE(back.cards, deal.cards);
            QCOMPARE(back.weights, deal.weights);
            QVERIFY(back.orderedKing && back.playEralash && !back.longGame);
        }
    }

    void dealCheck()
    {
        QVERIFY(CheckLanDeal(ValidDeal()));
        LanDeal twice = ValidDeal();
        // The weight is copied too, so the duplicated card is the only fault.
        twice.cards[5] = twice.cards[6];
        twice.weights[5] = twice.weights[6];
        QVERIFY(!CheckLanDeal(twice));
        LanDeal missing = ValidDeal();
        // An empty position is refused even with its weight left in place.
        missing.cards[29] = NoCard;
        QVERIFY(!CheckLanDeal(missing));
        LanDeal foreign = ValidDeal();
        // A card outside the 30-card deck is refused.
        foreign.cards[0] = C("6ч");
        QVERIFY(!CheckLanDeal(foreign));
        LanDeal weight = ValidDeal();
        // Position 0 keeps its card but gets a weight that differs from its RankValue.
        weight.weights[0] = 8;
        QVERIFY(!CheckLanDeal(weight));
        // A 93-byte deal text still decodes, but with exactLength cleared, so it is refused; the
        // full 94 bytes decoded back pass.
        QVERIFY(!CheckLanDeal(std::get<LanDeal>(*DecodeLanMessage(EncodeLanMessage(ValidDeal()).substr(0, 93)))));
        QVERIFY(CheckLanDeal(std::get<LanDeal>(*DecodeLanMessage(EncodeLanMessage(ValidDeal())))));
    }

    void moveVerdicts_data()
    {
        QTest::addColumn<int>("turn");
        QTest::addColumn<std::string>("move");
        QTest::addColumn<int>("arrivedFrom");
        QTest::addColumn<LanVerdict>("verdict");
        // Guest in LAN seat 2: table seat 1 is LAN seat 3 (the host's computer,
        // sent with the host's digit), table seat 2 the host.
        // HandsFromLanDeal on LAN seat 2 gives table seat 2 the aces row (positions 21-30, sorted).
        QTest::newRow("host's card") << 2 << std::string("hh1#1") << 1 << LanVerdict::Apply;
        // The host sends its computer's moves under its own digit 1, so they apply at table seat
        // 1, while digit 3 there gives NotYourTurn.
        QTest::newRow("computer's card, host digit") << 1 << std::string("hh1#1") << 1 << LanVerdict::Apply;
        QTest::newRow("computer seat, digit 3") << 1 << std::string("hh1#3") << 1 << LanVerdict::NotYourTurn;
        QTest::newRow("not the host's turn") << 3 << std::string("hh1#1") << 1 << LanVerdict::NotYourTurn;
        // Digit 2 is this guest's own LAN seat and 0 is no seat, and both give WrongSender.
        QTest::newRow("own seat's digit") << 2 << std::string("hh1#2") << 1 << LanVerdict::WrongSender;
        QTest::newRow("digit 0") << 2 << std::string("hh1#0") << 1 << LanVerdict::WrongSender;
        // With orderPending false no contract is expected, and a start or acknowledgement at the
        // wrong moment gives Ignore instead of a refusal.
        QTest::newRow("contract, none pending") << 2 << std::string("hz301") << 1 << LanVerdict::NotYourTurn;
        QTest::newRow("start from host, not its moment") << 2 << std::string("hb001") << 1 << LanVerdict::Ignore;
        QTest::newRow("ack, no complete trick") << 2 << std::string("hs001") << 1 << LanVerdict::Ignore;
    }
    void moveVerdicts()
    {
        QFETCH(int, turn);
        QFETCH(std::string, move);
        QFETCH(int, arrivedFrom);
        QFETCH(LanVerdict, verdict);
        // Every row must decode and count as a move before it is judged, and every row arrives
        // from LAN seat 1, the host.
        const auto message = DecodeLanMessage(move);
        QVERIFY(message && IsLanMove(*message));
        QCOMPARE(CheckLanMove(GuestTable(turn), *message, arrivedFrom), verdict);
    }

    void cardChecks()
    {
        LanTableView view = GuestTable(2);
        // Slot 10 of a hand that has played a card is empty after packing.
        view.deal.hands[1].removeSlot(10);
        // hh0#1 names slot 10 from the host, whose turn it is.
        QCOMPARE(CheckLanMove(view, *DecodeLanMessage("hh0#1"), 1), LanVerdict::NoCardInSlot);
        // A follow that ignores the led suit is refused.
        LanTableView follow = GuestTable(2);
        Hands hands{};
        hands[0] = Hand{};
        Hand lead;
        lead.setCard(1, C("7ч"));
        lead.cardsLeft = 1;
        Hand host;
        host.setCard(1, C("8к"));
        host.setCard(2, C("9ч"));
        host.cardsLeft = 2;
        SortHand(host);
        Hand own;
        own.setCard(1, C("Тп"));
        own.cardsLeft = 1;
        // Table seat 1 leads its one card, the host at table seat 2 holds one card of the led suit
        // and one not, and table seat 3 holds one card.
        follow.deal = DealState::Begin({lead, host, own}, 1, 1, false);
        QCOMPARE(follow.deal.PlayCard(1, 1), Legality::Legal);
        follow.turn = follow.deal.turn;
        QCOMPARE(follow.turn, 2);
        // SortHand may have moved the cards, so the slot is looked up after sorting.
        const int clubSlot = host.card(1) == C("8к") ? 1 : 2;
        // While the host holds a card of the led suit, the other card is IllegalCard and following
        // suit applies.
        QCOMPARE(CheckLanMove(follow, LanCardPlayed{clubSlot, 1}, 1), LanVerdict::IllegalCard);
        QCOMPARE(CheckLanMove(follow, LanCardPlayed{3 - clubSlot, 1}, 1), LanVerdict::Apply);
        // A complete trick waits for the host's "Ok"; a card now is out of turn.
        follow.turn = 4;
        QCOMPARE(CheckLanMove(follow, LanTrickAcknowledged{1}, 1), LanVerdict::Apply);
        QCOMPARE(CheckLanMove(follow, LanCardPlayed{1, 1}, 1), LanVerdict::NotYourTurn);
    }

    void orderChecks_data()
    {
        QTest::addColumn<int>("contract");
        QTest::addColumn<QList<int>>("alreadyOrdered");
        QTest::addColumn<LanVerdict>("verdict");
        // Codes 0 and 9 fall outside the contracts. In a long game, 7 may follow 8 once, as
        // orderBookkeeping traces.
        QTest::newRow("fresh 3") << 3 << QList<int>{} << LanVerdict::Apply;
        QTest::newRow("code 0") << 0 << QList<int>{} << LanVerdict::BadContract;
        QTest::newRow("code 9") << 9 << QList<int>{} << LanVerdict::BadContract;
        QTest::newRow("3 again") << 3 << QList<int>{3} << LanVerdict::AlreadyOrdered;
        QTest::newRow("7 after 8 in a long game") << 7 << QList<int>{8} << LanVerdict::Apply;
        QTest::newRow("7 after 8 and 7") << 7 << QList<int>{8, 7} << LanVerdict::AlreadyOrdered;
    }
    void orderChecks()
    {
        QFETCH(int, contract);
        QFETCH(QList<int>, alreadyOrdered);
        QFETCH(LanVerdict, verdict);
        LanTableView view = GuestTable(2);
        // Ordering is pending and the deal leader is table seat 2, the host from this guest's
        // view, so the host's digit 1 is the expected sender.
        view.orderPending = true;
        view.dealLeader = 2;
        view.longGame = true;
        for (int c : alreadyOrdered)
            view.ordered[1].insert(c);
        QCOMPARE(CheckLanMove(view, LanContractOrdered{contract, 1}, 1), verdict);
        // Only the deal leader's machine orders.
        view.dealLeader = 1;
        // Copying the set keeps the earlier orders, so only the leader changes. Every row, even
        // codes 0 and 9, now expects NotYourTurn, so the sender is judged before the code.
        view.ordered[0] = view.ordered[1];
        QCOMPARE(CheckLanMove(view, LanContractOrdered{contract, 3}, 1), LanVerdict::NotYourTurn);
    }

    // The host takes a guest's move only in the guest's own name.
    void hostChecksTheConnection()
    {
        LanTableView view;
        view.ownLanSeat = 1;
        view.guestCount = 1;
        Hands hands = HandsFromLanDeal(ValidDeal(), 1);
        for (Hand &hand : hands)
            SortHand(hand);
        view.deal = DealState::Begin(hands, 1, 1, false);
        view.turn = 1; // LAN seat 2
        // Table seat 1 on the host is LAN seat 2. A card sent as 2 over connection 2 applies; the
        // same digit over connection 3 is WrongSender, and digit 3 is out of turn.
        QCOMPARE(CheckLanMove(view, LanCardPlayed{1, 2}, 2), LanVerdict::Apply);
        QCOMPARE(CheckLanMove(view, LanCardPlayed{1, 2}, 3), LanVerdict::WrongSender);
        QCOMPARE(CheckLanMove(view, LanCardPlayed{1, 3}, 3), LanVerdict::NotYourTurn);
        // The host's own digit arriving from a guest connection is WrongSender.
        QCOMPARE(CheckLanMove(view, LanCardPlayed{1, 1}, 2), LanVerdict::WrongSender);
        // The host collects the tricks: a guest's "Ok" is dropped. A guest
        // starts only the deal it leads.
        view.turn = TurnState::TrickComplete;
        QCOMPARE(CheckLanMove(view, LanTrickAcknowledged{2}, 2), LanVerdict::Ignore);
        view.turn = 1;
        view.awaitingStart = true;
        view.dealLeader = 1; // LAN seat 2 leads
        // dealLeader is a table seat: on the host, 1 is LAN seat 2, so only that guest's start
        // applies.
        QCOMPARE(CheckLanMove(view, LanStartPressed{2}, 2), LanVerdict::Apply);
        QCOMPARE(CheckLanMove(view, LanStartPressed{3}, 3), LanVerdict::Ignore);
        view.dealLeader = 3; // the host leads
        QCOMPARE(CheckLanMove(view, LanStartPressed{2}, 2), LanVerdict::Ignore);
    }

    // The seven of a long game fills "take tricks" twice, 8 first, then 7; both times 8 is played.
    void orderBookkeeping()
    {
        OrderedSet set;
        QCOMPARE(ApplyLanOrder(set, 7, true), 8);
        QVERIFY(set.contains(8) && !set.contains(7));
        QCOMPARE(ApplyLanOrder(set, 7, true), 8);
        QVERIFY(set.contains(7));
        // A third 7 finds both 8 and 7 taken and returns 0, the refusal.
        QCOMPARE(ApplyLanOrder(set, 7, true), 0);
        OrderedSet shortGame;
        // A short game records 7 and 8 together on the one order.
        QCOMPARE(ApplyLanOrder(shortGame, 7, false), 8);
        QVERIFY(shortGame.contains(7) && shortGame.contains(8));
        QCOMPARE(ApplyLanOrder(shortGame, 4, false), 4);
        QVERIFY(shortGame.contains(4));
        // Out-of-range 9 and a repeated 4 both return 0.
        QCOMPARE(ApplyLanOrder(shortGame, 9, false), 0);
        QCOMPARE(ApplyLanOrder(shortGame, 4, false), 0);
    }
};

QTEST_APPLESS_MAIN(TestLanMoves)
#include "test_lan_moves.moc"
