#pragma once
// This machine's IPv4 interfaces: the listing report and the addresses the
// welcome dialog shows for a LAN host.

#include <QString>
#include <QStringList>

#include <vector>

namespace halvane {

struct InterfaceAddress {
    QString ip;
    QString mask;
    QString broadcast;
    bool up = false;
    bool broadcasts = false;
    bool loopback = false;
};

class LocalInterfaces
{
public:
    // Reads the IPv4 addresses of every interface; false when the list could not be read.
    static bool List(std::vector<InterfaceAddress> &out);
    // One line per interface: " IP=a, Mask=m, Broadcast=b, Interface UP, ..." and a line end.
    static QString Report(const std::vector<InterfaceAddress> &addresses);
    // The first `count` addresses, in order.
    static QStringList FirstAddresses(const std::vector<InterfaceAddress> &addresses, int count = 6);
};

} // namespace halvane
