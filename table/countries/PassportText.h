#pragma once
// Validity of the passport's nick and city. Standard library only.

#include <string_view>

namespace halvane {

enum PassportTextKind { PassportCharacter = 0, PassportNickText = 1, PassportCityText = 2 };
enum PassportTextRating { PassportInvalid = 1, PassportRussian = 2, PassportLatin = 3 };

inline constexpr std::size_t PassportNickMax = 12;
inline constexpr std::size_t PassportCityMax = 15;

// One Windows-1251 byte: a Latin letter, a digit, one of ! ( ) , - . @ _ or a
// Russian letter.
bool IsPassportCharacter(unsigned char c);
bool IsRussianLetter(unsigned char c);

// Kind 1 (nick) and 2 (city): 1 invalid, 2 valid with Russian letters, 3 valid
// without. Kind 0 rates the single character of `text` by the same rule.
int CheckPassportText(std::string_view text, int kind);

} // namespace halvane
