/*
 * Checks account form input byte by byte against character classes and length ranges. Each field
 * check pairs a length test with AllOf over one class, and the e-mail check adds the position of
 * '@'.
 */
#include "AccountInput.h"

#include <algorithm>

namespace halvane::AccountInput {

namespace {
bool AllOf(std::string_view text, bool (*rule)(unsigned char))
{
    // The cast makes bytes 0x80 and up reach the rule as 128 to 255 instead of negative values.
    return std::all_of(text.begin(), text.end(), [rule](char c) { return rule(static_cast<unsigned char>(c)); });
}

bool IsCityCharacter(unsigned char c) { return IsNickCharacter(c) || IsRussianLetter(c); }
} // namespace

bool IsNickCharacter(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case '!': case '(': case ')': case ',': case '-': case '.': case '@': case '_': return true;
    default: return false;
    }
}

bool IsRussianLetter(unsigned char c)
{
    // 0xC0 to 0xFF, plus the two single bytes 0xA8 and 0xB8.
    return c >= 0xC0 || c == 0xA8 || c == 0xB8;
}

bool IsAllowedKey(unsigned char c)
{
    return IsCityCharacter(c);
}

bool IsNick(std::string_view nick)
{
    return nick.size() >= 2 && nick.size() <= 12 && AllOf(nick, &IsNickCharacter);
}

bool IsCity(std::string_view city)
{
    return city.size() >= 2 && city.size() <= 15 && AllOf(city, &IsCityCharacter);
}

bool IsPassword(std::string_view password)
{
    return password.size() >= 4 && password.size() <= 12 && AllOf(password, &IsNickCharacter);
}

bool IsEmail(std::string_view email)
{
    if (email.size() < 2 || email.size() > 30 || !AllOf(email, &IsNickCharacter))
        return false;
    // find gives the first '@'; later ones pass as nick characters. For "a@b" at is 1 and 2 < 3
    // holds, "@b" fails on at 0, and "a@" fails because 2 < 2 is false.
    const std::size_t at = email.find('@');
    // Position 2 or later (1-based), and not the last character.
    return at != std::string_view::npos && at >= 1 && at + 1 < email.size();
}

} // namespace halvane::AccountInput
