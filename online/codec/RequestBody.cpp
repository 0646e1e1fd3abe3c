/*
 * Builds request bodies from name/value fields in two encodings, both keeping the order of the
 * fields. TextBody escapes only the four form-significant characters of each value and appends
 * names as given. FieldListBody percent-encodes every byte of name and value outside the
 * unreserved set.
 */
#include "RequestBody.h"

namespace halvane {

namespace {

constexpr char Hex[] = "0123456789ABCDEF";

void AppendEscaped(std::string &out, unsigned char byte)
{
    out += '%';
    // The high nibble comes first, then the low one. For example, "&" (0x26) becomes "%26", and
    // byte 0xE0 becomes "%E0".
    out += Hex[byte >> 4];
    out += Hex[byte & 0x0F];
}

bool Unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~';
}

} // namespace

std::string PercentEncode(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // The cast comes first, so a byte above 0x7F, negative as a char, gives a valid index into
        // Hex.
        const auto byte = static_cast<unsigned char>(c);
        if (Unreserved(byte))
            out += c;
        else
            AppendEscaped(out, byte);
    }
    return out;
}

std::string EscapeTextValue(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        if (c == '%' || c == '&' || c == '=' || c == '+')
            AppendEscaped(out, static_cast<unsigned char>(c));
        else
            out += c;
    }
    return out;
}

std::string TextBody(const FormFields &fields)
{
    std::string body;
    for (const FormField &field : fields) {
        if (!body.empty())
            body += '&';
        // Only the value is escaped; the name is appended as given.
        body += field.name;
        body += '=';
        body += EscapeTextValue(field.value);
    }
    return body;
}

std::string FieldListBody(const FormFields &fields)
{
    std::string body;
    for (const FormField &field : fields) {
        // An empty field list gives an empty body, and a single field gets no "&&".
        if (!body.empty())
            body += "&&";
        body += PercentEncode(field.name);
        body += '=';
        body += PercentEncode(field.value);
    }
    return body;
}

} // namespace halvane
