/*
 * Parses the program's command line into ProgramOptions and checks that a chosen program folder
 * can be written. Qt's own options are passed over, because QApplication reads the same list
 * later. Parsing stops at the first unknown option, or at a --folder with no value, with error
 * set; arguments after that point are not read.
 */
#include "ProgramOptions.h"

#include <QFileInfo>
#include <QTemporaryFile>

namespace halvane {

namespace {

// Qt's own command-line options (QGuiApplication, QApplication): the program
// reads its arguments before the application exists, so it passes over them.
bool QtOptionWithValue(const QString &arg)
{
    // Qt options whose value is the following argument, which the parser must skip as well.
    static const QStringList withValue = {
        QStringLiteral("-platform"), QStringLiteral("-platformpluginpath"), QStringLiteral("-platformtheme"),
        QStringLiteral("-plugin"), QStringLiteral("-qwindowgeometry"), QStringLiteral("-qwindowicon"),
        QStringLiteral("-qwindowtitle"), QStringLiteral("-display"), QStringLiteral("-geometry"),
        QStringLiteral("-style"), QStringLiteral("-stylesheet"), QStringLiteral("-qmljsdebugger"),
    };
    return withValue.contains(arg);
}

// Qt switches that take no separate argument, including the -option=value forms.
bool QtOptionAlone(const QString &arg)
{
    return arg == QLatin1String("-reverse") || arg == QLatin1String("-session")
        || arg.startsWith(QLatin1String("-platform=")) || arg.startsWith(QLatin1String("-style="))
        || arg.startsWith(QLatin1String("-qmljsdebugger=")) || arg == QLatin1String("-nograb")
        || arg == QLatin1String("-dograb");
}

} // namespace

ProgramOptions ProgramOptions::parse(const QStringList &arguments)
{
    ProgramOptions options;
    // Starts at 1 because index 0 is the program's own path.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            options.showHelp = true;
        } else if (arg == QLatin1String("--version")) {
            options.showVersion = true;
        } else if (arg == QLatin1String("--folder")) {
            // A --folder in last place has no value and ends parsing with an error.
            if (i + 1 >= arguments.size()) {
                options.error = QStringLiteral("--folder needs a folder");
                return options;
            }
            // The next argument is taken as the folder even if it starts with a dash.
            options.folder = arguments.at(++i);
        } else if (arg.startsWith(QLatin1String("--folder="))) {
            // Nine characters are stripped ("--folder="); "--folder=" alone gives an empty folder
            // and no error.
            options.folder = arg.mid(9);
        } else if (QtOptionWithValue(arg)) {
            // When the Qt option is the last argument, the skip simply ends the loop without an
            // error.
            ++i; // Qt's own option and its value are QApplication's
        } else if (QtOptionAlone(arg)) {
            // Qt's own switch, QApplication's
        } else {
            options.error = QStringLiteral("unknown option: %1").arg(arg);
            return options;
        }
    }
    return options;
}

QString ProgramOptions::usage()
{
    return QStringLiteral("Usage: halvane [--folder DIR] [--version] [--help]\n"
                          "  --folder DIR  use DIR as the program folder (settings, club and history files)\n"
                          "  --version     print the version and exit\n"
                          "  --help        print this text and exit\n");
}

// Returns an empty string when the folder can be used, otherwise a message saying why not.
QString CheckProgramFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return QStringLiteral("The program folder %1 does not exist.").arg(folder);
    if (!info.isDir())
        return QStringLiteral("%1 is not a folder.").arg(folder);
    // Try a real write: permission bits alone say nothing for root or for
    // read-only mounts.
    QTemporaryFile probe(folder + QStringLiteral("/.halvane-write-XXXXXX"));
    // The probe file is removed when the QTemporaryFile goes out of scope.
    if (!probe.open())
        return QStringLiteral("The program folder %1 cannot be written; the game keeps its settings and club files there.")
            .arg(folder);
    return {};
}

} // namespace halvane
