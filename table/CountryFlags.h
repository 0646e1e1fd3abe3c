#pragma once
// Flags of the country table and the sex pictures, for every screen that shows
// a player: passport, world top ten, accounts, chat, radio.

#include <QImage>
#include <QString>

#include <string_view>

class QPainter;

namespace halvane {

// The 14 x 12 flag of a country code ("5-023"); an unknown or malformed code
// gives the flag of "Unknown".
QImage FlagPicture(std::string_view code);
QImage FlagPicture(int continent, int index);
void DrawFlag(std::string_view code, QPainter &canvas, int x, int y);

// "FaceMan16" for "M", "FaceWoman16" for anything else.
QImage SexPicture(std::string_view sex);
void DrawSexIcon(std::string_view sex, QPainter &canvas, int x, int y);

// The English name of a code's country, for display.
QString CountryDisplayName(std::string_view code);

} // namespace halvane
