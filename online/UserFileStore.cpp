#include "UserFileStore.h"

#include "online/codec/UserFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

namespace halvane {

namespace {
constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

bool WriteOwnerOnly(const QString &path, const std::string &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Narrowed before the first byte is written, so no reader ever sees it open.
    file.setPermissions(OwnerOnly);
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        return false;
    return file.commit() && QFile::setPermissions(path, OwnerOnly);
}

std::optional<std::string> ReadSmall(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 4096)
        return std::nullopt;
    return file.readAll().toStdString();
}
} // namespace

UserFileStore::UserFileStore(QString folder) : m_folder(std::move(folder)) {}

QString UserFileStore::path() const { return QDir(m_folder).filePath(QLatin1String(UserFile::FileName)); }
QString UserFileStore::keyPath() const { return QDir(m_folder).filePath(QLatin1String(UserFile::KeyFileName)); }

bool UserFileStore::Exists() const { return QFile::exists(path()); }

std::optional<std::string> UserFileStore::Key(bool create) const
{
    if (auto key = ReadSmall(keyPath()); key && key->size() == UserFile::KeyLength)
        return key;
    if (!create)
        return std::nullopt;
    std::string key(UserFile::KeyLength, '\0');
    for (char &c : key)
        c = static_cast<char>(QRandomGenerator::system()->bounded(256));
    if (!WriteOwnerOnly(keyPath(), key))
        return std::nullopt;
    return key;
}

std::optional<RememberedLogin> UserFileStore::Load() const
{
    const auto bytes = ReadSmall(path());
    if (!bytes)
        return std::nullopt;
    const auto content = UserFile::Read(*bytes);
    const auto key = Key(false);
    if (!content || !key)
        return std::nullopt;
    const auto pw = UserFile::RestorePassword(content->PwC, *key);
    if (!pw)
        return std::nullopt;
    return RememberedLogin{content->Nick, UserFile::WithoutReservedCharacters(*pw), content->PwC};
}

std::optional<std::string> UserFileStore::Save(const std::string &nick, const std::string &pw) const
{
    const auto key = Key(true);
    if (!key)
        return std::nullopt;
    const std::string pwc = UserFile::StorePassword(pw, *key);
    if (!WriteOwnerOnly(path(), UserFile::Write({nick, pwc})))
        return std::nullopt;
    return pwc;
}

bool UserFileStore::Remove() const
{
    // The key stays: other games of the folder may still use it.
    return !QFile::exists(path()) || QFile::remove(path());
}

} // namespace halvane
