#pragma once
// halvane-selfplay over the local network: this process hosts a LAN game
// (--host PORT) or joins one (--join ADDRESS:PORT) and plays its seat with
// the computer player; on the host, a seat no guest takes is the host's
// computer as in the game. The table is a GameFlow joined to the session by
// the game's own LanTableLink, and logs as a self-play table does.

#include "SelfPlay.h"

#include <string>

namespace halvane::selfplay {

struct LanPlayOptions {
    bool host = true;
    int port = 25666;
    std::string address = "127.0.0.1"; // the host to join
    std::string bind;                  // the address the host listens on (all when empty)
    int guests = 2;                    // the host waits for this many guests (1 or 2)
    std::string name;                  // Windows-1251; "Host" / "Guest" when empty
};

// The options parsed from "ADDRESS:PORT"; false when it is not one.
bool ParseJoinAddress(const std::string &text, LanPlayOptions &options);

// Plays one LAN game (Qt's event loop must exist: a QCoreApplication). Writes
// the log and the summary; returns 0 for a game played to its end, 1 when it
// was broken off or could not start.
int RunLanSelfPlay(const SelfPlayOptions &options, const LanPlayOptions &lan, std::ostream *log, std::ostream &out);

} // namespace halvane::selfplay
