#pragma once
// The world tables: per table number ("gid") the results submitted to it.
// The world top tens, the account cycles and the chat are such tables.

#include "online/codec/CommonReplies.h"
#include "online/codec/ServiceCall.h"
#include "online/codec/TVyxRecord.h"

namespace halvane::reply {
class TokenList;
}

#include <array>
#include <string>

namespace halvane {

// The program version every submission carries as "R8".
inline constexpr const char *SubmitVersion = "5.7f";

struct TableResult {
    bool ok = false;
    std::array<TVyxRecord, 10> records{};
};

// A result to submit. Texts are Windows-1251 bytes.
struct WorldTableEntry {
    int gid = 0;
    std::string nick;
    std::string city;
    std::string country;
    int score = 0;
    std::string r7;        // sex
    std::string r9 = "#";
    std::string r10 = "#";
};

namespace WorldTableCalls {

ServiceCall<NumberResult> Count(int gid);
ServiceCall<TableResult> ReadTable(int gid);
ServiceCall<TableResult> ReadOwnLines(int gid, const std::string &nick, const std::string &city);
// The result's value is the place of the submitted score, -1 when the reply
// names none; ok when a reply arrived.
ServiceCall<NumberResult> Submit(const WorldTableEntry &entry);

TableResult ReadTableReply(const ServiceReply &reply, int gid);
// The "$"-records of a table reply, each filled by `fill` from its tokens;
// lines the reply does not send stay unused lines of the gid.
TableResult ReadRecordTable(const ServiceReply &reply, int gid, void (*fill)(const reply::TokenList &, TVyxRecord &));
NumberResult ReadSubmitReply(const ServiceReply &reply);

} // namespace WorldTableCalls

} // namespace halvane
