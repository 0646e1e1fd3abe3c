#pragma once
// The conventions every service reply follows, over the reply's Windows-1251
// bytes. Pure functions: any bytes at all are a valid input.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvane::reply {

// Whether `marker` ("ok", "no", "is") occurs anywhere in the reply, compared
// case-sensitively at every position (so "no" inside "Novosibirsk" does not
// count, but inside "Lenoir" it does).
bool HasMarker(std::string_view reply, std::string_view marker);

// Whether the service refused the call: "no" before the reply's first "$".
// The data after it are the user's own texts (a city such as "Ivano-Frankivsk"),
// so a "no" among them is no refusal.
bool Refused(std::string_view reply);

// The text after the first "$" up to the next "$" or the end; nothing when
// the reply holds no "$".
std::optional<std::string_view> FirstSection(std::string_view reply);

// The decimal digits right after the last "$"; nothing when there is no "$",
// no digit follows it, or the number does not fit an int.
std::optional<int> DigitsAfterLastDollar(std::string_view reply);

// The records of a list reply: each from a "$" to the next "*" (or the end),
// at most `limit` of them, in order.
std::vector<std::string_view> Records(std::string_view reply, std::size_t limit = 10);

// A section split at every `separator`: tokens numbered from 1, empty ones
// counted ("a  b" split at spaces gives "a", "", "b").
class TokenList
{
public:
    TokenList(std::string_view section, char separator);

    std::size_t size() const { return m_tokens.size(); }
    bool has(std::size_t number) const { return number >= 1 && number <= m_tokens.size(); }
    // Token `number` (from 1); empty when there is none.
    std::string_view text(std::size_t number) const;
    // Sets `target` to token `number` when it exists.
    void copyText(std::size_t number, std::string &target) const;
    // Sets `target` to the first character of token `number` when it has one.
    void copyChar(std::size_t number, char &target) const;
    // Sets `target` to token `number` read as a signed integer; a missing
    // token or a failed conversion leaves it.
    void copyInt(std::size_t number, int &target) const;
    // Token `number` as a real (see Real below); nothing when it does not
    // convert, `fallback` when it is missing or empty.
    std::optional<double> real(std::size_t number, double fallback) const;

private:
    std::vector<std::string_view> m_tokens;
};

// A signed decimal integer; nothing when the text does not convert.
std::optional<int> Integer(std::string_view text);

// A real as the service writes it: a run of spaces, "-" and digits is kept,
// the first other character is the decimal point whatever it is ("12.5" and
// "12,5" both give 12.5). Empty text gives `fallback`; text that does not
// convert gives nothing.
std::optional<double> Real(std::string_view text, double fallback);

// A real as requests carry it: the shortest plain decimal form that reads
// back as the value to 15 significant digits, "." as the decimal point,
// never an exponent; magnitudes below 0.00001 (and values that are not
// finite) are sent as "0".
std::string RealToSend(double value);

} // namespace halvane::reply
