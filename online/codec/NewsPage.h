#pragma once
// The news page announces the newest news number as "VyxNews" followed by
// up to five digits.

#include <string_view>

namespace halvane {

// The number after "VyxNews" (its next five characters); 0 when the page
// names none or they are no number.
int NewsNumberOf(std::string_view page);

} // namespace halvane
