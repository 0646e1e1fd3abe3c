#pragma once
// Turns one request into its reply: POSTs to the four call endpoints, GETs to
// the downloads, HTTP errors for anything else.

#include "AccountCalls.h"
#include "Downloads.h"
#include "GameServerCalls.h"
#include "StatisticsCalls.h"
#include "WorldTableCalls.h"
#include "codec/HttpRequest.h"
#include "codec/HttpResponse.h"

class QHostAddress;

namespace halvane::service {

class Database;
class PasswordHasher;
struct ServiceConfig;

class ServiceRouter {
public:
    ServiceRouter(const ServiceConfig &config, Database &db, const PasswordHasher &hasher);

    HttpResponse answer(const HttpRequest &request, const QHostAddress &peer);

private:
    const ServiceConfig &m_config;
    AccountCalls m_accounts;
    WorldTableCalls m_worldTables;
    StatisticsCalls m_statistics;
    GameServerCalls m_gameServer;
    Downloads m_downloads;
};

} // namespace halvane::service
