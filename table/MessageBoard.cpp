/*
 * Keeps the last LineCount lines of the network message board and repaints the board image whole
 * after each new line. DrawMessageBoard and ShowChatLine shorten their text to Scaled(85) pixels
 * in the slot font, then pass it to addLine. addLine drops the oldest lines past LineCount and
 * calls Redraw. Redraw copies the image underneath, lays the frame picture on it and writes each
 * line in its kind's colour.
 */
#include "MessageBoard.h"

#include "ScaleState.h"
#include "TableArt.h"
#include "TablePainting.h"
#include "TextDrawing.h"

#include <QFontMetrics>

namespace halvane {

QColor MessageBoard::KindColour(int kind)
{
    switch (kind) {
    case 2: return QColor(0, 0, 128);
    case 3: return QColor(0, 128, 0);
    case 4: return QColor(128, 128, 0);
    default: return QColor(128, 0, 0);
    }
}

QString MessageBoard::ShortenLine(const QString &text, int limit, const std::function<int(const QString &)> &width)
{
    // Only the first character is dropped here; the rest is cut like a chat line.
    return ShortenTail(text.mid(1), limit, width);
}

QString MessageBoard::ShortenTail(const QString &text, int limit, const std::function<int(const QString &)> &width)
{
    QString shown = text;
    int cuts = 0;
    // After MaxCuts chops the loop stops even if the text is still too wide, and the "..." is
    // added after the check. The result can therefore be wider than limit. For example, a text
    // that fits after 3 chops loses 3 characters and gains "...".
    while (cuts < MaxCuts && !shown.isEmpty() && width(shown) > limit) {
        shown.chop(1);
        ++cuts;
    }
    if (cuts > 0)
        shown += QStringLiteral("...");
    return shown;
}

void MessageBoard::DrawMessageBoard(QImage &board, const QImage &under, const TableArt &art, int kind,
                                    const QString &text)
{
    const QFontMetrics fm(SlotFont(2, Scaled(14)));
    const auto width = [&fm](const QString &t) { return fm.horizontalAdvance(t); };
    addLine(board, under, art, {ShortenLine(text, Scaled(85), width), kind});
}

void MessageBoard::ShowChatLine(QImage &board, const QImage &under, const TableArt &art, int seat, const QString &text)
{
    const QFontMetrics fm(SlotFont(2, Scaled(14)));
    const auto width = [&fm](const QString &t) { return fm.horizontalAdvance(t); };
    // The seat stands in as the kind, so seats 2 to 4 each get their own colour, while seat 1 and
    // any other seat get dark red.
    addLine(board, under, art, {ShortenTail(text, Scaled(85), width), seat});
}

void MessageBoard::addLine(QImage &board, const QImage &under, const TableArt &art, Line line)
{
    m_lines.push_back(std::move(line));
    while (int(m_lines.size()) > LineCount)
        m_lines.pop_front();
    Redraw(board, under, art);
}

void MessageBoard::Redraw(QImage &board, const QImage &under, const TableArt &art) const
{
    // Each redraw starts from a fresh copy of the image underneath, so lines that were pushed out
    // leave no trace.
    board = under.copy();
    QPainter p(&board);
    const QImage frame = PanelPictureOf(art, QStringLiteral("RamkaERSm"), QStringLiteral("RamkaERBg"), board.size());
    if (!frame.isNull())
        p.drawImage(0, 0, frame);
    p.setFont(SlotFont(2, Scaled(14)));
    for (size_t k = 0; k < m_lines.size(); ++k) {
        p.setPen(KindColour(m_lines[k].kind));
        TextAt(p, Scaled(20), Scaled(14 * int(k + 1) + 3), m_lines[k].text);
    }
}

} // namespace halvane
