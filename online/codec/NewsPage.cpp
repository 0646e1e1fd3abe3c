/*
 * Finds the news number a page announces after the first "VyxNews" tag in it.
 */
#include "NewsPage.h"

#include "online/codec/ReplyText.h"

namespace halvane {

int NewsNumberOf(std::string_view page)
{
    constexpr std::string_view Tag = "VyxNews";
    const std::size_t at = page.find(Tag);
    if (at == std::string_view::npos)
        return 0;
    // substr stops at the page's end, so fewer than five trailing characters still parse. A zero
    // or negative number gives 0.
    const auto number = reply::Integer(page.substr(at + Tag.size(), 5));
    return number && *number > 0 ? *number : 0;
}

} // namespace halvane
