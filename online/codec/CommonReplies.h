#pragma once
// Reply readers that several calls share.

#include "online/codec/ServiceCall.h"

namespace halvane {

struct NumberResult {
    bool ok = false;
    int value = -1;
};

// Done when a reply arrived and holds the marker "ok".
bool ReadOkReply(const ServiceReply &reply);
// The decimal digits right after the last "$"; a failure (-1) without them.
NumberResult ReadNumberAfterLastDollar(const ServiceReply &reply);

} // namespace halvane
