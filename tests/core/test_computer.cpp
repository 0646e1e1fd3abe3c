// The computer player: sampling from what is known, the moves the search
// tries, the position tables, the decision rules and the contract choice.
#include "CoreTestUtil.h"

#include "core/ComputerPlayer.h"
#include "core/MoveSearch.h"

#include <QTest>

#include <set>

using namespace halvane;
using namespace halvane::testutil;

namespace {

// Lists the codes of the hand's cards whose slot bits are set in the mask. Bit 0 is slot 0, and
// cards are listed in slot order with single spaces between them. For example, mask 0b101 gives
// the codes of cards 0 and 2. An empty mask gives an empty string.
QString ShowSlots(const SearchHand &hand, std::uint16_t mask)
{
    QStringList codes;
    for (int slot = 0; slot < 10; ++slot)
        if (mask >> slot & 1u)
            codes << Show(hand.cards[slot]);
    return codes.join(' ');
}

// Builds a search root holding only the root player's hand in hands[0], plus a partly played trick
// from its text form.
SearchPosition RootFor(const Hand &hand, const QString &trick)
{
    SearchPosition root;
    root.hands[0] = SearchHand::From(hand.cards);
    const Trick t = Partial(trick);
    root.trick = t.cards;
    // Each trick position with no card gets rank 0, so the search sees only the cards really
    // played as ranked.
    for (int p = 0; p < 3; ++p)
        root.trickRanks[p] = t.cards[p].isEmpty() ? 0 : std::uint8_t(RankValue(t.cards[p]));
    root.place = t.position;
    return root;
}

// Seat 3 leads a spade; seat 1, void in spades, holds "Кч".
DealState KingOfHeartsDeal()
{
    Hands hands{H("8к 9к Тк 8б 9б 1б 7ч 8ч Кч Тч"), H("1к Вк Дк Кк Вб Дб Кб 9п 9ч 1ч"),
                H("Тб 7б 8п 1п Вп Дп Кп Тп Вч Дч")};
    // Seats are numbered 1..3 but the hands array is indexed from 0, so seat 3's cards are
    // deal.hands[2].
    DealState deal = DealState::Begin(hands, 3, Contracts::TakeTricks, false);
    deal.PlayCard(3, IndexOf(10, C("8п"), deal.hands[2].cards));
    return deal;
}

} // namespace

// Qt test slots for the computer player. Each slot builds its own deal, search or table, so the
// slots share no state.
class TestComputer : public QObject
{
    Q_OBJECT
private slots:
    // The expected list is indexed by cards held minus one. Held 3 maps to 200 samples, which the
    // progress test below relies on.
    void sampleCounts()
    {
        const QList<int> expected{1, 300, 200, 100, 50, 25, 25, 20, 15, 10};
        for (int held = 1; held <= 10; ++held)
            QCOMPARE(SampleCount(held), expected[held - 1]);
    }

    // Each row is a quotient with a fraction of exactly one half, or an exact or nearer result.
    // Halves go to the even neighbour: 10/4 = 2.5 gives 2, 6/4 = 1.5 gives 2, 14/4 = 3.5 gives 4.
    // Negative halves mirror this: -10/4 = -2.5 gives -2.
    void roundHalfEven_data()
    {
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<int>("expected");
        QTest::newRow("10/4") << 10 << 4 << 2;
        QTest::newRow("6/4") << 6 << 4 << 2;
        QTest::newRow("14/4") << 14 << 4 << 4;
        QTest::newRow("7/4") << 7 << 4 << 2;
        QTest::newRow("9/4") << 9 << 4 << 2;
        QTest::newRow("-10/4") << -10 << 4 << -2;
        QTest::newRow("-6/4") << -6 << 4 << -2;
        QTest::newRow("-7/4") << -7 << 4 << -2;
        QTest::newRow("-9/4") << -9 << 4 << -2;
        QTest::newRow("100/200") << 100 << 200 << 0;
        QTest::newRow("300/200") << 300 << 200 << 2;
        QTest::newRow("exact") << 12 << 4 << 3;
    }
    // The result is compared as long long because DivideRoundHalfEven returns that type.
    void roundHalfEven()
    {
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(int, expected);
        QCOMPARE(DivideRoundHalfEven(numerator, denominator), (long long)expected);
    }

    // The cards the search tries for the root player, by contract and trick.
    void candidateSlots_data()
    {
        QTest::addColumn<int>("contract");
        QTest::addColumn<QString>("hand");
        QTest::addColumn<QString>("trick");
        QTest::addColumn<QString>("tried");
        QTest::newRow("1 short: highest of each suit") << 1 << "8к Тк 9б Дб 8п" << "Тч" << "Тк Дб 8п";
        QTest::newRow("1 beaten: highest of led suit") << 1 << "8к 9к Тб 8п 9п" << "Вк" << "9к";
        QTest::newRow("1 can win: every led card") << 1 << "8к Дк Тб 8п 9п" << "Вк" << "8к Дк";
        QTest::newRow("6 beaten on the third card") << 6 << "8к 9к Тб 8п 9п" << "Вк Тк" << "9к";
        QTest::newRow("2 short: kings, king replaces ace") << 2 << "8к Кк Тк 9б Кб 8п 1п" << "Вч" << "Кк Кб 1п";
        QTest::newRow("2 beaten") << 2 << "8к Кк 9б 8п" << "Тк" << "Кк";
        QTest::newRow("3 short: queens replace king/ace above")
            << 3 << "Дк Кк Тк 8б Дб 9п Дп Тп" << "8ч" << "Дк Дб Дп";
        QTest::newRow("3 beaten: queen and highest") << 3 << "8к Дк Кк 8п 9п" << "Тк" << "Дк Кк";
        QTest::newRow("3 beaten without queen") << 3 << "8к 9к 8п 9п 1п" << "Тк" << "9к";
        QTest::newRow("8 short: lowest of each suit") << 8 << "8к Тк 9б Дб 8п" << "Тч" << "8к 9б 8п";
        QTest::newRow("8 beaten: lowest of led suit") << 8 << "8к 9к Тб 8п 9п" << "Вк" << "8к";
        QTest::newRow("13 can win: every led card") << 13 << "8к Дк Тб 8п 9п" << "Вк" << "8к Дк";
        QTest::newRow("9 short: ace above a lowest king") << 9 << "Кк Тк 9б Дб 8п" << "9ч" << "Тк 9б 8п";
        QTest::newRow("10 short: king above a lowest queen") << 10 << "Дк Кк 9б Дб Тб 8п" << "9ч" << "Кк 9б 8п";
        QTest::newRow("10 beaten: queen replacement") << 10 << "Дк Кк 8п 9п 1п" << "Тк" << "Кк";
        QTest::newRow("King of hearts rule overrides") << 8 << "8к Тк 9б Кч 8ч" << "9п" << "Кч";
        QTest::newRow("King of hearts rule, few cards") << 1 << "8к Кч" << "9п" << "Кч";
        QTest::newRow("narrow: no pruning when short") << 1 << "8к Тк 9б 8п" << "Тч" << "8к Тк 9б 8п";
        QTest::newRow("narrow: follow suit") << 1 << "8к Тк 9б 8п" << "9к" << "8к Тк";
        QTest::newRow("wide by contract with few cards") << 4 << "8к Тк 9б 8п" << "Тч" << "Тк 9б 8п";
        QTest::newRow("heart contract lead") << 4 << "8к 8ч 9ч Тч 8п" << "" << "8к 8п";
        QTest::newRow("heart contract lead, hearts only") << 12 << "8ч 9ч" << "" << "8ч 9ч";
        QTest::newRow("other lead: anything") << 8 << "8к 8ч 9ч" << "" << "8к 8ч 9ч";
    }
    // The search is prepared with the root before CandidateSlots is asked. The tried cards are
    // shown in slot order, so each expected string follows the hand's own order.
    void candidateSlots()
    {
        QFETCH(int, contract);
        QFETCH(QString, hand);
        QFETCH(QString, trick);
        QFETCH(QString, tried);
        // The MoveSearch is built over one table per slot and is told to use them by reference.
        std::array<PositionTable, 10> tables;
        MoveSearch search(SearchSetup{contract, false, 5}, tables);
        const SearchPosition root = RootFor(H(hand), trick);
        search.Prepare(root);
        QCOMPARE(ShowSlots(root.hands[0], search.CandidateSlots(root)), tried);
    }

    // With a single card there is nothing to weigh. The move is slot 1 (slots count from 1), no
    // sample is dealt and the progress callback is never called.
    void oneCardPlaysAtOnce()
    {
        MovePosition position;
        position.hand = H("Тп");
        position.contract = 1;
        int calls = 0;
        ComputerPlayer player(1);
        const MoveChoice choice = player.EvaluateMove(position, [&](int) { ++calls; });
        QCOMPARE(choice.slot, 1);
        QCOMPARE(choice.samples, 0);
        QCOMPARE(calls, 0);
    }

    // Seat 3 has led, so seat 1 is to move. Its chosen slot is read back from hands[0].
    void kingOfHeartsIsDiscarded()
    {
        const DealState deal = KingOfHeartsDeal();
        QCOMPARE(deal.turn, 1);
        ComputerPlayer player(3);
        const MoveChoice choice = player.EvaluateMove(MovePosition::Of(deal, 1));
        QCOMPARE(Show(deal.hands[0].card(choice.slot)), QStringLiteral("Кч"));
    }

    // Four seeds in a row must all lead a spade. The choice therefore holds across sampling seeds
    // and is not a lucky draw.
    void heartLeads()
    {
        for (std::uint64_t seed = 0; seed < 4; ++seed) {
            Hands hands{H("8ч 9ч 1ч Вч Дч Кч Тч 7ч 8п 9п"), H("8к 9к 1к Вк Дк Кк Тк 7б 8б 9б"),
                        H("1б Вб Дб Кб Тб 1п Вп Дп Кп Тп")};
            DealState deal = DealState::Begin(hands, 1, Contracts::NoHearts, false);
            ComputerPlayer player(seed);
            const Card led = deal.hands[0].card(player.EvaluateMove(MovePosition::Of(deal, 1)).slot);
            QVERIFY2(led.suit == SuitChar::Spades, qPrintable(Show(led)));
        }
        // Holding only hearts, a heart is led.
        MovePosition position;
        // The position is filled in by hand, without a DealState: three cards are held, each seat
        // has three left and it is trick 8.
        position.hand = H("8ч Кч Тч");
        position.contract = Contracts::NoKing;
        position.trickNumber = 8;
        position.cardsLeft = {3, 3, 3};
        ComputerPlayer player(2);
        const MoveChoice choice = player.EvaluateMove(position);
        // Any of the three hearts is accepted, since with only hearts left the choice is only
        // bounded to the slots held.
        QVERIFY(choice.slot >= 1 && choice.slot <= 3);
    }

    // After seat 2 discards a spade on a diamond lead, no sample gives it a diamond;
    // cards only seat 2 is known not to hold always go to seat 3.
    void samplesRespectKnowledge()
    {
        // Seat 1 starts with a diamond among spades-free cards. Seat 2 holds no diamond at all,
        // and seat 3 holds most diamonds.
        Hands hands{H("9б 8к 9к 1к Вк Дк Кк Тк 8ч 9ч"), H("8п 9п 1п Вп Дп Кп Тп 1ч Вч Дч"),
                    H("7б 8б 1б Вб Дб Кб Тб Кч Тч 7ч")};
        DealState deal = DealState::Begin(hands, 1, Contracts::NoTricks, false);
        // These three plays make up the first trick. Seat 2's spade on seat 1's diamond tells the
        // sampler that seat 2 has no diamonds.
        deal.PlayCard(1, IndexOf(10, C("9б"), deal.hands[0].cards));
        deal.PlayCard(2, IndexOf(10, C("8п"), deal.hands[1].cards));
        deal.PlayCard(3, IndexOf(10, C("Тб"), deal.hands[2].cards));
        deal.CollectTrick(); // seat 3 won and leads
        deal.PlayCard(3, IndexOf(10, C("7б"), deal.hands[2].cards));
        QCOMPARE(deal.turn, 1);
        // Seat 1 has played one card, seat 2 one and seat 3 two. A correct sample therefore gives
        // seat 2 nine cards and seat 3 eight.
        const MovePosition position = MovePosition::Of(deal, 1);
        ComputerPlayer player(9);
        // Sample index 0 is seat 1, the player deciding; indexes 1 and 2 are seats 2 and 3.
        std::array<std::array<Card, 10>, 3> sample;
        // Only seat 2's dealt hands are collected. How many of them are distinct measures how much
        // one player object varies its samples.
        std::set<std::array<Card, 10>> distinct;
        for (int i = 0; i < 200; ++i) {
            player.DealSample(position, sample);
            distinct.insert(sample[1]);
            int held2 = 0, held3 = 0;
            for (Card c : sample[1]) {
                held2 += !c.isEmpty();
                QVERIFY2(c.suit != SuitChar::Diamonds, qPrintable(Show(c)));
            }
            for (Card c : sample[2])
                held3 += !c.isEmpty();
            QCOMPARE(held2, 9);
            QCOMPARE(held3, 8);
            // Every unplayed diamond not in seat 1's hand must be seat 3's.
            for (const char *d : {"8б", "1б", "Вб", "Дб", "Кб"})
                QVERIFY(Contains(10, sample[2], C(d)));
            // The deciding player's own hand is never resampled: it must come back exactly as
            // dealt.
            QCOMPARE(sample[0], deal.hands[0].cards);
        }
        // Successive samples of one decision differ (a clock reseed per sample would repeat them).
        QVERIFY(distinct.size() > 50);
    }

    // Two players with the same seed, one reporting progress and one not, must reach the same move
    // and value. The callback therefore does not change the search.
    void progressAndDeterminism()
    {
        const DealState deal = DealState::Begin(ShuffleAndDeal(77).hands, 2, Contracts::NoGirls, false);
        QList<int> percents;
        ComputerPlayer first(5), second(5);
        const MoveChoice a = first.EvaluateMove(MovePosition::Of(deal, 2), [&](int p) { percents << p; });
        const MoveChoice b = second.EvaluateMove(MovePosition::Of(deal, 2));
        // A fresh ten-card hand gets 10 samples. Progress is sample k times 100 divided by the
        // sample count, so it steps by 10 up to 100.
        QCOMPARE(percents, (QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
        QCOMPARE(a.slot, b.slot);
        QCOMPARE(a.value, b.value);
        QCOMPARE(a.samples, 10);
        QVERIFY(a.nodes > 0);

        // With three cards, 200 samples: 1 * 100 / 200 = 0.5 rounds to 0, 3 * 100 / 200 = 1.5 to 2.
        MovePosition small;
        small.hand = H("8к 9к Тк");
        small.contract = 1;
        small.trickNumber = 8;
        small.cardsLeft = {3, 3, 3};
        percents.clear();
        ComputerPlayer(1).EvaluateMove(small, [&](int p) { percents << p; });
        // One percent is reported per sample. Here the second report is 2 * 100 / 200 = 1 exactly.
        QCOMPARE(percents.size(), 200);
        QCOMPARE(percents[0], 0);
        QCOMPARE(percents[2], 2);
        QCOMPARE(percents.last(), 100);
    }

    // With the sampling limit set to -1, no sample finishes, so the move falls back to the first
    // legal slot.
    void noFinishedSamplePlaysFirstLegal()
    {
        const DealState deal = KingOfHeartsDeal();
        ComputerPlayer player(1);
        player.SetSamplingLimit(-1);
        const MoveChoice choice = player.EvaluateMove(MovePosition::Of(deal, 1));
        QCOMPARE(choice.samples, 0);
        // The forced discard of "Кч" is the only legal card here, so the fallback still plays it.
        QCOMPARE(Show(deal.hands[0].card(choice.slot)), QStringLiteral("Кч"));

        Hands hands{H("8к 9к Тк 8б 9б 1б 7ч 8ч Кч Тч"), H("1к Вк Дк Кк Вб Дб Кб 9п 9ч 1ч"),
                    H("Тб 7б 8п 1п Вп Дп Кп Тп Вч Дч")};
        // The same hands dealt fresh with seat 1 to lead: every card is legal, so the fallback is
        // slot 1.
        const DealState lead = DealState::Begin(hands, 1, Contracts::TakeTricks, false);
        QCOMPARE(player.EvaluateMove(MovePosition::Of(lead, 1)).slot, 1);
    }

    // A stop request ends the decision with the best move of the samples
    // finished so far; the sample under way when it came is not counted.
    void stopEndsTheSearch_data()
    {
        QTest::addColumn<int>("stopAtPercent");
        QTest::addColumn<int>("samplesCounted");
        QTest::newRow("before the first sample") << -1 << 0;
        // With ten samples, progress 20 is reported just before sample 2. Sample 1 is counted and
        // sample 2 is dropped. At 100, sample 10 is dropped, leaving 9.
        QTest::newRow("during the second sample") << 20 << 1;
        QTest::newRow("during the last sample") << 100 << 9;
    }

    void stopEndsTheSearch()
    {
        QFETCH(int, stopAtPercent);
        QFETCH(int, samplesCounted);
        const DealState deal = DealState::Begin(ShuffleAndDeal(77).hands, 2, Contracts::NoGirls, false);
        SearchStop stop;
        if (stopAtPercent < 0)
            stop.Request();
        ComputerPlayer player(5);
        // The stop is handed over as a pointer and stays in use across the later EvaluateMove
        // calls on the same player.
        player.SetStop(&stop);
        // The progress of a sample is reported just before it is searched, so
        // the request lands inside that sample's search.
        const MoveChoice choice = player.EvaluateMove(MovePosition::Of(deal, 2), [&](int percent) {
            if (percent == stopAtPercent)
                stop.Request();
        });
        QCOMPARE(choice.samples, samplesCounted);
        // Even when no sample is counted, the slot returned must be legal for seat 2.
        QVERIFY(deal.Legality(2, choice.slot) == Legality::Legal);
        // A deadline already passed stops it the same way; a reset stop lets it run whole.
        stop.Reset();
        stop.SetDeadline(SearchStop::Clock::now());
        QCOMPARE(player.EvaluateMove(MovePosition::Of(deal, 2)).samples, 0);
        stop.Reset();
        QCOMPARE(player.EvaluateMove(MovePosition::Of(deal, 2)).samples, 10);
    }

    // The position tables only save work: every root value is the same without them.
    void tablesChangeNothing()
    {
        for (std::uint64_t seed = 0; seed < 6; ++seed) {
            // Odd seeds use contract 1 and even seeds contract 7, so both kinds of scoring are
            // checked against the tables.
            DealState deal = DealState::Begin(ShuffleAndDeal(seed).hands, 1, int(seed % 2 ? 1 : 7), false);
            // Play four random-ish tricks: always the first legal card.
            while (deal.trickNumber < 5) {
                if (deal.TrickComplete()) {
                    deal.CollectTrick();
                    continue;
                }
                const auto legal = deal.LegalSlots(deal.turn);
                int slot = 1;
                while (!legal[slot])
                    ++slot;
                deal.PlayCard(deal.turn, slot);
            }
            QCOMPARE(deal.hands[deal.turn - 1].cardsLeft, 6);
            const MovePosition position = MovePosition::Of(deal, deal.turn);
            ComputerPlayer sampler(seed);
            std::array<std::array<Card, 10>, 3> hands;
            sampler.DealSample(position, hands);
            SearchPosition root;
            for (int p = 0; p < 3; ++p)
                root.hands[p] = SearchHand::From(hands[(position.seat - 1 + p) % 3]);
            std::array<PositionTable, 10> tables;
            std::array<int, 10> with, without;
            MoveSearch withTables(SearchSetup{deal.contract, false, 5, true}, tables);
            // Both searches share one array of tables. Only the fourth setup flag differs, and it
            // decides whether the tables are used.
            MoveSearch withoutTables(SearchSetup{deal.contract, false, 5, false}, tables);
            QCOMPARE(withTables.SearchRoot(root, with), withoutTables.SearchRoot(root, without));
            QCOMPARE(with, without);
            // The tables must save nodes, or the test would pass even with tables that never hit.
            QVERIFY(withTables.Nodes() < withoutTables.Nodes());
        }
    }

    // In the first four tricks the search looks three tricks ahead, so the
    // last two tricks of contract 6 are out of its sight; from trick 5 they are not.
    void horizon_data()
    {
        QTest::addColumn<int>("trickNumber");
        QTest::addColumn<bool>("seesLastTricks");
        QTest::newRow("trick 1") << 1 << false;
        QTest::newRow("trick 4") << 4 << false;
        QTest::newRow("trick 5") << 5 << true;
    }
    void horizon()
    {
        QFETCH(int, trickNumber);
        QFETCH(bool, seesLastTricks);
        const DealResult dealt = ShuffleAndDeal(31);
        SearchPosition root;
        // A hand at trick t holds 11 - t cards: 10 at trick 1 and 6 at trick 5. Each hand takes
        // that many cards from the front of a shuffled deal, then is sorted.
        const int held = 11 - trickNumber;
        for (int p = 0; p < 3; ++p) {
            std::array<Card, 10> cards{};
            for (int i = 0; i < held; ++i)
                cards[i] = dealt.hands[p].cards[i];
            Hand hand;
            hand.cards = cards;
            SortHand(hand);
            root.hands[p] = SearchHand::From(hand.cards);
        }
        std::array<PositionTable, 10> tables;
        MoveSearch search(SearchSetup{Contracts::NoLastTwo, false, trickNumber}, tables);
        std::array<int, 10> values;
        search.SearchRoot(root, values);
        bool anyScore = false;
        // A slot counts as scored only if it was tried and its value is not 0. The test then asks
        // whether any slot saw a score.
        for (int v : values)
            anyScore |= v != UntriedSlot && v != 0;
        QCOMPARE(anyScore, seesLastTricks);
    }

    // Once no king is held, a "no boys" search ends; "no tricks" plays on.
    void earlyStopWithoutCountedCards()
    {
        SearchPosition root;
        root.hands[0] = SearchHand::From(H("8к 9б 1п").cards);
        root.hands[1] = SearchHand::From(H("9к 1б Вп").cards);
        root.hands[2] = SearchHand::From(H("1к Вб Дп").cards);
        std::array<PositionTable, 10> tables;
        std::array<int, 10> values;
        MoveSearch boys(SearchSetup{Contracts::NoBoys, false, 8}, tables);
        boys.SearchRoot(root, values);
        QCOMPARE(boys.Nodes(), std::uint64_t(7)); // three leads, each followed by the one card of the suit
        for (int slot = 0; slot < 3; ++slot)
            QCOMPARE(values[slot], 0);
        MoveSearch tricks(SearchSetup{Contracts::NoTricks, false, 8}, tables);
        tricks.SearchRoot(root, values);
        QVERIFY(tricks.Nodes() > 9);
    }

    // Keys must depend on which seat holds which mask and on the second argument. Swapping two
    // masks, or changing 1 to 3, must give a new key.
    void positionTable()
    {
        PositionTable table;
        std::uint64_t k1 = 0, k2 = 0, k3 = 0;
        QVERIFY(PositionTable::MakeKey({0x001, 0x002, 0x004}, 1, {-40, 0, 12}, k1));
        QVERIFY(PositionTable::MakeKey({0x002, 0x001, 0x004}, 1, {-40, 0, 12}, k2));
        QVERIFY(PositionTable::MakeKey({0x001, 0x002, 0x004}, 3, {-40, 0, 12}, k3));
        QVERIFY(k1 != k2 && k1 != k3 && k2 != k3);
        std::uint64_t bad = 0;
        // MakeKey can refuse its input and report it by returning false. Here it refuses a first
        // value of -300.
        QVERIFY(!PositionTable::MakeKey({0, 0, 0}, 1, {-300, 0, 0}, bad));

        SearchResult r;
        r.relative = {5, -3, -2};
        table.Store(k1, r);
        QVERIFY(table.Find(k1));
        QCOMPARE(table.Find(k1)->relative[0], std::int16_t(5));
        QVERIFY(!table.Find(k2));
        table.Clear();
        QVERIFY(!table.Find(k1));

        // Entries are added while the table holds 48 000 or fewer.
        for (std::uint64_t key = 1; key <= 50000; ++key)
            table.Store(key * 7919, r);
        // A store is accepted while the count is at most the limit. When the count reaches 48 000,
        // one more goes in, giving 48 001. The next store is then refused, so key 48 001 is found
        // and key 48 002 is not.
        QCOMPARE(table.Count(), PositionTable::EntryLimit + 1);
        QVERIFY(table.Find(48001ull * 7919));
        QVERIFY(!table.Find(48002ull * 7919));
        table.Clear();
        QCOMPARE(table.Count(), 0);
        QVERIFY(!table.Find(7919));
    }

    // ChooseOrder takes the deal, the seat and the set of contracts already used, and returns the
    // number of the contract chosen.
    void contractChoice()
    {
        // Only "do not take the last two" (fixed at -10) and "take tricks" are left.
        OrderedSet set;
        for (int c : {1, 2, 3, 4, 5})
            set.insert(c);
        Hands strong{H("Тк Кк Тб Кб Тп Кп Дп Тч Кч Дч"), H("8к 9к 1к Вк Дк 7б 8б 9б 1б Вб"),
                     H("Дб 8п 9п 1п Вп 7ч 8ч 9ч 1ч Вч")};
        const DealState good = DealState::Begin(strong, 1, 0, true);
        ComputerPlayer player(4);
        QCOMPARE(player.ChooseOrder(good, 1, set), 8);

        // Seats 1 and 2 swap hands, so seat 1 now holds the weak cards and gets the other answer,
        // 6.
        Hands weak{strong[1], strong[0], strong[2]};
        const DealState bad = DealState::Begin(weak, 1, 0, true);
        QCOMPARE(player.ChooseOrder(bad, 1, set), 6);

        // Long game, second "take tricks": only button 7 remains for it.
        OrderedSet second = set;
        second.insert(6);
        second.insert(8);
        QCOMPARE(player.ChooseOrder(good, 1, second), 7);

        // Nothing searched: "take tricks" is closed, 6 is the only choice.
        OrderedSet onlySix;
        for (int c : {1, 2, 3, 4, 5, 7, 8})
            onlySix.insert(c);
        QCOMPARE(player.ChooseOrder(good, 1, onlySix), 6);
    }
};

// Builds main without creating a QApplication. None of these tests needs an event loop.
QTEST_APPLESS_MAIN(TestComputer)
#include "test_computer.moc"
