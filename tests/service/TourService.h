#pragma once
// The web service and the game server of the tournament in this process, on
// loopback: an SQLite database in a temporary folder, the HTTP service on a
// port the system chooses, the ten tables on ten ports in a row from a base
// that is free. Computer players (TourBot) reach it as they would the real one.

#include "service/Database.h"
#include "service/HttpServer.h"
#include "service/PasswordHasher.h"
#include "service/RequestLog.h"
#include "service/ServiceConfig.h"
#include "service/ServiceRouter.h"
#include "service/TourGameServer.h"
#include "service/TourRecords.h"
#include "service/TourResultWriter.h"

#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <random>

namespace halvane::service::test {

class TourService
{
public:
    explicit TourService(const TourTableTimes &times = {}, TourReferee::SeedSource seeds = {})
        : m_times(times), m_seeds(std::move(seeds))
    {
    }
    ~TourService()
    {
        m_tables.reset();
        m_results.reset();
        m_records.reset();
        m_http.reset();
        m_log.reset();
        if (m_quiet)
            std::fclose(m_quiet);
    }

    bool start(QString *error)
    {
        if (!m_dir.isValid()) {
            *error = QStringLiteral("no temporary folder");
            return false;
        }
        m_config.dataFolder = m_dir.path();
        m_config.database = QStringLiteral("sqlite:") + m_dir.filePath(QStringLiteral("tour.sqlite"));
        m_config.gameServerAddress = QStringLiteral("127.0.0.1");
        m_config.passwordCost = 1;
        if (!m_db.open(m_config.database, error))
            return false;
        m_quiet = std::fopen("/dev/null", "w");
        m_log = std::make_unique<RequestLog>(m_quiet);
        m_hasher = std::make_unique<PasswordHasher>(1);
        // One worker thread answers the web calls on a connection of its own,
        // as the service's workers do.
        const QString connection = QStringLiteral("tour-test-%1").arg(quintptr(this));
        m_http = std::make_unique<HttpServer>(
            m_limits, 1,
            [this, connection](QString *error) -> HttpConnection::Handler {
                auto db = std::make_shared<Database>(connection);
                if (!db->open(m_config.database, error))
                    return {};
                auto router = std::make_shared<ServiceRouter>(m_config, *db, *m_hasher);
                return [db, router](const HttpRequest &request, const QHostAddress &peer) {
                    HttpResponse response = router->answer(request, peer);
                    db->endRequest();
                    return response;
                };
            },
            *m_log);
        if (!m_http->listen(QHostAddress::LocalHost, 0)) {
            *error = m_http->errorString();
            return false;
        }
        m_records = std::make_unique<TourRecords>(m_db, TourGameCode);
        m_tables = std::make_unique<TourGameServer>(*m_records, m_times, m_seeds);
        m_results = std::make_unique<TourResultWriter>(m_config.database, TourGameCode);
        if (!m_results->start(error))
            return false;
        m_tables->SetResultWriter(m_results.get());
        // Ten ports in a row: a base is tried until all ten are free.
        std::mt19937 rng(std::random_device{}());
        for (int attempt = 0; attempt < 50; ++attempt) {
            const int base = 20000 + int(rng() % 40000);
            if (m_tables->listen(QHostAddress::LocalHost, quint16(base))) {
                m_config.gameServerBasePort = base;
                return true;
            }
        }
        *error = QStringLiteral("no ten free ports in a row: ") + m_tables->errorString();
        return false;
    }

    // "127.0.0.1:PORT" of the web service.
    std::string ServiceHost() const { return "127.0.0.1:" + std::to_string(m_http->port()); }
    TourGameServer &Tables() { return *m_tables; }
    TourRecords &Records() { return *m_records; }
    TourResultWriter &Results() { return *m_results; }
    ServiceConfig &Config() { return m_config; }

private:
    QTemporaryDir m_dir;
    TourTableTimes m_times;
    TourReferee::SeedSource m_seeds;
    ServiceConfig m_config;
    Database m_db;
    HttpLimits m_limits;
    std::FILE *m_quiet = nullptr;
    std::unique_ptr<RequestLog> m_log;
    std::unique_ptr<PasswordHasher> m_hasher;
    std::unique_ptr<HttpServer> m_http;
    std::unique_ptr<TourRecords> m_records;
    std::unique_ptr<TourResultWriter> m_results;
    std::unique_ptr<TourGameServer> m_tables;
};

} // namespace halvane::service::test
