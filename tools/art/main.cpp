// halvane_art <output folder> <collection file>
// Draws the pictures the executable carries and lists them for rcc.

#include "AssetWriter.h"
#include "BuiltinCards.h"
#include "DecorArt.h"
#include "MenuIndicatorArt.h"
#include "RadioArt.h"

#include <QGuiApplication>
#include <cstdio>

// Draws every built-in picture into the output folder and then writes the collection file listing
// them. The exit code is 2 for bad arguments and 1 when any picture or the collection failed.
int main(int argc, char **argv)
{
    // QGuiApplication takes argc by reference and removes Qt options such as -platform. The count
    // check below therefore sees only the tool's own arguments, and painting with fonts has an
    // application to run in.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: halvane_art <output folder> <collection file>\n");
        return 2;
    }
    halvane::art::AssetWriter out(QString::fromLocal8Bit(argv[1]));
    halvane::art::WriteBuiltinCards(out);
    halvane::art::WriteDecor(out);
    halvane::art::WriteMenuRadio(out);
    halvane::art::WriteMenuIndicators(out);
    // The writers' errors are checked once through out.ok(). The collection is written only if
    // every picture was saved.
    if (!out.ok() || !out.writeCollection(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "halvane_art: could not write the pictures\n");
        return 1;
    }
    return 0;
}
