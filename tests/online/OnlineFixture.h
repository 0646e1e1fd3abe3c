#pragma once
// What the tests of the online screens and the account window share: the
// four dialog looks (three gray designs and the purple look) with their rows
// for data-driven tests, the folder the screenshots go to, a program folder
// with fresh club files, the attention messages of a test, and a new account.

#include <QTest>

#include "online/UserFileStore.h"
#include "online/codec/ServiceConfig.h"
#include "online/codec/TVyxUser.h"
#include "platform/ResourcePack.h"
#include "records/codec/ClubFile.h"
#include "records/codec/ClubStore.h"
#include "settings/Settings.h"
#include "table/Attention.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <filesystem>
#include <string>

namespace halvane::test {

// The looks, numbered as the rows below: 1..3 the gray designs, 4 purple.
inline const char *DialogLookName(int look)
{
    static const char *names[] = {"concise", "aristocratic", "ribbons", "purple"};
    return look >= 1 && look <= 4 ? names[look - 1] : "unknown";
}

inline void SetDialogLook(int look)
{
    // The purple look needs the decor pack's window pictures, beside the program.
    CurrentPackSearch().programDir = QStringLiteral(HALVANE_PROGRAM_DIR);
    CurrentSettings().PurpleDialogs = look == 4;
    CurrentSettings().DialogDesign = look == 4 ? 2 : look;
}

// One row per look, in a column named "look", tagged with the look's name.
inline void AddDialogLookRows()
{
    QTest::addColumn<int>("look");
    for (int look = 1; look <= 4; ++look)
        QTest::newRow(DialogLookName(look)) << look;
}

// build/screenshots (or a folder below it), made when missing.
inline QString ScreenshotFolder(const QString &sub = {})
{
    QString folder = QDir(QStringLiteral(HALVANE_PROGRAM_DIR) + QStringLiteral("/../screenshots")).absolutePath();
    if (!sub.isEmpty())
        folder += QLatin1Char('/') + sub;
    QDir().mkpath(folder);
    return folder;
}

// Every endpoint on a loopback port where nothing listens.
inline ServiceConfig UnreachableService()
{
    ServiceConfig config;
    config.endpoints.AccountEndpoint = "http://127.0.0.1:9/vyx/account.php";
    config.endpoints.WorldTableEndpoint = "http://127.0.0.1:9/vyx/worldtable.php";
    config.endpoints.StatisticsEndpoint = "http://127.0.0.1:9/vyx/statistics.php";
    config.endpoints.GameServerEndpoint = "http://127.0.0.1:9/vyx/server.php";
    return config;
}

// The folder "Halvane" of a temporary installation, with fresh club files;
// the login that another game of the installation remembered, when given.
struct ProgramFolder {
    QTemporaryDir root;
    QString program = root.filePath(QStringLiteral("Halvane"));
    std::filesystem::path base{program.toStdString()};

    explicit ProgramFolder(const std::string &rememberedNick = {}, const std::string &rememberedPw = {})
    {
        QDir().mkpath(program);
        ClubStore(base / "Halvane.clb").Save(ClubFile::Fresh());
        ClubStore(base / "Halvane.net").Save(ClubFile::Fresh());
        if (!rememberedNick.empty())
            UserFileStore(root.path()).Save(rememberedNick, rememberedPw);
    }
};

// The attention dialog's messages while it lives (the dialog is not shown).
struct AttentionLog {
    QStringList messages;
    AttentionHandler previous =
        SetAttentionHandler([this](const QString &a, const QString &, const QString &) { messages << a; });
    ~AttentionLog() { SetAttentionHandler(previous); }
    AttentionLog() = default;
    AttentionLog(const AttentionLog &) = delete;
    AttentionLog &operator=(const AttentionLog &) = delete;
};

// An account as the registration form fills it.
inline TVyxUser NewAccount(const std::string &nick, const std::string &pw, const std::string &city,
                           const std::string &country1 = "Russia", const std::string &country2 = "1-001",
                           char sex = 'M')
{
    TVyxUser user;
    user.Nick = nick;
    user.Pw = pw;
    user.City = city;
    user.Country1 = country1;
    user.Country2 = country2;
    user.Sex = sex;
    user.EMail = "mail@mail.ru";
    user.DateR = "12.12.2026";
    user.R01 = user.R02 = user.R03 = "xxx";
    return user;
}

} // namespace halvane::test
