#include "SettingsStore.h"

#include "records/codec/ClubStore.h"
#include "settings/SettingsFile.h"
#include "settings/TextFile.h"
#include "table/Dictionary.h"
#include "table/FontSlots.h"
#include "table/phrases/OptionsPhrases.h"

#include <QDir>

namespace halvane {

QString SettingsStore::FilePath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("Halvane.ini"));
}

void SettingsStore::ReadSettings(const QString &folder)
{
    const std::filesystem::path path(FilePath(folder).toStdString());
    std::error_code error;
    const bool firstStart = !std::filesystem::exists(path, error) && !error;
    auto bytes = ReadFileBytes(path);
    if (!bytes)
        bytes = ReadFileBytes(path); // one more try, as for a file another program holds
    Settings &settings = CurrentSettings();
    settings = ParseSettingsFile(bytes);
    // A folder with no settings file at all is a new installation: its first
    // start is still to be reported (the default is for a damaged file).
    if (firstStart)
        settings.InstallReportDone = false;
    SetLanguageIndex(settings.LanguageIndex);
}

bool SettingsStore::WriteSettings(const QString &folder, const ShowError &showError)
{
    if (CurrentClubFiles().startupCheckFailed)
        return false;
    const Settings &settings = CurrentSettings();
    const std::filesystem::path path(FilePath(folder).toStdString());
    const std::string bytes = SettingsFileBytes(settings);
    if (WriteFileAtomically(path, bytes) || WriteFileAtomically(path, bytes))
        return true;
    if (showError)
        showError(Phrase(ph::CantSaveOptions));
    return false;
}

} // namespace halvane
