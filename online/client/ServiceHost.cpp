/*
 * Gives the service host: the trimmed HALVANE_SERVICE_HOST value when it is non-empty, else the
 * built-in default.
 */
#include "online/client/ServiceHost.h"

#include <QtGlobal>

namespace halvane {

QString ServiceHost()
{
    const QString configured = qEnvironmentVariable("HALVANE_SERVICE_HOST").trimmed();
    return configured.isEmpty() ? QString::fromLatin1(DefaultServiceHost) : configured;
}

} // namespace halvane
