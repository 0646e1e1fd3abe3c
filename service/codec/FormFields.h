#pragma once
// The fields of a form body. The game sends two forms: a text body (pairs
// joined by "&", values raw in Windows-1251) and a field-list body (pairs
// percent-encoded, with an empty pair between fields). Both read the same way:
// empty pairs are skipped and every name and value is percent-decoded.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace halvane::service {

class FormFields {
public:
    // No value when the body is malformed: broken percent-encoding, a name
    // given twice, an empty name, a NUL byte.
    static std::optional<FormFields> Parse(std::string_view body);

    bool has(std::string_view name) const;
    // The value of the field, or nullptr.
    const std::string *find(std::string_view name) const;
    const std::vector<std::pair<std::string, std::string>> &all() const { return m_fields; }

private:
    std::vector<std::pair<std::string, std::string>> m_fields;
};

} // namespace halvane::service
