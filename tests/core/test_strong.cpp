// The strong computer level: its solver, the table shared across worlds and
// decisions, the weighting of worlds by the opponents' play, the decision
// rules, cancelling, and its contract orders.
#include "CoreTestUtil.h"

#include "core/HintAdvice.h"
#include "core/NextChoices.h"
#include "core/StrongPlayer.h"
#include "core/StrongSearch.h"
#include "core/WorldWeight.h"
#include "core/Deal.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace halvane;
using namespace halvane::testutil;

namespace {

constexpr int NoTimeLimit = 3600 * 1000;

int SlotOf(const Hand &hand, const QString &card) { return IndexOf(10, C(card), hand.cards); }

// Plays the first legal card of every seat until `seat` is to move with `held` cards.
// The contracts a test's row has already ordered.
OrderedSet OrderedOf(const QList<int> &done)
{
    OrderedSet ordered;
    for (int c : done)
        ordered.insert(c);
    return ordered;
}

DealState PlayedUntil(DealState deal, int seat, int held)
{
    while (!deal.Over() && !(deal.turn == seat && deal.hands[seat - 1].cardsLeft == held)) {
        if (deal.TrickComplete()) {
            deal.CollectTrick();
            continue;
        }
        const auto legal = deal.LegalSlots(deal.turn);
        for (int slot = 1; slot <= HandSlotsUsed; ++slot)
            if (legal[slot]) {
                deal.PlayCard(deal.turn, slot);
                break;
            }
    }
    return deal;
}

} // namespace

class TestStrong : public QObject
{
    Q_OBJECT
private slots:
    void cardIndexes()
    {
        QCOMPARE(CardIndex(C("7ч")), 0);
        QCOMPARE(CardIndex(C("Кч")), KingOfHeartsIndex);
        QCOMPARE(CardIndex(C("Тп")), 31);
        QCOMPARE(CardIndex(NoCard), NoCardIndex);
        for (Card card : DeckIndexTable())
            QCOMPARE(CardAtIndex(CardIndex(card)), card);
        QCOMPARE(CountOf(SetOf(H("8к Кк 1б Тп 7ч").cards)), 5);
    }

    // The last two tricks solved by hand: seat 1 leads, the deciding seat 3
    // can keep the last trick (both -20 in contract 6) only by ducking now.
    void solvesTheEnd()
    {
        SolvedPositions table;
        StrongSearch search(Contracts::NoLastTwo, false, 2, table);
        WorldPosition position;
        position.hands = {SetOf(H("9п 8б").cards), SetOf(H("1п 9б").cards), SetOf(H("8п Тп").cards)};
        position.leader = 0;
        position.trick = {CardIndex(C("9п")), CardIndex(C("1п")), NoCardIndex};
        position.played = 2;
        position.hands[0] &= ~Bit(CardIndex(C("9п")));
        position.hands[1] &= ~Bit(CardIndex(C("1п")));
        // Ducking with the eight: seat 2 takes the ninth trick and leads a
        // diamond; seat 3's ace of spades is then a discard. Taking with the
        // ace costs 20, and seat 3 must lead the eight of spades and takes
        // the last trick as well.
        QCOMPARE(search.AfterPlay(position, CardIndex(C("8п"))), 0);
        QCOMPARE(search.AfterPlay(position, CardIndex(C("Тп"))), -40);
    }

    // Where an opponent's lead is sampled, it comes from the suits a careful
    // player leads from: its shortest when avoiding, the one with its highest
    // card when taking; among equals by the position's bits.
    void opponentLeadsFromLikelySuits_data()
    {
        QTest::addColumn<int>("contract");
        QTest::addColumn<QString>("leader");
        QTest::addColumn<QString>("others");
        QTest::addColumn<QString>("leads");
        QTest::newRow("avoiding: the singleton") << Contracts::NoTricks << "8п Дб Кб Тб 9к 1к" << "7б 8б 7п 9п Вк Дк"
                                                 << "8п";
        QTest::newRow("avoiding: the shorter") << Contracts::NoKing << "8п 9п 7б 8б Дб 9к Вк Тк"
                                               << "1п Вп 9б 1б 1к Дк Кк 8к" << "8п";
        QTest::newRow("avoiding: equals") << Contracts::NoTricks << "8п 9п 7б 8б 9к Дк Кк" << "1п Вп 9б 1б 1к Вк Тк"
                                          << "8п 7б";
        QTest::newRow("taking: the ace") << Contracts::TakeTricks << "8п Тп 7б 8б 1б Вб" << "9п Вп Дб Кб Тб 9к" << "Тп";
        QTest::newRow("taking: the king over the queen") << Contracts::TakeHearts << "8п Кп 7б 8б 1б Дк"
                                                         << "9п Вп Дб Кб Тб Тк" << "Кп";
        QTest::newRow("taking: two kings") << Contracts::TakeTricks << "8п Кп 7б 8б 1б Кк" << "9п Вп Дб Кб Тб Тк"
                                           << "Кп Кк";
    }
    void opponentLeadsFromLikelySuits()
    {
        QFETCH(int, contract);
        QFETCH(QString, leader);
        QFETCH(QString, others);
        QFETCH(QString, leads);
        // Seat 2 leads; the deciding seat 1 and seat 3 share the other cards.
        const CardSet rest = SetOf(H(others).cards);
        CardSet first = 0;
        int n = 0;
        for (CardSet r = rest; r; r &= r - 1)
            if (n++ % 2 == 0)
                first |= r & -r;
        WorldPosition position;
        position.hands = {first, SetOf(H(leader).cards), rest & ~first};
        position.leader = 1;
        SolvedPositions table;
        StrongSearch search(contract, false, 0, table);
        const int lead = search.SampledLeadOf(position);
        QVERIFY2(SetOf(H(leads).cards) & Bit(lead), qPrintable(QString::number(lead)));
    }

    // Whatever the table holds from earlier worlds and decisions, the answers
    // are those of an empty table: an entry depends on the cards left only.
    void sharedTableChangesNothing()
    {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            const int contract = seed == 1 ? Contracts::NoTricks : seed == 2 ? Contracts::Eralash : Contracts::TakeTricks;
            const DealState start = DealState::Begin(ShuffleAndDeal(seed).hands, 1, contract, false);
            const DealState early = PlayedUntil(start, 2, 8);
            const DealState late = PlayedUntil(start, 2, 5);
            QVERIFY(!late.Over());
            StrongPlayer warmed(11), fresh(11);
            warmed.SetTimeLimit(NoTimeLimit);
            fresh.SetTimeLimit(NoTimeLimit);
            warmed.Outlook(MovePosition::Of(early, 2)); // fills the table
            warmed.Outlook(MovePosition::Of(late, 2));  // with other worlds of the same position
            warmed.Reseed(42);
            fresh.Reseed(42);
            const StrongOutlook a = warmed.Outlook(MovePosition::Of(late, 2));
            const StrongOutlook b = fresh.Outlook(MovePosition::Of(late, 2));
            QCOMPARE(a.worlds, StrongPlayer::WorldsFor(5));
            QCOMPARE(a.legal, b.legal);
            for (int slot = 1; slot <= HandSlotsUsed; ++slot)
                QCOMPARE(a.expected[size_t(slot)], b.expected[size_t(slot)]);
            QVERIFY2(a.nodes < b.nodes, "the warmed table saves work");
        }
    }

    // The best card of a position in one search: the value is that of the
    // best card searched alone, whichever card is tried first. In each deal
    // the best lead is none a careful player leads by rule (the lowest of a
    // suit in an avoiding contract, the highest in a taking one).
    void bestCardInOneSearch_data()
    {
        QTest::addColumn<int>("contract");
        QTest::addColumn<bool>("ordered");
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<bool>("averaged"); // the opponents' leads averaged, not sampled
        QTest::newRow("no tricks") << Contracts::NoTricks << true << quint64(4) << false;
        QTest::newRow("no hearts: no heart lead while other suits are held") << Contracts::NoHearts << true << quint64(1) << false;
        QTest::newRow("no King of hearts") << Contracts::NoKing << true << quint64(1) << false;
        QTest::newRow("no last two") << Contracts::NoLastTwo << true << quint64(4) << false;
        QTest::newRow("take tricks, ordered") << Contracts::TakeTricks << true << quint64(2) << false;
        QTest::newRow("take all") << Contracts::TakeAll << false << quint64(1) << false;
        // Averaged leads search each lead in a window of its own; the
        // narrower windows of one search must not change the mean.
        QTest::newRow("averaged: no tricks") << Contracts::NoTricks << true << quint64(4) << true;
        QTest::newRow("averaged: no queens") << Contracts::NoGirls << false << quint64(3) << true;
        QTest::newRow("averaged: no last two") << Contracts::NoLastTwo << true << quint64(4) << true;
        QTest::newRow("averaged: take tricks") << Contracts::TakeTricks << false << quint64(2) << true;
    }

    void bestCardInOneSearch()
    {
        QFETCH(int, contract);
        QFETCH(bool, ordered);
        QFETCH(quint64, seed);
        QFETCH(bool, averaged);
        const OpponentLeads leads = averaged ? OpponentLeads::Averaged : OpponentLeads::Sampled;
        const auto hands = ShuffleAndDeal(seed).hands;
        WorldPosition root;
        for (int s = 0; s < 3; ++s)
            root.hands[size_t(s)] = SetOf(hands[size_t(s)].cards);
        root.leader = 1; // seat 2 leads and decides
        SolvedPositions table, referenceTable;
        StrongSearch reference(contract, ordered, 1, referenceTable);
        reference.SetOpponentLeads(leads);
        const CardSet legal = reference.LegalMoves(root);
        int most = -100000;
        for (CardSet rest = legal; rest; rest &= rest - 1)
            most = std::max(most, reference.AfterPlay(root, std::countr_zero(rest)));
        StrongSearch search(contract, ordered, 1, table);
        search.SetOpponentLeads(leads);
        const StrongSearch::BestPlay best = search.Best(root);
        QCOMPARE(best.value, most);
        QVERIFY(legal & Bit(best.card));
        QCOMPARE(reference.AfterPlay(root, best.card), most);
        // A hint changes the work, never the answer.
        const int lowest = std::countr_zero(legal), highest = 31 - std::countl_zero(legal);
        for (int first : {lowest, highest, best.card}) {
            table.Clear();
            QCOMPARE(search.Best(root, first).value, most);
        }
    }

    // Two cards of the mover play alike when nothing in play elsewhere lies
    // between them and the contract values them (and any own card between)
    // alike; the King of hearts, which must be discarded, is never alike.
    void cardsPlayAlike_data()
    {
        QTest::addColumn<int>("contract");
        QTest::addColumn<QString>("mover");   // seat 1, to lead
        QTest::addColumn<QString>("others");  // seat 2; seat 3 holds the rest of the cards given
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("higher");
        QTest::addColumn<bool>("alike");
        QTest::newRow("touching") << int(Contracts::NoTricks) << "9п 1п" << "Тп" << "9п" << "1п" << true;
        QTest::newRow("played between") << int(Contracts::NoTricks) << "9п Вп" << "Тп" << "9п" << "Вп" << true;
        QTest::newRow("theirs between") << int(Contracts::NoTricks) << "9п Вп" << "1п" << "9п" << "Вп" << false;
        QTest::newRow("own alike between") << int(Contracts::NoTricks) << "9п 1п Вп" << "Тп" << "9п" << "Вп" << true;
        QTest::newRow("own queen between") << int(Contracts::NoGirls) << "Вп Дп Кп" << "Тп" << "Вп" << "Кп" << false;
        QTest::newRow("kings") << int(Contracts::NoBoys) << "Дп Кп" << "Тп" << "Дп" << "Кп" << false;
        QTest::newRow("King of hearts") << int(Contracts::NoTricks) << "Дч Кч" << "Тч" << "Дч" << "Кч" << false;
        QTest::newRow("other suits") << int(Contracts::NoTricks) << "Тч 7б" << "Тп" << "Тч" << "7б" << false;
    }

    void cardsPlayAlike()
    {
        QFETCH(int, contract);
        QFETCH(QString, mover);
        QFETCH(QString, others);
        QFETCH(QString, lower);
        QFETCH(QString, higher);
        QFETCH(bool, alike);
        SolvedPositions table;
        StrongSearch search(contract, false, 0, table);
        WorldPosition position;
        position.hands = {SetOf(H(mover).cards), SetOf(H(others).cards), SetOf(H("8к").cards)};
        QCOMPARE(search.PlayAlike(position, CardIndex(C(lower)), CardIndex(C(higher))), alike);
        // The search gives both cards the same value when they play alike.
        if (alike)
            QCOMPARE(search.AfterPlay(position, CardIndex(C(lower))), search.AfterPlay(position, CardIndex(C(higher))));
    }

    // Void in the led suit with the King of hearts: it must go, at every level.
    void kingOfHeartsIsDiscarded()
    {
        Hands hands{H("8к 9к Тк 8б 9б 1б 7ч 8ч Кч Тч"), H("1к Вк Дк Кк Вб Дб Кб 9п 9ч 1ч"),
                    H("Тб 7б 8п 1п Вп Дп Кп Тп Вч Дч")};
        DealState deal = DealState::Begin(hands, 3, Contracts::TakeTricks, false);
        deal.PlayCard(3, SlotOf(deal.hands[2], "8п"));
        StrongPlayer player(3);
        const MoveChoice choice = player.EvaluateMove(MovePosition::Of(deal, 1));
        QCOMPARE(Show(deal.hands[0].card(choice.slot)), QStringLiteral("Кч"));
    }

    // With the King of hearts on the table, the last seat ducks under the winner.
    void ducksUnderTheKingOfHearts()
    {
        Hands hands{H("9п 8к 9к 1к Вк Дк Кк Тк 8ч 9ч"), H("Кч 8б 9б 1б Вб Дб Кб Тб 7б 7ч"),
                    H("8п Тп 1п Вп Дп Кп 1ч Вч Дч Тч")};
        DealState deal = DealState::Begin(hands, 1, Contracts::NoKing, false);
        deal.PlayCard(1, SlotOf(deal.hands[0], "9п"));
        deal.PlayCard(2, SlotOf(deal.hands[1], "Кч"));
        StrongPlayer player(5);
        const MoveChoice choice = player.EvaluateMove(MovePosition::Of(deal, 3));
        QCOMPARE(Show(deal.hands[2].card(choice.slot)), QStringLiteral("8п"));
        QCOMPARE(choice.value, 0);
    }

    // A heart contract: a hand with other suits never leads a heart.
    void heartLeads()
    {
        Hands hands{H("8ч 9ч 1ч Вч Дч Кч Тч 7ч 8п 9п"), H("8к 9к 1к Вк Дк Кк Тк 7б 8б 9б"),
                    H("1б Вб Дб Кб Тб 1п Вп Дп Кп Тп")};
        const DealState deal = DealState::Begin(hands, 1, Contracts::NoHearts, false);
        StrongPlayer player(2);
        const StrongOutlook outlook = player.Outlook(MovePosition::Of(deal, 1));
        for (int slot = 1; slot <= HandSlotsUsed; ++slot)
            QCOMPARE(outlook.legal[size_t(slot)], deal.hands[0].card(slot).suit == SuitChar::Spades);
        QVERIFY(deal.hands[0].card(BestSlot(outlook)).suit == SuitChar::Spades);
    }

    // Seat 2 led the jack of spades, seat 3 followed with the eight (or had
    // none and discarded), seat 1 took with the queen. A world's weight is
    // the square root of how likely the two plays are by the players' habits
    // with that world's hands (the habits are another player's only in
    // part): a lead is mostly the lowest card of its suit, a duck in an
    // avoiding contract the highest card under the winner, in a taking
    // contract the lowest; a card alone in its suit tells nothing, nor do the
    // deciding seat's own plays. Holding cards the contract counts and others,
    // a player mostly discards a counted one when avoiding and keeps it when
    // taking; then, within the suit, the highest when avoiding and the lowest
    // when taking. The world's hands are those after the trick.
    void worldsWeightedByPlay_data()
    {
        QTest::addColumn<int>("contract");
        QTest::addColumn<QString>("seat2");
        QTest::addColumn<QString>("seat3");
        QTest::addColumn<QString>("played3");
        QTest::addColumn<double>("chance");
        const int avoid = Contracts::NoTricks, take = Contracts::TakeTricks;
        QTest::newRow("no other spade") << avoid << "8б 9б" << "Тб 8б" << "8п" << 1.0;
        QTest::newRow("leader held the ace: lowest led") << avoid << "Тп 9б" << "Тб 8б" << "8п" << 0.70;
        QTest::newRow("leader held the seven: highest led") << avoid << "7п 9б" << "Тб 8б" << "8п" << 0.20;
        QTest::newRow("leader held seven and ace: a middle card") << avoid << "7п Тп" << "Тб 8б" << "8п" << 0.10;
        QTest::newRow("ducked with the seven, not the ten") << avoid << "8б 9б" << "1п 8б" << "8п" << 0.04;
        QTest::newRow("ducked with the highest under") << avoid << "8б 9б" << "7п 8б" << "8п" << 0.95;
        QTest::newRow("ducked, holding the ace too") << avoid << "8б 9б" << "Тп 8б" << "8п" << 0.64;
        QTest::newRow("taking: under with the lowest") << take << "8б 9б" << "1п 8б" << "8п" << 0.99;
        QTest::newRow("both plays") << avoid << "Тп 9б" << "7п 8б" << "8п" << 0.70 * 0.95;
        // Seat 2's jack was its only spade: its lead tells nothing.
        const QString noSpade = QStringLiteral("8ч 9ч");
        QTest::newRow("no kings: a plain discard, holding a king")
            << Contracts::NoBoys << noSpade << "Кк 8б" << "9б" << (1 - 0.795) * 0.76;
        QTest::newRow("no kings: a plain discard, no king held")
            << Contracts::NoBoys << noSpade << "Дк 8б" << "9б" << 0.76;
        QTest::newRow("no kings: the king discarded") << Contracts::NoBoys << noSpade << "9к 8б" << "Кк" << 0.795;
        QTest::newRow("no kings: kings only") << Contracts::NoBoys << noSpade << "Кк Кч" << "Кб" << 1.0;
        QTest::newRow("no queens: a queen, holding another")
            << Contracts::NoGirls << noSpade << "Дч 8б" << "Дк" << 0.715;
        QTest::newRow("no hearts: a heart under a higher one")
            << Contracts::NoHearts << noSpade << "Тч 8б" << "9ч" << 0.511 * 0.18;
        QTest::newRow("take queens: a plain discard, holding a queen")
            << Contracts::TakeGirls << noSpade << "Дк 9б" << "8б" << (1 - 0.081) * 0.98;
        QTest::newRow("take queens: the queen, holding plain cards")
            << Contracts::TakeGirls << noSpade << "8к 9б" << "Дк" << 0.081;
        QTest::newRow("no tricks: nothing counted") << avoid << noSpade << "Кк 8б" << "9б" << 0.76;
    }

    void worldsWeightedByPlay()
    {
        QFETCH(int, contract);
        QFETCH(QString, seat2);
        QFETCH(QString, seat3);
        QFETCH(QString, played3);
        QFETCH(double, chance);
        MovePosition position;
        position.seat = 1;
        position.contract = contract;
        position.plays[0] = {2, C("Вп")};
        position.plays[1] = {3, C(played3)};
        position.plays[2] = {1, C("Дп")}; // seat 1 takes with the queen
        position.playCount = 3;
        std::array<std::array<Card, 10>, 3> hands{};
        hands[0] = H("7б 7к").cards; // the deciding seat's hand weighs nothing
        hands[1] = H(seat2).cards;
        hands[2] = H(seat3).cards;
        QCOMPARE(WorldWeight(position, hands), std::sqrt(chance));
    }

    // No kings, three tricks left, seat 1 leads the jack of hearts and keeps
    // the lead: seat 2 follows with the nine, seat 3 discards the ten of
    // diamonds. Then it leads a nine. Into seat 2's jack it is safe: seat 2
    // must take the trick and is left with its own king of diamonds. Into
    // seat 3's jack, seat 2 keeps the king and drops it on seat 1's last nine.
    // Which nine is right depends on who holds which jack: each world alone
    // knows, seat 1 does not, so in the two worlds together it must lead the
    // same nine in both.
    void nextCardChosenOnceForLookAlikeWorlds()
    {
        const CardSet own = SetOf(H("Вч 9к 9п").cards);
        WorldPosition first, second;
        first.hands = {own, SetOf(H("9ч Кб Вк").cards), SetOf(H("1б 8к Вп").cards)};
        second.hands = {own, SetOf(H("9ч Кб Вп").cards), SetOf(H("1б 8к Вк").cards)};
        const int jackOfHearts = CardIndex(C("Вч"));
        SolvedPositions table;
        StrongSearch search(Contracts::NoBoys, false, 0, table);
        search.SetOpponentLeads(OpponentLeads::Averaged);

        for (const WorldPosition &world : {first, second}) {
            std::vector<StrongSearch::NextTurn> turns;
            search.NextTurns(world, jackOfHearts, turns);
            QCOMPARE(turns.size(), size_t(1)); // seat 1 leads next: no opponent's lead to average
            const StrongSearch::NextTurn &turn = turns.front();
            QVERIFY(!turn.over);
            QCOMPARE(turn.share, 1.0);
            QCOMPARE(turn.seenCount, 2);
            QCOMPARE(turn.seen[0], CardIndex(C("9ч")));
            QCOMPARE(turn.seen[1], CardIndex(C("1б")));
            QCOMPARE(turn.position.leader, 0); // seat 1 took the trick and leads
            QCOMPARE(turn.position.played, 0);
            QCOMPARE(turn.gained, 0);
            // Searched alone, the world lets seat 1 lose nothing.
            QCOMPARE(search.AfterPlay(world, jackOfHearts), 0);
            NextChoices alone;
            alone.Add(search, world, 1, jackOfHearts);
            alone.Commit();
            QCOMPARE(alone.Totals()[1], 0.0);
        }
        // Leading the nine of clubs instead loses the trick to seat 2's jack;
        // seat 2 leads next, and each of its sensible leads (the nine of
        // hearts, the king of diamonds) is a line of its own, half the world.
        std::vector<StrongSearch::NextTurn> lines;
        search.NextTurns(first, CardIndex(C("9к")), lines);
        QCOMPARE(lines.size(), size_t(2));
        QList<int> leads;
        for (const StrongSearch::NextTurn &line : lines) {
            QCOMPARE(line.share, 0.5);
            QCOMPARE(line.seenCount, 4); // the jack, the eight, the lead and seat 3's card
            QCOMPARE(line.seen[0], CardIndex(C("Вк")));
            QCOMPARE(line.position.leader, 1);
            QCOMPARE(line.position.Mover(), 0);
            leads << line.seen[2];
        }
        std::sort(leads.begin(), leads.end());
        QCOMPARE(leads, (QList<int>{CardIndex(C("9ч")), CardIndex(C("Кб"))}));

        // Together: one nine for both worlds, the wrong one in one of them.
        NextChoices together;
        for (const WorldPosition &world : {first, second}) {
            together.Add(search, world, 1, jackOfHearts);
            together.Commit();
        }
        QCOMPARE(together.Totals()[1], -10.0);
        // A world cut short counts for nothing.
        together.Add(search, first, 1, jackOfHearts);
        together.Drop();
        QCOMPARE(together.Totals()[1], -10.0);
    }

    void determinismAndProgress()
    {
        const DealState deal = DealState::Begin(ShuffleAndDeal(77).hands, 2, Contracts::NoGirls, false);
        QList<int> percents;
        StrongPlayer first(5), second(5);
        // The test machine may be busy: no decision may end early by the clock.
        first.SetTimeLimit(NoTimeLimit);
        second.SetTimeLimit(NoTimeLimit);
        const MoveChoice a = first.EvaluateMove(MovePosition::Of(deal, 2), [&](int p) { percents << p; });
        const MoveChoice b = second.EvaluateMove(MovePosition::Of(deal, 2));
        QCOMPARE(a.slot, b.slot);
        QCOMPARE(a.value, b.value);
        QCOMPARE(a.samples, StrongPlayer::WorldsFor(10));
        QCOMPARE(percents.size(), StrongPlayer::WorldsFor(10));
        QVERIFY(percents.first() <= 1);
        QVERIFY(std::is_sorted(percents.begin(), percents.end()));
        QCOMPARE(percents.last(), 100);
        QVERIFY(deal.Legality(2, a.slot) == Legality::Legal);
    }

    // A stop ends the decision with the worlds done so far; with none, the
    // lowest legal card.
    void stopEndsTheDecision_data()
    {
        QTest::addColumn<int>("stopAtWorld");
        QTest::addColumn<int>("worldsCounted");
        QTest::newRow("before the first world") << -1 << 0;
        QTest::newRow("during world 31") << 31 << 30;
    }

    void stopEndsTheDecision()
    {
        QFETCH(int, stopAtWorld);
        QFETCH(int, worldsCounted);
        Hands hands{H("8к 9к Тк 8б 9б 1б 7ч 8ч Кч Тч"), H("1к Вк Дк Кк Вб Дб Кб 9п 9ч 1ч"),
                    H("Тб 7б 8п 1п Вп Дп Кп Тп Вч Дч")};
        DealState deal = DealState::Begin(hands, 3, Contracts::NoHearts, false);
        deal.PlayCard(3, SlotOf(deal.hands[2], "8п"));
        SearchStop stop;
        if (stopAtWorld < 0)
            stop.Request();
        StrongPlayer player(5);
        player.SetTimeLimit(NoTimeLimit);
        player.SetStop(&stop);
        int world = 0; // progress is told as each world starts
        const StrongOutlook outlook = player.Outlook(MovePosition::Of(deal, 1), [&](int) {
            if (++world == stopAtWorld)
                stop.Request();
        });
        QCOMPARE(outlook.worlds, worldsCounted);
        stop.Reset();
        stop.Request();
        const MoveChoice choice = player.EvaluateMove(MovePosition::Of(deal, 1));
        QCOMPARE(Show(deal.hands[0].card(choice.slot)), QStringLiteral("Кч"));
    }

    // Ordering: only an open button, the strong level's best expected result.
    void contractOrder_data()
    {
        QTest::addColumn<QList<int>>("done");
        QTest::newRow("all open") << QList<int>{};
        QTest::newRow("negatives done") << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("take tricks done") << QList<int>{7, 8};
        QTest::newRow("only take tricks left") << QList<int>{1, 2, 3, 4, 5, 6, 8};
    }

    void contractOrder()
    {
        QFETCH(QList<int>, done);
        const OrderedSet ordered = OrderedOf(done);
        const DealState deal = DealState::Begin(ShuffleAndDeal(9).hands, 1, 0, true);
        StrongPlayer player(4);
        const int button = player.ChooseOrder(deal, 1, ordered);
        QVERIFY2(button >= 1 && button <= 8 && OrderButtonEnabled(ordered, button), qPrintable(QString::number(button)));
    }

    // The order is the contract with the best relative result among those
    // valued in every world; a contract dropped from the race was valued in
    // fewer; each figure is the seat's own points against the deal's total.
    void orderIsTheBestContract_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<QList<int>>("done");
        QTest::newRow("all open") << quint64(9) << QList<int>{};
        QTest::newRow("all open, another deal") << quint64(12) << QList<int>{};
        QTest::newRow("some played") << quint64(31) << QList<int>{1, 5, 8};
        QTest::newRow("take tricks done") << quint64(44) << QList<int>{2, 7, 8};
    }

    void orderIsTheBestContract()
    {
        QFETCH(quint64, seed);
        QFETCH(QList<int>, done);
        const OrderedSet ordered = OrderedOf(done);
        const DealState deal = DealState::Begin(ShuffleAndDeal(seed).hands, 2, 0, true);
        StrongPlayer player(seed), again(seed);
        player.SetTimeLimit(NoTimeLimit);
        again.SetTimeLimit(NoTimeLimit);
        QList<int> percents;
        const OrderOutlook outlook = player.Orders(deal, 2, ordered, [&](int p) { percents << p; });
        QVERIFY(outlook.button >= 1 && outlook.button <= 8 && OrderButtonEnabled(ordered, outlook.button));
        QVERIFY(outlook.considered[size_t(outlook.button)]);
        QCOMPARE(outlook.worlds[size_t(outlook.button)], StrongPlayer::Worlds);
        int takeTricks = 0;
        for (int button = 1; button <= 8; ++button) {
            const bool open = OrderButtonEnabled(ordered, button) && !(button == 7 && OrderButtonEnabled(ordered, 8));
            QCOMPARE(outlook.considered[size_t(button)], open);
            if (!open)
                continue;
            takeTricks += button >= 7;
            QVERIFY(outlook.worlds[size_t(button)] > 0 && outlook.worlds[size_t(button)] <= StrongPlayer::Worlds);
            const int total = ContractTotal(StrongPlayer::ContractOfButton(button), true);
            QVERIFY(qAbs(outlook.relative[size_t(button)] - (3 * outlook.own[size_t(button)] - total)) < 1e-9);
            if (outlook.worlds[size_t(button)] == StrongPlayer::Worlds && button != outlook.button) {
                const bool worse = outlook.relative[size_t(button)] < outlook.relative[size_t(outlook.button)];
                const bool equalAbove = outlook.relative[size_t(button)] == outlook.relative[size_t(outlook.button)] &&
                                        button > outlook.button;
                QVERIFY2(worse || equalAbove, qPrintable(QStringLiteral("button %1 beats %2").arg(button).arg(outlook.button)));
            }
        }
        QCOMPARE(takeTricks, ordered.contains(7) && ordered.contains(8) ? 0 : 1);
        QCOMPARE(percents.size(), StrongPlayer::Worlds);
        QCOMPARE(percents.last(), 100);
        // The same seed, the same order and figures.
        const OrderOutlook repeated = again.Orders(deal, 2, ordered);
        QCOMPARE(repeated.button, outlook.button);
        QCOMPARE(repeated.own, outlook.own);
        QCOMPARE(repeated.worlds, outlook.worlds);
    }

    // A stop ends the order at once with an open button: the best of the
    // worlds done, every contract valued in the same ones; with none, the
    // lowest open button.
    void stopEndsTheOrder_data()
    {
        QTest::addColumn<int>("stopAtPercent");
        QTest::addColumn<int>("worldsCounted");
        QTest::newRow("before the first world") << -1 << 0;
        QTest::newRow("during the first world") << 1 << 0;
        QTest::newRow("during world 4") << 4 << 3;
    }

    void stopEndsTheOrder()
    {
        QFETCH(int, stopAtPercent);
        QFETCH(int, worldsCounted);
        OrderedSet ordered;
        ordered.insert(1);
        ordered.insert(2);
        const DealState deal = DealState::Begin(ShuffleAndDeal(9).hands, 1, 0, true);
        SearchStop stop;
        if (stopAtPercent < 0)
            stop.Request();
        StrongPlayer player(4);
        player.SetTimeLimit(NoTimeLimit);
        player.SetStop(&stop);
        const OrderOutlook outlook = player.Orders(deal, 1, ordered, [&](int percent) {
            if (percent == stopAtPercent)
                stop.Request();
        });
        QVERIFY(outlook.button >= 1 && OrderButtonEnabled(ordered, outlook.button));
        int valued = 0;
        for (int button = 1; button <= 8; ++button) {
            QCOMPARE(outlook.worlds[size_t(button)], outlook.considered[size_t(button)] ? worldsCounted : 0);
            valued += outlook.considered[size_t(button)];
        }
        if (worldsCounted == 0) {
            QCOMPARE(valued, 0);
            QCOMPARE(outlook.button, 3);
        } else {
            QCOMPARE(valued, 5); // 3..6 and "take tricks": too few worlds to drop any
            QVERIFY(outlook.considered[size_t(outlook.button)]);
        }
        stop.Reset();
        stop.Request();
        QCOMPARE(player.ChooseOrder(deal, 1, ordered), 3);
    }

    // The hint is the strong level's own choice, at every point of a deal.
    void hintIsTheStrongChoice()
    {
        DealState deal = DealState::Begin(ShuffleAndDeal(21).hands, 2, Contracts::NoGirls, false);
        int hints = 0;
        while (!deal.Over()) {
            if (deal.TrickComplete()) {
                deal.CollectTrick();
                continue;
            }
            const int seat = deal.turn;
            StrongPlayer adviser(8), player(8);
            adviser.SetTimeLimit(NoTimeLimit);
            player.SetTimeLimit(NoTimeLimit);
            const Hint hint = AdviseCard(adviser, deal, seat);
            const MoveChoice choice = player.EvaluateMove(MovePosition::Of(deal, seat));
            QCOMPARE(hint.slot, choice.slot);
            QCOMPARE(hint.card, deal.hands[size_t(seat - 1)].card(choice.slot));
            ++hints;
            deal.PlayCard(seat, choice.slot);
        }
        QVERIFY(hints >= 12);
        // Not the seat's turn: no advice.
        const DealState fresh = DealState::Begin(ShuffleAndDeal(21).hands, 2, Contracts::NoGirls, false);
        StrongPlayer adviser(8);
        QCOMPARE(AdviseCard(adviser, fresh, 1).slot, 0);
    }

    // The order hint is the contract the strong level orders itself, and its
    // figures add up to the deal's total.
    void orderHintIsTheStrongChoice_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<QList<int>>("done");
        QTest::newRow("all open") << quint64(9) << QList<int>{};
        QTest::newRow("some played") << quint64(31) << QList<int>{1, 5, 7};
        QTest::newRow("take tricks once more") << quint64(57) << QList<int>{2, 3, 4, 6, 7};
        QTest::newRow("one contract left") << quint64(58) << QList<int>{1, 2, 3, 4, 5, 6, 8};
    }

    void orderHintIsTheStrongChoice()
    {
        QFETCH(quint64, seed);
        QFETCH(QList<int>, done);
        const OrderedSet ordered = OrderedOf(done);
        const DealState deal = DealState::Begin(ShuffleAndDeal(seed).hands, 3, 0, true);
        StrongPlayer adviser(seed), player(seed);
        adviser.SetTimeLimit(NoTimeLimit);
        player.SetTimeLimit(NoTimeLimit);
        const OrderHint hint = AdviseOrder(adviser, deal, 3, ordered);
        const int button = player.ChooseOrder(deal, 3, ordered);
        QCOMPARE(hint.button, button);
        QVERIFY(OrderButtonEnabled(ordered, hint.button));
        QCOMPARE(hint.contract, StrongPlayer::ContractOfButton(button));
        const int total = ContractTotal(hint.contract, true);
        QVERIFY2(qAbs(hint.ownPoints + 2 * hint.othersPoints - total) <= 2,
                 qPrintable(QStringLiteral("%1 + 2 × %2 against %3").arg(hint.ownPoints).arg(hint.othersPoints).arg(total)));
    }

    void hintReasons_data()
    {
        QTest::addColumn<QString>("trick");
        QTest::addColumn<int>("reason");
        // Seat 3 holds 8п Тп and hearts; seat 1 leads.
        QTest::newRow("ducks under the winner") << "9п Кч" << int(HintReason::TakesNoTrick);
        QTest::newRow("void: a discard") << "9б 1б" << int(HintReason::GetsRidOf);
    }

    void hintReasons()
    {
        QFETCH(QString, trick);
        QFETCH(int, reason);
        Hands hands{H("9п 9б 9к 1к Вк Дк Кк Тк 8ч 9ч"), H("Кч 8б 1б Вб Дб Кб Тб 7б 7ч 8к"),
                    H("8п Тп 1п Вп Дп Кп 1ч Вч Дч Тч")};
        DealState deal = DealState::Begin(hands, 1, Contracts::NoKing, false);
        const QStringList cards = trick.split(' ');
        deal.PlayCard(1, SlotOf(deal.hands[0], cards[0]));
        deal.PlayCard(2, SlotOf(deal.hands[1], cards[1]));
        StrongPlayer adviser(1);
        const Hint hint = AdviseCard(adviser, deal, 3);
        QVERIFY(hint.slot != 0);
        QCOMPARE(int(hint.reason), reason);
    }
};

QTEST_APPLESS_MAIN(TestStrong)
#include "test_strong.moc"
