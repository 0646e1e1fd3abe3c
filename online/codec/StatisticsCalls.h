#pragma once
// The game's anonymous world statistics: read, and the reports that make them.

#include "online/codec/ServiceCall.h"
#include "online/codec/TVyxStat.h"

#include <array>
#include <string>

namespace halvane {

struct StatResult {
    bool ok = false;
    TVyxStat stat;
};

namespace StatisticsCalls {

ServiceCall<StatResult> Read(int gid);
// stat1 counts starts, stat2 first starts.
ServiceCall<bool> StartReport(int gid, int stat1, int stat2);
// The like: a number and the nick that gave it.
ServiceCall<bool> SetStatistic(int gid, int stat3, const std::string &stat4);
ServiceCall<bool> GameReport(int gid, const std::array<int, 12> &r);

StatResult ReadStatReply(const ServiceReply &reply, int gid);

} // namespace StatisticsCalls

} // namespace halvane
