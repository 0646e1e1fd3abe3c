#pragma once
// This machine's IPv4 interfaces, for the interface report and the LAN
// welcome dialog's address boxes.

#include "online/codec/InterfaceReport.h"

#include <vector>

namespace halvane {

struct LocalInterfaceList {
    bool ok = false; // the list could be read
    std::vector<InterfaceEntry> interfaces;
};

LocalInterfaceList ListLocalInterfaces();

} // namespace halvane
