// End to end: halvane-selfplay's game loop plays whole games; the test reads
// the JSON Lines log back and replays it with its own checks of the rules.
#include "CoreTestUtil.h"

#include "SelfPlay.h"
#include "core/Contract.h"
#include "core/Deal.h"
#include "core/Scoring.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <set>
#include <sstream>

using namespace halvane;
using namespace halvane::selfplay;
using namespace halvane::testutil;

// Needed so SelfPlayOptions can be a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(halvane::selfplay::SelfPlayOptions)

namespace {

// Turns a three-element JSON array of points into seat order 1, 2, 3.
SeatPoints Points(const QJsonValue &v)
{
    const QJsonArray a = v.toArray();
    return {a[0].toInt(), a[1].toInt(), a[2].toInt()};
}

// A card code ends with its suit character, so the suit is the last character and ч marks hearts.
bool IsHeart(const QString &code) { return code.endsWith(QStringLiteral("ч")); }
QString SuitOf(const QString &code) { return code.right(1); }

// The rules as a player states them, independent of the engine's code.
QString Refusal(const QStringList &hand, const QString &card, const QStringList &trick, int contract)
{
    // An empty result means the play is allowed; any text names the rule broken, and only the
    // first broken rule is reported.
    if (!hand.contains(card))
        return "card not held";
    // A lead is free except in a heart contract, where a heart may be led only when the hand holds
    // nothing else.
    if (trick.isEmpty()) {
        const bool otherSuit = std::any_of(hand.begin(), hand.end(), [](const QString &c) { return !IsHeart(c); });
        if (IsHeartContract(contract) && IsHeart(card) && otherSuit)
            return "heart led";
        return {};
    }
    const QString led = SuitOf(trick[0]);
    const bool holdsLed = std::any_of(hand.begin(), hand.end(), [&](const QString &c) { return SuitOf(c) == led; });
    // Holding the led suit, a player must follow it.
    if (holdsLed && SuitOf(card) != led)
        return "did not follow";
    // Void in the led suit and holding Кч, the player must discard Кч; any other discard is
    // refused.
    if (!holdsLed && hand.contains(QStringLiteral("Кч")) && card != QStringLiteral("Кч"))
        return "kept the King of hearts";
    return {};
}

int WinnerPosition(const QStringList &trick)
{
    // Ranks compare by their index in this string, lower index lower rank: in "8п Дп 9б", Д sits
    // at index 5 and 8 at index 1, so position 1 wins and the off-suit 9б is ignored.
    static const QString order = QStringLiteral("789") + QStringLiteral("1ВДКТ");
    int best = 0;
    // Only cards of the led suit can beat the current best; the result is a 0-based position.
    for (int p = 1; p < 3; ++p)
        if (SuitOf(trick[p]) == SuitOf(trick[0]) && order.indexOf(trick[p][0]) > order.indexOf(trick[best][0]))
            best = p;
    return best;
}

} // namespace

class TestSelfPlay : public QObject
{
    Q_OBJECT
private slots:
    // Exactly three player names are accepted, and only kinds the parser knows; "human" is
    // refused.
    void parsePlayers()
    {
        std::array<PlayerKind, 3> players{};
        QVERIFY(ParsePlayers("ai,random,ai", players));
        QVERIFY(players[0] == PlayerKind::Ai && players[1] == PlayerKind::Random && players[2] == PlayerKind::Ai);
        QVERIFY(!ParsePlayers("ai,ai", players));
        QVERIFY(!ParsePlayers("ai,ai,ai,ai", players));
        QVERIFY(!ParsePlayers("ai,human,ai", players));
    }

    void logReplays_data()
    {
        QTest::addColumn<SelfPlayOptions>("options");
        SelfPlayOptions fixed;
        fixed.games = 1;
        fixed.seed = 21;
        // The kon of game g is kon + g - 1, as checked against the log below.
        fixed.kon = 5;
        fixed.players = {PlayerKind::Ai, PlayerKind::Random, PlayerKind::Random};
        QTest::newRow("fixed, one ai") << fixed;

        SelfPlayOptions ordered = fixed;
        ordered.seed = 22;
        ordered.game.orderedKing = true;
        ordered.players = {PlayerKind::Random, PlayerKind::Ai, PlayerKind::Random};
        QTest::newRow("ordered short, one ai") << ordered;

        SelfPlayOptions longGames;
        longGames.games = 2;
        longGames.seed = 23;
        longGames.kon = 19;
        // Fields are ordered, Eralash, long: an ordered long game without Eralash.
        longGames.game = GameOptions{true, false, true};
        longGames.players = {PlayerKind::Random, PlayerKind::Random, PlayerKind::Random};
        QTest::newRow("ordered long, random") << longGames;

        SelfPlayOptions eralash = longGames;
        eralash.seed = 24;
        eralash.game = GameOptions{false, true, false};
        QTest::newRow("fixed with Eralash, random") << eralash;
    }
    void logReplays()
    {
        QFETCH(SelfPlayOptions, options);
        std::ostringstream out;
        // The log is written as JSON Lines to the stream, one event object per line.
        const SelfPlayResult result = RunSelfPlay(options, &out);
        QCOMPARE(int(result.games.size()), options.games);

        std::istringstream in(out.str());
        std::string line;
        QList<QJsonObject> events;
        while (std::getline(in, line)) {
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
            // Every line must parse as a JSON object; the failing line is shown in the message.
            QVERIFY2(error.error == QJsonParseError::NoError && doc.isObject(), line.c_str());
            events << doc.object();
        }

        int at = 0;
        // Consumes one event and returns it only if its type matches, else an empty object; each
        // empty check below therefore fails on a missing, extra or misordered event. The index
        // advances even on a mismatch.
        auto next = [&](const char *type) {
            if (at >= events.size())
                return QJsonObject{};
            const QJsonObject e = events[at++];
            return e["type"].toString() == QLatin1String(type) ? e : QJsonObject{};
        };
        const int length = GameLength(options.game);
        for (int g = 1; g <= options.games; ++g) {
            const QJsonObject game = next("game");
            QVERIFY(!game.isEmpty());
            // QJsonObject keys come out sorted, so this checks the game event has exactly these
            // keys and no others.
            QCOMPARE(game.keys(), (QStringList{"eralash", "game", "kon", "levels", "long", "ordered", "players", "type"}));
            QCOMPARE(game["game"].toInt(), g);
            QCOMPARE(game["kon"].toInt(), options.kon + g - 1);
            QCOMPARE(game["ordered"].toBool(), options.game.orderedKing);
            QCOMPARE(game["long"].toBool(), options.game.longGame);
            QCOMPARE(game["eralash"].toBool(), options.game.playEralash);
            const QJsonArray players = game["players"].toArray();
            QCOMPARE(players.size(), 3);
            const int kon = game["kon"].toInt();
            GameScore scores{};
            for (int d = 1; d <= length; ++d) {
                const QJsonObject deal = next("deal");
                QVERIFY(!deal.isEmpty());
                QCOMPARE(deal["deal"].toInt(), d);
                const int leader = deal["leader"].toInt();
                QCOMPARE(leader, DealLeader(kon, d));
                std::array<QStringList, 3> hands;
                std::set<QString> all;
                for (int s = 0; s < 3; ++s) {
                    for (const QJsonValue &c : deal["hands"].toArray()[s].toArray())
                        hands[s] << c.toString();
                    QCOMPARE(hands[s].size(), 10);
                    all.insert(hands[s].begin(), hands[s].end());
                }
                // Thirty distinct codes across three ten-card hands means no card was dealt twice.
                QCOMPARE(int(all.size()), 30);
                int contract = deal["contract"].toInt();
                if (options.game.orderedKing) {
                    QCOMPARE(contract, 0);
                    const QJsonObject order = next("order");
                    QVERIFY(!order.isEmpty());
                    QCOMPARE(order["seat"].toInt(), leader);
                    const int choice = order["choice"].toInt();
                    contract = order["contract"].toInt();
                    QVERIFY(choice >= 1 && choice <= 8);
                    // The order event's choice maps to its contract: 1 to 6 as they are, 7 and 8
                    // both to 8.
                    QCOMPARE(contract, choice >= 7 ? 8 : choice);
                } else {
                    // Without ordering the contract follows from the deal number and whether
                    // Eralash is played.
                    QCOMPARE(contract, ContractForDeal(d, options.game.playEralash));
                }

                DealPoints points{};
                int toPlay = leader;
                bool early = false;
                // Replays tricks up to ten, stopping after the trick that ends the deal early.
                for (int t = 1; t <= 10 && !early; ++t) {
                    QStringList trick;
                    const int trickLeader = toPlay;
                    for (int p = 0; p < 3; ++p) {
                        const QJsonObject play = next("play");
                        QVERIFY2(!play.isEmpty(), "a play was expected");
                        QCOMPARE(play["deal"].toInt(), d);
                        QCOMPARE(play["trick"].toInt(), t);
                        QCOMPARE(play["seat"].toInt(), toPlay);
                        // The log's ai flag must agree with the player kind of that seat in the
                        // game event.
                        QCOMPARE(play["ai"].toBool(), players[toPlay - 1].toString() == "ai");
                        QVERIFY(play["ms"].toDouble() >= 0);
                        const QString card = play["card"].toString();
                        const QString refusal = Refusal(hands[toPlay - 1], card, trick, contract);
                        QVERIFY2(refusal.isEmpty(), qPrintable(refusal + ": " + card));
                        // Removing the played card keeps the replayed hand in step, so later rule
                        // checks see only cards still held.
                        hands[toPlay - 1].removeOne(card);
                        trick << card;
                        toPlay = NextSeat(toPlay);
                    }
                    // WinnerPosition is 0-based; adding 1 gives the place in the trick, which
                    // SeatAtPosition turns into a seat counted from the trick's leader.
                    const int winner = SeatAtPosition(trickLeader, WinnerPosition(trick) + 1);
                    const QJsonObject done = next("trick");
                    QVERIFY(!done.isEmpty());
                    QCOMPARE(done["trick"].toInt(), t);
                    QCOMPARE(done["winner"].toInt(), winner);
                    // The first argument is the number of tricks left after this one: 9 for trick
                    // 1, 0 for trick 10. The taker's running points are passed in and replaced by
                    // the result.
                    points[winner - 1] = ScoreTrick(10 - t, contract, T(trick.join(' ')), options.game.orderedKing,
                                                    points[winner - 1]);
                    QCOMPARE(Points(done["points"]), points);
                    toPlay = winner;
                    const int sum = points[0] + points[1] + points[2];
                    // Contracts 2 to 5 end when their -40 is fully taken, and in fixed games
                    // contracts 9 to 12 when +40 is; t < 10 keeps a deal that reaches the total on
                    // its last trick from counting as early.
                    early = t < 10 && ((contract >= 2 && contract <= 5 && sum == -40) ||
                                       (!options.game.orderedKing && contract >= 9 && contract <= 12 && sum == 40));
                }
                const QJsonObject end = next("dealend");
                QVERIFY(!end.isEmpty());
                QCOMPARE(end["early"].toBool(), early);
                QCOMPARE(Points(end["points"]), points);
                // Only a deal played to its end is checked against the contract total.
                if (!early)
                    QCOMPARE(points[0] + points[1] + points[2], ContractTotal(contract, options.game.orderedKing));
                for (int s = 0; s < 3; ++s)
                    scores[s] += points[s];
                QCOMPARE(Points(end["scores"]), scores);
            }
            const QJsonObject end = next("gameend");
            QVERIFY(!end.isEmpty());
            QCOMPARE(Points(end["scores"]), scores);
            // Every game's scores sum to zero across the three seats.
            QCOMPARE(scores[0] + scores[1] + scores[2], 0);
            QCOMPARE(result.games[g - 1].scores, scores);
        }
        // All logged events must have been consumed: nothing follows the last game's end.
        QCOMPARE(at, int(events.size()));
        QVERIFY(QString::fromStdString(Summary(result)).startsWith(
            QStringLiteral("games: %1\n").arg(options.games)));
    }
};

// The test needs no application object, so it runs without one.
QTEST_APPLESS_MAIN(TestSelfPlay)
#include "test_selfplay.moc"
