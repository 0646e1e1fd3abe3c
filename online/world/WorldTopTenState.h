#pragma once
// What the world top ten screens remember for the run, owned by the main
// window and handed to them.

namespace halvane {

struct WorldTopTenState {
    int TopTenCategory = 3;   // 1..7
    int PlatformList = 1;     // gray look: 1 Windows, 2 Android, 3 Account
    char TournamentKind = 's'; // category 5: 's' score, 'r' rating, 'k' games
    // The last cycle submission of this run.
    int SubmittedScore = 0;
    int SubmittedPlace = -1;
    bool Sent = false;
};

} // namespace halvane
