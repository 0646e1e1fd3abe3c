#pragma once
// The account's statistics for this game.

#include <string>

namespace halvane {

struct TVyxGame {
    int Kon = 0;       // games played
    int Score = 0;     // score of the running 20-game cycle
    int Sessions = 0;  // completed cycles
    double Rating = 0.0;
    char PlayNow = 'N';
    int R1 = 0;
    std::string R2 = "#";
    int Place = 0;     // place in the global rating (a separate call)
    int Best = 0;      // best cycle score
    int Best5 = 0;
    int Best6 = 0;
    int Best7 = 0;
    int Best8 = 0;
    int KonL = 0;      // games played in the running cycle
    char WindA = ' ';
    char WindB = ' ';
    unsigned char WhoL = 0;
    unsigned char SkL = 0;
    unsigned char DoBank = 0;
    int Bank = 0;
    int Win = 0;
    int WinL = 0;
    int Won = 0;
    int WonL = 0;
    int Nih = 0;
    int NihL = 0;
    int Sco = 0;
    int ScoL = 0;

    bool operator==(const TVyxGame &) const = default;
};

} // namespace halvane
