#include "GameCounters.h"

#include <cmath>

#include "NumberText.h"
#include "PlayerLine.h"
#include "TopTenLine.h"

#include <algorithm>

namespace halvane {

namespace {
// A field of a line that may be shorter than the format says; empty past its end.
std::string_view Field(std::string_view line, std::size_t from, std::size_t count)
{
    return from < line.size() ? line.substr(from, count) : std::string_view();
}
} // namespace

void GameCounters::AddDeal(int finalScore)
{
    FinalScore = finalScore;
    // CycleScore is derived afresh on each call, so only the last call counts. For example, a
    // start of 120 and a final score of 35 give 155.
    CycleScore = StartScore + FinalScore;
}

GameCounters LoadCounters(const ClubFile &club, int slot, std::string_view newName, std::string_view newPassword)
{
    GameCounters c;
    c.PlayerSlot = slot;
    c.Name = PlayerNameField(newName);
    c.PasswordField = PasswordField(newPassword);
    // A slot outside 1..5, or a line that does not parse, keeps the typed name and password with
    // zero games, score and rating.
    if (slot >= 1 && slot <= PlayerLineCount) {
        const std::string &text = club.line(slot);
        if (const auto p = PlayerLine::Parse(text)) {
            c.Name = p->name;
            c.PasswordField = p->passwordField;
            // The games text is kept as the file's own seven characters at column 30, beside the
            // parsed number.
            c.GamesBeforeText = text.substr(30, 7);
            c.GamesBefore = p->games;
            c.StartScore = p->cycleScore;
            c.StartRating = p->rating;
        }
    }
    // A new player also gets Kon from GamesBefore: 0 + 1 = 1.
    c.Kon = c.GamesBefore + 1;
    c.CycleScore = c.StartScore;
    return c;
}

double RatingAfterGame(int gamesBefore, double startRating, int finalScore, int kon)
{
    // A kon below 1 is taken as 1, so the division never sees zero.
    if (kon < 1)
        kon = 1;
    // For example, 9 games at 2.50 and a score of 100 in game 10 give (22.5 + 5) x 1,000,000 / 10
    // = 2,750,000, which is 2.75. Scaling before rounding keeps six decimals.
    const double value = (double(gamesBefore) * startRating + finalScore / 20.0) * 1000000.0 / kon;
    const double rating = double(NearestEven(value)) / 1000000.0;
    return std::clamp(rating, -99.99, 99.99);
}

void RemovePlayer(ClubFile &club, int slot)
{
    if (slot < 1 || slot > PlayerLineCount)
        return;
    for (int k = slot; k < PlayerLineCount; ++k)
        club.setLine(k, club.line(k + 1));
    club.setLine(PlayerLineCount, std::string(EmptyPlayerLine));
}

int InsertPlayerLine(ClubFile &club, const std::string &playerLine)
{
    // Both ratings are read from the ten characters at column 20. A line too short to reach that
    // column hands ReadRating an empty field.
    const double rating = ReadRating(Field(playerLine, 20, 10));
    for (int k = 1; k <= PlayerLineCount; ++k) {
        const std::string &here = club.line(k);
        // An equal rating goes above the line already there. The first empty line stops the search
        // even if filled lines follow it.
        if (IsEmptyPlayerLine(here) || ReadRating(Field(here, 20, 10)) <= rating) {
            for (int j = PlayerLineCount; j > k; --j)
                club.setLine(j, club.line(j - 1));
            club.setLine(k, playerLine);
            return k;
        }
    }
    return 0;
}

int InsertIntoTopTen(ClubFile &club, std::string_view playerLine)
{
    // The cycle score is the six characters at column 38; a field that does not parse counts as 0.
    const int score = ParseInt(Field(playerLine, 38, 6)).value_or(0);
    for (int k = 6; k <= 15; ++k) {
        if (score >= ReadTopTenLine(club.line(k)).value) {
            for (int j = 15; j > k; --j)
                club.setLine(j, club.line(j - 1));
            // A top-ten line is the 20-character name followed by the six score characters exactly
            // as they stand.
            club.setLine(k, PlayerNameField(Field(playerLine, 0, 20)) + std::string(Field(playerLine, 38, 6)));
            return k - 5;
        }
    }
    return 0;
}

StoreOutcome StoreCounters(ClubFile &club, const GameCounters &c)
{
    StoreOutcome out;
    // The rating and the games count come from the counters alone; the player's old line in the
    // file is not read.
    out.Rating = RatingAfterGame(c.GamesBefore, c.StartRating, c.FinalScore, c.Kon);
    PlayerLine line;
    line.name = c.Name;
    line.rating = out.Rating;
    line.games = c.Kon;
    line.cycleScore = c.StartScore + c.FinalScore;
    line.passwordField = c.PasswordField;
    std::string text = line.Text();
    // The old line leaves first, so the player never stands on two lines. For slot 6, nothing is
    // removed.
    RemovePlayer(club, c.PlayerSlot);
    // Every 20th game ends a cycle, for example Kon 40. The top ten gets the line with the full
    // cycle score, while the stored player line is rebuilt with 0.
    if (c.Kon % CycleLength == 0) {
        out.CycleEnded = true;
        out.TopTenPlace = InsertIntoTopTen(club, text);
        out.LastCycleScore = line.cycleScore;
        line.cycleScore = 0;
        text = line.Text();
    }
    out.Line = InsertPlayerLine(club, text);
    return out;
}

int ChangeName(ClubFile &club, int slot, std::string_view newName, std::string_view newPassword)
{
    if (slot < 1 || slot > PlayerLineCount)
        return 0;
    // The file may have been edited since the game began: a line of the wrong
    // length is a damaged file, which is left as it is.
    if (!club.HasValidShape())
        return DamagedClubFile;
    // An empty line means nobody holds the slot, so nothing is moved.
    if (IsEmptyPlayerLine(club.line(slot)))
        return 0;
    std::string text = club.line(slot);
    // Only the name (columns 0..19) and the password (columns 44..58) are replaced. The line is
    // placed again by its unchanged rating, at the first line whose rating is not above it, which
    // can be higher up among equal ratings.
    text.replace(0, 20, PlayerNameField(newName));
    text.replace(44, 15, PasswordField(newPassword));
    RemovePlayer(club, slot);
    return InsertPlayerLine(club, text);
}

int GameInCycle(int kon)
{
    // Kon 40 gives 20, not 0; Kon 41 gives 1.
    const int k = kon % CycleLength;
    return k == 0 ? CycleLength : k;
}

TCount FillCount(const GameCounters &c, CountKind kind, int accountCycleGame)
{
    TCount t;
    t.Count_KonAll = std::to_string(c.Kon);
    t.Count_ScoBeg = std::to_string(c.StartScore);
    t.Count_ScoCur = std::to_string(c.FinalScore);
    t.Count_ScoAll = std::to_string(c.StartScore + c.FinalScore);
    if (kind == CountKind::Club) {
        t.Count_KonCur = std::to_string(GameInCycle(c.Kon));
        t.Count_ReiBeg = PadLeft(TwoDecimalText(c.StartRating), 6);
        // The dialog's rating after the game comes from the same formula StoreCounters uses for
        // the value it stores.
        t.Count_ReiCur = PadLeft(TwoDecimalText(RatingAfterGame(c.GamesBefore, c.StartRating, c.FinalScore, c.Kon)), 6);
        return t;
    }
    // The service's ratings are whole numbers; the one after the game is its to tell.
    t.Count_KonCur = kind == CountKind::Account ? std::to_string(accountCycleGame) : "-";
    // The starting rating is rounded to a whole number in the current rounding mode.
    t.Count_ReiBeg = std::to_string(static_cast<long long>(std::nearbyint(c.StartRating)));
    t.Count_ReiCur = "?";
    return t;
}

} // namespace halvane
