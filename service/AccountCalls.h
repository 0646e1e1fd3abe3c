#pragma once
// The account endpoint: register, login, game statistics, rating place, club
// members, top ten, profile and balance. All arrive at one address; the call
// is told by the fields it carries.

#include "codec/FormFields.h"

#include <string>

namespace halvane::service {

class Database;
class PasswordHasher;

class AccountCalls {
public:
    // Game statistics field names carry this prefix (one account, many games).
    static constexpr const char *GamePrefix = "kjcdrnwhxw";

    AccountCalls(Database &db, const PasswordHasher &hasher);

    std::string answer(const FormFields &fields);

private:
    std::string registerAccount(const FormFields &f);
    std::string login(const FormFields &f);
    std::string readStatistics(const FormFields &f);
    std::string writeStatistics(const FormFields &f);
    std::string ratingPlace(const FormFields &f);
    std::string clubMembers();
    std::string topTen();
    std::string readProfile(const FormFields &f);
    std::string saveProfile(const FormFields &f);
    std::string readBalance(const FormFields &f);
    std::string changeBalance(const FormFields &f);
    std::string transfer(const FormFields &f);

    // The nick and password are valid and the password matches the stored hash.
    bool authenticated(const FormFields &f);

    Database &m_db;
    const PasswordHasher &m_hasher;
};

} // namespace halvane::service
