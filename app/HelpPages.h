#pragma once
// The game's manual, an HTML file shipped in the program's "Help" folder,
// and the pages of it that the pop-up menu opens with the desktop's browser.

#include <QString>
#include <QUrl>

namespace halvane {

class HelpPages
{
public:
    enum class Page {
        Contents, // "Help"
        Licence,  // "Convention": the licence and the free data the game is made from
        Comment,  // "Comment": how to tell us what you think
    };

    // The manual among the program's own files (beside it in a build).
    static QString ManualPath();
    // The page as a file URL into `manualPath`.
    static QUrl Url(Page page, const QString &manualPath = ManualPath());
};

} // namespace halvane
