#pragma once
// An account's public profile: fourteen texts (Windows-1251).

#include <array>
#include <string>

namespace halvane {

struct TInfo14 {
    std::string Name1;
    std::string Name2;
    std::string About;
    std::string Telephone;
    std::string EMailO;
    std::string Skype;
    std::string WebSite;
    std::string OK;
    std::string VK;
    std::string Telegram;
    std::string FaceBook;
    std::string Twitter;
    std::string Instagramm;
    std::string YouTube;

    // The texts in the order the service reads and writes them (the web site
    // comes before Skype there).
    std::array<std::string *, 14> WireOrder()
    {
        return {&Name1, &Name2, &About, &Telephone, &EMailO, &WebSite, &Skype,
                &OK, &VK, &Telegram, &FaceBook, &Twitter, &Instagramm, &YouTube};
    }
    std::array<const std::string *, 14> WireOrder() const
    {
        return {&Name1, &Name2, &About, &Telephone, &EMailO, &WebSite, &Skype,
                &OK, &VK, &Telegram, &FaceBook, &Twitter, &Instagramm, &YouTube};
    }
    bool operator==(const TInfo14 &) const = default;
};

} // namespace halvane
