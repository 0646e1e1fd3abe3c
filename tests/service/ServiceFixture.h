/*
 * Builds, in a temporary folder, the folders, sample files and configuration that one service
 * process under test reads, and chooses the database it runs against. Call prepare first: it fills
 * configPath and databaseUrl, which ServiceProcess::start then takes. When TestDatabaseUrl cannot
 * give PostgreSQL, prepare leaves databaseUrl empty and sets skipReason. Every file goes under the
 * temporary root, and QTemporaryDir removes that root when the fixture is destroyed.
 */
#pragma once
// The folders, configuration and database of one test service.

#include "ServiceProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace halvane::service::test {

struct ServiceFixture {
    QTemporaryDir dir;
    QString configPath;
    QString databaseUrl;
    QString skipReason;

    // Writes the configuration and the folders with a
    // pack, two songs, an avatar and the files a hostile path might aim at.
    bool prepare(const QString &postgresDatabase = QStringLiteral("e2e"))
    {
        // An unusable temporary folder is the only failure prepare returns. A database that cannot
        // be reached shows only as an empty databaseUrl.
        if (!dir.isValid())
            return false;
        QDir root(dir.path());
        // These are the four folders that the configuration below names. mkpath creates each one
        // relative to the temporary root.
        for (const char *sub : {"data", "packs", "music", "avatars"})
            root.mkpath(QLatin1String(sub));
        write("packs/VyxCards06A.dll", "MZ pack bytes");
        write("data/secret.txt", "operator secret");
        write("music/Some_Artist~First_Song.mp3", "ID3 first");
        write("music/Other_Artist~Second_Song.mp3", "ID3 second");
        write("music/notes.txt", "not a song");
        write("avatars/Bob.jpg", "\xff\xd8\xff\xe0 jpeg");
        configPath = root.filePath(QStringLiteral("service.conf"));
        const QByteArray config = "# test service\n"
                                  "DataFolder = " + root.filePath("data").toUtf8() + "\n"
                                  "PackFolder = " + root.filePath("packs").toUtf8() + "\n"
                                  "MusicFolder = " + root.filePath("music").toUtf8() + "\n"
                                  "AvatarFolder = " + root.filePath("avatars").toUtf8() + "\n"
                                  "PasswordCost = 1\n"
                                  // More workers than this machine may have cores: the
                                  // tests cross threads wherever they run.
                                  "Workers = 3\n"
                                  "GameServerAddress = 127.0.0.1\n"
                                  "GameServerBasePort = 25700\n"
                                  "GameServerKey = table-key\n"
                                  "Welcome = Welcome to the test tournament!\n"
                                  "NewsFlag = Y\nNewsText1 = First news\nNewsText2 = Second\nNewsText3 = Third\n"
                                  "NewsNumber = 7\n"
                                  "DownloadLink = http://127.0.0.1/halvane.tar.gz\n"
                                  "StoreLink = http://127.0.0.1/store\n";
        write("service.conf", config);
        // prepare still returns true here even when databaseUrl comes back empty, so callers must
        // check databaseUrl themselves.
        databaseUrl = TestDatabaseUrl(dir.path(), postgresDatabase, &skipReason);
        return true;
    }

    // The name is relative to the temporary root, and an existing file is truncated. A file that
    // cannot be opened is left out without any report.
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(QDir(dir.path()).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
};

} // namespace halvane::service::test
