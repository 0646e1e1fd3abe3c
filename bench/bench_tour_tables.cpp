// Ten full tables of computer players at the game server, on loopback, for a
// number of minutes (default 10): every table plays game after game; at the
// end no table may have stalled (gone longer than --stall-s without ending a
// game) and no result may be lost (every game the three players finished is
// in the tournament records, and the records hold nothing more).
//
//   bench_tour_tables [--minutes 10] [--think-ms 20] [--step-ms 20] [--stall-s 180]

#include "TourBot.h"
#include "TourService.h"
#include "online/client/ServiceClient.h"
#include "online/codec/GameServerCalls.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

using namespace halvane;
using namespace halvane::service;
using namespace halvane::service::test;

namespace {

struct TableRun {
    int table = 0;
    std::array<std::unique_ptr<TourBot>, 3> bots;
    int finished = 0;       // bots finished in the current game
    int played = 0;         // games all three played to their end
    int broken = 0;         // games ended otherwise
    qint64 lastEnd = 0;     // ms since the start
    qint64 longestGap = 0;  // the longest time between two game ends
    std::vector<double> gameSeconds;
    qint64 gameStart = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption minutes(QStringLiteral("minutes"), QStringLiteral("How long."), QStringLiteral("M"),
                                     QStringLiteral("10"));
    const QCommandLineOption think(QStringLiteral("think-ms"), QStringLiteral("Computer player's time per card."),
                                   QStringLiteral("MS"), QStringLiteral("20"));
    const QCommandLineOption step(QStringLiteral("step-ms"), QStringLiteral("Bots' step."), QStringLiteral("MS"),
                                  QStringLiteral("20"));
    const QCommandLineOption stall(QStringLiteral("stall-s"), QStringLiteral("A table with no game ended this long has stalled."),
                                   QStringLiteral("S"), QStringLiteral("180"));
    parser.addOptions({minutes, think, step, stall});
    parser.process(app);
    const qint64 runMs = qint64(parser.value(minutes).toDouble() * 60000);
    const qint64 stallMs = parser.value(stall).toLongLong() * 1000;

    TourService service;
    QString error;
    if (!service.start(&error)) {
        std::fprintf(stderr, "bench_tour_tables: %s\n", error.toUtf8().constData());
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    bool stopping = false;
    std::array<TableRun, 10> runs;
    const auto startGame = [&](TableRun &run) {
        run.finished = 0;
        run.gameStart = clock.elapsed();
        run.bots[0]->start();
    };
    for (int n = 1; n <= 10; ++n) {
        TableRun &run = runs[size_t(n - 1)];
        run.table = n;
        for (int seat = 1; seat <= 3; ++seat) {
            TourBotOptions o;
            o.service = service.ServiceHost();
            o.nick = "T" + std::to_string(n) + "s" + std::to_string(seat);
            o.password = "pw" + o.nick;
            o.registerAccount = true;
            o.table = n;
            o.seat = seat;
            o.seed = std::uint64_t(n * 10 + seat);
            o.samplingLimitMs = parser.value(think).toInt();
            o.stepMs = parser.value(step).toInt();
            run.bots[size_t(seat - 1)] = std::make_unique<TourBot>(o);
        }
        for (int seat = 1; seat <= 2; ++seat)
            QObject::connect(run.bots[size_t(seat - 1)].get(), &TourBot::seated, run.bots[size_t(seat)].get(),
                             [&run, seat] { run.bots[size_t(seat)]->start(); });
        for (int seat = 1; seat <= 3; ++seat) {
            QObject::connect(run.bots[size_t(seat - 1)].get(), &TourBot::finished, &app, [&, n] {
                TableRun &r = runs[size_t(n - 1)];
                // A seat that could not even start (refused, no service) leaves
                // the others waiting: the stall check reports that table.
                if (++r.finished < 3)
                    return;
                bool all = true;
                for (const auto &bot : r.bots)
                    all = all && bot->Result() == TourBot::Outcome::Played;
                ++(all ? r.played : r.broken);
                if (!all) {
                    for (int s = 1; s <= 3; ++s)
                        std::fprintf(stderr, "table %d seat %d: %s (%s)\n", n, s,
                                     TourBot::OutcomeName(r.bots[size_t(s - 1)]->Result()),
                                     r.bots[size_t(s - 1)]->Detail().toUtf8().constData());
                }
                const qint64 now = clock.elapsed();
                r.longestGap = std::max(r.longestGap, now - r.lastEnd);
                r.lastEnd = now;
                r.gameSeconds.push_back(double(now - r.gameStart) / 1000.0);
                if (!stopping)
                    QTimer::singleShot(200, &app, [&, n] { startGame(runs[size_t(n - 1)]); });
            });
        }
    }
    for (TableRun &run : runs)
        startGame(run);

    QTimer::singleShot(runMs, &app, [&] { stopping = true; });
    // After the time is up the games under way finish; then the records are read.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, [&] {
        if (!stopping)
            return;
        for (const TableRun &run : runs)
            if (run.finished < 3 && clock.elapsed() - run.gameStart < stallMs)
                return;
        app.quit();
    });
    watch.start(500);
    app.exec();

    // The records: each bot's games and score as the results call reads them.
    halvane::ServiceConfig config;
    config.endpoints = ServiceEndpoints::OnHost(service.ServiceHost());
    ServiceClient client(config);
    int recordedGames = 0;
    int played = 0, broken = 0, stalled = 0;
    double slowest = 0, total = 0;
    int games = 0;
    for (const TableRun &run : runs) {
        for (int seat = 1; seat <= 3; ++seat) {
            bool done = false;
            TourResults r;
            client.start<TourResults>(GameServerCalls::Results(57, "T" + std::to_string(run.table) + "s" + std::to_string(seat)),
                                      &app, [&](const TourResults &result) { r = result; done = true; });
            while (!done)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            if (seat == 1)
                recordedGames += r.Kon;
            if (r.Kon != run.played)
                std::fprintf(stderr, "table %d seat %d: %d games recorded, %d played\n", run.table, seat, r.Kon,
                             run.played);
        }
        played += run.played;
        broken += run.broken;
        const qint64 gap = std::max(run.longestGap, clock.elapsed() - run.lastEnd);
        if (gap > stallMs || run.played == 0)
            ++stalled;
        for (double s : run.gameSeconds) {
            slowest = std::max(slowest, s);
            total += s;
            ++games;
        }
        std::printf("table %2d: %3d games played, %d broken off, longest gap between game ends %.1f s\n", run.table,
                    run.played, run.broken, double(gap) / 1000.0);
    }
    std::printf("minutes %.1f, games played %d, broken off %d, recorded %d (server counted %d recorded, %d broken), "
                "mean game %.1f s, slowest %.1f s, stalled tables %d, lost results %d\n",
                double(runMs) / 60000.0, played, broken, recordedGames, service.Tables().GamesRecorded(),
                service.Tables().GamesBroken(), games ? total / games : 0.0, slowest, stalled,
                played - recordedGames);
    return stalled == 0 && played == recordedGames && broken == 0 ? 0 : 1;
}
