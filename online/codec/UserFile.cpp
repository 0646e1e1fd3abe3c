/*
 * Reads and writes the three-line user file and converts its password to and from the stored form.
 * Write and Read handle the lines. StorePassword XORs each password byte with a key-stream byte
 * and writes the result as two hex digits. RestorePassword reverses this and gives back the
 * password only when it is given the same key. With an empty key the bytes are only hex-encoded.
 * WithoutReservedCharacters is applied to a password after it is restored.
 */
#include "UserFile.h"

#include <vector>

namespace halvane::UserFile {

namespace {

// The line ends of the file as another game may have written it: CR LF or LF.
std::vector<std::string_view> Lines(std::string_view bytes)
{
    // Example: "a\r\nb\n" gives {"a", "b"}. A final newline adds no empty line because the loop
    // ends once the bytes run out.
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

// One byte of the key stream: the key's bytes, each position also mixed
// with its index, so a short password does not show the key's first bytes.
unsigned char KeyByte(std::string_view key, std::size_t index)
{
    // The modulo repeats the key for passwords longer than it. An empty key would divide by zero,
    // so both callers test key.empty() first.
    const auto k = static_cast<unsigned char>(key[index % key.size()]);
    // The index term is reduced to a byte by the cast. The same index always gives the same byte,
    // so XOR with it is undone by a second XOR.
    return static_cast<unsigned char>(k ^ (0x5A + 31 * index));
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::string Write(const UserFileContent &content)
{
    // Write adds CR LF after every line, including the last, whatever line ends the file was read
    // with.
    return std::string(FirstLine) + "\r\n" + content.Nick + "\r\n" + content.PwC + "\r\n";
}

std::optional<UserFileContent> Read(std::string_view bytes)
{
    const auto lines = Lines(bytes);
    // A fourth or later line is ignored. The nick and the stored password must both be non-empty.
    if (lines.size() < 3 || lines[0] != FirstLine || lines[1].empty() || lines[2].empty())
        return std::nullopt;
    return UserFileContent{std::string(lines[1]), std::string(lines[2])};
}

std::string StorePassword(std::string_view password, std::string_view key)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string stored;
    for (std::size_t i = 0; i < password.size(); ++i) {
        const auto b = static_cast<unsigned char>(password[i]);
        // Example: password "A" (byte 0x41) with an empty key is stored as "41". With a key,
        // position i is first XORed with KeyByte(key, i).
        const unsigned char mixed = key.empty() ? b : static_cast<unsigned char>(b ^ KeyByte(key, i));
        stored.push_back(Digits[mixed >> 4]);
        stored.push_back(Digits[mixed & 15]);
    }
    return stored;
}

std::optional<std::string> RestorePassword(std::string_view stored, std::string_view key)
{
    // An empty text or an odd number of digits cannot be pairs of hex digits, so nothing is
    // returned.
    if (stored.empty() || stored.size() % 2 != 0)
        return std::nullopt;
    std::string password;
    for (std::size_t i = 0; i < stored.size() / 2; ++i) {
        // Lower-case digits are accepted too, although StorePassword writes only upper case.
        const int hi = HexValue(stored[2 * i]), lo = HexValue(stored[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        const auto mixed = static_cast<unsigned char>(hi * 16 + lo);
        password.push_back(static_cast<char>(key.empty() ? mixed : mixed ^ KeyByte(key, i)));
    }
    return password;
}

std::string WithoutReservedCharacters(std::string password)
{
    // The string is taken by value and changed in place. Each space, "#" or "$" becomes "-" and
    // every other byte is kept.
    for (char &c : password)
        if (c == ' ' || c == '#' || c == '$')
            c = '-';
    return password;
}

} // namespace halvane::UserFile
