/*
 * Keys parses by absolute path. The size and modification time of a stored parse must match the
 * file for it to be reused. Every new parse is counted and stored, valid or not.
 */
#include "PackCache.h"
#include "core/ProgramContext.h"

#include <QFileInfo>

namespace halvane {

PeResources PackCache::open(const QString &path)
{
    const QFileInfo info(path);
    // A path that is not a file returns an invalid pack without being counted or cached.
    if (!info.isFile())
        return {};
    const QString key = info.absoluteFilePath();
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    const auto it = m_packs.constFind(key);
    if (it != m_packs.cend() && it->size == size && it->modified == modified)
        return it->pack;
    ++m_parses;
    Parsed parsed{size, modified, PeResources::fromFile(key)};
    m_packs.insert(key, parsed);
    return parsed.pack;
}

PackCache &CurrentPackCache()
{
    return ProgramContext::Current().Part<PackCache>();
}

} // namespace halvane
