/*
 * Maps each request to a reply. The four configured endpoint paths take POSTed form fields and
 * answer with their handler's text. Other GET and HEAD requests go to the downloads, and
 * everything else gets an error status.
 */
#include "ServiceRouter.h"

#include "CallReply.h"
#include "ServiceConfig.h"
#include "codec/FormFields.h"

#include <QHostAddress>

namespace halvane::service {

ServiceRouter::ServiceRouter(const ServiceConfig &config, Database &db, const PasswordHasher &hasher)
    : m_config(config)
    , m_accounts(db, hasher)
    , m_worldTables(db)
    , m_statistics(db)
    , m_gameServer(db, config)
    , m_downloads(config)
{
}

HttpResponse ServiceRouter::answer(const HttpRequest &request, const QHostAddress &peer)
{
    const std::string &path = request.path;
    enum class Call { None, Account, WorldTable, Statistics, GameServer };
    Call call = Call::None;
    // Exact, case-sensitive match against the configured paths, converted from the configuration
    // on each request.
    if (path == m_config.accountPath.toStdString())
        call = Call::Account;
    else if (path == m_config.worldTablePath.toStdString())
        call = Call::WorldTable;
    else if (path == m_config.statisticsPath.toStdString())
        call = Call::Statistics;
    else if (path == m_config.gameServerPath.toStdString())
        call = Call::GameServer;

    if (call != Call::None) {
        // An endpoint path answers only POST, so a GET on it is 405, not a download.
        if (request.method != "POST")
            return HttpResponse::Error(405);
        const std::optional<FormFields> fields = FormFields::Parse(request.body);
        // A body that does not parse still gets the failure text, with status 400.
        if (!fields) {
            HttpResponse response = HttpResponse::Text(ReplyFailed);
            response.status = 400;
            return response;
        }
        switch (call) {
        case Call::Account: return HttpResponse::Text(m_accounts.answer(*fields));
        case Call::WorldTable: return HttpResponse::Text(m_worldTables.answer(*fields));
        case Call::Statistics: return HttpResponse::Text(m_statistics.answer(*fields));
        case Call::GameServer: return HttpResponse::Text(m_gameServer.answer(*fields));
        case Call::None: break;
        }
    }
    if (request.method == "GET" || request.method == "HEAD") {
        // A download that does not match the path falls through to 404.
        if (std::optional<HttpResponse> download = m_downloads.answer(path, peer))
            return *download;
        return HttpResponse::Error(404);
    }
    // For an unknown path, POST is 404 and other methods, such as PUT, are 405.
    if (request.method == "POST")
        return HttpResponse::Error(404);
    return HttpResponse::Error(405);
}

} // namespace halvane::service
