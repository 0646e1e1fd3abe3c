#pragma once
// The calendar's pages: page 1 the date, page 2 the animal year, pages 3..8
// the holidays of the day; each a 60 x 100 picture with its caption.

#include <QImage>
#include <QString>

#include <array>

namespace halvane {

struct TInfoCal {
    static constexpr int PageCount = 8;
    static constexpr int PageWidth = 60;
    static constexpr int PageHeight = 100;
    std::array<QImage, PageCount> TB;    // page 1 at index 0
    std::array<QString, PageCount> Hint; // the caption of each page
};

} // namespace halvane
