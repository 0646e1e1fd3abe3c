// Program entry: the application, its title, the main window, the message loop.

#include "GameController.h"
#include "InstalledProgram.h"
#include "MenuRecords.h"
#include "ProgramOptions.h"
#include "TForm1.h"
#include "TableBalloons.h"
#include "TournamentPlay.h"
#include "core/ProgramContext.h"
#include "online/AccountSession.h"
#include "platform/ResourcePack.h"
#include "platform/ResourceRegistry.h"
#include "platform/sound/MusicPlayer.h"
#include "platform/sound/SoundChannel.h"
#include "records/LocalGameEndSteps.h"
#include "table/CardVoice.h"
#include "table/PackTableArt.h"
#include "table/SignalPlayer.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The command line is read before the application exists: help, version and
    // a wrong option are answered on a terminal with no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const halvane::ProgramOptions options = halvane::ProgramOptions::parse(arguments);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "halvane: %s\n%s", qPrintable(options.error),
                     qPrintable(halvane::ProgramOptions::usage()));
        return 2;
    }
    if (options.showHelp) {
        std::fputs(qPrintable(halvane::ProgramOptions::usage()), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::puts("Halvane V 5.7f");
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Halvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Halvane"));
    QApplication::setApplicationVersion(QStringLiteral("5.7f"));

    QGuiApplication::setDesktopFileName(QStringLiteral("org.halvane.Halvane"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.halvane.Halvane")));

    // The program-wide objects of the run (settings, scale, packs, pictures,
    // the club files, the service client): owned here, handed to the window,
    // and gone before the application.
    halvane::ProgramContext context;

    // An installed game works in the player's data folder, copied there from
    // the installation on the first start; a build works in its own folder.
    const halvane::InstalledProgram::Folders folders = halvane::InstalledProgram::Choose(
        options.folder, QApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QString folder = folders.programFolder;
    if (!folders.packFolder.isEmpty())
        halvane::CurrentPackSearch() = halvane::PackSearch{folders.packFolder, folder};
    const QString problem = folders.error.isEmpty() ? halvane::CheckProgramFolder(folder) : folders.error;
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "halvane: %s\n", qPrintable(problem));
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QMessageBox::critical(nullptr, QStringLiteral("Halvane"), problem);
        return 1;
    }

    // One channel for signals and spoken card names; the tune has its own player.
    halvane::sound::SoundChannel soundChannel;
    halvane::SignalPlayer signalPlayer(soundChannel, halvane::ResourceRegistry::instance());
    halvane::sound::MusicPlayer music;

    // The game session lives for the whole run; the window and the game work on it.
    halvane::GameSession session;
    halvane::TForm1 window(folder, context, session);
    window.setWavePlayer(&signalPlayer);
    window.setMusicPlayer(&music);

    // The game on the table: real card pictures, sounds, spoken cards and the
    // club's end-of-game records.
    halvane::GameController game(window, window.tableArt());
    game.SetWavePlayer(&signalPlayer);
    game.SetCursors(&window.cursors());
    halvane::CardVoice voice(soundChannel, window.ProgramFolder);
    game.SetSpeakCard([&voice](halvane::Card card, bool wait) { return voice.SpeakCard(card, wait); });
    // The records work on the session's counters: they follow every deal, the
    // general score dialog shows them and a change of name edits them.
    const std::unique_ptr<halvane::LocalGameEndSteps> endSteps = window.records().EndSteps(&signalPlayer);
    game.SetEndSteps(endSteps.get());
    // The online tournament: the lobby from the menu and the games at its tables.
    halvane::TournamentPlay tournament(window, game);
    tournament.SetOperatorNick(qEnvironmentVariable("HALVANE_OPERATOR_NICK").toStdString());
    // The lobby seats the signed-in account.
    tournament.SetAccount([&window] { return window.Account ? window.Account->User : halvane::TVyxUser{}; });
    window.tableBalloons().SetSeatName([&game](int seat) { return game.Flow().State().Names[size_t(seat - 1)]; });
    QObject::connect(&window, &halvane::TForm1::startupFailed, &app, [] { QCoreApplication::exit(1); });
    window.show();
    return app.exec();
}
