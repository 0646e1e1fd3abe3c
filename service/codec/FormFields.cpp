#include "FormFields.h"

#include "HttpRequestParser.h"

namespace halvane::service {

std::optional<FormFields> FormFields::Parse(std::string_view body)
{
    FormFields fields;
    std::size_t pos = 0;
    while (pos <= body.size()) {
        std::size_t amp = body.find('&', pos);
        if (amp == std::string_view::npos)
            amp = body.size();
        const std::string_view pair = body.substr(pos, amp - pos);
        pos = amp + 1;
        // A field-list body ends every line with LF CR; the form carries the
        // empty line between fields as an empty pair.
        if (pair.empty() || pair == "\n\r" || pair == "\r\n")
            continue;
        const std::size_t eq = pair.find('=');
        std::string name;
        std::string value;
        if (!PercentDecode(pair.substr(0, eq), true, name))
            return std::nullopt;
        if (eq != std::string_view::npos && !PercentDecode(pair.substr(eq + 1), true, value))
            return std::nullopt;
        if (name.empty() || name.find('\0') != std::string::npos || value.find('\0') != std::string::npos)
            return std::nullopt;
        if (fields.has(name))
            return std::nullopt;
        fields.m_fields.emplace_back(std::move(name), std::move(value));
    }
    return fields;
}

bool FormFields::has(std::string_view name) const
{
    return find(name) != nullptr;
}

const std::string *FormFields::find(std::string_view name) const
{
    for (const auto &[key, value] : m_fields)
        if (key == name)
            return &value;
    return nullptr;
}

} // namespace halvane::service
