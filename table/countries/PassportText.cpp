/*
 * Checks passport nicks and cities byte by byte in Windows-1251. IsPassportCharacter accepts ASCII
 * letters, digits, eight punctuation marks and what IsRussianLetter accepts. CheckPassportText
 * adds length limits and turns the result into a rating.
 */
#include "PassportText.h"

namespace halvane {

bool IsRussianLetter(unsigned char c)
{
    // А..я, Ё and ё.
    return c >= 0xC0 || c == 0xA8 || c == 0xB8;
}

bool IsPassportCharacter(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case '!': case '(': case ')': case ',': case '-': case '.': case '@': case '_':
        return true;
    default:
        return IsRussianLetter(c);
    }
}

int CheckPassportText(std::string_view text, int kind)
{
    if (text.empty())
        return PassportInvalid;
    if (kind == PassportCharacter) {
        if (text.size() != 1 || !IsPassportCharacter(static_cast<unsigned char>(text[0])))
            return PassportInvalid;
        // The single-character kind skips the length limits.
        return IsRussianLetter(static_cast<unsigned char>(text[0])) ? PassportRussian : PassportLatin;
    }
    // Any kind other than nick uses the city limit.
    const std::size_t longest = kind == PassportNickText ? PassportNickMax : PassportCityMax;
    // A single byte is too short for a nick or city: "A" rates 1, "Ab" rates 3, and a 13-byte nick
    // rates 1.
    if (text.size() < 2 || text.size() > longest)
        return PassportInvalid;
    int rating = PassportLatin;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (!IsPassportCharacter(c))
            return PassportInvalid;
        // One Russian letter rates the whole text 2. The loop goes on, so a later bad byte still
        // makes it invalid.
        if (IsRussianLetter(c))
            rating = PassportRussian;
    }
    return rating;
}

} // namespace halvane
