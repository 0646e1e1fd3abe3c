// halvane-service: the game's web service. With no arguments it listens on
// 127.0.0.1:8057 with an SQLite database in its data folder.

#include "Database.h"
#include "HttpServer.h"
#include "PasswordHasher.h"
#include "RequestLog.h"
#include "ServiceConfig.h"
#include "ServiceRouter.h"
#include "StopSignals.h"
#include "TourGameServer.h"
#include "TourRecords.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

using namespace halvane::service;

namespace {

bool ParseListen(const QString &text, QHostAddress *address, quint16 *port)
{
    const int colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    QString host = text.left(colon);
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    bool ok = false;
    const uint number = text.mid(colon + 1).toUInt(&ok);
    if (!ok || number > 65535 || !address->setAddress(host))
        return false;
    *port = quint16(number);
    return true;
}

// A thousand open connections need more descriptors than the usual soft limit.
void RaiseDescriptorLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

int Fail(const QString &message)
{
    std::fprintf(stderr, "halvane-service: %s\n", message.toUtf8().constData());
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("halvane-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The web service of the card game Halvane."));
    parser.addHelpOption();
    const QCommandLineOption configOption(QStringLiteral("config"), QStringLiteral("Read the configuration from FILE."),
                                          QStringLiteral("FILE"));
    const QCommandLineOption listenOption(QStringLiteral("listen"), QStringLiteral("Listen on ADDRESS:PORT."),
                                          QStringLiteral("ADDRESS:PORT"));
    const QCommandLineOption dbOption(QStringLiteral("db"),
                                      QStringLiteral("Database: sqlite:PATH or postgresql://USER:PASSWORD@HOST:PORT/NAME."),
                                      QStringLiteral("URL"));
    parser.addOptions({configOption, listenOption, dbOption});
    parser.process(app);

    ServiceConfig config;
    QString error;
    if (parser.isSet(configOption) && !config.load(parser.value(configOption), &error))
        return Fail(error);
    if (parser.isSet(listenOption))
        config.listen = parser.value(listenOption);
    if (parser.isSet(dbOption))
        config.database = parser.value(dbOption);
    config.resolveDefaults(QCoreApplication::applicationDirPath());

    QHostAddress address;
    quint16 port = 0;
    if (!ParseListen(config.listen, &address, &port))
        return Fail(QStringLiteral("\"%1\" is not ADDRESS:PORT").arg(config.listen));
    if (!QDir().mkpath(config.dataFolder))
        return Fail(QStringLiteral("cannot create the data folder %1").arg(config.dataFolder));

    Database db;
    if (!db.open(config.database, &error))
        return Fail(QStringLiteral("database: %1").arg(error));

    RaiseDescriptorLimit();
    RequestLog log(stdout);
    const PasswordHasher hasher(static_cast<unsigned long>(config.passwordCost));
    ServiceRouter router(config, db, hasher);
    HttpLimits limits;
    limits.maxBodyBytes = std::size_t(config.maxBodyBytes);
    HttpServer server(limits, [&router](const HttpRequest &request, const QHostAddress &peer) {
        return router.answer(request, peer);
    }, log);
    if (!server.listen(address, port))
        return Fail(QStringLiteral("cannot listen on %1: %2").arg(config.listen, server.errorString()));

    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
        ? QStringLiteral("[%1]").arg(address.toString()) : address.toString();
    if (config.publicUrl.isEmpty())
        config.publicUrl = QStringLiteral("http://%1:%2").arg(host).arg(server.port());
    while (config.publicUrl.endsWith(QLatin1Char('/')))
        config.publicUrl.chop(1);
    if (!config.check(&error))
        return Fail(error);

    log.note(QStringLiteral("listening %1:%2 database %3").arg(host).arg(server.port())
                 .arg(db.kind() == Database::Kind::Sqlite ? config.database : QStringLiteral("postgresql")));
    const std::pair<const char *, QString> endpoints[] = {
        {"AccountEndpoint", config.accountPath},   {"WorldTableEndpoint", config.worldTablePath},
        {"StatisticsEndpoint", config.statisticsPath}, {"GameServerEndpoint", config.gameServerPath},
        {"AvatarBase", config.avatarPath},         {"DirectoryUrl", config.directoryPath},
    };
    for (const auto &[name, path] : endpoints)
        log.note(QStringLiteral("endpoint %1 %2%3").arg(QLatin1String(name), config.publicUrl, path));

    // The tournament's ten tables, when this process runs them.
    TourRecords tourRecords(db, TourGameCode);
    TourGameServer gameServer(tourRecords);
    if (!config.gameServerListen.isEmpty()) {
        QHostAddress tablesAddress;
        if (!tablesAddress.setAddress(config.gameServerListen))
            return Fail(QStringLiteral("GameServerListen: \"%1\" is not an address").arg(config.gameServerListen));
        if (!gameServer.listen(tablesAddress, quint16(config.gameServerBasePort)))
            return Fail(QStringLiteral("game server: %1").arg(gameServer.errorString()));
        log.note(QStringLiteral("game server tables on %1 ports %2 to %3").arg(config.gameServerListen)
                     .arg(config.gameServerBasePort + 1).arg(config.gameServerBasePort + 10));
        QObject::connect(&gameServer, &TourGameServer::gameEnded, &app,
                         [&log](int table, bool recorded, const QString &why) {
                             log.note(QStringLiteral("table %1: game %2: %3")
                                          .arg(table).arg(recorded ? "recorded" : "broken off", why));
                         });
    }

    QTimer flushLog;
    QObject::connect(&flushLog, &QTimer::timeout, &app, [&log] { log.flush(); });
    flushLog.start(1000);

    StopSignals stopSignals;
    if (!stopSignals.install())
        return Fail(QStringLiteral("cannot catch SIGTERM"));
    QObject::connect(&stopSignals, &StopSignals::stopRequested, &app, [&](int number) {
        log.note(QStringLiteral("stopping on signal %1").arg(number));
        server.close();
        gameServer.close();
        app.quit();
    });
    const int code = app.exec();
    db.close();
    log.note(QStringLiteral("stopped"));
    return code;
}
