/*
 * Resolves a pack's bare file name to a path and opens it, trying the program folder first and
 * then "../" plus the name from the current folder. The folders come from a PackSearch whose empty
 * fields fall back to the executable's folder or the process's current folder; the program-wide
 * PackSearch is a part of the current ProgramContext. OpenPack hands each existing candidate to
 * the pack cache and moves on when the result is not valid.
 */
#include "ResourcePack.h"
#include "core/ProgramContext.h"

#include "PackCache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace halvane {

namespace {

QString programDirOf(const PackSearch &search)
{
    if (!search.programDir.isEmpty())
        return search.programDir;
    // Without a QCoreApplication there is no executable folder to ask, so the current folder is
    // used instead.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

QString currentDirOf(const PackSearch &search)
{
    return search.currentDir.isEmpty() ? QDir::currentPath() : search.currentDir;
}

QStringList candidates(const QString &name, const PackSearch &search)
{
    // Names are bare file names; anything with a folder in it is not a pack name.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return {};
    // Order matters, since FindPack and OpenPack take the first hit. E.g. name "x.dll", programDir
    // "/app" and currentDir "/work/run" give "/app/x.dll", then "/work/run/../x.dll".
    return {QDir(programDirOf(search)).filePath(name), QDir(currentDirOf(search)).filePath(QStringLiteral("../") + name)};
}

} // namespace

PackSearch &CurrentPackSearch()
{
    return ProgramContext::Current().Part<PackSearch>();
}

QString ProgramFilesFolder(const PackSearch &search)
{
    return programDirOf(search);
}

QString FindPack(const QString &name, const PackSearch &search)
{
    // A directory of that name is not a hit; the path returned is cleaned, so "/work/run/../x.dll"
    // comes back as "/work/x.dll".
    for (const QString &path : candidates(name, search))
        if (QFileInfo(path).isFile())
            return QDir::cleanPath(path);
    return {};
}

bool PackFilePresent(const QString &name, const PackSearch &search)
{
    if (name.isEmpty())
        return false;
    const QDir current(currentDirOf(search));
    // Unlike the candidates, this also tries the name inside the current folder itself and accepts
    // anything that exists, not only files; an empty name would test the folders themselves, hence
    // the early false.
    return QFileInfo(current.filePath(QStringLiteral("../") + name)).exists()
        || QFileInfo(current.filePath(name)).exists()
        || QFileInfo(QDir(programDirOf(search)).filePath(name)).exists();
}

PeResources OpenPack(const QString &name, const PackSearch &search)
{
    for (const QString &path : candidates(name, search)) {
        if (!QFileInfo(path).isFile())
            continue;
        PeResources pack = CurrentPackCache().open(path);
        // A file that is there but does not parse leaves the search going; when no candidate
        // parses, a default, invalid PeResources comes back.
        if (pack.isValid())
            return pack;
    }
    return {};
}

} // namespace halvane
