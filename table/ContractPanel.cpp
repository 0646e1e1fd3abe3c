/*
 * Paints the contract panel: a frame picture over a copy of the background beneath, the round
 * number, the contract's wording in centred lines and, for contracts that forbid a heart lead, a
 * picture at the bottom. Fonts are shrunk by FontToFit to the width inside the frame margins.
 * ThinkingFrame draws a progress bar and its percentage over the panel, and ClearThinkingFrame
 * restores that area from a fresh frame laid over the background.
 */
#include "ContractPanel.h"

#include "Dictionary.h"
#include "ScaleState.h"
#include "TableArt.h"
#include "TablePainting.h"
#include "TextDrawing.h"
#include "phrases/GameTablePhrases.h"

#include <algorithm>

namespace halvane {

QStringList ContractPanel::ContractLines(int contract)
{
    // Contracts 1..7 are the negative forms of seven objects, 8..14 the positive forms, e.g. 9
    // gives object 2.
    if (contract < 1 || contract > 14)
        return {};
    const bool negative = contract <= 7;
    const int object = negative ? contract : contract - 7;
    QStringList lines;
    if (negative)
        lines << Phrase(ph::ToNot) << Phrase(ph::TakeWord);
    else
        lines << QString() << Phrase(ph::ToTake);
    switch (object) {
    case 1: lines << Phrase(ph::Tricks); break;
    case 2: lines << Phrase(ph::Boys); break;
    case 3: lines << Phrase(ph::Girls); break;
    case 4: lines << Phrase(ph::Hearts); break;
    case 5: lines << Phrase(ph::King); break;
    // Object 6 takes two lines, so its contracts have four lines.
    case 6: lines << Phrase(ph::Two) << Phrase(ph::Last); break;
    default: lines << Phrase(ph::All); break;
    }
    return lines;
}

bool ContractPanel::ForbidsHeartLead(int contract)
{
    switch (contract) {
    // Objects 4, 5 and 7 in both their negative and positive forms.
    case 4: case 5: case 7: case 11: case 12: case 14: return true;
    default: return false;
    }
}

QImage ContractPanel::FrameOver(const QImage &under, const TableArt &art)
{
    // Painted on a copy so `under` stays unchanged; a missing frame picture leaves the plain copy.
    QImage face = under.copy();
    QPainter p(&face);
    const QImage frame = PanelPicture(art, QStringLiteral("RamkaAB"), under.size());
    if (!frame.isNull())
        p.drawImage(0, 0, frame);
    return face;
}

int ContractPanel::InnerWidth(int panelWidth)
{
    return panelWidth - 2 * Scaled(FrameMargin);
}

QFont ContractPanel::RoundFont(int round, int panelWidth)
{
    return FontToFit(FamilyFont("decor", Scaled(26)), RoundText(round), InnerWidth(panelWidth));
}

QFont ContractPanel::LinesFont(int contract, int panelWidth)
{
    return FontToFit(FamilyFont("decor", Scaled(16), true), ContractLines(contract).join(QLatin1Char('\n')),
                     InnerWidth(panelWidth));
}

QString ContractPanel::RoundText(int round)
{
    return Phrase(ph::Round) + QLatin1Char(' ') + QString::number(round);
}

int ContractPanel::LinePitch(const QFont &font, const QStringList &lines)
{
    // The lines stand 15 design pixels apart; letters taller than that (the
    // East Asian ones) get a pixel of air between the lines.
    const QFontMetrics fm(font);
    int tallest = 0;
    for (const QString &line : lines)
        tallest = std::max(tallest, fm.tightBoundingRect(line).height());
    // E.g. Scaled(15) of 15 and a tallest line of 18 give a pitch of 19.
    return std::max(Scaled(15), tallest + 1);
}

void ContractPanel::Draw(QImage &panel, const QImage &under, const TableArt &art, int round, int contract)
{
    panel = FrameOver(under, art);
    QPainter p(&panel);
    p.setFont(RoundFont(round, panel.width()));
    p.setPen(QColor(0, 0, 255));
    CentreText(RoundText(round), 0, panel.width(), p, Scaled(15));

    const bool noHearts = ForbidsHeartLead(contract);
    const int firstY = noHearts ? 40 : 45;
    const QStringList lines = ContractLines(contract);
    p.setFont(LinesFont(contract, panel.width()));
    p.setPen(QColor(128, 64, 0));
    const int pitch = LinePitch(p.font(), lines);
    for (int k = 0; k < lines.size(); ++k)
        CentreText(lines[k], 0, panel.width(), p, Scaled(firstY) + pitch * k);
    if (!noHearts)
        return;
    // Window size 1 uses a fixed position; larger windows put the picture's left edge 15 pixels
    // left of the centre, e.g. x 95 for a panel 220 wide.
    if (CurrentScale().windowSize == 1) {
        p.drawImage(43, 100, art.picture(QStringLiteral("NOCH")));
    } else {
        p.drawImage(RoundHalfEven(panel.width() / 2.0) - 15, Scaled(100), art.picture(QStringLiteral("NOCHB")));
    }
}

void ContractPanel::ThinkingFrame(QImage &panel, int percent)
{
    percent = std::clamp(percent, 0, 100);
    QPainter p(&panel);
    // The bar spans design pixels 20..89 across and 125..139 down; the -1 adjustments keep the
    // pen's outline inside that box.
    const QRect bar(QPoint(Scaled(20), Scaled(125)), QPoint(Scaled(90) - 1, Scaled(140) - 1));
    p.setPen(QColor(128, 0, 0));
    p.setBrush(QColor(255, 255, 200));
    p.drawRect(bar.adjusted(0, 0, -1, -1));
    // Fills that share of 70 design pixels, rounded before scaling, e.g. 50 percent gives
    // Scaled(35).
    const int filled = Scaled(RoundHalfEven(percent * 70 / 100.0));
    if (filled > 0) {
        p.setPen(QColor(128, 0, 0));
        p.setBrush(QColor(255, 200, 200));
        p.drawRect(QRect(bar.left(), bar.top(), filled, bar.height()).adjusted(0, 0, -1, -1));
    }
    p.setFont(FamilyFont("serif", Scaled(16)));
    p.setPen(QColor(255, 0, 0));
    // The percentage is centred across the first Scaled(110) pixels, at the bar's top.
    CentreText(QString::number(percent) + QLatin1Char('%'), 0, Scaled(110), p, Scaled(125));
}

void ContractPanel::ClearThinkingFrame(QImage &panel, const QImage &under, const TableArt &art)
{
    const QImage face = FrameOver(under, art);
    const QRect area(Scaled(20), Scaled(125), Scaled(70), Scaled(25));
    QPainter p(&panel);
    // Source mode copies the pixels, alpha included, replacing the old bar instead of blending
    // over it.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(area.topLeft(), face, area);
}

} // namespace halvane
