#pragma once
// The logged-in account holder, as the account service knows them.
// Texts are Windows-1251 bytes.

#include "online/codec/TInfo14.h"

#include <string>

namespace halvane {

struct TVyxUser {
    std::string Nick;
    std::string Pw;
    std::string City;
    std::string Country1 = "Russia";
    std::string Country2 = "1-001";
    char Sex = 'M';
    std::string EMail;
    std::string DateR = "00.00.0000";
    std::string R01 = "#";
    std::string R02 = "#";
    std::string R03 = "#";
    int R04 = 0; // the Vyxs balance
    int R05 = 0;
    int R06 = 0;
    std::string PwC; // the password as the user file keeps it
    TInfo14 Info;

    bool operator==(const TVyxUser &) const = default;
};

} // namespace halvane
