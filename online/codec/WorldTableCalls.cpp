/*
 * Builds the world-table endpoint's calls and reads their replies. ReadTable and ReadOwnLines
 * differ only in their request bodies; both read the reply with ReadTableReply. ReadTableReply
 * hands ReadRecordTable a token-to-field mapping. ReadRecordTable fills up to ten TVyxRecord
 * lines, and any line it does not fill stays an unused line of the gid. Count and Submit read a
 * number from their reply instead.
 */
#include "WorldTableCalls.h"

#include "online/codec/ReplyText.h"
#include "online/codec/RequestBody.h"

namespace halvane::WorldTableCalls {

ServiceCall<NumberResult> Count(int gid)
{
    // The count is read by ReadNumberAfterLastDollar.
    return {{ServiceEndpoint::WorldTable, FieldListBody({{"rgid", std::to_string(gid)}}), false},
            &ReadNumberAfterLastDollar};
}

TableResult ReadRecordTable(const ServiceReply &reply, int gid, void (*fill)(const reply::TokenList &, TVyxRecord &))
{
    TableResult result;
    // All ten lines start as unused lines of the gid, so lines a short reply does not send keep
    // those defaults, and the gid, even when nothing was delivered.
    result.records.fill(TVyxRecord::Unused(gid));
    if (!reply.delivered)
        return result;
    // The array's size is passed as the limit, so records.size() is at most ten and indexes
    // result.records within bounds.
    const auto records = reply::Records(reply.body, result.records.size());
    for (std::size_t k = 0; k < records.size(); ++k)
        fill(reply::TokenList(records[k], ' '), result.records[k]);
    result.ok = true;
    return result;
}

TableResult ReadTableReply(const ServiceReply &reply, int gid)
{
    // Token 1 is the place, 3 the score and 4–10 the texts. Token 2 is not read, and RID and GID
    // keep their values from Unused.
    return ReadRecordTable(reply, gid, [](const reply::TokenList &t, TVyxRecord &r) {
        t.copyInt(1, r.Place);
        t.copyInt(3, r.Score);
        t.copyText(4, r.Nick);
        t.copyText(5, r.Country);
        t.copyText(6, r.City);
        t.copyText(7, r.R07);
        t.copyText(8, r.R08);
        t.copyText(9, r.R09);
        t.copyText(10, r.R10);
    });
}

ServiceCall<TableResult> ReadTable(int gid)
{
    return {{ServiceEndpoint::WorldTable, FieldListBody({{"gid", std::to_string(gid)}}), true},
            [gid](const ServiceReply &reply) { return ReadTableReply(reply, gid); }};
}

ServiceCall<TableResult> ReadOwnLines(int gid, const std::string &nick, const std::string &city)
{
    const FormFields fields{{"gid", std::to_string(gid)}, {"nick", nick}, {"city", city}};
    return {{ServiceEndpoint::WorldTable, TextBody(fields), true},
            [gid](const ServiceReply &reply) { return ReadTableReply(reply, gid); }};
}

// With no reply the result is the default, which is not ok.
NumberResult ReadSubmitReply(const ServiceReply &reply)
{
    if (!reply.delivered)
        return {};
    // ok once any reply arrives. When no digits follow the last "$", the place is -1, as the
    // header states.
    return {true, reply::DigitsAfterLastDollar(reply.body).value_or(-1)};
}

ServiceCall<NumberResult> Submit(const WorldTableEntry &e)
{
    // R8 always carries SubmitVersion; the entry has no field for it.
    const FormFields fields{{"gid", std::to_string(e.gid)}, {"nick", e.nick},     {"city", e.city},
                            {"country", e.country},         {"score", std::to_string(e.score)},
                            {"R7", e.r7},                   {"R8", SubmitVersion},
                            {"R9", e.r9},                   {"R10", e.r10}};
    // A "*" is appended after the encoded fields.
    return {{ServiceEndpoint::WorldTable, TextBody(fields) + "*", false}, &ReadSubmitReply};
}

} // namespace halvane::WorldTableCalls
