#pragma once
// Salted slow password hashes (yescrypt through libxcrypt). The service keeps
// only these; a password is compared by hashing it again with the stored salt.

#include <string>
#include <string_view>

namespace halvane::service {

class PasswordHasher {
public:
    // cost 1..11: each step doubles the work; 3 takes about 50 ms here.
    explicit PasswordHasher(unsigned long cost = 3);

    // The stored form ("$y$..."), or empty when hashing failed.
    std::string hash(std::string_view password) const;
    bool verify(std::string_view password, const std::string &stored) const;

private:
    unsigned long m_cost;
};

} // namespace halvane::service
