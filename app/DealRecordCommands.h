#pragma once
// The window's deal records: "Save the last deal..." writes the deal just
// finished as a deal record; "Replay a deal..." reads one and shows it in the
// replay dialog with every hand open, from where it can be played again
// from the start against the computer. A damaged record is refused with a
// message that says what is wrong, in the interface language; nothing else
// changes.

#include <QObject>

#include <functional>

class QAction;

namespace halvane {

class GameFlow;
class TForm1;
struct DealRecord;

class DealRecordCommands : public QObject
{
    Q_OBJECT
public:
    DealRecordCommands(TForm1 &form, const GameFlow &flow, QObject *parent = nullptr);

    // Whether the deal on the table is over, so it can be saved.
    bool DealFinished() const;
    // Writes the finished deal to `path`; false when it cannot.
    bool SaveDeal(const QString &path) const;
    // What "Play again from the start" in the replay dialog does, and whether it may now.
    void SetPlayAgain(std::function<void(const DealRecord &)> play, std::function<bool()> allowed);
    // Shows a record in the replay dialog (and plays it again when asked there).
    void ShowReplay(const DealRecord &record);
    // Reads the record at `path` and shows it, or says why it cannot.
    void OpenRecord(const QString &path);

private:
    void SaveLastDeal();
    void ReplayDeal();

    TForm1 &m_form;
    const GameFlow &m_flow;
    std::function<void(const DealRecord &)> m_playAgain;
    std::function<bool()> m_playAgainAllowed;
};

} // namespace halvane
