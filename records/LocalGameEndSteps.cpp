/*
 * Supplies the window-side parts of ClubEndSteps: the program-wide club files, a History folder
 * inside the program folder, a clock for history lines, an error message box and the end-of-game
 * screen. The steps that reach the service or the account are passed on to callbacks the window
 * sets, and each one is skipped while its callback is unset. UsesNetworkClub chooses which club
 * file receives a game's counters.
 */
#include "LocalGameEndSteps.h"

#include "records/codec/ClubStore.h"
#include "settings/Settings.h"
#include "table/Dictionary.h"
#include "table/TFormEndGame.h"
#include "table/phrases/GameTablePhrases.h"
#include "table/phrases/MainWindowPhrases.h"
#include "table/phrases/RecordsPhrases.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTime>

#include <cstdio>

namespace halvane {

namespace {
// The time and date of the history lines in this computer's short formats.
GameRecorder::Stamp SystemClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The time always uses a two-digit 24-hour form; only the date follows the system locale.
    const QString time = now.time().toString(QStringLiteral("hh:mm"));
    const QString date = QLocale::system().toString(now.date(), QLocale::ShortFormat);
    return {time.toStdString(), date.toStdString()};
}

void ShowError(QWidget *window, const QString &message)
{
    std::fprintf(stderr, "halvane: %s\n", qPrintable(message));
    // Under the offscreen platform the message goes to stderr only, so no modal box waits for a
    // click.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QMessageBox::critical(window, Phrase(ph::ProductName), DisplayLines(message));
}
} // namespace

LocalGameEndSteps::LocalGameEndSteps(const QString &programFolder, QWidget *window, WavePlayer *sounds,
                                     GameCounters &counters)
    : ClubEndSteps(CurrentClubFiles().local, CurrentClubFiles().network,
                   std::filesystem::path(QDir(programFolder).filePath(QStringLiteral("History")).toStdString()),
                   SystemClock),
      m_window(window), m_sounds(sounds)
{
    ShareCounters(counters);
    setReportFailure([this](Failure failure) {
        // A failed history write has its own message; every other failure reads as a disk write
        // error.
        ShowError(m_window, Phrase(failure == Failure::HistoryNotSaved ? ph::CantSaveHistory : ph::DiskWriteError));
    });
    setShowCycleEnd([this](int place, int score) {
        TFormEndGame::Inputs in;
        in.TopTenPlace = place;
        in.LastCycleScore = score;
        // Without a setter the screen is given 1, offline.
        in.AccountMode = m_accountMode ? m_accountMode() : 1;
        // Read when the cycle ends, so a change to the setting made during the game counts.
        in.NetGame = CurrentSettings().NetGame;
        TFormEndGame screen(in, m_sounds, m_window);
        // exec is modal: control returns here only once the end-of-game screen is closed.
        screen.exec();
    });
}

// The rating is not passed on; the window's callback gets only the result.
void LocalGameEndSteps::SendStatistics(const GameResult &result, double)
{
    if (m_sendStatistics)
        m_sendStatistics(result);
}

void LocalGameEndSteps::SubmitWorldTopTen(const GameResult &result)
{
    if (m_submitWorldTopTen)
        m_submitWorldTopTen(result);
}

void LocalGameEndSteps::SendRatedGameEndReport(const GameResult &result)
{
    if (m_ratedGameEnd)
        m_ratedGameEnd(result);
}

void LocalGameEndSteps::SubmitRatedCycle(const GameResult &result)
{
    if (m_submitRatedCycle)
        m_submitRatedCycle(result);
}

void LocalGameEndSteps::LeaveAccountGame()
{
    if (m_leaveAccountGame)
        m_leaveAccountGame();
}

bool LocalGameEndSteps::UsesNetworkClub(const GameResult &result) const
{
    // A LAN game always uses the network club; any other game uses it while network play is
    // switched on.
    return result.Kind == GameKind::Lan || CurrentSettings().NetGame;
}

} // namespace halvane
