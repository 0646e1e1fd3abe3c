#pragma once
// The window's deal records: "Save the last deal..." writes the deal just
// finished as a deal record; "Replay a deal..." reads one and shows it in the
// replay dialog with every hand open. A damaged record is refused with a
// message that says what is wrong; nothing else changes.

#include <QObject>

class QAction;

namespace halvane {

class GameFlow;
class TForm1;

class DealRecordCommands : public QObject
{
    Q_OBJECT
public:
    DealRecordCommands(TForm1 &form, const GameFlow &flow, QObject *parent = nullptr);

    // Whether the deal on the table is over, so it can be saved.
    bool DealFinished() const;
    // Writes the finished deal to `path`; false when it cannot.
    bool SaveDeal(const QString &path) const;

private:
    void SaveLastDeal();
    void ReplayDeal();

    TForm1 &m_form;
    const GameFlow &m_flow;
};

} // namespace halvane
