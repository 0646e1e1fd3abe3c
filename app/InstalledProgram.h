#pragma once
// An installed game: the program file lies in <prefix>/bin and the game's own
// files in <prefix>/share/halvane, laid out as a player's data folder will
// hold them: the program folder "Halvane" (the packs, the help pages, the
// fresh club files) and, beside it, the files of its parent folder (the radio
// list). The prefix is never written to: on a start, every file the player's
// data folder lacks is copied there once, except the packs, which are read
// where they were installed. A program run from its build folder (or with
// --folder) keeps its own folder, as before.

#include <QString>
#include <QStringList>

namespace halvane {

class InstalledProgram
{
public:
    // Where the program's folders are for this run.
    struct Folders {
        QString programFolder; // settings, club and history files (writable)
        QString packFolder;    // the shipped packs and help; empty: beside the program file
        QStringList copied;    // files copied into the data folder by this start
        QString error;         // why the data folder could not be prepared
    };

    // The shared folder of an installation whose program file lies in
    // `programDir`; empty when the program folder is `programDir` itself.
    static QString SharedFolderFor(const QString &programDir);

    // The program folder for this run: `chosen` (--folder) when given, the
    // program file's own folder for a build, else `dataFolder` (the user's
    // data folder) prepared from the installation's shared files.
    static Folders Choose(const QString &chosen, const QString &programDir, const QString &dataFolder);

    // Copies every file of `shared` that `dataFolder` lacks, keeping the
    // layout, except the packs. Files already there are the player's and stay.
    static Folders CopyMissing(const QString &shared, const QString &dataFolder);

    // The program folder inside a data folder (or a shared folder).
    static QString ProgramFolderIn(const QString &root);
};

} // namespace halvane
