/*
 * Turns a list of IPv4 interface entries into two outputs. One is a text report with one CR
 * LF-ended line per entry; the other is the list of addresses offered by the LAN welcome dialog.
 */
#include "InterfaceReport.h"

namespace halvane {

std::string InterfaceReport(const std::vector<InterfaceEntry> &interfaces)
{
    std::string report;
    for (const InterfaceEntry &i : interfaces) {
        report += " IP=" + i.address + ",";
        report += " Mask=" + i.mask + ",";
        report += " Broadcast=" + i.broadcast + ",";
        report += i.up ? " Interface UP," : " Interface DOWN,";
        report += i.broadcastSupported ? " Broadcasts supported," : " Broadcasts NOT supported,";
        report += i.loopback ? " Loopback interface" : " Network interface";
        report += "\r\n";
    }
    return report;
}

std::vector<std::string> WelcomeAddresses(const std::vector<InterfaceEntry> &interfaces)
{
    std::vector<std::string> addresses;
    for (const InterfaceEntry &i : interfaces) {
        // Stops at six addresses, and fewer entries give fewer addresses. No entry is skipped, so
        // a down or loopback interface's address counts too.
        if (addresses.size() == 6)
            break;
        addresses.push_back(i.address);
    }
    return addresses;
}

} // namespace halvane
