#pragma once
// The list of our other games' adverts, a UTF-8 text page: "SecAdv0000="
// and three digits give the count C; advert k (three digits) has
// "SecAdv" k "I=" its picture's address, "N=" its name and "L=" its link,
// each value running to the next "##". Read from bytes only.

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace halvane {

struct Advert {
    std::string picture;
    std::string name;
    std::string link;
};

// The C adverts, or nothing when the count is missing, unreadable or 3 or
// less (four different adverts are shown at a time).
std::optional<std::vector<Advert>> ParseAdvertList(const std::string &page);
// Four different indexes below `count` (count > 3).
std::vector<int> ChooseFourAdverts(int count, std::mt19937 &random);

} // namespace halvane
