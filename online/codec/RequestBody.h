#pragma once
// The two body forms of a service request, as Windows-1251 bytes.
//
// Text body: "name=value" pairs joined by "&", values as they are (spaces
// and letters raw). Only the four characters that would change how a form
// decoder splits or reads the body ("%", "&", "=", "+") are percent-encoded,
// so a profile text holding "&nick=..." cannot add a field of its own.
//
// Field-list body: every name and value percent-encoded, the pairs joined
// with an empty pair between neighbours ("a=1&&b=2").

#include <string>
#include <string_view>
#include <vector>

namespace halvane {

struct FormField {
    std::string name;
    std::string value;
};

using FormFields = std::vector<FormField>;

// Every byte but A-Z, a-z, 0-9 and "-._~" as "%XX" (upper-case hex).
std::string PercentEncode(std::string_view bytes);
// Only "%", "&", "=" and "+" as "%XX"; every other byte raw.
std::string EscapeTextValue(std::string_view bytes);

std::string TextBody(const FormFields &fields);
std::string FieldListBody(const FormFields &fields);

} // namespace halvane
