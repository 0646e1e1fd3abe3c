/*
 * Parses service reply text and formats reals for requests. A reply splits into "$"-started
 * sections or "$".."*" records, which TokenList cuts into tokens numbered from 1. The copy methods
 * of TokenList change their target only when the token is usable, so callers preset defaults.
 * Integers and reals go through ParseInt and ParseDecimal. RealToSend turns a double into plain
 * decimal text by way of a scientific-notation intermediate.
 */
#include "ReplyText.h"

#include "settings/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace halvane::reply {

bool HasMarker(std::string_view reply, std::string_view marker)
{
    // An empty marker counts as absent, although find would match it at position 0.
    return !marker.empty() && reply.find(marker) != std::string_view::npos;
}

bool Refused(std::string_view reply)
{
    // When the reply holds no "$", find gives npos and substr keeps the whole reply. For example,
    // "no$x" is refused, while "ok$Ivano" is not.
    return HasMarker(reply.substr(0, reply.find('$')), "no");
}

std::optional<std::string_view> FirstSection(std::string_view reply)
{
    const std::size_t start = reply.find('$');
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = reply.substr(start + 1);
    // When there is no second "$", find gives npos and the section runs to the end. For example,
    // "x$a b$c" gives "a b", and "x$" gives an empty section rather than nothing.
    return rest.substr(0, rest.find('$'));
}

std::optional<int> DigitsAfterLastDollar(std::string_view reply)
{
    const std::size_t last = reply.rfind('$');
    if (last == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = reply.substr(last + 1);
    std::size_t digits = 0;
    // Only plain digits are taken, so a sign ends the run: "$-5" gives nothing, and "$12ab" gives
    // 12.
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
        ++digits;
    if (digits == 0)
        return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + digits, value);
    // from_chars reports out of range when the digits exceed an int, as in "$99999999999".
    if (ec != std::errc())
        return std::nullopt;
    return value;
}

std::vector<std::string_view> Records(std::string_view reply, std::size_t limit)
{
    std::vector<std::string_view> records;
    std::size_t at = 0;
    // Each record starts at the first "$" after the previous "*", so text between a "*" and the
    // next "$" is skipped. For example, "$a*junk$b*" gives "a" and "b". A "$" inside a record
    // stays part of it.
    while (records.size() < limit) {
        const std::size_t start = reply.find('$', at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = reply.find('*', start + 1);
        if (end == std::string_view::npos) {
            // A last record without a closing "*" runs to the end of the reply.
            records.push_back(reply.substr(start + 1));
            break;
        }
        records.push_back(reply.substr(start + 1, end - start - 1));
        at = end + 1;
    }
    return records;
}

TokenList::TokenList(std::string_view section, char separator)
{
    std::size_t at = 0;
    // An empty section still yields one empty token, and a trailing separator adds an empty last
    // token. For example, "a " gives "a" and "".
    for (;;) {
        const std::size_t next = section.find(separator, at);
        if (next == std::string_view::npos) {
            m_tokens.push_back(section.substr(at));
            break;
        }
        m_tokens.push_back(section.substr(at, next - at));
        at = next + 1;
    }
}

std::string_view TokenList::text(std::size_t number) const
{
    return has(number) ? m_tokens[number - 1] : std::string_view();
}

void TokenList::copyText(std::size_t number, std::string &target) const
{
    if (has(number))
        target = std::string(text(number));
}

void TokenList::copyChar(std::size_t number, char &target) const
{
    // text() is also empty for a missing token, so this single check covers both cases.
    if (!text(number).empty())
        target = text(number).front();
}

void TokenList::copyInt(std::size_t number, int &target) const
{
    if (const auto value = Integer(text(number)))
        target = *value;
}

std::optional<double> TokenList::real(std::size_t number, double fallback) const
{
    return Real(text(number), fallback);
}

std::optional<int> Integer(std::string_view text)
{
    return ParseInt(text);
}

std::optional<double> Real(std::string_view text, double fallback)
{
    // Empty text and text of spaces only both count as missing and give `fallback`.
    if (text.find_first_not_of(' ') == std::string_view::npos)
        return fallback;
    return ParseDecimal(text);
}

namespace {

// Plain decimal digits of `value` from its scientific form "d.ddde[+-]xx".
std::string PlainFromScientific(std::string_view scientific)
{
    const std::size_t e = scientific.find('e');
    std::string_view mantissa = scientific.substr(0, e);
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
    bool negative = false;
    if (!mantissa.empty() && mantissa.front() == '-') {
        negative = true;
        mantissa.remove_prefix(1);
    }
    std::string digits;
    for (char c : mantissa)
        if (c != '.')
            digits += c;
    // The decimal point stands after 1 + exponent digits.
    const int point = 1 + exponent;
    std::string plain;
    // Worked cases: "5.005e+01" gives digits 5005 and point 2, so "50.05". "1.5e-03" gives point
    // -2, so "0.0015". "1.2e+03" gives point 4, so "1200".
    if (point <= 0) {
        plain = "0." + std::string(std::size_t(-point), '0') + digits;
    } else if (std::size_t(point) >= digits.size()) {
        plain = digits + std::string(std::size_t(point) - digits.size(), '0');
    } else {
        plain = digits.substr(0, std::size_t(point)) + "." + digits.substr(std::size_t(point));
    }
    return negative ? "-" + plain : plain;
}

} // namespace

std::string RealToSend(double value)
{
    // For example, 0.000001, NaN and infinity are all sent as "0".
    if (!std::isfinite(value) || std::fabs(value) < 0.00001)
        return "0";
    char buffer[64];
    // 15 significant digits, as the value was computed in doubles: 50.05
    // stays "50.05" even when the sum behind it ends in ...0001.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    if (ec != std::errc())
        return "0";
    std::string scientific(buffer, end);
    // Drop trailing zeros of the mantissa.
    const std::size_t e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    // For example, "5.00500000000000" shrinks to "5.005", and "1.00000000000000" shrinks to "1."
    // and then to "1".
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == '.')
        mantissa.pop_back();
    // A minus sign stays in the mantissa and is handled by PlainFromScientific.
    return PlainFromScientific(mantissa + scientific.substr(e));
}

} // namespace halvane::reply
