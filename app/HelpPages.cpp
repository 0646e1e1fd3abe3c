#include "HelpPages.h"

#include "platform/ResourcePack.h"

namespace halvane {

QString HelpPages::ManualPath()
{
    // Beside the program of a build; in the shared files of an installation.
    return ProgramFilesFolder() + QStringLiteral("/Help/Halvane.html");
}

QUrl HelpPages::Url(Page page, const QString &manualPath)
{
    QUrl url = QUrl::fromLocalFile(manualPath);
    switch (page) {
    case Page::Contents: url.setFragment(QStringLiteral("contents")); break;
    case Page::Licence: url.setFragment(QStringLiteral("licence")); break;
    case Page::Comment: url.setFragment(QStringLiteral("comment")); break;
    }
    return url;
}

} // namespace halvane
