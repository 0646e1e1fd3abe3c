#include "WorldReports.h"

#include "online/client/ServiceClient.h"
#include "online/codec/StatisticsCalls.h"
#include "online/world/WorldTopTen.h"
#include "settings/Settings.h"

namespace halvane::WorldReports {

void SendInstallReport(ServiceClient &service, Settings &settings, bool ownDistribution, QObject *context,
                       std::function<void()> written)
{
    if (!ownDistribution) {
        if (written)
            written();
        return;
    }
    const StartReportNumbers n = InstallReportNumbers(settings.InstallReportDone);
    const bool first = n.stat2 == 1;
    service.start<bool>(StatisticsCalls::StartReport(WorldGameCode, n.stat1, n.stat2), context,
                        [&settings, first, written](const bool &accepted) {
                            if (accepted && first)
                                settings.InstallReportDone = true;
                            if (written)
                                written();
                        });
}

void SendGameReport(ServiceClient &service, const FinishedGame &game, QObject *context, std::function<void(bool)> done)
{
    service.start<bool>(StatisticsCalls::GameReport(WorldGameCode, GameReportFields(game)), context,
                        [done](const bool &ok) {
                            if (done)
                                done(ok);
                        });
}

} // namespace halvane::WorldReports
