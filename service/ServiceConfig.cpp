/*
 * Fills a ServiceConfig from "Key = Value" lines. load reads the file line by line and hands each
 * pair to set, which stores text keys as given and parses flags and bounded integers.
 * resolveDefaults then derives the empty folders and the database path. check refuses published
 * values and endpoint paths that break its rules.
 */
#include "ServiceConfig.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace halvane::service {

namespace {

bool ReadFlag(const QString &value, bool *out)
{
    // Case-insensitive, so "Yes", "ON" and "1" all give true. Any word outside the eight fails and
    // leaves *out unchanged.
    const QString v = value.toLower();
    if (v == QLatin1String("yes") || v == QLatin1String("true") || v == QLatin1String("1") || v == QLatin1String("on"))
        *out = true;
    else if (v == QLatin1String("no") || v == QLatin1String("false") || v == QLatin1String("0") || v == QLatin1String("off"))
        *out = false;
    else
        return false;
    return true;
}

bool ReadInt(const QString &value, int min, int max, int *out)
{
    bool ok = false;
    // Bounds are inclusive: with 0..64, "64" reads, while "65" or "x" fails and leaves *out
    // unchanged.
    const int v = value.toInt(&ok);
    if (!ok || v < min || v > max)
        return false;
    *out = v;
    return true;
}

} // namespace

bool ServiceConfig::set(const QString &key, const QString &value, QString *error)
{
    // texts and textKeys are matched by index, so an entry added to one must go at the same place
    // in the other.
    QString *const texts[] = {&listen, &database, &dataFolder, &publicUrl, &accountPath, &worldTablePath,
                              &statisticsPath, &gameServerPath, &avatarPath, &directoryPath, &newsPath,
                              &advertsPath, &newsFlag, &newsText1, &newsText2, &newsText3, &downloadLink,
                              &storeLink, &packFolder, &musicFolder, &avatarFolder, &gameServerAddress,
                              &welcome, &gameServerKey, &gameServerListen};
    static const char *const textKeys[] = {"Listen", "Database", "DataFolder", "PublicUrl", "AccountPath",
                                           "WorldTablePath", "StatisticsPath", "GameServerPath", "AvatarPath",
                                           "DirectoryPath", "NewsPath", "AdvertsPath", "NewsFlag", "NewsText1",
                                           "NewsText2", "NewsText3", "DownloadLink", "StoreLink", "PackFolder",
                                           "MusicFolder", "AvatarFolder", "GameServerAddress", "Welcome",
                                           "GameServerKey", "GameServerListen"};
    // Checks the key count only; the pointer list must be kept at the same length and order.
    static_assert(std::size(textKeys) == 25);
    for (std::size_t i = 0; i < std::size(textKeys); ++i) {
        // Key names are matched case-sensitively. Text values are stored as given, even when
        // empty.
        if (key == QLatin1String(textKeys[i])) {
            *texts[i] = value;
            return true;
        }
    }
    // The remaining keys are typed. An unreadable value leaves the field as it was and returns
    // false.
    bool ok = true;
    if (key == QLatin1String("ChatPaused"))
        ok = ReadFlag(value, &chatPaused);
    else if (key == QLatin1String("WorldTablesPaused"))
        ok = ReadFlag(value, &worldTablesPaused);
    else if (key == QLatin1String("NewsNumber"))
        ok = ReadInt(value, 0, 99999, &newsNumber);
    else if (key == QLatin1String("GameServerBasePort"))
        ok = ReadInt(value, 1, 65525, &gameServerBasePort);
    else if (key == QLatin1String("PasswordCost"))
        ok = ReadInt(value, 1, 11, &passwordCost);
    else if (key == QLatin1String("MaxBodyBytes"))
        ok = ReadInt(value, 1024, 1 << 20, &maxBodyBytes);
    else if (key == QLatin1String("Workers"))
        ok = ReadInt(value, 0, 64, &workers);
    else {
        *error = QStringLiteral("unknown key %1").arg(key);
        return false;
    }
    if (!ok)
        *error = QStringLiteral("%1: the value \"%2\" does not read").arg(key, value);
    return ok;
}

bool ServiceConfig::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    // Counts every line, blank and comment lines too, so a message names the line as it stands in
    // the file.
    int number = 0;
    while (!file.atEnd()) {
        ++number;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        QString problem;
        if (eq < 0)
            problem = QStringLiteral("no \"=\"");
        else
            set(line.left(eq).trimmed(), line.mid(eq + 1).trimmed(), &problem);
        // set fills `problem` whenever it fails, so its result is not needed. Loading stops at the
        // first bad line, with a message such as "app.conf:7: unknown key Foo".
        if (!problem.isEmpty()) {
            *error = QStringLiteral("%1:%2: %3").arg(path).arg(number).arg(problem);
            return false;
        }
    }
    return true;
}

void ServiceConfig::resolveDefaults(const QString &serviceDir)
{
    // dataFolder is settled first, because the database, music and avatar defaults are built
    // inside it.
    if (dataFolder.isEmpty())
        dataFolder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                         .filePath(QStringLiteral("halvane-service"));
    if (database.isEmpty())
        database = QStringLiteral("sqlite:") + QDir(dataFolder).filePath(QStringLiteral("halvane-service.sqlite"));
    // The default is relative to serviceDir, a folder named Halvane beside it.
    if (packFolder.isEmpty())
        packFolder = QDir(serviceDir).filePath(QStringLiteral("../Halvane"));
    if (musicFolder.isEmpty())
        musicFolder = QDir(dataFolder).filePath(QStringLiteral("music"));
    if (avatarFolder.isEmpty())
        avatarFolder = QDir(dataFolder).filePath(QStringLiteral("avatars"));
}

bool ServiceConfig::check(QString *error) const
{
    static const char *const keys[] = {"CTGamesPause", "WTGamesPause", "WTGamesPatt", "StatPath", "AccPath",
                                       "NewsHalvane5", "DownLoad_Link_Halvane", "Google_Play_Link_Halvane"};
    const QString published[] = {publicUrl, accountPath, worldTablePath, statisticsPath, newsFlag, newsText1,
                                 newsText2, newsText3, downloadLink, storeLink};
    // Only these ten published values are checked, each first for '#' and then for every listed
    // key as a substring.
    for (const QString &value : published) {
        if (value.contains(QLatin1Char('#'))) {
            *error = QStringLiteral("\"%1\": the directory cannot carry \"#\"").arg(value);
            return false;
        }
        for (const char *key : keys) {
            if (value.contains(QLatin1String(key))) {
                *error = QStringLiteral("\"%1\": the directory cannot carry the key %2").arg(value, QLatin1String(key));
                return false;
            }
        }
    }
    const QString paths[] = {accountPath, worldTablePath, statisticsPath, gameServerPath, avatarPath,
                             directoryPath, newsPath, advertsPath};
    // Each endpoint path must start with '/' and hold no ".." anywhere, so "/a..b" is refused too.
    for (const QString &path : paths) {
        if (!path.startsWith(QLatin1Char('/')) || path.contains(QLatin1String(".."))) {
            *error = QStringLiteral("\"%1\": an endpoint path starts with \"/\" and holds no \"..\"").arg(path);
            return false;
        }
    }
    return true;
}

} // namespace halvane::service
