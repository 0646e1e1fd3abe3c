#pragma once
// What the main window asks of the player's account: the automatic login at
// start-up, the account slot of the menu (`Button5` while logged in), the
// account form from the menu's account icon, a rated game's start and its
// end reports, the rated cycle submission and the end-of-game screen of an
// account cycle.

#include "MemberLine.h"

namespace halvane {

class LocalGameEndSteps;
class TForm1;
class WavePlayer;

class AccountRecords
{
public:
    // After the settings: AccountMode 1, then the user file's login (2).
    static void AutoLogin(TForm1 &form);
    // The menu's account line (Button5) while logged in outside network play.
    static bool ShowsAccountSlot(const TForm1 &form);
    static MemberLine AccountLine(const TForm1 &form);
    // The account icon: the account form; the menu follows what changed.
    static void OpenFromIcon(TForm1 &form);
    // Button5 while logged in: the account form, then a rated game when it
    // closes with AccountMode 3.
    static void AccountSlot(TForm1 &form);
    // Starts the rated game: the start report (with its retries), then the
    // game on the table as an account game. False leaves the menu as it was.
    static bool StartRatedGame(TForm1 &form);
    // The account game's end steps: the end report with "Repeat?", the cycle
    // submission with its prize and the end-of-game screen, AccountMode 2.
    static void ConnectEndSteps(TForm1 &form, LocalGameEndSteps &steps, WavePlayer *sounds);
    // The account's lamp on the menu's icon.
    static void DrawLamp(TForm1 &form);
};

} // namespace halvane
