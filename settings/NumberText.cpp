/*
 * Converts numbers to and from the text of the record files. NearestEven rounds for
 * DecimalCommaText, the padding helpers fit text to fixed-width columns, and the parsers trim
 * spaces and tabs and give nothing unless the whole remaining text reads.
 */
#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace halvane {

long long NearestEven(double value)
{
    // Figures read from edited files can be far outside any real value: they
    // are held at the largest doubles a long long holds (and its negation).
    constexpr double Limit = 9223372036854774784.0; // 2^63 - 1024
    if (std::isnan(value))
        return 0;
    // Clamping before the cast keeps the conversion to long long defined: 1e30 becomes Limit, and
    // an infinity becomes Limit or -Limit.
    value = std::clamp(value, -Limit, Limit);
    const double floor = std::floor(value);
    const double diff = value - floor;
    long long n = static_cast<long long>(floor);
    // Worked: 2.5 has floor 2, diff 0.5 and an even n, so it stays 2. 3.5 becomes 4. For -2.5 the
    // floor is -3, and -3 % 2 is -1, so n becomes -2.
    if (diff > 0.5 || (diff == 0.5 && (n % 2 != 0)))
        ++n;
    return n;
}

std::string DecimalCommaText(double value, int decimals)
{
    // Worked: -0.5 with decimals 2 gives n = -50 and digits "50". That is padded to "050", gets
    // the comma as "0,50" and the sign as "-0,50".
    const long long n = NearestEven(value * std::pow(10.0, decimals));
    // Negating n cannot overflow, because NearestEven keeps its result within ±(2^63 - 1024).
    std::string digits = std::to_string(n < 0 ? -n : n);
    if (digits.size() < std::size_t(decimals) + 1)
        digits.insert(0, std::size_t(decimals) + 1 - digits.size(), '0');
    digits.insert(digits.size() - std::size_t(decimals), 1, ',');
    if (n < 0)
        digits.insert(0, 1, '-');
    return digits;
}

std::string PadLeft(std::string_view text, std::size_t width)
{
    std::string out;
    if (text.size() < width)
        out.assign(width - text.size(), ' ');
    out += text;
    return out;
}

std::string PadRightCut(std::string_view text, std::size_t width)
{
    // substr cuts a longer text, and resize pads a shorter one with spaces. Either way the result
    // has exactly `width` characters.
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

namespace {
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}
} // namespace

std::optional<int> ParseInt(std::string_view text)
{
    text = Trimmed(text);
    if (text.empty())
        return std::nullopt;
    int value = 0;
    // The end check rejects trailing characters, so "12a" gives nothing. A value outside int makes
    // from_chars report an error, which also gives nothing.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<double> ParseDecimal(std::string_view text)
{
    std::string plain(Trimmed(text));
    // Only the first such character becomes the point: "3,75" reads as 3.75. A second separator
    // stays, so "1,2,3" becomes "1.2,3" and fails the end check.
    for (char &c : plain) {
        if (c != ' ' && c != '-' && (c < '0' || c > '9')) {
            c = '.';
            break;
        }
    }
    if (plain.empty())
        return std::nullopt;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value,
                                           std::chars_format::fixed);
    if (ec != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace halvane
