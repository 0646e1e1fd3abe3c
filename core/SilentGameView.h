/*
 * Every view call is answered by doing nothing, so a game can run through this view with no
 * window. CardFlightsOn is the only member that returns something, and it returns false.
 */
#pragma once
// A table nobody watches (self-play, the game server's referee, computer
// players at a server's table): nothing is drawn, nothing waits.

#include "GameView.h"

namespace halvane {

class SilentGameView : public GameView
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
    // Reports card flights as off to any caller that checks before flying cards.
    bool CardFlightsOn() const override { return false; }
    void FlyTrickToWinner(int, const std::array<Card, 3> &) override {}
    void ClearTrickArea() override {}
    void SetStartButton(StartCaption, bool, bool) override {}
    void SetExitButton(bool, bool) override {}
    void SetHeartbeat(int, bool) override {}
    void SetHelpContext(int) override {}
    void PlayWave(const std::string &, bool) override {}
    // Returns at once rather than waiting the given time, so nothing holds the flow here.
    void Pause(int) override {}
    void LeaveTable() override {}
    void ShowWaitNotice(bool) override {}
    void ShowMainMenu() override {}
};

} // namespace halvane
