/*
 * Adds two actions to the window's popup menu: one writes the finished deal from GameFlow's state
 * to a .deal file, and one reads such a file back into the replay dialog. Saving goes through
 * DealFinished, which both the menu action and SaveDeal check. Opening reads the file, parses it
 * with ReadDealRecord, and then either shows the replay or shows a warning that names the fault.
 * Playing a replayed deal again is left to the callbacks given with SetPlayAgain.
 */
#include "DealRecordCommands.h"

#include "TForm1.h"
#include "core/DealRecord.h"
#include "core/GameFlow.h"
#include "records/DealRecordFaultPhrase.h"
#include "records/TFormDealReplay.h"
#include "settings/TextFile.h"
#include "table/Dictionary.h"
#include "table/phrases/DealRecordPhrases.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include <algorithm>

namespace halvane {

namespace {
const QString RecordFilter = QStringLiteral("Halvane deal (*.deal)");
}

DealRecordCommands::DealRecordCommands(TForm1 &form, const GameFlow &flow, QObject *parent)
    : QObject(parent), m_form(form), m_flow(flow)
{
    // The actions are parented to the form, so they exist even without PopupMenu1; in that case
    // they are simply in no menu.
    auto *save = new QAction(Phrase(ph::SaveDeal), &form);
    save->setObjectName(QStringLiteral("MSaveDeal"));
    auto *replay = new QAction(Phrase(ph::OpenDeal), &form);
    replay->setObjectName(QStringLiteral("MReplayDeal"));
    if (form.PopupMenu1) {
        form.PopupMenu1->addAction(save);
        form.PopupMenu1->addAction(replay);
    }
    connect(save, &QAction::triggered, this, &DealRecordCommands::SaveLastDeal);
    connect(replay, &QAction::triggered, this, &DealRecordCommands::ReplayDeal);
}

bool DealRecordCommands::DealFinished() const
{
    const GameFlowState &s = m_flow.State();
    // The deal counts as finished only while a game runs, the turn state is at least DealOver, and
    // at least one card was played.
    if (!s.GameRunning || s.Turn < TurnState::DealOver || s.Deal.playCount == 0)
        return false;
    // A deal that ended before a peer's unseen cards were all played cannot
    // be written whole: its record would not read back.
    const Hands dealt = DealRecord::Of(s.Deal).hands;
    // True only when no dealt hand still holds a hidden card.
    return std::none_of(dealt.begin(), dealt.end(), [](const Hand &hand) { return HoldsHidden(hand); });
}

bool DealRecordCommands::SaveDeal(const QString &path) const
{
    if (!DealFinished())
        return false;
    const std::string text = DealRecordText(DealRecord::Of(m_flow.State().Deal));
    // False both when the deal is not finished and when the file write fails.
    return WriteFileAtomically(std::filesystem::path(path.toStdString()), text);
}

void DealRecordCommands::SaveLastDeal()
{
    if (!DealFinished()) {
        QMessageBox::information(&m_form, Phrase(ph::DealReplay), Phrase(ph::NoFinishedDeal));
        return;
    }
    QString path = QFileDialog::getSaveFileName(&m_form, Phrase(ph::SaveDeal), QString(), RecordFilter);
    if (path.isEmpty())
        return;
    // The extension is added when it is missing, e.g. "game1" becomes "game1.deal". The check is
    // case-sensitive, so "game1.DEAL" also gets ".deal" added.
    if (!path.endsWith(QStringLiteral(".deal")))
        path += QStringLiteral(".deal");
    if (!SaveDeal(path))
        QMessageBox::warning(&m_form, Phrase(ph::DealReplay), Phrase(ph::DealNotSaved));
}

void DealRecordCommands::ReplayDeal()
{
    const QString path = QFileDialog::getOpenFileName(&m_form, Phrase(ph::OpenDeal), QString(), RecordFilter);
    if (!path.isEmpty())
        OpenRecord(path);
}

void DealRecordCommands::OpenRecord(const QString &path)
{
    // A deal record is a few hundred bytes; a large file is not read at all.
    constexpr qint64 LargestRecord = 64 * 1024;
    const QFileInfo file(path);
    QString reason;
    // Size is checked before reading; a file that does not exist has size 0 and goes on to the
    // read.
    if (file.size() > LargestRecord) {
        DealRecordFault tooLong;
        tooLong.problem = DealRecordProblem::TooLong;
        reason = DealRecordFaultPhrase(tooLong);
    } else if (const auto bytes = ReadFileBytes(std::filesystem::path(path.toStdString()))) {
        // A parse gives either a record, which is shown, or a fault, whose phrase becomes the
        // reason.
        const DealRecordRead read = ReadDealRecord(*bytes);
        if (read.record) {
            ShowReplay(*read.record);
            return;
        }
        reason = DealRecordFaultPhrase(read.fault);
    } else {
        reason = Phrase(ph::DealFileUnreadable);
    }
    QMessageBox box(QMessageBox::Warning, Phrase(ph::DealReplay), Phrase(ph::DealRecordDamaged) + QLatin1Char('\n') + reason,
                    QMessageBox::Ok, &m_form);
    box.setTextFormat(Qt::PlainText); // the reason may quote the file's own words
    box.exec();
}

void DealRecordCommands::SetPlayAgain(std::function<void(const DealRecord &)> play, std::function<bool()> allowed)
{
    m_playAgain = std::move(play);
    m_playAgainAllowed = std::move(allowed);
}

void DealRecordCommands::ShowReplay(const DealRecord &record)
{
    TFormDealReplay dialog(record, &m_form);
    // Play again is offered only when a play callback is set and the allow check, if one is given,
    // says yes at this moment.
    dialog.SetPlayAgainAllowed(m_playAgain && (!m_playAgainAllowed || m_playAgainAllowed()));
    dialog.exec();
    // The choice is acted on after the dialog has closed, so the new game starts with no modal
    // dialog open.
    if (dialog.PlayAgainChosen() && m_playAgain)
        m_playAgain(record);
}

} // namespace halvane
