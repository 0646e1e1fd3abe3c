/*
 * Formats the part of a member button caption that follows the name.
 */
#include "MemberLine.h"

namespace halvane {

QString MemberCaptionTail(const MemberLine &line, int menuDisplayMode)
{
    if (line.empty)
        return {};
    // Mode 2 right-aligns games in 7 columns and the rating in 9, with two decimals. Any other
    // mode formats the cycle.
    if (menuDisplayMode == 2)
        return QStringLiteral("%1%2").arg(line.games, 7).arg(line.rating, 9, 'f', 2);
    // Without a cycle count of its own, games modulo 20 is used, so 47 games shows 7.
    return QStringLiteral("%1%2").arg(line.cycleGames.value_or(line.games % 20), 7).arg(line.cycleScore, 9);
}

} // namespace halvane
