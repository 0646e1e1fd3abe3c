#pragma once
// One line of a world table (a cycle result, a chat message, a tournament
// top-ten line). An unused line keeps the defaults below.

#include <string>

namespace halvane {

struct TVyxRecord {
    int RID = 0;
    int GID = 0;
    int Score = 0;
    std::string Nick = "#";
    std::string Country = "#";
    std::string City = "#";
    std::string R07 = "#";
    std::string R08 = "#";
    std::string R09 = "#";
    std::string R10 = "#*";
    int Place = 0;

    // An unused line of table `gid`.
    static TVyxRecord Unused(int gid)
    {
        TVyxRecord r;
        r.GID = gid;
        return r;
    }
    bool operator==(const TVyxRecord &) const = default;
};

} // namespace halvane
