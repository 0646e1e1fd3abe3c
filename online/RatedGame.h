#pragma once
// A game played for the account's global rating: the start report (R', the
// game counted as lost until it ends) with two retries, and the end report
// (R'' and the running cycle) with "Repeat?" on a failure. The sounds, the
// pauses between retries and the question are the window's.

#include "online/codec/TVyxGame.h"

#include <functional>

namespace halvane {

class AccountSession;

struct RatedGameHooks {
    std::function<void(const char *wave)> playWave; // "WWrongs" after a failed try
    std::function<void(int ms)> pause;              // between the tries
    std::function<bool()> askRepeat;                // "Could not connect to server!" "Repeat?"
};

struct RatedGameEnd {
    bool reported = false;    // the end report was accepted
    bool cycleClosed = false; // this game was the 20th of the account's cycle
    int cycleScore = 0;       // the cycle's score with this game
};

class RatedGame
{
public:
    RatedGame(AccountSession &account, RatedGameHooks hooks);

    // The start report; true when accepted (RatedGameRunning is then set).
    // Not accepted: AccountMode 1.
    bool Start();
    // The account's cycle before the start report cleared it on the service:
    // the game's number in the cycle is KonL + 1, its start score Score.
    const TVyxGame &BeforeStart() const { return m_beforeStart; }
    // The end report with the game's score; RatedGameRunning is cleared.
    RatedGameEnd End(int gameScore);

private:
    bool TryStart();

    AccountSession &m_account;
    RatedGameHooks m_hooks;
    TVyxGame m_beforeStart;
};

} // namespace halvane
