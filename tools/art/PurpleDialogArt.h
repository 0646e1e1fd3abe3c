#pragma once
// The purple look of the dialogs in the decor pack: every dialog's window
// picture (JPEG) and its 48-pixel animated icon strip (PNG).

#include "DecorArt.h"

namespace halvane::art {

// A dialog of the purple look: its window picture, the size it is drawn for,
// its icon strip and frame count, and where the icon stands.
struct PurpleDialog {
    const char *window;
    QSize size;
    const char *strip;
    int frames;
    int motif; // which glyph the icon and the window's watermark show
};

// Every dialog's window picture and icon strip, by name.
const QList<PurpleDialog> &PurpleDialogs();

// One frame (0 <= t < 1) of a motif inside a 48 x 48 medallion.
QImage PurpleIconFrame(int motif, double t);

void AddPurpleDialogs(const PackSink &sink);

} // namespace halvane::art
