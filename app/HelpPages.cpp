#include "HelpPages.h"

#include <QCoreApplication>

namespace halvane {

QString HelpPages::ManualPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Help/Halvane.html");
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
