/*
 * Builds each game server call as a request body plus the reader for its reply; every request goes
 * to the GameServer endpoint. Calls that only read go as field-list bodies, while Seat, Results
 * and Place go as text bodies. Most readers check ServiceReply.delivered, then pull
 * space-separated tokens, numbered from 1, out of the first "$" section or out of each "$".."*"
 * record. A missing or unparsable token leaves the field's preset default, so the result type's
 * initial values double as "not sent".
 */
#include "GameServerCalls.h"

#include "online/codec/ReplyText.h"
#include "online/codec/RequestBody.h"

#include <algorithm>

namespace halvane::GameServerCalls {

namespace {

// setsReadTimeout defaults to false; only TableList passes true.
ServiceRequest FieldListRequest(const FormFields &fields, bool setsReadTimeout = false)
{
    return {ServiceEndpoint::GameServer, FieldListBody(fields), setsReadTimeout};
}

ServiceRequest TextRequest(const FormFields &fields)
{
    return {ServiceEndpoint::GameServer, TextBody(fields), false};
}

// Names the Place call's value field. Any kind other than 'r' or 'k', 's' included, sends the
// value as score1.
std::string KindField(char kind)
{
    switch (kind) {
    case 'r':
        return "rating1";
    case 'k':
        return "kon1";
    default:
        return "score1";
    }
}

// Each seat takes eight tokens from `first`: nick, score, kon, rating, country, city, sex and IP.
// A token is copied only when present, so a short record leaves the later fields of the seat at
// their defaults.
void ReadSeat(const reply::TokenList &t, std::size_t first, TVyxTableSeat &s)
{
    t.copyText(first, s.Nick);
    t.copyInt(first + 1, s.Score);
    t.copyInt(first + 2, s.Kon);
    t.copyInt(first + 3, s.Rating);
    t.copyText(first + 4, s.Country);
    t.copyText(first + 5, s.City);
    t.copyChar(first + 6, s.Sex);
    t.copyText(first + 7, s.IP);
}

} // namespace

TableListResult ReadTableListReply(const ServiceReply &reply)
{
    TableListResult result;
    if (!reply.delivered)
        return result;
    // Records caps the count at 10, the array's size. Extra records are ignored, and fewer records
    // leave the remaining tables at their defaults.
    const auto records = reply::Records(reply.body, result.tables.size());
    for (std::size_t k = 0; k < records.size(); ++k) {
        const reply::TokenList t(records[k], ' ');
        // The first record is table 10, the last table 1.
        TVyxTable_3 &table = result.tables[result.tables.size() - 1 - k];
        t.copyText(2, table.IP);
        t.copyInt(3, table.Port);
        t.copyText(4, table.Free);
        t.copyInt(5, table.R1);
        t.copyText(6, table.R2);
        // Seat n (from 0) starts at token 7 + 8n: seat 0 uses tokens 7..14, seat 1 uses 15..22 and
        // seat 2 uses 23..30.
        for (std::size_t seat = 0; seat < table.Seat.size(); ++seat)
            ReadSeat(t, 7 + 8 * seat, table.Seat[seat]);
    }
    // ok is set even when the reply held no record, so a delivered reply without any "$" reads as
    // ten default tables.
    result.ok = true;
    return result;
}

ServiceCall<TableListResult> TableList(int gid)
{
    const std::string g = std::to_string(gid);
    // The game id is sent twice, as readtable310's value and as gid. This is the one call here
    // that sets the read time-out.
    return {FieldListRequest({{"readtable310", g}, {"gid", g}}, true), &ReadTableListReply};
}

ServerInfoResult ReadServerInfoReply(const ServiceReply &reply)
{
    ServerInfoResult result;
    if (!reply.delivered)
        return result;
    if (const auto section = reply::FirstSection(reply.body)) {
        const reply::TokenList t(*section, ' ');
        t.copyChar(1, result.ServerState);
        t.copyText(2, result.welcome);
        // The token was split at spaces, so it cannot hold one; underscores stand in for spaces.
        // For example, "Good_luck" becomes "Good luck".
        std::replace(result.welcome.begin(), result.welcome.end(), '_', ' ');
    }
    // ok is true for any delivered reply, even one without "$"; ServerState then stays 'X'.
    result.ok = true;
    return result;
}

ServiceCall<ServerInfoResult> ServerInfo(int gid)
{
    return {FieldListRequest({{"serverinforead", "0"}, {"gid", std::to_string(gid)}}), &ReadServerInfoReply};
}

SeatResult ReadSeatReply(const ServiceReply &reply)
{
    if (!reply.delivered)
        return SeatResult::Failed;
    // "is" is looked at after "ok", so it wins when both occur.
    if (reply::HasMarker(reply.body, "is"))
        return SeatResult::Refused;
    if (reply::HasMarker(reply.body, "ok"))
        return SeatResult::Done;
    return SeatResult::Failed;
}

ServiceCall<SeatResult> Seat(int gid, int table, int seat, SeatAction action, const TVyxClient &c)
{
    const std::string s = std::to_string(seat);
    // Each field name carries the seat number as a suffix (seat 2 gives nick2, score2 and so on).
    // The action goes in "can" as its enum value, 0 to 2.
    const FormFields fields{{"client3on" + s, "0"},
                            {"gid", std::to_string(gid)},
                            {"num", std::to_string(table)},
                            {"can", std::to_string(int(action))},
                            {"nick" + s, c.Nick},
                            {"score" + s, std::to_string(c.Score)},
                            {"kon" + s, std::to_string(c.Kon)},
                            {"rating" + s, std::to_string(c.Rating)},
                            {"country" + s, c.Country},
                            {"city" + s, c.City},
                            {"sex" + s, std::string(1, c.Sex)},
                            {"ip" + s, c.IP}};
    // Because this is a text body, nick, city and country travel raw except for "%", "&", "=" and
    // "+".
    return {TextRequest(fields), &ReadSeatReply};
}

ClientResult ReadSeatReadReply(const ServiceReply &reply)
{
    ClientResult result;
    // Sex is preset to 'M', so a failed read, a reply without "$" or an empty sex token all yield
    // 'M'.
    result.client.Sex = 'M';
    if (!reply.delivered)
        return result;
    const auto section = reply::FirstSection(reply.body);
    if (!section)
        return result;
    const reply::TokenList t(*section, ' ');
    TVyxClient &c = result.client;
    t.copyText(1, c.Nick);
    t.copyInt(2, c.Score);
    t.copyInt(3, c.Kon);
    t.copyInt(4, c.Rating);
    t.copyText(5, c.Country);
    t.copyText(6, c.City);
    t.copyChar(7, c.Sex);
    t.copyText(8, c.IP);
    result.ok = true;
    return result;
}

ServiceCall<ClientResult> SeatRead(int gid, int table, int seat)
{
    return {FieldListRequest({{"readclient" + std::to_string(seat), "0"},
                              {"gid", std::to_string(gid)},
                              {"num", std::to_string(table)}}),
            &ReadSeatReadReply};
}

TourResults ReadResultsReply(const ServiceReply &reply)
{
    TourResults result;
    if (!reply.delivered)
        return result;
    const auto section = reply::FirstSection(reply.body);
    if (!section)
        return result;
    const reply::TokenList t(*section, ' ');
    // Score keeps its default -1 when token 1 is missing or not a number; Kon and Rating keep 0.
    t.copyInt(1, result.Score);
    t.copyInt(2, result.Kon);
    t.copyInt(3, result.Rating);
    result.ok = true;
    return result;
}

ServiceCall<TourResults> Results(int gid, const std::string &nick)
{
    // For example, gid 5 gives the field readrating5=0 ahead of the nick.
    return {TextRequest({{"readrating" + std::to_string(gid), "0"}, {"nick", nick}}), &ReadResultsReply};
}

TableResult ReadTopTenReply(const ServiceReply &reply, int gid)
{
    // The record table is read by WorldTableCalls; only the token layout is given here: place,
    // nick, city, country, R07, score.
    return WorldTableCalls::ReadRecordTable(reply, gid, [](const reply::TokenList &t, TVyxRecord &r) {
        t.copyInt(1, r.Place);
        t.copyText(2, r.Nick);
        t.copyText(3, r.City);
        t.copyText(4, r.Country);
        t.copyText(5, r.R07);
        t.copyInt(6, r.Score);
    });
}

ServiceCall<TableResult> TopTen(int gid, char kind)
{
    // For example, gid 5 with kind 'r' names the field top10r5.
    const std::string name = std::string("top10") + kind + std::to_string(gid);
    return {FieldListRequest({{name, "0"}, {"nick", "z"}}),
            [gid](const ServiceReply &reply) { return ReadTopTenReply(reply, gid); }};
}

ServiceCall<NumberResult> Place(int gid, char kind, int value)
{
    const std::string name = std::string("place") + kind + std::to_string(gid);
    // For example, Place(5, 'r', 1200) sends "placer5=0&rating1=1200", and the reply is read as
    // the number after its last "$".
    return {TextRequest({{name, "0"}, {KindField(kind), std::to_string(value)}}),
            &ReadNumberAfterLastDollar};
}

} // namespace halvane::GameServerCalls
