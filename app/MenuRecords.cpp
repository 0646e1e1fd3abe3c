/*
 * Serves the main window's records requests, working on the TForm1 and GameSession it was given.
 * The club file in use is chosen on each call from the session (network or local). It is loaded
 * afresh each time and written back only after a change, and a failed write is reported through
 * ShowError. Welcome runs the password dialog; with network play it first builds LanSetupSteps so
 * the dialog can make a connection, and TakeLanSession then moves that connection into the
 * session. The other methods open dialogs, giving them hooks into the window.
 */
#include "MenuRecords.h"

#include "AccountRecords.h"
#include "platform/ResourcePack.h"

#include "GameSession.h"
#include "TForm1.h"
#include "WorldRecords.h"
#include "core/Cp1251.h"
#include "records/ClubStartupCheck.h"
#include "records/LocalGameEndSteps.h"
#include "records/SettingsStore.h"
#include "records/TFHistory.h"
#include "records/TFormCount.h"
#include "records/TFormOptions.h"
#include "records/TFormPassword.h"
#include "net/LanGuest.h"
#include "net/LanHost.h"
#include "net/dialogs/LanSetupSteps.h"
#include "records/TFormSpeed.h"
#include "records/TFormTopTen.h"
#include "records/codec/ClubStore.h"
#include "records/codec/PlayerLine.h"
#include "settings/Settings.h"
#include "records/codec/TopTenLine.h"
#include "online/ServiceHost.h"
#include "extras/RadioSet.h"
#include "online/client/ServiceClient.h"
#include "online/codec/EndpointCache.h"
#include "platform/PackNames.h"
#include "platform/UrlDownload.h"
#include "table/CardImages.h"
#include "table/OwnCursors.h"
#include "table/PackDownload.h"
#include "table/Dictionary.h"
#include "table/PackTableArt.h"
#include "table/phrases/GameTablePhrases.h"
#include "table/phrases/MainWindowPhrases.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace halvane {

namespace {
// Club file text is Windows-1251 and is converted to a QString through UTF-8.
QString FromBytes(const std::string &bytes)
{
    return QString::fromStdString(Cp1251ToUtf8(bytes));
}

// The network or the local club store, depending on whether the session's game is a network game.
const ClubStore &StoreInUse(const GameSession &session)
{
    return CurrentClubFiles().InUse(session.NetGame());
}

void Save(const ClubStore &store, const ClubFile &club)
{
    // Only the Failed result is reported; every other save result passes silently.
    if (store.Save(club) == ClubStore::SaveResult::Failed)
        MenuRecords::ShowError(Phrase(ph::DiskWriteError));
}
} // namespace

void MenuRecords::ShowError(const QString &message)
{
    // The message always goes to standard error. Under the offscreen platform no modal box is
    // opened, so a run without a screen does not stop on one.
    std::fprintf(stderr, "halvane: %s\n", qPrintable(DisplayLines(message)));
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QMessageBox::critical(nullptr, Phrase(ph::ProductName), DisplayLines(message));
}

std::unique_ptr<LocalGameEndSteps> MenuRecords::EndSteps(WavePlayer *sounds)
{
    TForm1 &form = m_form;
    // The end steps get the program folder, the window and the session's counters. The account
    // mode is read through a callback each time it is needed, so later changes to
    // session.AccountMode are seen.
    auto steps = std::make_unique<LocalGameEndSteps>(form.ProgramFolder, &form, sounds, m_session.Counters);
    GameSession &session = m_session;
    steps->setAccountMode([&session] { return session.AccountMode; });
    // The world-records hooks are connected before the account hooks.
    WorldRecords::ConnectEndSteps(form, *steps);
    AccountRecords::ConnectEndSteps(form, *steps, sounds);
    return steps;
}

bool MenuRecords::StartUp()
{
    TForm1 &form = m_form;
    // The settings are read before the club check because the check and the service setup below
    // depend on them.
    SettingsStore::ReadSettings(form.ProgramFolder);
    // A failed check returns before any service client exists, and the settings are then not
    // written back.
    if (!ClubStartupCheck::Run(form.ProgramFolder, &ClubStartupCheck::ShowMessage))
        return false;
    // The web service: the endpoints the last run cached, moved by the
    // service directory when it answers (the window does not wait for it).
    const ServiceEndpoints builtIn = ServiceClient::BuiltInEndpoints();
    // The client starts from the endpoints cached by the last run, with the built-in ones as the
    // fallback.
    form.serviceSlot().client = std::make_unique<ServiceClient>(ServiceConfigFromCache(builtIn, CurrentSettings()));
    // The endpoint cache is rewritten only when the directory was actually read; the window is
    // told in either case.
    form.service()->readDirectory(&form, [&form, builtIn](bool read) {
        if (read)
            CacheEndpoints(form.service()->config(), builtIn, CurrentSettings());
        form.ServiceDirectoryRead(read);
    });
    SettingsStore::WriteSettings(form.ProgramFolder, &MenuRecords::ShowError);
    return true;
}

void MenuRecords::RefreshMenu()
{
    TForm1 &form = m_form;
    // Each refresh loads the club file anew, so changes made by dialogs or other games show up.
    const auto club = StoreInUse(m_session).Load();
    if (!club)
        return; // no club file yet (the start-up check reports why)
    std::array<MemberLine, 5> members{};
    for (int k = 1; k <= 5; ++k) {
        const auto p = PlayerLine::Parse(club->line(k));
        if (!p)
            continue;
        MemberLine &m = members[std::size_t(k - 1)];
        m.empty = false;
        m.name = FromBytes(p->name);
        m.games = p->games;
        m.cycleScore = p->cycleScore;
        m.rating = p->rating;
    }
    // While the account slot is shown, the account's line replaces the fifth club line.
    if (AccountRecords::ShowsAccountSlot(form))
        members[4] = AccountRecords::AccountLine(form);
    form.setMemberLines(members);
    std::array<std::pair<QString, int>, 3> top{};
    for (int k = 1; k <= 3; ++k) {
        const TopTenEntry e = ReadTopTenLine(club->line(k + 5));
        top[std::size_t(k - 1)] = e.filled ? std::pair(FromBytes(e.name), e.value) : std::pair(QString(), 0);
    }
    form.setTopThree(top);
}

bool MenuRecords::Welcome(int slot)
{
    TForm1 &form = m_form;
    const ClubStore &store = StoreInUse(m_session);
    // A missing club file is replaced by a fresh one, so a new player can still be welcomed.
    const ClubFile club = store.Load().value_or(ClubFile::Fresh());
    const bool member = slot >= 1 && slot <= 5;
    const auto line = member ? PlayerLine::Parse(club.line(slot)) : std::nullopt;
    // A member slot whose line does not parse is refused without opening the dialog.
    if (member && !line)
        return false;
    TFormPassword dialog(member ? TFormPassword::Mode::Member : TFormPassword::Mode::NewPlayer,
                         line ? line->name : std::string(), line ? line->passwordField : std::string(),
                         CurrentSettings().LastPlayerName, &form);
    std::unique_ptr<LanSetupSteps> lan;
    // The network steps are attached before exec so the connection can be made inside the dialog.
    if (m_session.NetGame())
        lan = NetworkWelcome(dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // TakeLanSession runs even when the dialog was cancelled: it always drops the session's
    // previous connection and keeps the LAN address and port typed in.
    if (!TakeLanSession(lan.get(), accepted, dialog) || !accepted)
        return false;
    // The counters are loaded only after the dialog was accepted, from the name and password it
    // returned.
    m_session.Counters = LoadCounters(club, slot, dialog.name(), dialog.password());
    // Only a new player's name is remembered as the last player name.
    if (!member)
        CurrentSettings().LastPlayerName = TrimmedName(dialog.name());
    return true;
}

std::unique_ptr<LanSetupSteps> MenuRecords::NetworkWelcome(TFormPassword &dialog)
{
    const Settings &settings = CurrentSettings();
    dialog.setNetworkMode(settings.LanServerAddress, settings.LanServerPort, m_session.SessionGames);
    auto lan = std::make_unique<LanSetupSteps>(&m_form);
    // The listen address is set only when a supplier was given; otherwise LanSetupSteps keeps its
    // own.
    if (m_lanListenAddress)
        lan->setListenAddress(m_lanListenAddress());
    // The name is read from the dialog each time the LAN steps ask, so it matches what the player
    // has typed so far.
    lan->attach(dialog, [&dialog] { return dialog.name(); });
    // The public address, as the service sees this machine, for the address boxes.
    if (m_form.service()) {
        const QString service = QString::fromStdString(ServiceClient::BuiltInEndpoints().PublicAddressUrl);
        // The address arrives later; it is trimmed and shown together with the service's
        // public-address URL.
        m_form.service()->fetchPublicAddress(&dialog, [&dialog, service](const QString &text) {
            dialog.setPublicAddress(text.trimmed(), service);
        });
    }
    return lan;
}

bool MenuRecords::TakeLanSession(LanSetupSteps *lan, bool accepted, const TFormPassword &dialog)
{
    // Any connection from an earlier game is released before the new one is taken.
    m_session.Host.reset();
    m_session.Guest.reset();
    if (!lan) {
        // Without network steps, a LAN table kind left over from an earlier game falls back to a
        // game against the computer.
        if (m_session.Kind == TableKind::LanHost || m_session.Kind == TableKind::LanGuest)
            m_session.Kind = TableKind::Computer;
        return true;
    }
    Settings &settings = CurrentSettings();
    // The LAN address and port are stored before the accepted test, so they are kept even when the
    // dialog was cancelled.
    settings.LanServerAddress = dialog.LanServerAddress();
    settings.LanServerPort = dialog.LanServerPort();
    std::unique_ptr<LanHost> host = lan->takeHost();
    std::unique_ptr<LanGuest> guest = lan->takeGuest();
    // A confirmed network dialog that produced neither host nor guest fails the welcome.
    if (!accepted || (!host && !guest))
        return false;
    m_session.Kind = host ? TableKind::LanHost : TableKind::LanGuest;
    // The host always sits at LAN seat 1; a guest takes the seat its connection was given.
    m_session.OwnNetworkSeat = host ? 1 : guest->LanSeat();
    // SecondGuest is set only for a host that already has at least one guest.
    m_session.SecondGuest = host && host->GuestCount() >= 1;
    m_session.Host = std::move(host);
    m_session.Guest = std::move(guest);
    return true;
}

void MenuRecords::Abandon(int slot)
{
    // Tournament games, rated account games (mode 3) and any slot outside 1..5, such as 6 for a
    // new player, forfeit no club line.
    if (m_session.TournamentGame || m_session.AccountMode == 3 || slot < 1 || slot > 5)
        return;
    const ClubStore &store = StoreInUse(m_session);
    auto club = store.Load();
    if (!club)
        return;
    RemovePlayer(*club, slot);
    Save(store, *club);
    // The menu is rebuilt only if it is already shown; otherwise it rereads the club file when it
    // next appears.
    if (m_form.MenuShown)
        RefreshMenu();
}

void MenuRecords::Close()
{
    SettingsStore::WriteSettings(m_form.ProgramFolder, &MenuRecords::ShowError);
}

void MenuRecords::ShowTopTen()
{
    TForm1 &form = m_form;
    // The purple look opens the world top ten on the club lists.
    if (CurrentSettings().PurpleDialogs) {
        WorldRecords::OpenFromMenu(form);
        return;
    }
    // Without a club file the dialog shows a fresh one.
    TFormTopTen dialog(StoreInUse(m_session).Load().value_or(ClubFile::Fresh()), m_session.NetGame(), &form);
    dialog.exec();
}

void MenuRecords::ShowHistory()
{
    TForm1 &form = m_form;
    // The history file lies directly in the program folder, which always ends in a slash.
    TFHistory dialog(form.ProgramFolder + QStringLiteral("History"), &form);
    dialog.exec();
}

void MenuRecords::ShowOptions()
{
    TForm1 &form = m_form;
    OptionsHooks hooks;
    // The hooks capture the window by reference; they are valid only while the dialog runs inside
    // this call.
    hooks.menuShown = [&form] { return form.MenuShown; };
    // The language, fonts, window size, network flag, music, cursors,
    // buttons, designs and radio list change through the settings owner,
    // which the window follows.
    hooks.cardSetChanged = [] { return LoadCardFaces(); };
    hooks.backSetChanged = [] { return LoadCardBacks(); };
    hooks.backgroundChanged = [&form] {
        // The background is reloaded for the chosen design and the menu redrawn; the load result
        // is returned to the dialog.
        const bool ok = LoadBackground(PurpleDesignChosen());
        form.RefreshMenuLook();
        return ok;
    };
    hooks.art = &form.tableArt();
    hooks.download = [this](const QString &file) { DownloadPackFile(file); };
    hooks.speed = [this] { ShowSpeed(); };
    hooks.passport = [&form] { WorldRecords::ShowPassport(form); };
    // The decor pack lies beside the program or in its parent folder.
    hooks.decorPackAvailable = [&form] {
        const QString name = QStringLiteral("VyxCGraph1.dll");
        // The decor pack is looked for in the program folder, then its parent, then through
        // FindPack; any one of them is enough.
        return QFileInfo::exists(form.ProgramFolder + name) || QFileInfo::exists(form.ProgramFolder + QStringLiteral("../") + name)
            || !FindPack(name).isEmpty();
    };
    hooks.missingPack = [](const QString &file) { ShowError(Phrase(ph::CantFindFile) + QLatin1Char(' ') + file); };
    TFormOptions dialog(hooks, &form);
    dialog.exec();
}

void MenuRecords::DownloadPackFile(const QString &file)
{
    TForm1 &form = m_form;
    // The wait cursor covers the whole download and is restored whatever the result.
    QApplication::setOverrideCursor(form.cursors().cursor(CursorRole::Wait));
    QString error;
    // The fetch callback keeps the error of its last download, which is printed when the whole
    // download fails.
    const bool ok = DownloadPack(DownloadNumberOf(file), ServiceHost(), [&error](const QString &url, const QString &target) {
        const UrlDownloadResult result = DownloadUrlToFile(url, target);
        error = result.error;
        return result.ok;
    });
    QApplication::restoreOverrideCursor();
    if (!ok)
        std::fprintf(stderr, "halvane: download of %s failed: %s\n", qPrintable(file), qPrintable(error));
    // The sound tells the player the result.
    form.PlayWave(ok ? "WToMenK" : "WWrongs");
}

void MenuRecords::ShowSpeed()
{
    TFormSpeed dialog(&m_form);
    dialog.exec();
}

void MenuRecords::ShowCount()
{
    TForm1 &form = m_form;
    const GameSession &session = m_session;
    if (!form.GameRunning())
        return;
    // A tournament game takes precedence over an account game, and an account game over a network
    // game.
    const TFormCount::Kind kind = session.TournamentGame     ? TFormCount::Kind::Tournament
                                  : session.AccountMode == 3 ? TFormCount::Kind::Account
                                  : session.NetGame()        ? TFormCount::Kind::Network
                                                        : TFormCount::Kind::Computer;
    // Network and computer games both show the club figures.
    const CountKind figures = kind == TFormCount::Kind::Tournament ? CountKind::Tournament
                              : kind == TFormCount::Kind::Account  ? CountKind::Account
                                                                   : CountKind::Club;
    TFormCount dialog(FillCount(session.Counters, figures, session.Counters.AccountCycleGame), session.Counters.Name, kind, session.AccountMode,
                      &form);
    dialog.exec();
}

void MenuRecords::ChangeName()
{
    TForm1 &form = m_form;
    // Renaming is refused in tournament games, rated account games and network games.
    if (m_session.TournamentGame || m_session.AccountMode == 3 || m_session.NetGame())
        return;
    GameCounters &c = m_session.Counters;
    TFormPassword dialog(TFormPassword::Mode::ChangeName, c.Name, c.PasswordField, c.Name, &form);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Only the local club file is changed, since network games never reach this point.
    const ClubStore &store = CurrentClubFiles().local;
    // Only a club member's line is rewritten; a new player (slot 6) changes only the session's
    // counters.
    if (c.PlayerSlot >= 1 && c.PlayerSlot <= 5) {
        auto club = store.Load();
        // A club file that is missing now is treated like a damaged one.
        const int line = club ? halvane::ChangeName(*club, c.PlayerSlot, dialog.name(), dialog.password())
                              : DamagedClubFile;
        if (line == DamagedClubFile) {
            // Edited or damaged while the game ran: reported like a damaged
            // file, left alone, and the game goes on under the old name.
            ShowError(Phrase(ph::IncorrectFile) + QStringLiteral(" \"") +
                      QDir::toNativeSeparators(QString::fromStdString(store.path().string())) + QStringLiteral("\"!"));
            return;
        }
        // A positive result is the player's line in the changed file; any other result puts the
        // player in slot 6, outside the club list.
        c.PlayerSlot = line > 0 ? line : 6;
        m_session.PlayerSlot = c.PlayerSlot;
        Save(store, *club);
    }
    // The counters take the stored field forms of the new name and password.
    c.Name = PlayerNameField(dialog.name());
    c.PasswordField = PasswordField(dialog.password());
    // The new name is passed on as its 20-character Windows-1251 field.
    if (m_renamed)
        m_renamed(c.Name);
    QMessageBox::information(&form, Phrase(ph::ProductName),
                             DisplayLines(Phrase(ph::NameChanged) + FromBytes(TrimmedName(c.Name))));
}

} // namespace halvane
