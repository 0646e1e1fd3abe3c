// Whole deals and games through DealState and GameState: the order of play,
// trick resolution, early ends, knowledge and zero-sum games.
#include "CoreTestUtil.h"

#include "core/GameState.h"

#include <QTest>

#include <random>

using namespace halvane;
using namespace halvane::testutil;

namespace {

// Plays a uniformly random legal card for whoever is to play.
void PlayRandomCard(DealState &deal, std::mt19937_64 &rng)
{
    // Reads the seat to move from the deal itself, so the helper plays whatever seat the deal says
    // is next, including after CollectTrick hands the lead to the taker.
    const int seat = deal.turn;
    const auto legal = deal.LegalSlots(seat);
    std::vector<int> choices;
    // Hand slots are numbered 1 to 10, matching the slot argument of PlayCard, so index 0 of the
    // legal array is never a choice.
    for (int s = 1; s <= 10; ++s)
        if (legal[s])
            choices.push_back(s);
    QVERIFY(!choices.empty());
    // Each legal slot is equally likely; the generator is shared across calls, so a fixed seed
    // repeats the whole play-out card for card.
    const int slot = choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(rng)];
    // A slot that LegalSlots marked must also be accepted by PlayCard; this ties the two checks
    // together on every card.
    QCOMPARE(deal.PlayCard(seat, slot), Legality::Legal);
}

// Plays a deal to its end, early or not; a complete trick is always collected before the next
// card, since the deal will not start a new trick while three cards lie on the table.
void PlayOut(DealState &deal, std::mt19937_64 &rng)
{
    while (!deal.Over()) {
        if (deal.TrickComplete())
            deal.CollectTrick();
        else
            PlayRandomCard(deal, rng);
    }
}

} // namespace

class TestDealState : public QObject
{
    Q_OBJECT
private slots:
    void playOrderAndResolution()
    {
        Hands hands{H("8к 9к 1к 8б 9б 1б 8п 9п 1п 8ч"), H("Вк Дк Кк Вб Дб Кб Вп Дп Кп 9ч"),
                    H("Тк Тб Тп Тч Кч Дч Вч 1ч 7ч 7б")};
        // Seat 2 leads under contract 1, with no ordering.
        DealState deal = DealState::Begin(hands, 2, 1, false);
        QCOMPARE(deal.turn, 2);
        // An out-of-turn play comes back as NoCardInSlot rather than a separate code, and nothing
        // changes in the deal.
        QCOMPARE(deal.PlayCard(1, 1), Legality::NoCardInSlot); // not seat 1's turn
        // hands[1] is seat 2's hand; seats are 1-based, hand indexes 0-based.
        const int kk = IndexOf(10, C("Кк"), deal.hands[1].cards);
        QCOMPARE(deal.PlayCard(2, kk), Legality::Legal);
        QCOMPARE(deal.hands[1].cardsLeft, 9);
        QCOMPARE(deal.turn, 3);
        // With seat 2 leading, seat 3 plays in the second place of the trick.
        QCOMPARE(deal.PlaceOf(3), 2);
        // Seat 3 holds Тк, so the off-suit Тб is refused and the turn stays with seat 3.
        QCOMPARE(deal.PlayCard(3, IndexOf(10, C("Тб"), deal.hands[2].cards)), Legality::MustFollow);
        QCOMPARE(deal.PlayCard(3, IndexOf(10, C("Тк"), deal.hands[2].cards)), Legality::Legal);
        QCOMPARE(deal.PlayCard(1, IndexOf(10, C("1к"), deal.hands[0].cards)), Legality::Legal);
        QVERIFY(deal.TrickComplete());
        // Once the third card is down, leader already names the taker: seat 3's Тк beats Кк and 1к
        // in clubs.
        QCOMPARE(deal.leader, 3);
        // The trick's points are booked as soon as it is complete, before CollectTrick: -4 to seat
        // 3 under contract 1.
        QCOMPARE(deal.points, (DealPoints{0, 0, -4}));
        QCOMPARE(deal.trickNumber, 1);
        // CollectTrick returns the taker, moves to trick 2 and opens an empty trick led by that
        // taker at position 1.
        QCOMPARE(deal.CollectTrick(), 3);
        QCOMPARE(deal.trickNumber, 2);
        QCOMPARE(deal.trick.leader, 3);
        QCOMPARE(deal.trick.position, 1);
        QCOMPARE(deal.trick.ledSuit(), SuitChar::None);
        QCOMPARE(deal.tricksTaken, (SeatPoints{0, 0, 1}));
        QVERIFY(Contains(30, deal.taken[2], C("Кк")));
        // Every seat followed clubs, so nothing is learned about voids; each seat's known-absent
        // list holds only the three played cards.
        for (const CardList &list : deal.knownAbsent)
            QCOMPARE(ListCount(list), 3);
    }

    // A peer's hand this table cannot see: a card it plays takes the place of
    // one of its hidden cards, unless the card cannot be there; the server
    // checks the play, so it need not follow suit here.
    void revealFromAnUnseenHand_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<bool>("revealed");
        QTest::newRow("a card nobody has seen") << "8б" << true;
        QTest::newRow("a card of the own hand") << "Тб" << false;
        QTest::newRow("a card played before") << "Тк" << false;
        // Clubs have no seven, so 7к is not a card of the deck and cannot be revealed.
        QTest::newRow("not a card of the deck") << "7к" << false;
    }
    void revealFromAnUnseenHand()
    {
        QFETCH(QString, card);
        QFETCH(bool, revealed);
        // Seats 1 and 2 are unseen from this table; only seat 3's cards are known.
        const Hands hands{HiddenHand(), HiddenHand(), H("Тк Тб Тп Тч Кч Дч Вч 1ч 7ч 7б")};
        DealState deal = DealState::Begin(hands, 3, 1, false);
        QCOMPARE(deal.PlayCard(3, IndexOf(10, C("Тк"), deal.hands[2].cards)), Legality::Legal);
        QCOMPARE(deal.turn, 1);
        QCOMPARE(deal.Legality(1, 1), Legality::NoCardInSlot); // a hidden card is not played
        const Card played = C(card);
        // Reveal returns the slot the card now occupies in seat 1's hand, or 0 when the card
        // cannot be there.
        const int slot = deal.Reveal(1, played);
        QCOMPARE(slot != 0, revealed);
        if (!revealed) {
            QVERIFY(!Contains(10, deal.hands[0].cards, played));
            return;
        }
        // Seat 1 need not follow clubs here: the card came from an unseen hand, so the table
        // accepts it as played.
        QCOMPARE(deal.PlayCard(1, slot), Legality::Legal);
        QCOMPARE(deal.hands[0].cardsLeft, 9);
        // The other nine cards of seat 1 stay hidden after one is revealed.
        QVERIFY(HoldsHidden(deal.hands[0]));
        // The same card cannot come out of the other unseen hand as well.
        QCOMPARE(deal.Reveal(2, played), 0);
    }

    // A seat discarding off the led suit is known to hold none of it.
    void knowledgeFromDiscard()
    {
        KnownAbsent known{};
        const TrickCards trick = T("9б 8п Тб");
        // With seat 3 leading, position 1 is seat 3's 9б, position 2 seat 1's discard 8п, position
        // 3 seat 2's Тб; each call adds what one position tells.
        for (int pos = 1; pos <= 3; ++pos)
            UpdateKnowledge(pos, trick, 3, known);
        // Seat 3 led, seat 1 discarded a spade on diamonds.
        QCOMPARE(ListCount(known[0]), 3 + 8 - 2); // eight diamonds, two of them already played
        // The six diamonds not yet played; the two played ones are already among the three trick
        // cards.
        for (const char *code : {"7б", "8б", "1б", "Вб", "Дб", "Кб"})
            QVERIFY2(Contains(30, known[0], C(code)), code);
        QCOMPARE(ListCount(known[1]), 3);
        QCOMPARE(ListCount(known[2]), 3);

        KnownAbsent clubs{};
        // Seat 1 leads 9к; seats 2 and 3 both discard, so both become known void in clubs.
        const TrickCards offClubs = T("9к 8ч 8п");
        for (int pos = 1; pos <= 3; ++pos)
            UpdateKnowledge(pos, offClubs, 1, clubs);
        // Three trick cards, plus seven clubs, less 9к counted among the trick cards: 3 + 7 - 1 =
        // 9.
        QCOMPARE(ListCount(clubs[1]), 3 + 7 - 1); // clubs have no seven
        QCOMPARE(ListCount(clubs[2]), 3 + 7 - 1);
        QVERIFY(!Contains(30, clubs[1], Card(RankChar::Seven, SuitChar::Clubs)));
    }

    void earlyEndOnTheFourthKing()
    {
        // Seat 1 leads its four kings and wins each trick with them.
        Hands hands{H("Кк Кб Кп Кч Тк Тб Тп Тч 9к 9б"), H("8к 8б 8п 8ч Вк Вб Вп Вч 1к 1б"),
                    H("9п 9ч Дк Дб Дп Дч 7ч 7б 1п 1ч")};
        DealState deal = DealState::Begin(hands, 1, Contracts::NoBoys, false);
        for (const char *king : {"Кк", "Кб", "Кп", "Кч"}) {
            QVERIFY(!deal.Over());
            QCOMPARE(deal.turn, 1);
            const Card k = C(king);
            QCOMPARE(deal.PlayCard(1, IndexOf(10, k, deal.hands[0].cards)), Legality::Legal);
            for (int seat : {2, 3}) {
                // Finds the first slot holding the led suit; every hand here has a card of each
                // king's suit, so the search always stops inside the hand.
                int slot = 1;
                while (deal.hands[seat - 1].card(slot).suit != k.suit)
                    ++slot;
                QCOMPARE(deal.PlayCard(seat, slot), Legality::Legal);
            }
            QCOMPARE(deal.lastWinner, 1);
            deal.CollectTrick();
        }
        QVERIFY(deal.Over());
        QVERIFY(deal.early);
        QCOMPARE(deal.trickNumber, 5);
        // The whole -40 of the contract lands on seat 1, which is what ends the deal after four of
        // ten tricks.
        QCOMPARE(deal.points, (DealPoints{-40, 0, 0}));
        QCOMPARE(deal.hands[0].cardsLeft, 6);
        // Once the deal is over, CollectTrick returns the DealOver marker instead of a seat.
        QCOMPARE(deal.CollectTrick(), int(DealTurn::DealOver));
    }

    void noTricksNeverEndsEarly()
    {
        // This generator only picks cards; the deals themselves come from the seed passed to
        // ShuffleAndDeal.
        std::mt19937_64 rng(5);
        for (int seed = 0; seed < 20; ++seed) {
            DealState deal = DealState::Begin(ShuffleAndDeal(seed).hands, 1, Contracts::NoTricks, false);
            PlayOut(deal, rng);
            QVERIFY(!deal.early);
            // trickNumber 11 means all ten tricks were collected; under this contract the -40 is
            // only reached on the last trick.
            QCOMPARE(deal.trickNumber, 11);
            QCOMPARE(deal.points[0] + deal.points[1] + deal.points[2], -40);
        }
    }

    void wholeGamesSumToZero_data()
    {
        QTest::addColumn<bool>("ordered");
        QTest::addColumn<bool>("eralash");
        QTest::addColumn<bool>("longGame");
        QTest::newRow("fixed") << false << false << false;
        QTest::newRow("fixed Eralash") << false << true << false;
        QTest::newRow("ordered short") << true << false << false;
        QTest::newRow("ordered long") << true << false << true;
    }
    void wholeGamesSumToZero()
    {
        QFETCH(bool, ordered);
        QFETCH(bool, eralash);
        QFETCH(bool, longGame);
        std::mt19937_64 rng(11);
        for (int g = 0; g < 5; ++g) {
            // The kon differs per game (1 + g), which moves the leader of each deal.
            GameState game = GameState::NewGame(GameOptions{ordered, eralash, longGame}, 1 + g, 0);
            std::array<int, 3> takeTricks{};
            while (!game.LastDeal()) {
                // Each deal gets its own seed from the game and deal number, so runs repeat
                // exactly.
                DealState deal = game.DealCards(1000 * g + game.dealNumber);
                QCOMPARE(deal.turn, DealLeader(game.kon, game.dealNumber));
                if (ordered) {
                    // In ordered games the deal starts with contract 0 until the deal leader
                    // orders one.
                    QCOMPARE(deal.contract, 0);
                    const int seat = deal.dealLeader;
                    std::vector<int> open;
                    for (int b = 1; b <= 8; ++b)
                        if (game.OrderButtonEnabled(seat, b))
                            open.push_back(b);
                    QVERIFY(!open.empty());
                    const int choice = open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(rng)];
                    // RecordOrder returns the contract the chosen button stands for; buttons 7 and
                    // 8 both give contract 8, so 7 never appears.
                    deal.contract = game.RecordOrder(seat, choice);
                    QVERIFY(deal.contract >= 1 && deal.contract <= 8 && deal.contract != 7);
                    takeTricks[seat - 1] += deal.contract == 8;
                }
                PlayOut(deal, rng);
                const int sum = deal.points[0] + deal.points[1] + deal.points[2];
                // Both early and full deals must give the contract's fixed total.
                QCOMPARE(sum, ContractTotal(deal.contract, ordered));
                game.SettleDeal(deal.points);
            }
            QCOMPARE(game.dealNumber, GameLength(game.options));
            QCOMPARE(game.gameScore[0] + game.gameScore[1] + game.gameScore[2], 0);
            // finalScore is seat 3's game score.
            QCOMPARE(game.finalScore, game.gameScore[2]);
            if (ordered)
                for (int t : takeTricks)
                    QCOMPARE(t, longGame ? 2 : 1);
        }
    }
};

QTEST_APPLESS_MAIN(TestDealState)
#include "test_dealstate.moc"
