#include "LocalInterfaces.h"

#include <QNetworkInterface>

namespace halvane {

LocalInterfaceList ListLocalInterfaces()
{
    LocalInterfaceList list;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    list.ok = !all.isEmpty();
    for (const QNetworkInterface &i : all) {
        const auto flags = i.flags();
        for (const QNetworkAddressEntry &entry : i.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            InterfaceEntry e;
            e.address = entry.ip().toString().toStdString();
            e.mask = entry.netmask().toString().toStdString();
            e.broadcast = entry.broadcast().isNull() ? std::string() : entry.broadcast().toString().toStdString();
            e.up = flags.testFlag(QNetworkInterface::IsUp);
            e.broadcastSupported = flags.testFlag(QNetworkInterface::CanBroadcast);
            e.loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
            list.interfaces.push_back(std::move(e));
        }
    }
    return list;
}

} // namespace halvane
