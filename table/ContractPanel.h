#pragma once
// The contract panel (ImageKon, design 110 x 160): the round number, the
// contract in up to four lines and the no-hearts sign; while the computer
// thinks, its progress bar (ThinkingFrame) lies on the panel's lower part.

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

namespace halvane {

class TableArt;

class ContractPanel
{
public:
    // The contract's lines below the round (1..14; none for 0, not yet ordered).
    static QStringList ContractLines(int contract);
    // Whether the contract forbids leading hearts (4, 5, 7, 11, 12, 14).
    static bool ForbidsHeartLead(int contract);

    // The first line, "Round:" and the number.
    static QString RoundText(int round);
    // The fonts of the two parts, made smaller where the text would not fit
    // inside the frame.
    static QFont RoundFont(int round, int panelWidth);
    static QFont LinesFont(int contract, int panelWidth);
    // The room for text between the frame's sides.
    static int InnerWidth(int panelWidth);

    static void Draw(QImage &panel, const QImage &under, const TableArt &art, int round, int contract);

    // The progress bar at `percent` 0..100.
    static void ThinkingFrame(QImage &panel, int percent);
    // Paints the bar's area back from the frame picture.
    static void ClearThinkingFrame(QImage &panel, const QImage &under, const TableArt &art);

private:
    static constexpr int FrameMargin = 7; // design pixels of frame on each side
    static int LinePitch(const QFont &font, const QStringList &lines);
    static QImage FrameOver(const QImage &under, const TableArt &art);
};

} // namespace halvane
