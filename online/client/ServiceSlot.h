#pragma once
// The program's one client of the web service, a part of the program
// context: made at start-up with the endpoints the last run cached, empty
// before (and in tests that want no service). The window and the online
// screens are handed it; none of them owns it.

#include "ServiceClient.h"

#include <memory>

namespace halvane {

struct ServiceSlot {
    std::unique_ptr<ServiceClient> client;
};

} // namespace halvane
