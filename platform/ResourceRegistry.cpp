/*
 * Indexes the files under a Qt resource root by the name of the folder each one sits in (the type)
 * and its file name up to the first dot (the name), both upper-cased, so lookups ignore letter
 * case. The built-in registry over ":/halvane" is built on first use, once per ProgramContext.
 * contains, path, data and names all turn a ResourceType into its type name with ResourceTypeName
 * and look it up under the same key.
 */
#include "ResourceRegistry.h"
#include "core/ProgramContext.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace halvane {

const char *ResourceTypeName(ResourceType type)
{
    switch (type) {
    case ResourceType::RcData: return "RCDATA";
    case ResourceType::Bitmap: return "BITMAP";
    case ResourceType::Jpeg: return "JPEG";
    case ResourceType::Gif: return "GIF";
    case ResourceType::AniCursor: return "ANICURSOR";
    case ResourceType::Cursor: return "CURSOR";
    case ResourceType::Wave: return "WAVE";
    case ResourceType::Midi: return "MIDI";
    }
    // Reached only for a value outside the listed enumerators; the key then has an empty type
    // part.
    return "";
}

const ResourceRegistry &ResourceRegistry::instance()
{
    // The index is made once per context, on first use.
    struct BuiltIn {
        ResourceRegistry registry{QStringLiteral(":/halvane")};
    };
    return ProgramContext::Current().Part<BuiltIn>().registry;
}

ResourceRegistry::ResourceRegistry(const QString &root)
{
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QFileInfo info(file);
        // Only the immediate folder counts: ":/halvane/sounds/WAVE/ding.wav" is of type WAVE,
        // whatever folders lie above it.
        const QString typeName = info.dir().dirName();
        // Names carry no dots; an extension only tells Qt readers the format.
        const QString name = info.fileName().section(QLatin1Char('.'), 0, 0);
        // Two files that differ only in extension or letter case share one key; the one the
        // iterator reaches later replaces the earlier.
        m_paths.insert(key(typeName, name), file);
    }
}

QString ResourceRegistry::key(const QString &typeName, const QString &name)
{
    // E.g. ("Wave", "ding") gives "WAVE/DING".
    return typeName.toUpper() + QLatin1Char('/') + name.toUpper();
}

bool ResourceRegistry::contains(ResourceType type, const QString &name) const
{
    return m_paths.contains(key(QString::fromLatin1(ResourceTypeName(type)), name));
}

QString ResourceRegistry::path(ResourceType type, const QString &name) const
{
    return m_paths.value(key(QString::fromLatin1(ResourceTypeName(type)), name));
}

QByteArray ResourceRegistry::data(ResourceType type, const QString &name) const
{
    const QString p = path(type, name);
    if (p.isEmpty())
        return {};
    QFile f(p);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // A file that cannot be opened reads as absent: the same empty array as an unknown name.
    return f.readAll();
}

QStringList ResourceRegistry::names(ResourceType type) const
{
    const QString prefix = QString::fromLatin1(ResourceTypeName(type)) + QLatin1Char('/');
    QStringList result;
    for (auto it = m_paths.cbegin(); it != m_paths.cend(); ++it)
        if (it.key().startsWith(prefix))
            result << QFileInfo(it.value()).fileName().section(QLatin1Char('.'), 0, 0);
    result.sort(Qt::CaseInsensitive);
    return result;
}

} // namespace halvane
