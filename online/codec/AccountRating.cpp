#include "AccountRating.h"

namespace halvane::AccountRating {

double Provisional(double rating, int gamesBefore)
{
    const double k = gamesBefore;
    const double n = k + 1;
    return ((rating - k / CycleLength) * k - LossAtStart) / n + n / CycleLength;
}

double Final(double provisional, int gamesAfter, int score)
{
    if (gamesAfter <= 0)
        return provisional; // no game counted: nothing to put in its place
    const double n = gamesAfter;
    return ((provisional - n / CycleLength) * n + LossAtStart + score) / n + n / CycleLength;
}

TVyxGame AtStart(const TVyxGame &read)
{
    TVyxGame sent = read;
    sent.Rating = Provisional(read.Rating, read.Kon);
    sent.Kon = read.Kon + 1;
    sent.KonL = 0;
    sent.Score = 0;
    return sent;
}

TVyxGame AtEnd(const TVyxGame &readNow, const TVyxGame &beforeStart, int gameScore, int cycleScore)
{
    // The start report wrote the cycle's count and score as 0 (a game broken
    // off loses its cycle); the finished game goes on from the values before.
    const TVyxGame &read = beforeStart;
    TVyxGame sent = readNow;
    sent.Best = read.Best;
    sent.Sessions = read.Sessions;
    sent.Rating = Final(readNow.Rating, readNow.Kon, gameScore);
    if (read.KonL + 1 >= CycleLength) {
        // The first closed cycle is the best so far whatever its score.
        if (cycleScore > read.Best || read.Sessions == 0)
            sent.Best = cycleScore;
        sent.Sessions = read.Sessions + 1;
        sent.KonL = 0;
        sent.Score = 0;
    } else {
        sent.KonL = read.KonL + 1;
        sent.Score = cycleScore;
    }
    return sent;
}

bool CycleClosed(const TVyxGame &before, const TVyxGame &after)
{
    return after.Sessions == before.Sessions + 1 && after.KonL == 0;
}

} // namespace halvane::AccountRating
