#pragma once
// The user file "VyxUser.vyx" on disk, in the folder above the program's
// (shared by the maker's games installed side by side), with the key of its
// stored password in "VyxUser.key" beside it. Both are readable by their
// owner only; the key is made once, from the system's random source.

#include <QString>

#include <optional>
#include <string>

namespace halvane {

struct RememberedLogin {
    std::string Nick;
    std::string Pw;  // restored, reserved characters written as "-"
    std::string PwC; // as the file keeps it
};

class UserFileStore
{
public:
    explicit UserFileStore(QString folder);

    QString path() const;
    QString keyPath() const;
    bool Exists() const;
    // The login the file remembers; nothing when there is no valid file or
    // its password cannot be restored with this installation's key.
    std::optional<RememberedLogin> Load() const;
    // Writes the three lines (making the key when there is none yet); the
    // stored form, or nothing when a file cannot be written.
    std::optional<std::string> Save(const std::string &nick, const std::string &pw) const;
    bool Remove() const;

private:
    std::optional<std::string> Key(bool create) const;

    QString m_folder;
};

} // namespace halvane
