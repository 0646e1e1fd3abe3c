#pragma once
// Writes the reply texts the game reads: a "$" section of tokens, records from
// "$" to "*", markers, numbers. Reals carry "." as the decimal point and never
// an exponent, so the game's real reader takes them whatever its locale.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace halvane::service {

class ReplyWriter {
public:
    // "$" + tokens joined by the separator + "$".
    static std::string Section(const std::vector<std::string> &tokens, char separator = ' ');
    // "$" + tokens joined by spaces + "*".
    static std::string Record(const std::vector<std::string> &tokens);
    // "$" + the number: the replies read as "the digits after the last $".
    static std::string Number(std::int64_t value);

    // Shortest fixed-point form with "." (at most six decimals), "-0" as "0".
    static std::string Real(double value);
    static std::string Integer(std::int64_t value);
};

} // namespace halvane::service
