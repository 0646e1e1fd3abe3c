#pragma once
// What the options dialog asks of the rest of the program beyond changing a
// setting: pictures to load (whose failure the dialog answers), dialogs and
// downloads to open. Every hook may be left empty: the setting changes and
// nothing else happens (the tests use it so). The values the window shows
// (language, fonts, window size, network flag, music, cursors, buttons, the
// designs, the radio list) are changed through the settings owner, which the
// window follows.

#include <QSize>
#include <QString>

#include <functional>

namespace halvane {

class TableArt;

struct OptionsHooks {
    std::function<bool()> cardSetChanged;           // load the faces; false when they cannot be
    std::function<bool()> backSetChanged;           // load the backs
    std::function<bool()> backgroundChanged;        // load the table background
    std::function<void()> passport;                 // the passport dialog
    std::function<void(const QString &pack)> download; // a pack download
    std::function<bool()> decorPackAvailable;       // "VyxCGraph1.dll" holds "GIcon48Opt"
    std::function<void(const QString &file)> missingPack; // the attention dialog for a missing pack
    std::function<bool()> menuShown;                // the main menu is on the screen
    std::function<void()> speed;                    // the speed dialog
    const TableArt *art = nullptr;                  // card faces for the preview
    QSize screen;                                   // the screen size (empty: the primary screen's)
};

} // namespace halvane
