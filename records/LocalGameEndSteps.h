#pragma once
// The records' end-of-game steps as the window runs them: the club and
// history files of the program folder, the messages of a failed write, and
// the end-of-game screen at a cycle's end.

#include "records/codec/ClubEndSteps.h"

#include <QString>

#include <functional>

class QWidget;

namespace halvane {

class WavePlayer;

class LocalGameEndSteps : public ClubEndSteps
{
public:
    // The program-wide club files and `programFolder` + "History"; the steps
    // keep the game's figures in `counters`, the window's.
    LocalGameEndSteps(const QString &programFolder, QWidget *window, WavePlayer *sounds, GameCounters &counters);

    // The window's AccountMode (1 offline, 2 logged in, 3 account game) for
    // the end-of-game screen; 1 unless set.
    void setAccountMode(std::function<int()> mode) { m_accountMode = std::move(mode); }
    // The service's part of the end of a game, given by the window: the
    // statistics report of every game and the world top ten form after a
    // cycle of local games. Nothing is sent while they are unset.
    using ResultStep = std::function<void(const GameResult &)>;
    void setSendStatistics(ResultStep send) { m_sendStatistics = std::move(send); }
    void setSubmitWorldTopTen(ResultStep submit) { m_submitWorldTopTen = std::move(submit); }
    // A rated account game's steps, given by the window: its end report, the
    // submission of a closed cycle, and AccountMode back to 2.
    void setRatedGameEnd(ResultStep report) { m_ratedGameEnd = std::move(report); }
    void setSubmitRatedCycle(ResultStep submit) { m_submitRatedCycle = std::move(submit); }
    void setLeaveAccountGame(std::function<void()> leave) { m_leaveAccountGame = std::move(leave); }

    void SendStatistics(const GameResult &result, double rating) override;
    void SubmitWorldTopTen(const GameResult &result) override;
    void SendRatedGameEndReport(const GameResult &result) override;
    void SubmitRatedCycle(const GameResult &result) override;
    void LeaveAccountGame() override;

protected:
    // The member buttons of a game begun while network play is on come from
    // the network club file, so its counters go back there.
    bool UsesNetworkClub(const GameResult &result) const override;

private:
    QWidget *m_window;
    WavePlayer *m_sounds;
    std::function<int()> m_accountMode;
    ResultStep m_sendStatistics;
    ResultStep m_submitWorldTopTen;
    ResultStep m_ratedGameEnd;
    ResultStep m_submitRatedCycle;
    std::function<void()> m_leaveAccountGame;
};

} // namespace halvane
