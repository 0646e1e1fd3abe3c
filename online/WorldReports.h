#pragma once
// The reports the game makes to the service's statistics without showing
// anything: the installation report at start-up and the report at the end of
// every game. Neither is retried; a failure changes nothing.

#include "online/world/GameReports.h"

#include <QObject>

#include <functional>
#include <string_view>

namespace halvane {

struct Settings;
class ServiceClient;

namespace WorldReports {

// Sends the start report when the club files are our own distribution's
// (their tag is ours); a first start accepted sets InstallReportDone.
// `written` runs after the answer (or at once when no report is made), to
// write the settings.
void SendInstallReport(ServiceClient &service, Settings &settings, bool ownDistribution, QObject *context,
                       std::function<void()> written);

// The end-of-game report.
void SendGameReport(ServiceClient &service, const FinishedGame &game, QObject *context,
                    std::function<void(bool)> done = {});

} // namespace WorldReports

} // namespace halvane
