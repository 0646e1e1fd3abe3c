#include "FieldRules.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace halvane::service::rules {

namespace {

bool IsPrintable(unsigned char c)
{
    // Windows-1251 leaves 0x98 without a character.
    return c >= 0x20 && c != 0x7F && c != 0x98;
}

template<typename Pred>
bool AllOf(std::string_view s, Pred pred)
{
    return std::all_of(s.begin(), s.end(), [&](char c) { return pred(static_cast<unsigned char>(c)); });
}

bool IsClubOrRussian(unsigned char c)
{
    return IsClubChar(c) || IsRussianLetter(c);
}

} // namespace

bool IsClubChar(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
        || c == '!' || c == '(' || c == ')' || c == ',' || c == '-' || c == '.' || c == '@' || c == '_';
}

bool IsRussianLetter(unsigned char c)
{
    return c >= 0xC0 || c == 0xA8 || c == 0xB8;
}

bool IsAccountNick(std::string_view s)
{
    return s.size() >= 2 && s.size() <= 12 && AllOf(s, IsClubChar);
}

bool IsPassword(std::string_view s)
{
    return s.size() >= 4 && s.size() <= 12 && AllOf(s, IsClubChar);
}

bool IsAccountCity(std::string_view s)
{
    return s.size() >= 2 && s.size() <= 15 && AllOf(s, IsClubOrRussian);
}

bool IsEmail(std::string_view s)
{
    if (s.size() < 2 || s.size() > 30 || !AllOf(s, IsClubChar))
        return false;
    const std::size_t at = s.find('@');
    return at != std::string_view::npos && at >= 1 && s.back() != '@';
}

bool IsPassportText(std::string_view s, std::size_t maxLength)
{
    return s.size() >= 2 && s.size() <= maxLength && AllOf(s, IsClubOrRussian);
}

bool IsCountryCode(std::string_view s)
{
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return s.size() == 5 && digit(s[0]) && s[1] == '-' && digit(s[2]) && digit(s[3]) && digit(s[4]);
}

bool IsSex(std::string_view s)
{
    return s == "M" || s == "W";
}

bool IsToken(std::string_view s, std::size_t minLength, std::size_t maxLength)
{
    return s.size() >= minLength && s.size() <= maxLength && AllOf(s, [](unsigned char c) {
               return IsPrintable(c) && c != ' ' && c != '$' && c != '*' && c != '~';
           });
}

bool IsProfileText(std::string_view s, std::size_t maxLength)
{
    return s.size() <= maxLength
        && AllOf(s, [](unsigned char c) { return IsPrintable(c) && c != '$' && c != '~'; });
}

std::optional<std::int64_t> ParseInteger(std::string_view s, std::int64_t min, std::int64_t max)
{
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty() || s.size() > 19)
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<double> ParseReal(std::string_view s)
{
    if (s.empty() || s.size() > 40)
        return std::nullopt;
    std::string text(s);
    std::size_t i = 0;
    if (text[i] == '-')
        ++i;
    const std::size_t digitsStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    bool digits = i > digitsStart;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        text[i] = '.';
        ++i;
        const std::size_t fractionStart = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        digits = digits || i > fractionStart;
    }
    if (!digits || i != text.size())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace halvane::service::rules
