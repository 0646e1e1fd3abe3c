/*
 * Plain mappings for the world top ten screens: category and platform numbers to table codes,
 * fallback categories, record filtering, rating text, the send rule and a cycle submission. No
 * state is shared.
 */
#include "WorldTopTen.h"

#include <cmath>
#include <cstdio>

namespace halvane {

int CategoryGid(int category)
{
    switch (category) {
    case AccountCycleCategory: return AccountTableCode;
    case WindowsCycleCategory: return WorldGameCode;
    case AndroidCycleCategory: return MobileGameCode;
    // Categories 1 and 5 to 7 read no score table and give 0.
    default: return 0;
    }
}

int PlatformGid(int platformList)
{
    switch (platformList) {
    case 2: return MobileGameCode;
    case 3: return AccountTableCode;
    // Any other list, 1 or an out-of-range value, reads the Windows table.
    default: return WorldGameCode;
    }
}

int CategoryFromPicture(int remembered)
{
    // Only 2 to 4 are kept, so a remembered 5 opens 3.
    return remembered >= AccountCycleCategory && remembered <= AndroidCycleCategory ? remembered
                                                                                    : WindowsCycleCategory;
}

int CategoryFromMenu(bool networkPlay)
{
    return networkPlay ? NetClubCategory : LocalClubCategory;
}

std::vector<TVyxRecord> ShownRecords(const std::array<TVyxRecord, 10> &records)
{
    std::vector<TVyxRecord> shown;
    for (const TVyxRecord &r : records)
        if (r.Nick != "#")
            shown.push_back(r);
    return shown;
}

std::string FormatRating(double rating)
{
    if (!std::isfinite(rating))
        rating = 0;
    const long long thousandths = std::llround(rating * 1000.0);
    const long long whole = thousandths / 1000;
    const long long fraction = std::llabs(thousandths % 1000);
    char text[40];
    // The sign is written by hand only when the whole part is 0: -0.5 gives -500 thousandths,
    // whole 0 and "-0,500"; -1.25 gives whole -1 and "-1,250". Infinity and NaN become "0,000".
    std::snprintf(text, sizeof text, "%s%lld,%03lld", thousandths < 0 && whole == 0 ? "-" : "", whole, fraction);
    return text;
}

bool SendEnabled(int nickRating, int cityRating, bool passportOpenedHere, bool sent)
{
    // With the passport opened here, Send needs a nick rating of exactly 3 and no earlier send;
    // otherwise 2 or more is enough and the sent flag is ignored.
    if (passportOpenedHere)
        return nickRating == 3 && cityRating > 1 && !sent;
    return nickRating >= 2 && cityRating > 1;
}

WorldTableEntry CycleEntry(const std::string &nick, const std::string &city, const std::string &countryText,
                           const std::string &sex, int cycleScore)
{
    WorldTableEntry e;
    e.gid = WorldGameCode;
    e.nick = nick;
    e.city = city;
    e.country = countryText;
    e.score = cycleScore;
    e.r7 = sex;
    return e;
}

} // namespace halvane
