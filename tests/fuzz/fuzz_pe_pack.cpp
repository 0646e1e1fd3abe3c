// A resource pack (a downloaded PE file): parsed once, then looked up as the
// loaders do. Every piece of data served lies inside the file, and the parse
// reads no more directory entries than the file can hold.
#include "FuzzInput.h"
#include "platform/PeResources.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace halvane;
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    const PeResources pack(file);
    FUZZ_CHECK(pack.entriesRead() <= qsizetype(size / 8));
    if (!pack.isValid()) {
        FUZZ_CHECK(pack.typeNames().isEmpty());
        return 0;
    }
    for (const QString &type : pack.typeNames()) {
        for (const QString &name : pack.names(type)) {
            const QByteArray bytes = pack.data(type, name);
            FUZZ_CHECK(bytes.size() <= file.size());
            if (type == QLatin1String("BITMAP"))
                PeResources::BitmapFile(bytes);
        }
    }
    // Look-ups by the names the game asks for, in another letter case.
    for (const char *name : {"ch5amed", "Ob01MoCl1B", "FON01GR", "BGLilu", "Ch4KVoiceDeu", "#1", "#", ""}) {
        pack.data(ResourceType::RcData, QString::fromLatin1(name));
        pack.data(ResourceType::Jpeg, QString::fromLatin1(name));
        pack.contains(ResourceType::Gif, QString::fromLatin1(name));
        PeResources::BitmapFile(pack.data(ResourceType::Bitmap, QString::fromLatin1(name)));
    }
    return 0;
}
