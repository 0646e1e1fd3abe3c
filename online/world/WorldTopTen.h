#pragma once
// The rules of the world top ten screens, as plain functions: which table a
// category reads, which records are shown, how a rating is written, when a
// cycle result may be sent. Standard library only.

#include "online/codec/TVyxRecord.h"
#include "online/codec/WorldTableCalls.h"

#include <array>
#include <string>
#include <vector>

namespace halvane {

inline constexpr int WorldGameCode = 57;      // games against the computer on this platform
inline constexpr int MobileGameCode = 157;    // the mobile version
inline constexpr int AccountTableCode = 357;  // rated account cycles

enum TopTenCategoryNumber {
    AccountRatingCategory = 1,
    AccountCycleCategory = 2,
    WindowsCycleCategory = 3,
    AndroidCycleCategory = 4,
    TournamentCategory = 5,
    LocalClubCategory = 6,
    NetClubCategory = 7,
};

// The table a score category reads (2, 3, 4); 0 for the others.
int CategoryGid(int category);
// The table of a platform list of the gray look: 1 Windows, 2 Android, 3 Account.
int PlatformGid(int platformList);
// The category the world top ten picture opens: the remembered one when it is a
// score list, else the Windows list.
int CategoryFromPicture(int remembered);
// The category "Top Ten" opens in the purple look.
int CategoryFromMenu(bool networkPlay);

// The records of a read worth showing: those whose nick is not "#".
std::vector<TVyxRecord> ShownRecords(const std::array<TVyxRecord, 10> &records);

// A rating rounded to thousandths with a decimal comma: 12.5 -> "12,500".
std::string FormatRating(double rating);

// Whether "Send" of the submission form is enabled.
bool SendEnabled(int nickRating, int cityRating, bool passportOpenedHere, bool sent);

// The submission of a finished local cycle: gid 57 and the passport.
WorldTableEntry CycleEntry(const std::string &nick, const std::string &city, const std::string &countryText,
                           const std::string &sex, int cycleScore);

} // namespace halvane
