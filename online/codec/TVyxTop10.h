#pragma once
// One line of the accounts' top ten by rating.

#include <string>

namespace halvane {

struct TVyxTop10 {
    std::string Nick;
    std::string City;
    std::string Country;
    char Sex = 'M';
    double Rating = 0.0;

    bool operator==(const TVyxTop10 &) const = default;
};

} // namespace halvane
