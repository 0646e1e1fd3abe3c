#pragma once
// The account's rating over its games, and the statistics a rated game
// writes at its start and at its end. With K games before a game and the
// rating R, the total score is (R - K/20) * K; the start counts the new game
// as a loss of 200 points, the end puts the game's real score S in its place.
// Standard library only.

#include "online/codec/TVyxGame.h"

namespace halvane::AccountRating {

inline constexpr int CycleLength = 20;
inline constexpr double LossAtStart = 200.0;

// R' after K games with rating R: the new game counted as a loss of 200.
double Provisional(double rating, int gamesBefore);
// R'' from R' over N games (the new one included) and the game's score S.
double Final(double provisional, int gamesAfter, int score);

// What the start of a rated game writes: one game more, R', the running
// cycle's count and score at 0 (the service's record of a broken-off game).
TVyxGame AtStart(const TVyxGame &read);
// What the end writes: R'' from the rating read now (R' over N games), and
// the cycle from the record as it was before the start report cleared it:
// the 20th game closes it (the best cycle score, one more cycle, count and
// score back to 0); otherwise one game more and the cycle score C.
TVyxGame AtEnd(const TVyxGame &readNow, const TVyxGame &beforeStart, int gameScore, int cycleScore);
// Whether the record after AtEnd closed a cycle.
bool CycleClosed(const TVyxGame &before, const TVyxGame &after);

} // namespace halvane::AccountRating
