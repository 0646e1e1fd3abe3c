/*
 * Holds reply readers that several calls share. Both require a delivered reply first, so a lost
 * reply reads as a failure (value -1) whatever its body holds.
 */
#include "CommonReplies.h"

#include "online/codec/ReplyText.h"

namespace halvane {

bool ReadOkReply(const ServiceReply &reply)
{
    return reply.delivered && reply::HasMarker(reply.body, "ok");
}

NumberResult ReadNumberAfterLastDollar(const ServiceReply &reply)
{
    if (!reply.delivered)
        return {};
    if (const auto number = reply::DigitsAfterLastDollar(reply.body))
        return {true, *number};
    return {};
}

} // namespace halvane
