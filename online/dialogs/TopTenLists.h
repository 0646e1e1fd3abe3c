#pragma once
// The lists of the world top ten as read from the service or the club files,
// and their drawing in the purple and the gray look. Drawing takes the data
// only, so every look is drawn the same with or without a network.

#include "online/codec/TVyxRecord.h"
#include "online/codec/TVyxTop10.h"
#include "records/codec/ClubFile.h"

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace halvane {

// One line of any category: place, flag code, sex, nick, city text and value text.
struct TopTenLine {
    int place = 0;
    std::string country; // a country code for the flag; empty: no flag
    std::string sex;     // empty: no sex picture
    QString nick;
    QString city;
    QString value;
};

enum class ReadState { Waiting, Read, Failed };

struct TopTenLists {
    ReadState list = ReadState::Waiting; // Failed: "No Connect"
    std::vector<TopTenLine> lines;       // up to ten
    std::optional<int> count;            // number of games of the table, when read
    ReadState own = ReadState::Waiting;  // the player's own results
    std::vector<TopTenLine> ownLines;    // up to five shown
};

// Lines of a world table: `withFlag` shows the flag of Country, otherwise the
// country text follows the city.
std::vector<TopTenLine> LinesOfTable(const std::array<TVyxRecord, 10> &records, bool withFlag);
std::vector<TopTenLine> LinesOfRatings(const std::array<TVyxTop10, 10> &lines);
std::vector<TopTenLine> LinesOfTournament(const std::array<TVyxRecord, 10> &records);
// Places 1..10 of a club file's top ten (names at 1-20 and scores at 21-26 of lines 6..15).
std::vector<TopTenLine> LinesOfClub(const ClubFile &club);

QString CategoryTitle(int category);

// Purple look: the list with its title on `image1` (520 x 350), the count and
// the own results on `image2` (330 x 230; score categories only).
void DrawPurpleList(QImage &image1, QImage &image2, int category, const TopTenLists &lists);
// Gray look: the list, the count and the own results of a platform list on `image2` (560 x 420).
void DrawGrayList(QImage &image2, int platformList, const TopTenLists &lists);

} // namespace halvane
