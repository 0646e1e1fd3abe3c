/*
 * Implements every GameView hook declared here as doing nothing, so a game's flow can run with no
 * screen, sound or delay behind it. Nothing in this class holds state.
 */
#pragma once
// The table the game server keeps for each of its games: nothing is drawn,
// nothing waits.

#include "core/GameView.h"

namespace halvane::service {

class TourQuietView : public GameView
{
public:
    void LayOutTable() override {}
    void SetGameMenuItems(bool, bool, bool) override {}
    void DrawContractPanel(int, int) override {}
    void SetContractHint(int, int) override {}
    void DrawNamePlate(int, const PlateText &) override {}
    void DrawScoreTablet(int, const TabletFigures &) override {}
    void DrawHand(int, const Hand &, bool) override {}
    void ShowPlayedCard(int, const Hand &, int, Card) override {}
    // This is the only hook that answers anything: card flights are reported off.
    bool CardFlightsOn() const override { return false; }
    void FlyTrickToWinner(int, const std::array<Card, 3> &) override {}
    void ClearTrickArea() override {}
    void SetStartButton(StartCaption, bool, bool) override {}
    void SetExitButton(bool, bool) override {}
    void SetHeartbeat(int, bool) override {}
    void SetHelpContext(int) override {}
    void PlayWave(const std::string &, bool) override {}
    void Pause(int) override {}
    void LeaveTable() override {}
    void ShowWaitNotice(bool) override {}
    void ShowMainMenu() override {}
};

} // namespace halvane::service
