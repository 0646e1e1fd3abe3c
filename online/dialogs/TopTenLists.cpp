/*
 * Turns world, tournament, rating and club top-ten data into TopTenLine rows and paints those rows
 * for the purple and the gray look. The LinesOf functions convert Windows-1251 byte fields to
 * trimmed text and decide the place number of each row. The draw functions read only a
 * TopTenLists, whose ReadState fields choose between rows, a "No Connect" text and an empty area.
 * Rows are laid out by fixed pixel offsets from a per-row y, with text baselines 13 pixels below
 * that y.
 */
#include "TopTenLists.h"

#include "core/Cp1251.h"
#include "online/world/WorldTopTen.h"
#include "records/codec/TopTenLine.h"
#include "table/CountryFlags.h"
#include "table/DialogLook.h"
#include "table/Dictionary.h"
#include "table/phrases/WorldTopTenPhrases.h"

#include <QPainter>

namespace halvane {

namespace {

QString Text(const std::string &bytes)
{
    // Service and club texts are Windows-1251 bytes; they are converted to UTF-8 before becoming a
    // QString, then stripped of surrounding spaces.
    return QString::fromStdString(Cp1251ToUtf8(bytes)).trimmed();
}

void RightAligned(QPainter &p, int right, int y, const QString &text)
{
    // The text ends at `right`: its width is taken in the painter's current font, so the font must
    // be set before the call.
    const int width = p.fontMetrics().horizontalAdvance(text);
    p.drawText(right - width, y, text);
}

void Centred(QPainter &p, int width, int y, const QString &text)
{
    p.drawText((width - p.fontMetrics().horizontalAdvance(text)) / 2, y, text);
}

// Text is drawn with its baseline a little below the row's top, so a 16-pixel
// picture at the row's top sits beside it.
constexpr int Baseline = 13;

} // namespace

std::vector<TopTenLine> LinesOfTable(const std::array<TVyxRecord, 10> &records, bool withFlag)
{
    std::vector<TopTenLine> lines;
    // Only the records ShownRecords returns become rows, and each row takes its place from the
    // record.
    for (const TVyxRecord &r : ShownRecords(records)) {
        TopTenLine l;
        l.place = r.Place;
        l.sex = r.R07;
        l.nick = Text(r.Nick);
        if (withFlag) {
            l.country = r.Country;
            l.city = Text(r.City);
        } else {
            // Without a flag, the country is written after the city, e.g. "Paris, FR".
            l.city = Text(r.City) + QStringLiteral(", ") + Text(r.Country);
        }
        l.value = QString::number(r.Score);
        lines.push_back(l);
    }
    return lines;
}

std::vector<TopTenLine> LinesOfRatings(const std::array<TVyxTop10, 10> &ratings)
{
    std::vector<TopTenLine> lines;
    int place = 0;
    for (const TVyxTop10 &r : ratings) {
        // The place counts every slot, the skipped ones included, so an empty third slot leaves
        // places 1, 2, 4, ...
        ++place;
        if (r.Nick.empty() || r.Nick == "#")
            continue;
        lines.push_back({place, r.Country, std::string(1, r.Sex), Text(r.Nick), Text(r.City),
                         QString::fromStdString(FormatRating(r.Rating))});
    }
    return lines;
}

std::vector<TopTenLine> LinesOfTournament(const std::array<TVyxRecord, 10> &records)
{
    std::vector<TopTenLine> lines;
    int place = 0;
    for (const TVyxRecord &r : records) {
        ++place;
        if (r.Nick == "#")
            continue;
        // A record without a positive Place takes its position in the array instead.
        lines.push_back({r.Place > 0 ? r.Place : place, r.Country, r.R07, Text(r.Nick), Text(r.City),
                         QString::number(r.Score)});
    }
    return lines;
}

std::vector<TopTenLine> LinesOfClub(const ClubFile &club)
{
    std::vector<TopTenLine> lines;
    for (int n = 1; n <= 10; ++n) {
        const TopTenEntry e = ReadTopTenLine(club.line(5 + n));
        if (!e.filled)
            continue;
        TopTenLine l;
        l.place = n;
        l.nick = Text(e.name);
        l.value = QString::number(e.value);
        lines.push_back(l);
    }
    return lines;
}

QString CategoryTitle(int category)
{
    static const char *titles[] = {"ACCOUNT. RATING. ALL GAMES",   "ACCOUNT. SCORE. GAMES IN CYCLE",
                                   "WINDOWS. SCORE. GAMES IN CYCLE", "ANDROID. SCORE. GAMES IN CYCLE",
                                   "WINDOWS. ONLINE TOURNAMENT",    "WINDOWS. LOCAL GAMES WITH PC",
                                   "WINDOWS. NET GAMES"};
    // Categories 1..7 index the table from 1; any other number gives an empty title.
    return category >= 1 && category <= 7 ? QString::fromLatin1(titles[category - 1]) : QString();
}

void DrawPurpleList(QImage &image1, QImage &image2, int category, const TopTenLists &lists)
{
    image1.fill(Qt::transparent);
    image2.fill(Qt::transparent);
    QPainter p(&image1);
    p.setPen(QColor(255, 255, 0));
    p.setFont(DialogLook::Font("serif", 16, true));
    Centred(p, image1.width(), 18, CategoryTitle(category));
    p.setFont(DialogLook::Font("serif", 15, true));
    if (lists.list != ReadState::Read) {
        if (lists.list == ReadState::Failed)
            Centred(p, image1.width(), image1.height() / 2, Phrase(ph::NoConnect));
        // A list that is still waiting leaves the area blank below the title; in both cases image2
        // stays cleared.
        return;
    }
    const bool club = category == LocalClubCategory || category == NetClubCategory;
    const bool flag = category == AccountRatingCategory || category == WindowsCycleCategory
        || category == TournamentCategory;
    int row = 0;
    for (const TopTenLine &l : lists.lines) {
        if (++row > 10)
            break;
        // Row 1 is at y 47 and row 10 at 16 + 310 = 326; rows past ten are not drawn.
        const int y = 16 + 31 * row;
        p.drawText(15, y + Baseline, QString::number(l.place) + QLatin1Char('.'));
        if (club) {
            p.drawText(45, y + Baseline, l.nick);
        } else {
            if (flag)
                DrawFlag(l.country, p, 45, y + 2);
            DrawSexIcon(l.sex, p, 75, y);
            p.drawText(105, y + Baseline, l.nick);
            p.drawText(255, y + Baseline, l.city);
        }
        RightAligned(p, 505, y + Baseline, l.value);
    }
    // Only the categories numbered from AccountCycleCategory to AndroidCycleCategory draw the
    // count and own results on image2.
    if (category < AccountCycleCategory || category > AndroidCycleCategory)
        return;
    QPainter q(&image2);
    q.setPen(QColor(255, 255, 0));
    q.setFont(DialogLook::Font("serif", 15, true));
    if (lists.count)
        Centred(q, image2.width(), 170 + Baseline,
                Phrase(ph::NumberOfGames) + QStringLiteral(": ") + QString::number(*lists.count));
    int ownRow = 0;
    for (const TopTenLine &l : lists.ownLines) {
        // At most five own lines are drawn, at y 0, 31, 62, 93 and 124, and none unless the own
        // read succeeded.
        if (ownRow >= 5 || lists.own != ReadState::Read)
            break;
        const int y = ownRow++ * 31;
        q.drawText(0, y + Baseline, QString::number(l.place) + QLatin1Char('.'));
        q.drawText(50, y + Baseline, l.nick);
        RightAligned(q, 320, y + Baseline, l.value);
    }
}

void DrawGrayList(QImage &image2, int platformList, const TopTenLists &lists)
{
    QPainter p(&image2);
    QFont bold = DialogLook::Font("serif", 15, true);
    p.setFont(bold);
    // A waiting list draws nothing; the own results below are still drawn whatever the list's
    // state.
    if (lists.list == ReadState::Failed) {
        p.setPen(QColor(200, 0, 0));
        Centred(p, image2.width(), 200, Phrase(ph::NoConnect));
    } else if (lists.list == ReadState::Read) {
        p.setPen(QColor(200, 0, 0));
        int row = 0;
        for (const TopTenLine &l : lists.lines) {
            if (++row > 10)
                break;
            const int y = 50 + 20 * (row - 1);
            p.drawText(72, y + Baseline, QString::number(l.place) + QLatin1Char('.'));
            // Only platform list 1 shows flags; the columns keep their positions either way.
            if (platformList == 1)
                DrawFlag(l.country, p, 100, y + 2);
            DrawSexIcon(l.sex, p, 130, y);
            p.drawText(160, y + Baseline, l.nick);
            p.drawText(310, y + Baseline, l.city);
            RightAligned(p, 530, y + Baseline, l.value);
        }
        if (lists.count) {
            p.setPen(QColor(128, 0, 0));
            Centred(p, image2.width(), 280 + Baseline,
                    Phrase(ph::NumberOfGames) + QStringLiteral(": ") + QString::number(*lists.count));
        }
    }
    p.setPen(QColor(0, 0, 200));
    // A failed own read shows the failure text in the own area, at 393, and nothing else.
    if (lists.own == ReadState::Failed) {
        Centred(p, image2.width(), 380 + Baseline, Phrase(ph::NoConnect));
        return;
    }
    int ownRow = 0;
    for (const TopTenLine &l : lists.ownLines) {
        if (ownRow >= 5 || lists.own != ReadState::Read)
            break;
        // Own lines start at y 300 and step by 20, so the fifth is at 380, the same height as the
        // failure text.
        const int y = 300 + 20 * ownRow++;
        p.drawText(180, y + Baseline, QString::number(l.place) + QLatin1Char('.'));
        p.drawText(240, y + Baseline, l.nick);
        RightAligned(p, 450, y + Baseline, l.value);
    }
}

} // namespace halvane
