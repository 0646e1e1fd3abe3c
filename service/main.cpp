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
#include "TourResultWriter.h"
#include "WriterGate.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

using namespace halvane::service;

namespace {

// Past this many frames (4 KiB pages, some 32 MiB) in the SQLite log, a
// checkpoint is made between two writes so that the log starts over. That
// one holds up the writers for its flush to disk: rarely, and short, as the
// checkpoint just before it has copied nearly everything.
constexpr int LogFramesToRestart = 8192;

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

// What one worker thread answers with: its own database connection and the
// call handlers over it.
struct WorkerServices {
    Database db;
    ServiceRouter router;

    WorkerServices(const QString &connectionName, const ServiceConfig &config, const PasswordHasher &hasher)
        : db(connectionName)
        , router(config, db, hasher)
    {
    }
};

int Fail(const QString &message)
{
    std::fprintf(stderr, "halvane-service: %s\n", message.toUtf8().constData());
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // The request log is flushed once a second: a buffer that holds a second
    // of lines saves a system call every few dozen of them.
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 18);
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

    WriterGate writerGate;
    Database db;
    db.setWriterGate(&writerGate);
    if (!db.open(config.database, &error))
        return Fail(QStringLiteral("database: %1").arg(error));

    // The workers open their own connections; this one has checked and
    // migrated the database, and with SQLite it stays to copy the log into
    // the database file off the workers' way (see Database::checkpoint).
    // The tournament's tables run on this thread and record on this
    // connection, so it stays open when they are on.
    const Database::Kind kind = db.kind();
    if (kind != Database::Kind::Sqlite && config.gameServerListen.isEmpty())
        db.close();

    RaiseDescriptorLimit();
    RequestLog log(stdout);
    const PasswordHasher hasher(static_cast<unsigned long>(config.passwordCost));
    HttpLimits limits;
    limits.maxBodyBytes = std::size_t(config.maxBodyBytes);
    int workerNumber = 0;
    const auto makeHandler = [&](QString *error) -> HttpConnection::Handler {
        // Called in each worker's thread, one after another.
        auto services = std::make_shared<WorkerServices>(
            QStringLiteral("halvane-service-%1").arg(workerNumber++), config, hasher);
        services->db.setWriterGate(&writerGate);
        if (!services->db.open(config.database, error) || !services->db.setAutoCheckpoint(false)) {
            if (error->isEmpty())
                *error = services->db.lastError();
            return {};
        }
        return [services, &log](const HttpRequest &request, const QHostAddress &peer) {
            HttpResponse response = services->router.answer(request, peer);
            if (services->db.endRequest())
                log.note(QStringLiteral("a call left a transaction open; rolled back"));
            return response;
        };
    };
    const int workers = config.workers > 0 ? config.workers : std::max(1, QThread::idealThreadCount());
    HttpServer server(limits, workers, makeHandler, log);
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
                 .arg(kind == Database::Kind::Sqlite ? config.database : QStringLiteral("postgresql")));
    const std::pair<const char *, QString> endpoints[] = {
        {"AccountEndpoint", config.accountPath},   {"WorldTableEndpoint", config.worldTablePath},
        {"StatisticsEndpoint", config.statisticsPath}, {"GameServerEndpoint", config.gameServerPath},
        {"AvatarBase", config.avatarPath},         {"DirectoryUrl", config.directoryPath},
    };
    for (const auto &[name, path] : endpoints)
        log.note(QStringLiteral("endpoint %1 %2%3").arg(QLatin1String(name), config.publicUrl, path));

    // The tournament's ten tables, when this process runs them.
    TourRecords tourRecords(db, TourGameCode);
    // The tables' results are written on a connection and thread of their own.
    TourResultWriter tourResults(config.database, TourGameCode, &writerGate);
    TourGameServer gameServer(tourRecords);
    if (!config.gameServerListen.isEmpty()) {
        if (!tourResults.start(&error))
            return Fail(QStringLiteral("game server results: %1").arg(error));
        gameServer.SetResultWriter(&tourResults);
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

    QTimer checkpoint;
    if (kind == Database::Kind::Sqlite) {
        QObject::connect(&checkpoint, &QTimer::timeout, &app, [&db, &log] {
            // The bulk of the copy alongside the writers; then, when the log
            // has grown, the rest between two writes, so it can start over.
            const int frames = db.checkpoint(false);
            if (frames < 0 || (frames > LogFramesToRestart && db.checkpoint(true) < 0))
                log.note(QStringLiteral("checkpoint failed: %1").arg(db.lastError()));
        });
        checkpoint.start(500);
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
    server.close();
    checkpoint.stop();
    db.checkpoint(true);
    db.close();
    log.note(QStringLiteral("stopped"));
    return code;
}
