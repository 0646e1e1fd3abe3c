#pragma once
// The report of this machine's IPv4 interfaces, and the addresses the LAN
// welcome dialog offers.

#include <string>
#include <vector>

namespace halvane {

struct InterfaceEntry {
    std::string address;
    std::string mask;
    std::string broadcast;
    bool up = false;
    bool broadcastSupported = false;
    bool loopback = false;
};

// One line per interface: " IP=a, Mask=m, Broadcast=b, Interface UP,
// Broadcasts supported, Loopback interface" and CR LF.
std::string InterfaceReport(const std::vector<InterfaceEntry> &interfaces);

// The first six addresses, in order.
std::vector<std::string> WelcomeAddresses(const std::vector<InterfaceEntry> &interfaces);

} // namespace halvane
