/*
 * Parses the resource section of a PE file held as a whole-file byte copy. parse checks the DOS,
 * PE and optional headers, collects the section table and finds the resource directory. walk then
 * records a "TYPE/NAME" key with the file offset and size of each data entry. Lookups build the
 * same upper-case key. BitmapFile puts a file header in front of a resource DIB.
 */
#include "PeResources.h"

#include <QFile>
#include <QtEndian>

namespace halvane {

namespace {

// In a directory entry, this bit marks a name as a string offset or a target as a subdirectory.
constexpr quint32 HighBit = 0x80000000u;
constexpr qsizetype DirectoryHeaderSize = 16;
constexpr qsizetype DirectoryEntrySize = 8;

// Numbered types get the names PeTypeName uses, so both forms find the same key. JPEG, GIF, WAVE
// and MIDI match only string-named types, and unknown ids become "#id".
QString numberedTypeName(quint32 id)
{
    switch (id) {
    case 2: return QStringLiteral("BITMAP");
    case 10: return QStringLiteral("RCDATA");
    case 1: return QStringLiteral("CURSOR");
    case 3: return QStringLiteral("ICON");
    case 12: return QStringLiteral("GROUP_CURSOR");
    case 14: return QStringLiteral("GROUP_ICON");
    case 21: return QStringLiteral("ANICURSOR");
    default: return QStringLiteral("#%1").arg(id);
    }
}

QString key(const QString &type, const QString &name)
{
    // Upper-casing makes lookups case-insensitive: ("Bitmap", "logo") gives "BITMAP/LOGO".
    return type.toUpper() + QLatin1Char('/') + name.toUpper();
}

} // namespace

QString PeTypeName(ResourceType type)
{
    switch (type) {
    case ResourceType::RcData: return QStringLiteral("RCDATA");
    case ResourceType::Bitmap: return QStringLiteral("BITMAP");
    case ResourceType::Jpeg: return QStringLiteral("JPEG");
    case ResourceType::Gif: return QStringLiteral("GIF");
    case ResourceType::AniCursor: return QStringLiteral("ANICURSOR");
    case ResourceType::Cursor: return QStringLiteral("CURSOR");
    case ResourceType::Wave: return QStringLiteral("WAVE");
    case ResourceType::Midi: return QStringLiteral("MIDI");
    }
    return {};
}

PeResources::PeResources(QByteArray file) : m_file(std::move(file))
{
    m_valid = parse();
    // A failed parse drops any entries already found, so a damaged pack answers no lookup and
    // m_error holds the reason.
    if (!m_valid)
        m_entries.clear();
}

PeResources PeResources::fromFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        PeResources none;
        none.m_error = QStringLiteral("cannot open the file");
        return none;
    }
    return PeResources(f.readAll());
}

bool PeResources::fail(const char *why)
{
    m_error = QString::fromLatin1(why);
    return false;
}

bool PeResources::parse()
{
    const auto *bytes = reinterpret_cast<const uchar *>(m_file.constData());
    const qsizetype length = m_file.size();
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes + at); };

    // 64 bytes cover the DOS header up to the PE offset stored at 0x3C.
    if (length < 64 || bytes[0] != 'M' || bytes[1] != 'Z')
        return fail("not a PE file (no MZ header)");
    const qsizetype pe = u32(0x3C);
    // The bound keeps the 4-byte signature and the 20-byte COFF header inside the file.
    if (pe < 0 || pe > length - 24 || u32(pe) != 0x00004550u)
        return fail("not a PE file (no PE signature)");
    const qsizetype coff = pe + 4;
    const int sectionCount = u16(coff + 2);
    const qsizetype optionalSize = u16(coff + 16);
    const qsizetype optional = coff + 20;
    if (optional + optionalSize > length || optionalSize < 2)
        return fail("truncated optional header");
    const quint16 magic = u16(optional);
    qsizetype directoryCountAt = 0;
    // PE32 and PE32+ place the data directory count at different offsets, 92 and 108.
    if (magic == 0x10b)
        directoryCountAt = optional + 92;
    else if (magic == 0x20b)
        directoryCountAt = optional + 108;
    else
        return fail("unknown optional header");
    if (directoryCountAt + 4 > optional + optionalSize)
        return fail("truncated optional header");
    const quint32 directoryCount = u32(directoryCountAt);
    // Directory entries are 8 bytes each and the resource directory is the third one. That is why
    // fewer than 3 entries fail.
    const qsizetype resourceDirAt = directoryCountAt + 4 + 2 * 8;
    if (directoryCount < 3 || resourceDirAt + 8 > optional + optionalSize)
        return fail("no resource directory");
    const quint32 rsrcRva = u32(resourceDirAt);
    const quint32 rsrcSize = u32(resourceDirAt + 4);

    const qsizetype sections = optional + optionalSize;
    if (sections + qsizetype(sectionCount) * 40 > length)
        return fail("truncated section table");
    for (int i = 0; i < sectionCount; ++i) {
        const qsizetype s = sections + qsizetype(i) * 40;
        // Section headers are 40 bytes each: virtual size at 8, virtual address at 12, raw size at
        // 16, raw offset at 20.
        m_sections.append(Section{u32(s + 12), u32(s + 8), u32(s + 20), u32(s + 16)});
    }
    if (rsrcRva == 0 || rsrcSize < 16)
        return fail("no resources");
    // The directory may be shorter in the section than the header claims; the
    // walk checks every read against the section's raw bytes.
    if (!rvaToOffset(rsrcRva, 16, m_rsrcOffset))
        return fail("resource directory outside the file");
    for (const Section &s : m_sections)
        if (rsrcRva >= s.virtualAddress && rsrcRva - s.virtualAddress < s.rawSize)
            m_rsrcSize = qsizetype(s.rawSize) - (rsrcRva - s.virtualAddress);
    m_rsrcSize = std::min<qsizetype>(m_rsrcSize, length - m_rsrcOffset);
    if (!walk(0, 0, QString(), QString()))
        return false;
    return true;
}

bool PeResources::rvaToOffset(quint32 rva, quint32 size, qsizetype &offset) const
{
    // The first section whose virtual extent holds the RVA decides. Data reaching past its raw
    // bytes fails rather than trying another section. With virtual address 0x1000 and raw offset
    // 0x400, RVA 0x1010 maps to 0x410.
    for (const Section &s : m_sections) {
        if (rva < s.virtualAddress)
            continue;
        const quint64 inSection = quint64(rva) - s.virtualAddress;
        const quint64 extent = std::max(s.virtualSize, s.rawSize);
        if (inSection >= extent)
            continue;
        if (inSection + size > s.rawSize)
            return false;
        const quint64 at = quint64(s.rawOffset) + inSection;
        if (at + size > quint64(m_file.size()))
            return false;
        offset = qsizetype(at);
        return true;
    }
    return false;
}

QString PeResources::entryName(quint32 nameField) const
{
    const auto *bytes = reinterpret_cast<const uchar *>(m_file.constData());
    // The name offset is counted from the start of the resource directory: a 16-bit length, then
    // that many UTF-16 units. A zero length or overrun gives empty, which walk rejects.
    const quint32 at = nameField & ~HighBit;
    if (qsizetype(at) + 2 > m_rsrcSize)
        return {};
    const quint16 count = qFromLittleEndian<quint16>(bytes + m_rsrcOffset + at);
    if (count == 0 || qsizetype(at) + 2 + qsizetype(count) * 2 > m_rsrcSize)
        return {};
    QString name(count, Qt::Uninitialized);
    for (int i = 0; i < count; ++i)
        name[i] = QChar(qFromLittleEndian<quint16>(bytes + m_rsrcOffset + at + 2 + i * 2));
    return name;
}

bool PeResources::walk(quint32 directory, int level, const QString &type, const QString &name)
{
    const auto *bytes = reinterpret_cast<const uchar *>(m_file.constData());
    // A tree has one way to each directory; a second way is a loop or a
    // hostile file whose walk would multiply.
    if (m_directoriesVisited.contains(directory))
        return fail("resource directory reached twice");
    m_directoriesVisited.insert(directory);
    if (qsizetype(directory) + DirectoryHeaderSize > m_rsrcSize)
        return fail("resource directory outside the file");
    const qsizetype base = m_rsrcOffset + directory;
    // The named and numbered entry counts sit at 12 and 14 of the header and are read as one list.
    const int count = qFromLittleEndian<quint16>(bytes + base + 12) + qFromLittleEndian<quint16>(bytes + base + 14);
    if (qsizetype(directory) + DirectoryHeaderSize + qsizetype(count) * DirectoryEntrySize > m_rsrcSize)
        return fail("resource directory entries outside the file");
    // Directories of a well-formed file do not overlap, so together they fit the
    // section: more means overlapping tables read again and again.
    m_entriesRead += count;
    // For example, 3 directories with 10 entries need 3*16 + 10*8 = 128 bytes. A section holding
    // fewer fails.
    if (qsizetype(m_directoriesVisited.size()) * DirectoryHeaderSize + m_entriesRead * DirectoryEntrySize > m_rsrcSize)
        return fail("resource directories larger than their section");
    for (int i = 0; i < count; ++i) {
        const qsizetype e = base + DirectoryHeaderSize + qsizetype(i) * DirectoryEntrySize;
        const quint32 nameField = qFromLittleEndian<quint32>(bytes + e);
        const quint32 target = qFromLittleEndian<quint32>(bytes + e + 4);
        QString label;
        // Only the type and name levels give labels; language ids are not kept.
        if (level < 2) {
            if (nameField & HighBit) {
                label = entryName(nameField);
                if (label.isEmpty())
                    return fail("resource name outside the file");
            } else {
                label = level == 0 ? numberedTypeName(nameField) : QStringLiteral("#%1").arg(nameField);
            }
        }
        if (target & HighBit) {
            // Type, then name, then language: a fourth level is malformed.
            if (level >= 2)
                return fail("resource directory too deep");
            // Level 0 passes its label down as the type, level 1 as the name; the other value is
            // carried unchanged.
            if (!walk(target & ~HighBit, level + 1, level == 0 ? label : type, level == 1 ? label : name))
                return false;
            continue;
        }
        if (level != 2)
            return fail("resource data entry at the wrong level");
        // A data entry is 16 bytes beginning with the RVA and size of the data.
        if (qsizetype(target) + 16 > m_rsrcSize)
            return fail("resource data entry outside the file");
        const quint32 dataRva = qFromLittleEndian<quint32>(bytes + m_rsrcOffset + target);
        const quint32 dataSize = qFromLittleEndian<quint32>(bytes + m_rsrcOffset + target + 4);
        qsizetype at = 0;
        if (!rvaToOffset(dataRva, dataSize, at))
            return fail("resource data outside the file");
        // The first language of a name wins.
        const QString k = key(type, name);
        if (!m_entries.contains(k))
            m_entries.insert(k, Entry{at, qsizetype(dataSize)});
    }
    return true;
}

QByteArray PeResources::data(const QString &typeName, const QString &name) const
{
    const auto it = m_entries.constFind(key(typeName, name));
    if (it == m_entries.cend())
        return {};
    // A missing key gives an empty array.
    return m_file.mid(it->offset, it->size);
}

QByteArray PeResources::data(ResourceType type, const QString &name) const
{
    return data(PeTypeName(type), name);
}

bool PeResources::contains(ResourceType type, const QString &name) const
{
    return m_entries.contains(key(PeTypeName(type), name));
}

QStringList PeResources::names(const QString &typeName) const
{
    // The prefix is upper-cased like the keys, so names come back upper-case, without the type,
    // sorted.
    const QString prefix = typeName.toUpper() + QLatin1Char('/');
    QStringList result;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        if (it.key().startsWith(prefix))
            result << it.key().mid(prefix.size());
    result.sort();
    return result;
}

QStringList PeResources::typeNames() const
{
    QStringList result;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        // Each type is listed once, sorted.
        const QString t = it.key().section(QLatin1Char('/'), 0, 0);
        if (!result.contains(t))
            result << t;
    }
    result.sort();
    return result;
}

QByteArray PeResources::BitmapFile(const QByteArray &dib)
{
    if (dib.size() < 40)
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(dib.constData());
    const quint32 headerSize = qFromLittleEndian<quint32>(bytes);
    const quint16 bitCount = qFromLittleEndian<quint16>(bytes + 14);
    quint32 colours = qFromLittleEndian<quint32>(bytes + 32);
    // A zero colour count means a full table for 8 bits or fewer.
    if (colours == 0 && bitCount <= 8)
        colours = 1u << bitCount;
    const quint32 compression = qFromLittleEndian<quint32>(bytes + 16);
    // A 40-byte header with compression 3 is followed by three 4-byte masks.
    const quint32 masks = (compression == 3 && headerSize == 40) ? 12 : 0;
    // Pixel offset: 8-bit, 40-byte header, full table gives 14 + 40 + 1024 = 1078.
    const quint32 bitsAt = 14 + headerSize + masks + colours * 4;
    // The 14-byte header starts zeroed; only the signature, total size and pixel offset are set.
    QByteArray file(14, '\0');
    auto *h = reinterpret_cast<uchar *>(file.data());
    h[0] = 'B';
    h[1] = 'M';
    qToLittleEndian<quint32>(quint32(14 + dib.size()), h + 2);
    qToLittleEndian<quint32>(bitsAt, h + 10);
    return file + dib;
}

} // namespace halvane
