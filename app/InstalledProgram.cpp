#include "InstalledProgram.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace halvane {

namespace {
// Set at build time: the shared folder as seen from the program file's folder.
#ifndef HALVANE_SHARED_FROM_PROGRAM
#define HALVANE_SHARED_FROM_PROGRAM "../share/halvane"
#endif

const QString ClubFile = QStringLiteral("Halvane.clb");

bool IsPack(const QString &path)
{
    return path.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive);
}
} // namespace

QString InstalledProgram::ProgramFolderIn(const QString &root)
{
    return QDir(root).filePath(QStringLiteral("Halvane"));
}

QString InstalledProgram::SharedFolderFor(const QString &programDir)
{
    // A folder with the club file beside the program is a program folder of its own.
    if (QFileInfo::exists(QDir(programDir).filePath(ClubFile)))
        return {};
    const QString shared = QDir::cleanPath(QDir(programDir).filePath(QStringLiteral(HALVANE_SHARED_FROM_PROGRAM)));
    if (!QFileInfo::exists(QDir(ProgramFolderIn(shared)).filePath(ClubFile)))
        return {};
    return shared;
}

InstalledProgram::Folders InstalledProgram::Choose(const QString &chosen, const QString &programDir,
                                                   const QString &dataFolder)
{
    if (!chosen.isEmpty())
        return Folders{chosen, {}, {}, {}};
    const QString shared = SharedFolderFor(programDir);
    if (shared.isEmpty())
        return Folders{programDir, {}, {}, {}};
    if (dataFolder.isEmpty())
        return Folders{{}, {}, {}, QStringLiteral("There is no data folder for the game's files (is HOME set?).")};
    return CopyMissing(shared, dataFolder);
}

InstalledProgram::Folders InstalledProgram::CopyMissing(const QString &shared, const QString &dataFolder)
{
    Folders folders;
    folders.programFolder = ProgramFolderIn(dataFolder);
    folders.packFolder = ProgramFolderIn(shared);
    const QDir from(shared);
    const QDir to(dataFolder);
    if (!to.mkpath(QStringLiteral("Halvane"))) {
        folders.error = QStringLiteral("The folder %1 cannot be made.").arg(folders.programFolder);
        return folders;
    }
    QDirIterator files(shared, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString relative = from.relativeFilePath(source);
        if (IsPack(relative))
            continue;
        const QString target = to.filePath(relative);
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue; // the player's own, perhaps changed: kept
        if (!to.mkpath(QFileInfo(relative).path())) {
            folders.error = QStringLiteral("The folder %1 cannot be made.").arg(QFileInfo(target).path());
            return folders;
        }
        // QFile::copy writes a temporary file and renames it: no half file is left.
        if (!QFile::copy(source, target)) {
            folders.error = QStringLiteral("%1 cannot be copied to %2.").arg(source, target);
            return folders;
        }
        // Installed files are often read-only; the player's copy must not be.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        folders.copied << relative;
    }
    return folders;
}

} // namespace halvane
