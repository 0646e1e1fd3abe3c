/*
 * Hashes with a fresh yescrypt salt at the configured cost. Verifies by hashing again with the
 * stored string as the setting, so its salt and parameters are reused.
 */
#include "PasswordHasher.h"

#include <crypt.h>

#include <memory>

namespace halvane::service {

PasswordHasher::PasswordHasher(unsigned long cost)
    : m_cost(cost)
{
}

std::string PasswordHasher::hash(std::string_view password) const
{
    char salt[CRYPT_GENSALT_OUTPUT_SIZE];
    // No random bytes given: libxcrypt draws them from the system's source.
    if (!crypt_gensalt_rn("$y$", m_cost, nullptr, 0, salt, sizeof salt))
        return {};
    // crypt_data is large, so it lives on the heap. Each call has its own, so concurrent calls
    // share no scratch state.
    auto data = std::make_unique<crypt_data>();
    const std::string plain(password);
    const char *hashed = crypt_r(plain.c_str(), salt, data.get());
    // libxcrypt marks a failure with a result that starts with '*'.
    if (!hashed || hashed[0] == '*')
        return {};
    return hashed;
}

bool PasswordHasher::verify(std::string_view password, const std::string &stored) const
{
    // Only a stored form that starts with '$' is tried; anything else, empty included, is refused.
    if (stored.empty() || stored[0] != '$')
        return false;
    auto data = std::make_unique<crypt_data>();
    const std::string plain(password);
    const char *hashed = crypt_r(plain.c_str(), stored.c_str(), data.get());
    if (!hashed || hashed[0] == '*')
        return false;
    const std::string_view again(hashed);
    if (again.size() != stored.size())
        return false;
    // Compare every byte, so the time says nothing about where they differ.
    unsigned char difference = 0;
    for (std::size_t i = 0; i < again.size(); ++i)
        difference |= static_cast<unsigned char>(again[i] ^ stored[i]);
    return difference == 0;
}

} // namespace halvane::service
