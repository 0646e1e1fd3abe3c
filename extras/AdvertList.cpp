/*
 * Reads an advert list from a page of key=value fields separated by "##". A three-digit count
 * comes first, then three fields per advert; ChooseFourAdverts picks up to four distinct indexes
 * at random.
 */
#include "AdvertList.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace halvane {

namespace {

// Reads exactly three decimal digits, so "012" gives 12; it fails when the page is too short or
// holds a non-digit.
bool ThreeDigits(const std::string &page, size_t at, int &value)
{
    if (at + 3 > page.size())
        return false;
    value = 0;
    for (size_t i = at; i < at + 3; ++i) {
        if (page[i] < '0' || page[i] > '9')
            return false;
        value = value * 10 + (page[i] - '0');
    }
    return true;
}

// The value after `key` up to the next "##" (or the page's end); empty when the key is missing.
std::string ValueOf(const std::string &page, const std::string &key)
{
    const size_t at = page.find(key);
    if (at == std::string::npos)
        return {};
    const size_t start = at + key.size();
    const size_t end = page.find("##", start);
    return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string Key(int k, char field)
{
    char key[16];
    // For example, k = 7 with field 'N' gives "SecAdv007N="; only the key's first occurrence in
    // the page is used.
    std::snprintf(key, sizeof key, "SecAdv%03d%c=", k, field);
    return key;
}

} // namespace

std::optional<std::vector<Advert>> ParseAdvertList(const std::string &page)
{
    const std::string countKey = "SecAdv0000=";
    const size_t at = page.find(countKey);
    int count = 0;
    // A missing or malformed count, or a count of 3 or fewer, rejects the whole page.
    if (at == std::string::npos || !ThreeDigits(page, at + countKey.size(), count) || count <= 3)
        return std::nullopt;
    std::vector<Advert> adverts;
    for (int k = 1; k <= count; ++k)
        adverts.push_back({ValueOf(page, Key(k, 'I')), ValueOf(page, Key(k, 'N')), ValueOf(page, Key(k, 'L'))});
    return adverts;
}

std::vector<int> ChooseFourAdverts(int count, std::mt19937 &random)
{
    std::vector<int> all(size_t(std::max(count, 0)));
    std::iota(all.begin(), all.end(), 0);
    std::shuffle(all.begin(), all.end(), random);
    // Keeps the first four indexes of the shuffle, or every index when the count is below four.
    all.resize(std::min<size_t>(4, all.size()));
    return all;
}

} // namespace halvane
