/*
 * Opens the world top ten, passport and statistics dialogs for the main window and connects the
 * end-of-game steps and the start-up report to the service client. Each entry point takes the
 * TForm1 by reference, and the lambdas it installs capture that reference, so the window must
 * outlive the end-of-game steps it is connected to. After the dialogs that can change settings,
 * the settings are written back to the program folder. When form.service() is null, the statistics
 * report and the install report are skipped.
 */
#include "WorldRecords.h"

#include "MenuRecords.h"
#include "TForm1.h"
#include "online/dialogs/TFStat.h"
#include "online/dialogs/TFormServerInfo.h"
#include "online/dialogs/TFormServerRead.h"
#include "online/dialogs/TFormServerWrite.h"
#include "online/WorldReports.h"
#include "online/client/ServiceClient.h"
#include "online/world/WorldTopTen.h"
#include "records/LocalGameEndSteps.h"
#include "records/SettingsStore.h"
#include "records/codec/ClubStore.h"
#include "records/codec/Settings.h"
#include "table/Attention.h"
#include "table/Dictionary.h"
#include "table/ImageControl.h"
#include "table/MenuSurroundings.h"
#include "table/phrases/MainWindowPhrases.h"

namespace halvane {

namespace {
// Writes to the form's program folder and passes MenuRecords::ShowError as the error reporter.
void WriteSettings(const TForm1 &form)
{
    SettingsStore::WriteSettings(form.ProgramFolder, &MenuRecords::ShowError);
}
} // namespace

void WorldRecords::OpenFromPicture(TForm1 &form)
{
    form.PlayWave("WOpenFo");
    // The unavailability check runs only when a service client exists; without one, the dialog
    // still opens with a null service.
    if (form.service() && !form.service()->config().WorldTableAvailable) {
        ShowAttention(Phrase(ph::WorldTopTenUnavailable));
        return;
    }
    ShowWorldTopTen(form, CategoryFromPicture(form.WorldTopTen.TopTenCategory));
}

void WorldRecords::OpenFromMenu(TForm1 &form)
{
    ShowWorldTopTen(form, CategoryFromMenu(form.session().NetGame()));
}

void WorldRecords::ShowWorldTopTen(TForm1 &form, int category)
{
    // Stored before the dialog opens, so the next OpenFromPicture derives its category from this
    // list.
    form.WorldTopTen.TopTenCategory = category;
    TopTenSources sources;
    // A club file that fails to load is replaced by a fresh one, so the dialog still gets both
    // sources.
    sources.localClub = CurrentClubFiles().local.Load().value_or(ClubFile::Fresh());
    sources.networkClub = CurrentClubFiles().network.Load().value_or(ClubFile::Fresh());
    TFormServerRead dialog(form.service(), form.WorldTopTen, CurrentSettings(), sources, nullptr, &form);
    dialog.exec();
}

void WorldRecords::ShowPassport(TForm1 &form)
{
    TFormServerInfo dialog(CurrentSettings(), &form);
    dialog.exec();
    // Written once the dialog closes, whatever was changed in it.
    WriteSettings(form);
}

void WorldRecords::ShowStatistics(TForm1 &form)
{
    form.PlayWave("WOpenFo");
    TFStat dialog(form.service(), CurrentSettings(),
                  [&form] { WriteSettings(form); }, &form);
    dialog.exec();
}

void WorldRecords::ConnectEndSteps(TForm1 &form, LocalGameEndSteps &steps)
{
    steps.setSendStatistics([&form](const GameResult &r) {
        if (!form.service())
            return;
        FinishedGame game;
        // Tournament is checked first, so a tournament game counts as Tournament even when its
        // Kind is Lan.
        game.kind = r.Tournament ? FinishedGameKind::Tournament
            : r.Kind == GameKind::Lan ? FinishedGameKind::Lan
                                      : FinishedGameKind::Local;
        game.gamesPlayed = r.Kon;
        game.finalScore = r.FinalScore;
        const GameSession &session = form.session();
        game.lanHost = session.Kind == TableKind::LanHost;
        game.gamesPerSession = session.SessionGames;
        game.onlineSeat = session.OwnNetworkSeat;
        WorldReports::SendGameReport(*form.service(), game, &form);
    });
    steps.setSubmitWorldTopTen([&form](const GameResult &r) {
        TFormServerWrite dialog(form.service(), form.WorldTopTen, CurrentSettings(), r.CycleScore, &form);
        dialog.exec();
        WriteSettings(form);
    });
}

void WorldRecords::SendInstallReport(TForm1 &form)
{
    if (!form.service())
        return;
    const std::string tag = CurrentClubFiles().local.Load().value_or(ClubFile::Fresh()).Tag();
    // The report is told only whether the local club file carries InstalledClubTag; a missing file
    // contributes a fresh file's tag. The settings are written from the completion callback.
    WorldReports::SendInstallReport(*form.service(), CurrentSettings(), tag == InstalledClubTag, &form, [&form] {
        WriteSettings(form);
    });
}

void WorldRecords::ConnectLinks(TForm1 &form)
{
    const MenuDecor &decor = form.menuSurroundings().decor();
    ImageControl *topTen = decor.link(QStringLiteral("ImageAdvR2"));
    ImageControl *statistics = decor.link(QStringLiteral("ImageAdvR3"));
    // The worldLinks property marks the pair as already connected, so a repeated call adds no
    // duplicate click handlers; if either picture is missing, nothing is connected.
    if (!topTen || !statistics || topTen->property("worldLinks").toBool())
        return;
    topTen->setProperty("worldLinks", true);
    // With form as the context object, each connection is dropped when the window is destroyed.
    QObject::connect(topTen, &ImageControl::clicked, &form, [&form] { OpenFromPicture(form); });
    QObject::connect(statistics, &ImageControl::clicked, &form, [&form] { ShowStatistics(form); });
}

} // namespace halvane
