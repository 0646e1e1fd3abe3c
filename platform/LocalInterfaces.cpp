/*
 * Lists this machine's IPv4 addresses with QNetworkInterface, one row per address entry. Each row
 * carries its interface's up, broadcast and loopback flags. Report turns the rows into CRLF-ended
 * text, and FirstAddresses takes the leading IPs in read order.
 */
#include "LocalInterfaces.h"

#include <QNetworkInterface>

namespace halvane {

bool LocalInterfaces::List(std::vector<InterfaceAddress> &out)
{
    // Cleared first, so a false result leaves the list empty.
    out.clear();
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    if (interfaces.isEmpty())
        return false;
    for (const QNetworkInterface &iface : interfaces) {
        const auto flags = iface.flags();
        // An interface with several IPv4 addresses gives several rows with the same flags. IPv6
        // entries are skipped.
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            InterfaceAddress a;
            a.ip = entry.ip().toString();
            a.mask = entry.netmask().toString();
            a.broadcast = entry.broadcast().isNull() ? QStringLiteral("0.0.0.0") : entry.broadcast().toString();
            a.up = flags.testFlag(QNetworkInterface::IsUp);
            a.broadcasts = flags.testFlag(QNetworkInterface::CanBroadcast);
            a.loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
            out.push_back(a);
        }
    }
    return true;
}

QString LocalInterfaces::Report(const std::vector<InterfaceAddress> &addresses)
{
    QString text;
    for (const InterfaceAddress &a : addresses) {
        // An empty vector gives an empty string.
        text += QStringLiteral(" IP=%1, Mask=%2, Broadcast=%3,").arg(a.ip, a.mask, a.broadcast);
        text += a.up ? QStringLiteral(" Interface UP,") : QStringLiteral(" Interface DOWN,");
        text += a.broadcasts ? QStringLiteral(" Broadcasts supported,") : QStringLiteral(" Broadcasts NOT supported,");
        text += a.loopback ? QStringLiteral(" Loopback interface") : QStringLiteral(" Network interface");
        text += QStringLiteral("\r\n");
    }
    return text;
}

QStringList LocalInterfaces::FirstAddresses(const std::vector<InterfaceAddress> &addresses, int count)
{
    QStringList list;
    for (const InterfaceAddress &a : addresses) {
        // A count of 0 or less gives an empty list. Loopback addresses are not skipped.
        if (list.size() >= count)
            break;
        list << a.ip;
    }
    return list;
}

} // namespace halvane
