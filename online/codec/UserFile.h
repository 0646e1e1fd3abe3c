#pragma once
// The user file "VyxUser.vyx" that remembers an account's login for every
// game of the maker installed side by side: three lines, "Vyx User File",
// the nick, and the password in its stored form. The stored form is the
// password run through a keyed, reversible encoder; the key belongs to the
// installation (a file of its own beside the user file). Texts are
// Windows-1251 bytes. Standard library only.

#include <optional>
#include <string>
#include <string_view>

namespace halvane {

struct UserFileContent {
    std::string Nick;
    std::string PwC; // the password in stored form

    bool operator==(const UserFileContent &) const = default;
};

namespace UserFile {

inline constexpr const char *FileName = "VyxUser.vyx";
inline constexpr const char *KeyFileName = "VyxUser.key";
inline constexpr const char *FirstLine = "Vyx User File";
// The key's length in bytes; a key of any other length is not used.
inline constexpr std::size_t KeyLength = 32;

// The file's bytes: the three lines, each ended by CR LF.
std::string Write(const UserFileContent &content);
// The nick and stored password; nothing when the first line differs or a
// line is missing or empty.
std::optional<UserFileContent> Read(std::string_view bytes);

// The stored form: the password's bytes mixed with the key's, written as
// upper-case hexadecimal digits (so it is one line of plain characters).
std::string StorePassword(std::string_view password, std::string_view key);
// The password again; nothing when the text is not a stored form.
std::optional<std::string> RestorePassword(std::string_view stored, std::string_view key);

// A password restored from the file with " ", "#" and "$" written as "-"
// (they cannot travel in the login's reply).
std::string WithoutReservedCharacters(std::string password);

} // namespace UserFile

} // namespace halvane
