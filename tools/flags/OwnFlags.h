#pragma once
// Flags drawn by our code: the unknown country and those the Debian set lacks.

#include <QImage>

#include <string_view>

namespace halvane::flags {

inline constexpr int FlagWidth = 14;
inline constexpr int FlagHeight = 12;

// The 14 x 12 picture of `english` when we draw it ourselves; a null image otherwise.
QImage OwnFlag(std::string_view english);
QImage UnknownFlag();
// "FaceMan16" and "FaceWoman16".
QImage SexPicture(bool woman);

} // namespace halvane::flags
