/*
 * Applies a parsed service directory to the run-time configuration.
 */
#include "ServiceConfig.h"

namespace halvane {

void ServiceConfig::apply(const ServiceDirectory &d, const ServiceEndpoints &builtIn)
{
    ChatAvailable = !d.chatPaused;
    WorldTableAvailable = !d.worldTablePaused;
    // An absent world table or statistics endpoint keeps its current value. The account endpoint
    // is always replaced, by the directory's value or else the built-in one.
    if (d.worldTableEndpoint)
        endpoints.WorldTableEndpoint = *d.worldTableEndpoint;
    if (d.statisticsEndpoint)
        endpoints.StatisticsEndpoint = *d.statisticsEndpoint;
    endpoints.AccountEndpoint = d.accountEndpoint.value_or(builtIn.AccountEndpoint);
    if (d.news)
        news = *d.news;
    if (d.downloadLink)
        DownloadLink = *d.downloadLink;
    if (d.storeLink)
        StoreLink = *d.storeLink;
}

} // namespace halvane
