#include "ReplyWriter.h"

#include <cmath>
#include <cstdio>

namespace halvane::service {

std::string ReplyWriter::Section(const std::vector<std::string> &tokens, char separator)
{
    std::string text = "$";
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (i > 0)
            text.push_back(separator);
        text += tokens[i];
    }
    text.push_back('$');
    return text;
}

std::string ReplyWriter::Record(const std::vector<std::string> &tokens)
{
    std::string text = Section(tokens);
    text.back() = '*';
    return text;
}

std::string ReplyWriter::Number(std::int64_t value)
{
    return "$" + Integer(value);
}

std::string ReplyWriter::Integer(std::int64_t value)
{
    return std::to_string(value);
}

std::string ReplyWriter::Real(double value)
{
    if (!std::isfinite(value))
        return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", value);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    if (text == "-0")
        text = "0";
    return text;
}

} // namespace halvane::service
