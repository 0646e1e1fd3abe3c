#pragma once
// The account form's input rules, over Windows-1251 bytes: which characters
// a nick, city, password and e-mail may hold and how long each may be. The
// same rules filter key presses while typing and check every field before a
// call. Standard library only.

#include <string_view>

namespace halvane::AccountInput {

// Latin letters, digits and ! ( ) , - . @ _
bool IsNickCharacter(unsigned char c);
// Russian letters (Windows-1251, "Ё" and "ё" included).
bool IsRussianLetter(unsigned char c);
// A key press that may reach an account edit: a nick character or a Russian letter.
bool IsAllowedKey(unsigned char c);

bool IsNick(std::string_view nick);         // 2 to 12 nick characters
bool IsCity(std::string_view city);         // 2 to 15, Russian letters too
bool IsPassword(std::string_view password); // 4 to 12 nick characters
bool IsEmail(std::string_view email);       // 2 to 30, "@" from position 2 and not last

} // namespace halvane::AccountInput
