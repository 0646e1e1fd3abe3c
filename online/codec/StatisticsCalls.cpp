/*
 * Builds the statistics endpoint's calls, each a request paired with the function that reads its
 * reply. Read sends a field-list body with the request's flag set and reads the reply with
 * ReadStatReply. The three reports go through TextRequest, with a text body and the flag clear,
 * and ReadOkReply reads their reply. ReadStatReply maps numbered space-separated tokens of the
 * reply's first section onto TVyxStat.
 */
#include "StatisticsCalls.h"

#include "online/codec/CommonReplies.h"
#include "online/codec/ReplyText.h"
#include "online/codec/RequestBody.h"

namespace halvane::StatisticsCalls {

namespace {

ServiceRequest TextRequest(const FormFields &fields)
{
    return {ServiceEndpoint::Statistics, TextBody(fields), false};
}

} // namespace

StatResult ReadStatReply(const ServiceReply &reply, int gid)
{
    StatResult result;
    // GID is set before any check, so even a failed result names the statistics it was for.
    result.stat.GID = gid;
    if (!reply.delivered)
        return result;
    // Without its section the reply carries no statistics to show.
    const auto section = reply::FirstSection(reply.body);
    if (!section)
        return result;
    // Token positions: 1–3 are Stat1–Stat3, 4 is Stat4, 5–16 are StatX[0..11], 17 is StatY and 18
    // is StatZ. Token 0 is not read.
    const reply::TokenList t(*section, ' ');
    TVyxStat &s = result.stat;
    t.copyInt(1, s.Stat1);
    t.copyInt(2, s.Stat2);
    t.copyInt(3, s.Stat3);
    t.copyText(4, s.Stat4);
    for (std::size_t k = 0; k < s.StatX.size(); ++k)
        t.copyInt(5 + k, s.StatX[k]);
    t.copyInt(17, s.StatY);
    t.copyText(18, s.StatZ);
    // ok depends only on a delivered reply having a section; it does not depend on how many tokens
    // the section held.
    result.ok = true;
    return result;
}

ServiceCall<StatResult> Read(int gid)
{
    return {{ServiceEndpoint::Statistics, FieldListBody({{"gid", std::to_string(gid)}}), true},
            [gid](const ServiceReply &reply) { return ReadStatReply(reply, gid); }};
}

ServiceCall<bool> StartReport(int gid, int stat1, int stat2)
{
    return {TextRequest({{"gid", std::to_string(gid)}, {"stat1", std::to_string(stat1)}, {"stat2", std::to_string(stat2)}}),
            &ReadOkReply};
}

ServiceCall<bool> SetStatistic(int gid, int stat3, const std::string &stat4)
{
    return {TextRequest({{"gid", std::to_string(gid)}, {"stat3", std::to_string(stat3)}, {"stat4", stat4}}),
            &ReadOkReply};
}

ServiceCall<bool> GameReport(int gid, const std::array<int, 12> &r)
{
    FormFields fields{{"gid", std::to_string(gid)}};
    // The twelve values are sent as R1..R12, so r[0] goes as "R1" and r[11] as "R12".
    for (std::size_t k = 0; k < r.size(); ++k)
        fields.push_back({"R" + std::to_string(k + 1), std::to_string(r[k])});
    return {TextRequest(fields), &ReadOkReply};
}

} // namespace halvane::StatisticsCalls
