#pragma once
// Parsed resource packs, kept for the run: a pack is parsed once, and every
// later picture is served from that parse. A file whose size or time changed
// (a pack downloaded meanwhile) is parsed again; a damaged pack is remembered
// as damaged, so it costs its parse once, not on every dialog.

#include "PeResources.h"

#include <QDateTime>
#include <QHash>
#include <QString>

namespace halvane {

class PackCache
{
public:
    // The parsed file at `path`; invalid when it cannot be read or is damaged.
    PeResources open(const QString &path);
    // How many times a file was read and parsed.
    int parses() const { return m_parses; }
    void clear() { m_packs.clear(); }

private:
    struct Parsed {
        qint64 size = -1;
        QDateTime modified;
        PeResources pack;
    };
    QHash<QString, Parsed> m_packs; // by clean absolute path
    int m_parses = 0;
};

// The program-wide cache, beside the pack search places.
PackCache &CurrentPackCache();

} // namespace halvane
