#pragma once
// The service's configuration: where it listens, its database, the endpoint
// paths it answers, and what the operator publishes (pauses, news, links,
// the tournament server). Read from "Key = Value" lines; every key has a default.

#include <QString>

namespace halvane::service {

struct ServiceConfig {
    QString listen = QStringLiteral("127.0.0.1:8057");
    QString database;    // empty: sqlite:<dataFolder>/halvane-service.sqlite
    QString dataFolder;  // empty: $XDG_DATA_HOME/halvane-service
    QString publicUrl;   // empty: http://<listen address>

    QString accountPath = QStringLiteral("/vyx/account.php");
    QString worldTablePath = QStringLiteral("/vyx/worldtable.php");
    QString statisticsPath = QStringLiteral("/vyx/statistics.php");
    QString gameServerPath = QStringLiteral("/vyx/gameserver.php");
    QString avatarPath = QStringLiteral("/vyx/avatars/");
    QString directoryPath = QStringLiteral("/vyx/directory.txt");
    QString newsPath = QStringLiteral("/vyx/news.html");
    QString advertsPath = QStringLiteral("/vyx/adverts.txt");

    bool chatPaused = false;
    bool worldTablesPaused = false;
    QString newsFlag = QStringLiteral("N");
    QString newsText1, newsText2, newsText3;
    int newsNumber = 0;
    QString downloadLink;
    QString storeLink;

    QString packFolder;   // empty: the program folder "Halvane" beside the service's own folder
    QString musicFolder;  // empty: <dataFolder>/music
    QString avatarFolder; // empty: <dataFolder>/avatars

    QString gameServerAddress; // empty: the tournament server counts as off
    int gameServerBasePort = 25700;
    QString welcome = QStringLiteral("Welcome to the world online tournament!");
    QString gameServerKey;     // the key the game server's result reports carry; empty: none accepted
    QString gameServerListen;  // the address this process's game server tables listen on; empty: none here

    int passwordCost = 3;
    int maxBodyBytes = 16384;
    int workers = 0; // threads answering requests; 0: one per processor

    // Reads the file over the defaults. False with a message naming the line.
    bool load(const QString &path, QString *error);
    // Sets one key; false when the key is unknown or the value does not read.
    bool set(const QString &key, const QString &value, QString *error);
    // Fills the empty folders and the database from the defaults.
    void resolveDefaults(const QString &serviceDir);
    // The directory's values hold no "#" and no key of the directory.
    bool check(QString *error) const;
};

} // namespace halvane::service
