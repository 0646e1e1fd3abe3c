#pragma once
// What the service accepts in each kind of field. Text arrives as
// Windows-1251 bytes, one byte a character. Values that travel back in token
// lists may hold no space and none of the reply's structure characters
// ("$", "*", "~"); nothing may hold a control byte.

#include <cstdint>
#include <optional>
#include <string_view>

namespace halvane::service::rules {

// Latin letters, digits and ! ( ) , - . @ _ : the club's character set.
bool IsClubChar(unsigned char c);
// А..я, Ё and ё in Windows-1251.
bool IsRussianLetter(unsigned char c);

bool IsAccountNick(std::string_view s);  // 2..12 club characters
bool IsPassword(std::string_view s);     // 4..12 club characters
bool IsAccountCity(std::string_view s);  // 2..15 club characters or Russian letters
bool IsEmail(std::string_view s);        // 2..30 club characters, "@" neither first nor last
// A passport nick (maxLength 12) or city (15): 2 or more club characters or Russian letters.
bool IsPassportText(std::string_view s, std::size_t maxLength);
bool IsCountryCode(std::string_view s);  // continent digit, "-", three digits
bool IsSex(std::string_view s);          // "M" or "W"
// Printable, no space, no "$" "*" "~"; minLength..maxLength bytes.
bool IsToken(std::string_view s, std::size_t minLength, std::size_t maxLength);
// Printable with spaces, no "$" "~"; at most maxLength bytes.
bool IsProfileText(std::string_view s, std::size_t maxLength);

// A decimal integer with an optional sign, within [min, max].
std::optional<std::int64_t> ParseInteger(std::string_view s, std::int64_t min, std::int64_t max);
// A decimal real: optional "-", digits, optional "." or "," and digits.
std::optional<double> ParseReal(std::string_view s);

} // namespace halvane::service::rules
