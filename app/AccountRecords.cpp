/*
 * Static helpers that link the main window's account session to the menu and to rated games.
 * AutoLogin creates form.Account from the service client and reads its statistics and place.
 * ShowsAccountSlot and AccountLine then put that record on the menu. AccountSlot opens the account
 * form; when the form closes with AccountMode 3, StartRatedGame makes a RatedGame, sends the start
 * report and fills the session's counters from the figures the service held before it.
 * ConnectEndSteps installs end-of-game callbacks that share form.Rated and form.RatedEnd: the end
 * report fills RatedEnd, the cycle submission reads it, and leaving drops Rated and lowers
 * AccountMode from 3 to 2.
 */
#include "AccountRecords.h"

#include "GameSession.h"
#include "MenuRecords.h"
#include "TForm1.h"
#include "core/Cp1251.h"
#include "online/AccountSession.h"
#include "online/RatedCycleSubmission.h"
#include "online/RatedGame.h"
#include "online/client/ServiceClient.h"
#include "online/dialogs/TFAcc1.h"
#include "platform/InputBlocker.h"
#include "records/LocalGameEndSteps.h"
#include "records/codec/GameCounters.h"
#include "settings/Settings.h"
#include "table/Attention.h"
#include "table/Dictionary.h"
#include "table/MenuSurroundings.h"
#include "table/QuestionBox.h"
#include "table/TFormEndGame.h"
#include "table/phrases/CommonPhrases.h"
#include "table/phrases/GameTablePhrases.h"
#include "table/phrases/WorldTopTenPhrases.h"

#include <QDir>

namespace halvane {

namespace {

// Turns Windows-1251 bytes from the account record into a QString by way of UTF-8.
QString FromBytes(const std::string &bytes) { return QString::fromStdString(Cp1251ToUtf8(bytes)); }

// The account's figures as the game's counters: its number among all the
// account's games, its number in the cycle and the cycle's score so far, as
// the service kept them before the start report.
GameCounters AccountCounters(const AccountSession &account, const TVyxGame &beforeStart)
{
    GameCounters c;
    // Same slot number that StartRatedGame gives session.PlayerSlot.
    c.PlayerSlot = 7;
    // The nick is cut to its first 20 bytes and padded with spaces to exactly 20, so the name
    // field has a fixed width: a 25-byte nick keeps its first 20 bytes, and a 5-byte nick gets 15
    // spaces.
    std::string name = account.User.Nick.substr(0, 20);
    name.resize(20, ' ');
    c.Name = name;
    c.GamesBefore = beforeStart.Kon;
    const std::string games = std::to_string(beforeStart.Kon);
    // Right-aligns the game count in 7 characters. For example, Kon 42 gives five spaces then
    // "42"; a count of 7 or more digits gets no padding and is not cut.
    c.GamesBeforeText = std::string(games.size() < 7 ? 7 - games.size() : 0, ' ') + games;
    // The game now starting is the one after those the service counted, both overall and within
    // the cycle.
    c.Kon = beforeStart.Kon + 1;
    c.AccountCycleGame = beforeStart.KonL + 1;
    c.StartScore = beforeStart.Score;
    // Start score and cycle score begin equal, both at the score the service held before this
    // game.
    c.CycleScore = beforeStart.Score;
    c.StartRating = beforeStart.Rating;
    return c;
}

// Wraps the window's yes/no question so the retry callbacks need only a form and a text.
bool Ask(TForm1 &form, const QString &question)
{
    return form.ask(question);
}

} // namespace

void AccountRecords::AutoLogin(TForm1 &form)
{
    // Without a service client no account is made and form.Account stays as it was.
    if (!form.service())
        return;
    // The account session gets the cleaned parent of the program folder; for example,
    // C:/Games/Halvane becomes C:/Games.
    const QString parent = QDir(form.ProgramFolder).absoluteFilePath(QStringLiteral(".."));
    form.Account = std::make_unique<AccountSession>(*form.service(), form.session().AccountMode, QDir::cleanPath(parent));
    form.Account->AutoLogin();
    // The place is read only for a logged-in account whose statistics were read successfully.
    if (form.Account->LoggedIn() && form.Account->ReadStatistics())
        form.Account->ReadPlace();
}

bool AccountRecords::ShowsAccountSlot(const TForm1 &form)
{
    // True only when an account exists, AccountMode is above 1 and no network game is under way.
    return form.Account && form.session().AccountMode > 1 && !form.session().NetGame();
}

MemberLine AccountRecords::AccountLine(const TForm1 &form)
{
    MemberLine line;
    // Otherwise the default MemberLine comes back with none of the account fields set.
    if (!ShowsAccountSlot(form))
        return line;
    const AccountSession &a = *form.Account;
    line.empty = false;
    // Unlike AccountCounters, this pads after conversion, to 20 QString characters.
    line.name = FromBytes(a.User.Nick).leftJustified(20, QLatin1Char(' '));
    line.games = a.Game.Kon;
    line.cycleGames = a.Game.KonL;
    line.cycleScore = a.Game.Score;
    line.rating = a.Game.Rating;
    return line;
}

void AccountRecords::DrawLamp(TForm1 &form)
{
    form.menuSurroundings().decor().DrawAccountLamp(form.session().AccountMode);
}

void AccountRecords::OpenFromIcon(TForm1 &form)
{
    if (!form.Account)
        return;
    form.PlayWave("WOpenFo");
    // The mode is compared before and after the form, so the menu is redrawn only when the form
    // changed the mode while the menu is showing.
    const int before = form.session().AccountMode;
    form.OpenAccountForm(false);
    if (form.session().AccountMode != before && form.MenuShown)
        form.ShowMainMenu();
    // The lamp is redrawn on every visit because it shows the current AccountMode.
    DrawLamp(form);
}

void AccountRecords::AccountSlot(TForm1 &form)
{
    if (!form.Account)
        return;
    form.PlayWave("WOpenFo");
    const int before = form.session().AccountMode;
    form.OpenAccountForm(true);
    // When the form closes with mode 3 the rated game starts at once. A failed start redraws the
    // menu and lamp inside StartRatedGame, so this method returns without doing so.
    if (form.session().AccountMode == 3) {
        StartRatedGame(form);
        return;
    }
    if (form.session().AccountMode != before && form.MenuShown)
        form.ShowMainMenu();
}

bool AccountRecords::StartRatedGame(TForm1 &form)
{
    RatedGameHooks hooks;
    // These hooks let RatedGame play sounds, pause and ask whether to retry the connection without
    // holding the window itself.
    hooks.playWave = [&form](const char *wave) { form.PlayWave(wave); };
    hooks.pause = [](int ms) { PauseBlocking(ms); };
    hooks.askRepeat = [&form] {
        return Ask(form, Phrase(ph::CouldNotConnect) + QStringLiteral("\n\r") + Phrase(ph::Repeat));
    };
    form.Rated = std::make_unique<RatedGame>(*form.Account, hooks);
    // When the start report fails, the RatedGame is dropped, so later end steps find no form.Rated
    // and do nothing.
    if (!form.Rated->Start()) {
        form.Rated.reset();
        ShowAttention(Phrase(ph::CouldNotConnect));
        if (form.MenuShown)
            form.ShowMainMenu();
        DrawLamp(form);
        return false;
    }
    GameSession &session = form.session();
    // Kind, slot and counters are all set before StartAccountGame, so the game begins with the
    // account's figures.
    session.Kind = TableKind::Account;
    session.PlayerSlot = 7;
    session.Counters = AccountCounters(*form.Account, form.Rated->BeforeStart());
    form.StartAccountGame();
    return true;
}

void AccountRecords::ConnectEndSteps(TForm1 &form, LocalGameEndSteps &steps, WavePlayer *sounds)
{
    steps.setRatedGameEnd([&form](const GameResult &r) {
        // RatedEnd is cleared first, so a game without a rated session leaves no earlier result
        // behind for the cycle submission.
        form.RatedEnd = {};
        if (!form.Rated || !form.Account)
            return;
        form.RatedEnd = form.Rated->End(r.FinalScore);
    });
    // Read after the end report: R'' when it was accepted, else the record as it was.
    steps.setAccountRating([&form] { return form.Account ? form.Account->Game.Rating : 0.0; });
    steps.setSubmitRatedCycle([&form, sounds](const GameResult &) {
        // Submits only when the end report closed a cycle, outside network play. The score sent is
        // the cycle score from that report.
        if (!form.Account || !form.RatedEnd.cycleClosed || form.session().NetGame())
            return;
        const TVyxUser &u = form.Account->User;
        // The submission is created with the form as parent and is deleted with deleteLater once
        // it reports finished.
        auto *submission = new RatedCycleSubmission(
            *form.service(), RatedCycleSubmission::AccountEntry(u.Nick, u.City, u.Country1, u.Sex, form.RatedEnd.cycleScore), u.Pw,
            [&form] { return Ask(form, Phrase(ph::CantWriteResult) + QLatin1Char(' ') + Phrase(ph::Repeat)); }, &form);
        QObject::connect(submission, &RatedCycleSubmission::finished, &form,
                         [&form, sounds, submission](const RatedCycleOutcome &outcome) {
                             submission->deleteLater();
                             if (!outcome.submitted)
                                 return;
                             // A returned balance replaces the user's R04; without one, R04 is
                             // kept.
                             if (outcome.balance)
                                 form.Account->User.R04 = *outcome.balance;
                             form.WorldTopTen.SubmittedScore = outcome.score;
                             form.WorldTopTen.SubmittedPlace = outcome.place;
                             TFormEndGame::Inputs in;
                             in.TopTenPlace = outcome.place;
                             in.LastCycleScore = outcome.score;
                             // A prize that was won but not credited is passed as -1, otherwise
                             // the prize itself. For example, 50 credited gives 50, 50 not
                             // credited gives -1, and 0 gives 0.
                             in.PrizeVyxs = outcome.prize > 0 && !outcome.credited ? -1 : outcome.prize;
                             in.AccountMode = 3;
                             in.NetGame = false;
                             form.ShowEndOfGame(in, sounds);
                         });
        submission->start();
    });
    steps.setLeaveAccountGame([&form] {
        form.Rated.reset();
        // Only mode 3 is lowered to 2; any other mode stays.
        if (form.session().AccountMode == 3)
            form.session().AccountMode = 2;
        // The table goes back to a computer game for whatever comes next.
        form.session().Kind = TableKind::Computer;
    });
}

} // namespace halvane
