#pragma once
// Replaying a deal record: the three hands open, the trick on the table and
// the points, one card at a time forwards and backwards.

#include <QDialog>

#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace halvane {

struct DealRecord;

class TFormDealReplay : public QDialog
{
    Q_OBJECT
public:
    explicit TFormDealReplay(const DealRecord &record, QWidget *parent = nullptr);
    ~TFormDealReplay() override;

    // Cards shown as played (0 .. the record's cards).
    int Step() const { return m_step; }
    void ShowStep(int step);
    void StepForward() { ShowStep(m_step + 1); }
    void StepBack() { ShowStep(m_step - 1); }
    // "Play again from the start": offered only where the window can start such a game.
    void SetPlayAgainAllowed(bool allowed);
    // Whether the dialog was left through "Play again from the start".
    bool PlayAgainChosen() const { return m_playAgain; }

    std::array<QLabel *, 3> HandLabels{}; // seat 1..3
    QLabel *TrickLabel = nullptr;
    QLabel *PointsLabel = nullptr;
    QLabel *StepLabel = nullptr;
    QPushButton *BackButton = nullptr;
    QPushButton *ForwardButton = nullptr;
    QPushButton *PlayAgainButton = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<const DealRecord> m_record; // held apart: moc cannot read the core's headers
    int m_step = 0;
    bool m_playAgain = false;
};

} // namespace halvane
