#include "RatedGame.h"

#include "online/AccountSession.h"
#include "online/client/ServiceClient.h"
#include "online/codec/AccountRating.h"

namespace halvane {

namespace {
// The pauses before the second and the third try.
constexpr int RetryPausesMs[] = {2000, 3000};
} // namespace

RatedGame::RatedGame(AccountSession &account, RatedGameHooks hooks) : m_account(account), m_hooks(std::move(hooks)) {}

bool RatedGame::TryStart()
{
    if (!m_account.ReadStatistics())
        return false;
    m_beforeStart = m_account.Game;
    const TVyxGame sent = AccountRating::AtStart(m_beforeStart);
    // The local record keeps its values; only the service holds R' meanwhile.
    return m_account.service().wait(AccountCalls::WriteStatistics(m_account.User.Nick, m_account.User.Pw, sent));
}

bool RatedGame::Start()
{
    bool started = TryStart();
    for (int pause : RetryPausesMs) {
        if (started)
            break;
        if (m_hooks.playWave)
            m_hooks.playWave("WWrongs");
        if (m_hooks.pause)
            m_hooks.pause(pause);
        started = TryStart();
    }
    if (!started) {
        if (m_hooks.playWave)
            m_hooks.playWave("WWrongs");
        m_account.AccountMode = 1;
        return false;
    }
    m_account.RatedGameRunning = true;
    return true;
}

RatedGameEnd RatedGame::End(int gameScore)
{
    RatedGameEnd end;
    end.cycleScore = m_beforeStart.Score + gameScore;
    for (;;) {
        const TVyxGame kept = m_account.Game;
        bool ok = m_account.ReadStatistics();
        if (ok) {
            const TVyxGame sent = AccountRating::AtEnd(m_account.Game, m_beforeStart, gameScore, end.cycleScore);
            ok = m_account.service().wait(AccountCalls::WriteStatistics(m_account.User.Nick, m_account.User.Pw, sent));
            if (ok) {
                m_account.Game = sent;
                end.reported = true;
                end.cycleClosed = AccountRating::CycleClosed(m_beforeStart, sent);
                break;
            }
        }
        m_account.Game = kept;
        if (!m_hooks.askRepeat || !m_hooks.askRepeat())
            break;
    }
    m_account.RatedGameRunning = false;
    return end;
}

} // namespace halvane
