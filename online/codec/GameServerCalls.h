#pragma once
// The tournament's calls to the game server's web interface: its tables and
// seats, its state, and the tournament results and ranking.

#include "online/codec/CommonReplies.h"
#include "online/codec/ServiceCall.h"
#include "online/codec/TVyxClient.h"
#include "online/codec/TVyxTable_3.h"
#include "online/codec/WorldTableCalls.h"

#include <array>
#include <string>

namespace halvane {

struct TableListResult {
    bool ok = false;
    std::array<TVyxTable_3, 10> tables{}; // tables[n - 1] is table n
};

struct ServerInfoResult {
    bool ok = false;
    char ServerState = 'X'; // 'Y': the tournament server is on
    std::string welcome;    // with spaces where the reply has "_"
};

enum class SeatResult { Done, Refused, Failed };

struct ClientResult {
    bool ok = false;
    TVyxClient client;
};

struct TourResults {
    bool ok = false;
    int Score = -1;
    int Kon = 0;
    int Rating = 0;
};

// The seat call's "can".
enum class SeatAction { Clear = 0, Take = 1, LogOff = 2 };

namespace GameServerCalls {

ServiceCall<TableListResult> TableList(int gid);
ServiceCall<ServerInfoResult> ServerInfo(int gid);
// `seat` 1..3 at table `table` 1..10.
ServiceCall<SeatResult> Seat(int gid, int table, int seat, SeatAction action, const TVyxClient &client);
ServiceCall<ClientResult> SeatRead(int gid, int table, int seat);
ServiceCall<TourResults> Results(int gid, const std::string &nick);
// `kind` 's' score, 'r' rating, 'k' games.
ServiceCall<TableResult> TopTen(int gid, char kind);
ServiceCall<NumberResult> Place(int gid, char kind, int value);

TableListResult ReadTableListReply(const ServiceReply &reply);
ServerInfoResult ReadServerInfoReply(const ServiceReply &reply);
SeatResult ReadSeatReply(const ServiceReply &reply);
ClientResult ReadSeatReadReply(const ServiceReply &reply);
TourResults ReadResultsReply(const ServiceReply &reply);
TableResult ReadTopTenReply(const ServiceReply &reply, int gid);

} // namespace GameServerCalls

} // namespace halvane
