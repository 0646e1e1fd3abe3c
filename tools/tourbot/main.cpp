// halvane-bot: a computer player for the tournament's tables. It logs in
// with its account, takes a seat at a table through the web calls and plays
// there; an operator starts a few so that a lone person finds a game.
//
//   halvane-bot --service 127.0.0.1:8057 --nick Robo1 --password secret --table 3 [--seat 2] [--games 0]

#include "TourBot.h"

#include "core/Cp1251.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

using namespace halvane;

// Parses the command line into TourBotOptions, then plays games with one TourBot object,
// restarting it after each `finished` until the requested count is reached or five failures come
// in a row.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("halvane-bot"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A computer player for the tournament's tables."));
    parser.addHelpOption();
    const QCommandLineOption service(QStringLiteral("service"), QStringLiteral("The web service, HOST:PORT."),
                                     QStringLiteral("HOST:PORT"), QStringLiteral("127.0.0.1:8057"));
    const QCommandLineOption nick(QStringLiteral("nick"), QStringLiteral("The account's nick."), QStringLiteral("NICK"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("The account's password."),
                                      QStringLiteral("PASSWORD"));
    const QCommandLineOption registerOption(QStringLiteral("register"),
                                            QStringLiteral("Create the account when it does not exist."));
    const QCommandLineOption table(QStringLiteral("table"), QStringLiteral("The table, 1 to 10."), QStringLiteral("N"),
                                   QStringLiteral("1"));
    const QCommandLineOption seat(QStringLiteral("seat"), QStringLiteral("The seat, 1 to 3; 0 the first one free."),
                                  QStringLiteral("S"), QStringLiteral("0"));
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("The game server's address, instead of the one the table list gives."),
                                  QStringLiteral("ADDRESS"));
    const QCommandLineOption games(QStringLiteral("games"), QStringLiteral("Games to play; 0 plays on until stopped."),
                                   QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption think(QStringLiteral("think-ms"), QStringLiteral("The computer player's time per card."),
                                   QStringLiteral("MS"), QStringLiteral("300"));
    parser.addOptions({service, nick, password, registerOption, table, seat, host, games, think});
    // Qt's process() handles --help and unknown options itself and ends the program before any
    // option is read.
    parser.process(app);

    TourBotOptions options;
    options.service = parser.value(service).toStdString();
    // The nick and password go to the server in Windows-1251, while the command line arrives as
    // UTF-8.
    options.nick = Utf8ToCp1251(parser.value(nick).toStdString());
    options.password = Utf8ToCp1251(parser.value(password).toStdString());
    options.registerAccount = parser.isSet(registerOption);
    options.table = parser.value(table).toInt();
    options.seat = parser.value(seat).toInt();
    options.hostAddress = parser.value(host).toStdString();
    // Thinking time never drops below 10 ms, so a zero, negative or unparsable --think-ms gives
    // 10.
    options.samplingLimitMs = std::max(10, parser.value(think).toInt());
    options.stepMs = 200; // the pace of a person's table heartbeat
    // The process id seeds the computer player, so several bots started together do not play the
    // same way.
    options.seed = std::uint64_t(QCoreApplication::applicationPid());
    // A non-numeric --games parses as 0, which means playing on until stopped.
    const int wanted = parser.value(games).toInt();
    // Exit code 2 marks bad arguments, apart from the game exit codes 0 and 1.
    if (options.nick.empty() || options.table < 1 || options.table > 10 || options.seat < 0 || options.seat > 3
        || wanted < 0) {
        std::fprintf(stderr, "halvane-bot: give --nick, --password, --table 1..10 and --seat 0..3\n");
        return 2;
    }

    TourBot bot(options);
    int played = 0;
    int failures = 0;
    QObject::connect(&bot, &TourBot::finished, &app, [&] {
        std::printf("table %d seat %d: %s (%s)\n", options.table, bot.Seat(), TourBot::OutcomeName(bot.Result()),
                    bot.Detail().toUtf8().constData());
        std::fflush(stdout);
        // Counts only consecutive failures: the outcomes Failed, Failed, Played leave the count at
        // 1, then 2, then 0.
        failures = bot.Result() == TourBot::Outcome::Failed ? failures + 1 : 0;
        ++played;
        // With --games 3 the loop stops after the third finished game whatever its outcome; five
        // failures in a row stop it regardless of --games.
        if ((wanted != 0 && played >= wanted) || failures >= 5) {
            // Exits with 1 whenever the last game failed, even if the requested count was also
            // reached.
            app.exit(failures ? 1 : 0);
            return;
        }
        // The next game, once the table has been freed; longer after a refusal.
        QTimer::singleShot(failures ? 5000 : 1000, &bot, [&bot] { bot.start(); });
    });
    // Deferring the first start until app.exec() runs the event loop lets the bot's network
    // replies and timers be delivered.
    QTimer::singleShot(0, &bot, [&bot] { bot.start(); });
    return app.exec();
}
