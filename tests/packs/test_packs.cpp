// Resource packs: the name schemes, the PE reader on our packs, on a DLL made
// by the mingw toolchain and on damaged files, the search order of a pack
// file, and the loaders over the real packs.

#include "PeWriter.h"
#include "platform/PackCache.h"
#include "platform/PackNames.h"
#include "platform/PeResources.h"
#include "platform/ResourcePack.h"
#include "settings/Settings.h"
#include "table/Attention.h"
#include "table/CardImages.h"
#include "table/PackDownload.h"
#include "table/PackPictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QMovie>
#include "table/WindowSize.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace halvane;

// Attention messages are collected as in the card image tests. init resets settings and points
// both search folders at the folder holding the real packs.
class TestPacks : public QObject
{
    Q_OBJECT
    QStringList m_attention;
    // A build definition naming the folder with the real packs, used by the loader tests.
    QString m_programDir = QStringLiteral(HALVANE_PROGRAM_DIR);

    // A small pack built by PeWriter with two named resources of different types and one numbered
    // resource, "#7".
    static QByteArray smallPack()
    {
        packs::PeWriter w;
        w.add(QStringLiteral("RCDATA"), QStringLiteral("Ch5AMed"), QByteArray("ace of hearts"));
        w.add(QStringLiteral("JPEG"), QStringLiteral("Fon01Gr"), QByteArray("felt"));
        w.add(QStringLiteral("RCDATA"), QStringLiteral("#7"), QByteArray("numbered"));
        return w.build();
    }

    // A PE file whose resource section has three directories of `fanOut`
    // numbered entries each: every entry of the type directory leads to the one
    // name directory, every entry of that to the one language directory, whose
    // entries all give the same four data bytes. Walked as a tree it is
    // fanOut^2 directories and fanOut^3 entries in a file of a few kilobytes.
    static QByteArray SharedDirectoriesPack(int fanOut)
    {
        // The resource section is mapped at RVA 0x1000 and stored at file offset 0x200, so an RVA
        // r is found at file offset r - 0x1000 + 0x200.
        const quint32 sectionRva = 0x1000, rawOffset = 0x200;
        // A resource directory is a 16-byte header followed by 8 bytes per entry; fanOut 200 gives
        // 1616 bytes.
        const quint32 directorySize = 16 + 8 * quint32(fanOut);
        // Three directories lie back to back, then a 16-byte data entry, then the 4 data bytes.
        // For fanOut 200: leaf 4848, data 4864, rsrcSize 4868, and the file is 512 + 4868 = 5380
        // bytes.
        const quint32 leaf = 3 * directorySize, data = leaf + 16, rsrcSize = data + 4;
        QByteArray file(int(rawOffset + rsrcSize), '\0');
        uchar *b = reinterpret_cast<uchar *>(file.data());
        // The DOS header's field at 0x3C gives the PE signature's offset, 0x80.
        b[0] = 'M';
        b[1] = 'Z';
        qToLittleEndian<quint32>(0x80, b + 0x3C);
        qToLittleEndian<quint32>(0x00004550u, b + 0x80);
        // The 20-byte COFF header follows the 4-byte signature, and the optional header follows
        // it.
        const quint32 coff = 0x84, optional = coff + 20, optionalSize = 224;
        // One section, and an optional header of the PE32 size of 224 bytes.
        qToLittleEndian<quint16>(0x14c, b + coff);
        qToLittleEndian<quint16>(1, b + coff + 2);
        qToLittleEndian<quint16>(optionalSize, b + coff + 16);
        qToLittleEndian<quint16>(0x10b, b + optional);
        // There are 16 data directories, starting at optional + 96; the resource directory is the
        // third, at +16, with its RVA and size.
        qToLittleEndian<quint32>(16, b + optional + 92);
        qToLittleEndian<quint32>(sectionRva, b + optional + 96 + 16);
        qToLittleEndian<quint32>(rsrcSize, b + optional + 96 + 20);
        // The single section header follows the optional header: name, then virtual size, RVA, raw
        // size and raw offset at +8, +12, +16 and +20.
        uchar *section = b + optional + optionalSize;
        memcpy(section, ".rsrc", 5);
        qToLittleEndian<quint32>(rsrcSize, section + 8);
        qToLittleEndian<quint32>(sectionRva, section + 12);
        qToLittleEndian<quint32>(rsrcSize, section + 16);
        qToLittleEndian<quint32>(rawOffset, section + 20);
        uchar *rsrc = b + rawOffset;
        // The count at offset 14 is the number of ID entries, and the entries start at offset 16
        // as ID/offset pairs.
        for (quint32 level = 0; level < 3; ++level) {
            uchar *directory = rsrc + level * directorySize;
            qToLittleEndian<quint16>(quint16(fanOut), directory + 14);
            // Levels 0 and 1 point, with the high subdirectory bit set, at the next directory, so
            // all fanOut entries share it. Level 2 entries all point at the one data entry.
            const quint32 target = level < 2 ? (0x80000000u | ((level + 1) * directorySize)) : leaf;
            for (int i = 0; i < fanOut; ++i) {
                qToLittleEndian<quint32>(quint32(i + 1), directory + 16 + 8 * i);
                qToLittleEndian<quint32>(target, directory + 20 + 8 * i);
            }
        }
        // The data entry holds the data's RVA and its size of 4.
        qToLittleEndian<quint32>(sectionRva + data, rsrc + leaf);
        qToLittleEndian<quint32>(4, rsrc + leaf + 4);
        memcpy(rsrc + data, "data", 4);
        return file;
    }

private Q_SLOTS:
    void initTestCase()
    {
        SetAttentionHandler([this](const QString &a, const QString &, const QString &) { m_attention << a; });
    }
    void init()
    {
        CurrentSettings() = Settings();
        m_attention.clear();
        // The same folder stands for both the program folder and the current folder, so
        // one-argument OpenPack calls find the real packs.
        CurrentPackSearch() = PackSearch{m_programDir, m_programDir};
    }

    // FaceName takes (set, suit, rank, big). It builds a suit prefix, the rank, a set suffix and
    // "B" for big faces. The suffix can differ by kind: set 7 uses "Cro" for courts but "Mod" for
    // pips and aces, and set 17 uses a three-digit code.
    void faceNames_data()
    {
        QTest::addColumn<int>("cardSet");
        QTest::addColumn<QString>("pip");   // ten of hearts
        QTest::addColumn<QString>("court"); // queen of spades, big
        QTest::addColumn<QString>("ace");   // ace of clubs
        QTest::addColumn<QString>("symbol"); // diamonds symbol
        QTest::newRow("built-in") << 0 << "Ch10" << "Pi3QB" << "Kr5A" << "Bubi";
        QTest::newRow("own code") << 1 << "Ch10Med" << "Pi3QMedB" << "Kr5AMed" << "BubiMed";
        QTest::newRow("6 Corona") << 6 << "Ch10Mod" << "Pi3QCorB" << "Kr5ACor" << "BubiMod";
        QTest::newRow("7 Crown") << 7 << "Ch10Mod" << "Pi3QCroB" << "Kr5AMod" << "BubiMod";
        QTest::newRow("10 Historical") << 10 << "Ch10Mod" << "Pi3QHisB" << "Kr5AMod" << "BubiMod";
        QTest::newRow("11 suit symbols only") << 11 << "Ch10Nat" << "Pi3QNatB" << "Kr5ANat" << "BubiMod";
        QTest::newRow("13 Parrots") << 13 << "Ch10Mod" << "Pi3QParB" << "Kr5AMod" << "BubiMod";
        QTest::newRow("19 Classical-2") << 19 << "Ch10Sea" << "Pi3QCl2B" << "Kr5ASea" << "BubiSea";
        QTest::newRow("20 Hearts") << 20 << "Ch10Sea" << "Pi3QHeaB" << "Kr5ASea" << "BubiSea";
        QTest::newRow("25 Playboy") << 25 << "Ch10Rhi" << "Pi3QBoyB" << "Kr5ABoy" << "BubiRhi";
        QTest::newRow("27 USSR") << 27 << "Ch10Big" << "Pi3QUSRB" << "Kr5AUSR" << "BubiBig";
        QTest::newRow("17 digits code") << 17 << "Ch10004" << "Pi3Q004B" << "Kr5A004" << "Bubi004";
        QTest::newRow("40 French") << 40 << "Ch10Fra" << "Pi3QFraB" << "Kr5AFra" << "BubiFra";
    }
    void faceNames()
    {
        QFETCH(int, cardSet);
        QFETCH(QString, pip);
        QFETCH(QString, court);
        QFETCH(QString, ace);
        QFETCH(QString, symbol);
        QCOMPARE(FaceName(cardSet, 1, 10, false), pip);
        QCOMPARE(FaceName(cardSet, 4, 12, true), court);
        QCOMPARE(FaceName(cardSet, 3, 14, false), ace);
        QCOMPARE(SuitSymbolName(cardSet, 2, false), symbol);
    }

    // Back names pad the index to two digits (6 becomes "06"). Face sets up to 31 are in the A
    // pack, 32 to 39 in B, and later sets in C. Of the wide sets checked, 27, 40 and 45 are wide
    // while 28 and 46 are not.
    void otherNames()
    {
        QCOMPARE(BackName(9, 10, QStringLiteral("U")), QStringLiteral("Ob10XXFloU"));
        QCOMPARE(BackName(1, 6, QString()), QStringLiteral("Ob06SuCl1"));
        QCOMPARE(BackCountOf(8), 10);
        QCOMPARE(BackCountOf(12), 7);
        QCOMPARE(BackgroundName(3, 4, true), QStringLiteral("Fon03B1B"));
        QCOMPARE(FacePackOf(31), QStringLiteral("VyxCards06A.dll"));
        QCOMPARE(FacePackOf(32), QStringLiteral("VyxCards06B.dll"));
        QCOMPARE(FacePackOf(47), QStringLiteral("VyxCards06C.dll"));
        QVERIFY(IsWideCardSet(27) && !IsWideCardSet(28) && IsWideCardSet(40) && IsWideCardSet(45) && !IsWideCardSet(46));
        QCOMPARE(DownloadFileOf(5), QStringLiteral("VyxRadio.rad"));
    }

    // Type and name are matched without regard to case. The type may be given as an enum or a
    // string, "#7" reaches the numbered entry, and a type that is absent gives empty data.
    void readerFindsNamesInAnyCase()
    {
        const PeResources pe(smallPack());
        QVERIFY2(pe.isValid(), qPrintable(pe.error()));
        QCOMPARE(pe.data(ResourceType::RcData, QStringLiteral("ch5amed")), QByteArray("ace of hearts"));
        QCOMPARE(pe.data(QStringLiteral("jpeg"), QStringLiteral("FON01GR")), QByteArray("felt"));
        QCOMPARE(pe.data(QStringLiteral("RCDATA"), QStringLiteral("#7")), QByteArray("numbered"));
        QVERIFY(pe.data(ResourceType::Gif, QStringLiteral("Ch5AMed")).isEmpty());
    }

    // Every prefix of a pack and a sweep of byte damage: never a crash, and
    // what is returned always lies inside the file.
    void damagedPacksAreRejected()
    {
        const QByteArray good = smallPack();
        // Every seventh prefix, from empty to almost whole. A valid result may only return nothing
        // or the exact bytes.
        for (int length = 0; length < good.size(); length += 7) {
            const PeResources pe(good.left(length));
            const QByteArray d = pe.data(ResourceType::RcData, QStringLiteral("Ch5AMed"));
            QVERIFY(!pe.isValid() || d.isEmpty() || d == QByteArray("ace of hearts"));
        }
        // The first 0x300 bytes must be rejected outright, not just yield empty data.
        QVERIFY(!PeResources(good.left(0x300)).isValid());
        // Each byte of the first 0x600 is inverted in turn. Any pack still accepted must give data
        // no larger than the file.
        for (int at = 0; at < 0x600 && at < good.size(); ++at) {
            QByteArray bad = good;
            bad[at] = char(bad[at] ^ 0xFF);
            const PeResources pe(bad);
            if (pe.isValid())
                for (const QString &name : pe.names(QStringLiteral("RCDATA")))
                    QVERIFY(pe.data(QStringLiteral("RCDATA"), name).size() <= bad.size());
        }
        // A directory that points to itself.
        QByteArray loop = good;
        const qsizetype rsrc = 0x200;
        // The root's first entry sits at rsrc + 16 and its offset field at + 4. The value
        // 0x80000000 marks a subdirectory at offset 0, which is the root itself.
        qToLittleEndian<quint32>(0x80000000u, loop.data() + rsrc + 16 + 4);
        QVERIFY(!PeResources(loop).isValid());
    }

    // Directories reached by more than one entry make a damaged pack, found
    // after a walk bounded by the file's size, however the entries multiply.
    void sharedDirectoriesAreDamaged_data()
    {
        QTest::addColumn<int>("fanOut");
        QTest::newRow("two entries") << 2;
        QTest::newRow("200 entries, 8 kB") << 200;
    }
    // The read count must stay within one entry per 8 file bytes. With fanOut 200 that is 5380 / 8
    // = 672 entries, whereas walking the tree would visit 200^3 = 8,000,000.
    void sharedDirectoriesAreDamaged()
    {
        QFETCH(int, fanOut);
        const QByteArray file = SharedDirectoriesPack(fanOut);
        const PeResources pe(file);
        QVERIFY(!pe.isValid());
        QVERIFY(!pe.error().isEmpty());
        QVERIFY2(pe.entriesRead() <= file.size() / 8, qPrintable(QString::number(pe.entriesRead())));
    }

    // Every picture of a dialog opens its pack: the file is parsed the first
    // time only, a damaged one too, and again once the file is replaced.
    void packsAreParsedOncePerRun()
    {
        QTemporaryDir program;
        const PackSearch search{program.path(), program.path()};
        const QString name = QStringLiteral("VyxCGraph1.dll");
        const QString path = QDir(program.path()).filePath(name);
        const auto writePack = [&path](const QByteArray &bytes) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        };
        writePack(smallPack());
        const int before = CurrentPackCache().parses();
        for (int picture = 0; picture < 5; ++picture)
            QCOMPARE(OpenPack(name, search).data(ResourceType::RcData, QStringLiteral("Ch5AMed")),
                     QByteArray("ace of hearts"));
        QCOMPARE(CurrentPackCache().parses(), before + 1);

        // The damaged replacement is parsed once more, and its invalid result is then reused for
        // the later four opens.
        writePack(SharedDirectoriesPack(40));
        for (int picture = 0; picture < 5; ++picture)
            QVERIFY(!OpenPack(name, search).isValid());
        QCOMPARE(CurrentPackCache().parses(), before + 2);

        packs::PeWriter w;
        w.add(QStringLiteral("RCDATA"), QStringLiteral("Ch5AMed"), QByteArray("downloaded ace"));
        // A 4096-byte resource gives the replacement a different file size from the file before
        // it.
        w.add(QStringLiteral("RCDATA"), QStringLiteral("Fon01Gr"), QByteArray(4096, 'x')); // another size
        writePack(w.build());
        QCOMPARE(OpenPack(name, search).data(ResourceType::RcData, QStringLiteral("Ch5AMed")),
                 QByteArray("downloaded ace"));
        QCOMPARE(CurrentPackCache().parses(), before + 3);
    }

    // A pack is looked for beside the program and then as "../" + name from the current folder.
    void searchOrder()
    {
        QTemporaryDir root;
        QDir(root.path()).mkpath(QStringLiteral("program"));
        QDir(root.path()).mkpath(QStringLiteral("work/cwd"));
        const QString program = root.filePath(QStringLiteral("program"));
        const QString cwd = root.filePath(QStringLiteral("work/cwd"));
        const PackSearch search{program, cwd};
        const QString name = QStringLiteral("VyxCards06B.dll");
        // With neither present, FindPack returns an empty path and OpenPack returns an invalid
        // pack.
        QVERIFY(FindPack(name, search).isEmpty());
        QVERIFY(!OpenPack(name, search).isValid());

        // "../" + name from the current folder.
        QFile parent(root.filePath(QStringLiteral("work/") + name));
        QVERIFY(parent.open(QIODevice::WriteOnly));
        parent.write(smallPack());
        parent.close();
        QCOMPARE(FindPack(name, search), QDir::cleanPath(parent.fileName()));
        QVERIFY(OpenPack(name, search).isValid());
        QVERIFY(PackFilePresent(name, search));

        // Beside the program comes first; a damaged one there falls through.
        QFile beside(QDir(program).filePath(name));
        QVERIFY(beside.open(QIODevice::WriteOnly));
        beside.write("MZ not really");
        beside.close();
        // FindPack reports the file beside the program even though it is damaged, while OpenPack
        // falls through to the valid copy in the parent folder.
        QCOMPARE(FindPack(name, search), beside.fileName());
        QVERIFY(OpenPack(name, search).isValid());
        // A name that already contains "../" is not opened.
        QVERIFY(!OpenPack(QStringLiteral("../") + name, search).isValid());

        // The download button of that pack stays off while the pack is there.
        CurrentPackSearch() = search;
        // Download 2 refers to the pack now present, so it is off, while 1 stays on. Download 8's
        // target is in the parent of the current folder, where the "../" search looks.
        QVERIFY(!PackDownloadEnabled(2));
        QVERIFY(PackDownloadEnabled(1));
        QCOMPARE(PackButtonLight(false), 50);
        QCOMPARE(PackDownloadUrl(QStringLiteral("example.org"), 9),
                 QStringLiteral("http://example.org/downloads/zazer/cards/VyxCGraph1.dll"));
        QCOMPARE(PackDownloadTarget(8), QDir::cleanPath(root.filePath(QStringLiteral("work/VyxCards06C.dll"))));
    }

    // Skipped unless the mingw-w64 binutils are installed. windres compiles the script to a COFF
    // object and ld links it into a stripped resource-only DLL with no relocation section. The
    // reader must then find a named RCDATA regardless of case, a custom JPEG type, and numbered
    // entry 42 as "#42".
    void mingwFixture()
    {
        const QString windres = QStandardPaths::findExecutable(QStringLiteral("x86_64-w64-mingw32-windres"));
        const QString ld = QStandardPaths::findExecutable(QStringLiteral("x86_64-w64-mingw32-ld"));
        if (windres.isEmpty() || ld.isEmpty())
            QSKIP("mingw-w64 binutils are not installed");
        QTemporaryDir dir;
        QFile png(dir.filePath(QStringLiteral("face.bin")));
        QVERIFY(png.open(QIODevice::WriteOnly));
        png.write("\x89PNG fixture bytes");
        png.close();
        QFile jpg(dir.filePath(QStringLiteral("fon.bin")));
        QVERIFY(jpg.open(QIODevice::WriteOnly));
        jpg.write("JPEG fixture");
        jpg.close();
        QFile rc(dir.filePath(QStringLiteral("res.rc")));
        QVERIFY(rc.open(QIODevice::WriteOnly));
        rc.write("Ch5AMedB RCDATA \"face.bin\"\nFon01Gr JPEG \"fon.bin\"\n42 RCDATA \"fon.bin\"\n");
        rc.close();
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(windres, {QStringLiteral("--preprocessor=cpp"), QStringLiteral("-i"), QStringLiteral("res.rc"),
                          QStringLiteral("-O"), QStringLiteral("coff"), QStringLiteral("-o"), QStringLiteral("res.o")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        p.start(ld, {QStringLiteral("--dll"), QStringLiteral("-e"), QStringLiteral("0"), QStringLiteral("-s"),
                     QStringLiteral("--subsystem"), QStringLiteral("windows"), QStringLiteral("--disable-reloc-section"),
                     QStringLiteral("-o"), QStringLiteral("pack.dll"), QStringLiteral("res.o")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        const PeResources pe = PeResources::fromFile(dir.filePath(QStringLiteral("pack.dll")));
        QVERIFY2(pe.isValid(), qPrintable(pe.error()));
        QCOMPARE(pe.data(ResourceType::RcData, QStringLiteral("ch5amedb")), QByteArray("\x89PNG fixture bytes"));
        QCOMPARE(pe.data(ResourceType::Jpeg, QStringLiteral("Fon01Gr")), QByteArray("JPEG fixture"));
        QCOMPARE(pe.data(QStringLiteral("RCDATA"), QStringLiteral("#42")), QByteArray("JPEG fixture"));
    }

    // For sets 1 to 47, every face for ranks 6 to 14, four suits, small and big, plus the big suit
    // symbols, must be in the set's pack. All backs of sets 0 to 12 must be in B, and backgrounds
    // 1 to 10 in colours 0 to 6 in the background pack, except picture 2 colour 0.
    void ourPacksHoldEveryName()
    {
        const PeResources a = OpenPack(QStringLiteral("VyxCards06A.dll"));
        const PeResources b = OpenPack(QStringLiteral("VyxCards06B.dll"));
        const PeResources c = OpenPack(QStringLiteral("VyxCards06C.dll"));
        const PeResources g = OpenPack(QStringLiteral("VyxBackG03.dll"));
        const PeResources d = OpenPack(QStringLiteral("VyxCGraph1.dll"));
        QVERIFY(a.isValid() && b.isValid() && c.isValid() && g.isValid() && d.isValid());
        for (int set = 1; set <= 47; ++set) {
            const PeResources &pack = set <= 31 ? a : set <= 39 ? b : c;
            for (int rank = 6; rank <= 14; ++rank)
                for (int suit = 1; suit <= 4; ++suit)
                    for (const bool big : {false, true})
                        QVERIFY2(pack.contains(ResourceType::RcData, FaceName(set, suit, rank, big)),
                                 qPrintable(FaceName(set, suit, rank, big)));
            for (int suit = 1; suit <= 4; ++suit)
                QVERIFY(pack.contains(ResourceType::RcData, SuitSymbolName(set, suit, true)));
        }
        for (int set = 0; set <= 12; ++set)
            for (int i = 1; i <= BackCountOf(set); ++i)
                QVERIFY(b.contains(ResourceType::RcData, BackName(set, i, QStringLiteral("U"))));
        for (int picture = 1; picture <= 10; ++picture)
            for (int colour = 0; colour < 7; ++colour)
                if (picture != 2 || colour != 0)
                    QVERIFY(g.contains(ResourceType::Jpeg, BackgroundName(picture, colour, true)));
        QVERIFY(d.contains(ResourceType::Jpeg, QStringLiteral("BGLilu")));
        QVERIFY(d.contains(ResourceType::RcData, QStringLiteral("GTouch")));
        QVERIFY(d.contains(ResourceType::RcData, QStringLiteral("GFormOptRus")));
    }

    // Set 30 at the large size is narrow. Its cards are 126 wide instead of 146, still 198 high,
    // with a shift of 5, and faces and backs load at the narrow size.
    void narrowSetAtLargeSize()
    {
        CurrentSettings().CardSet = 30;
        CurrentSettings().WindowSize = 5;
        ApplyWindowSize(false);
        QVERIFY2(m_attention.isEmpty(), qPrintable(m_attention.join(QLatin1Char(';'))));
        QCOMPARE(CurrentScale().cardWidth, 126);
        QCOMPARE(CurrentScale().cardHeight, 198);
        QCOMPARE(CurrentScale().narrowShift, 5);
        QCOMPARE(CurrentCardImages().faces[36].size(), QSize(126, 198));
        QCOMPARE(CurrentCardImages().backs[1].size(), QSize(126, 198));
    }

    // The loader restores the oval the pack stores inverted.
    void ovalIsRestored()
    {
        CurrentSettings().CardSet = 2;
        CurrentSettings().WindowSize = 1;
        ApplyWindowSize(false);
        QVERIFY(m_attention.isEmpty());
        // Row 20 at x 34 is near the middle of a 69-pixel small face.
        const QImage &ace = CurrentCardImages().faces[size_t(FaceSlot(14, 1))];
        // The middle of a face is mostly paper: light, not the inverted dark.
        const QRgb centre = ace.pixel(34, 20);
        QVERIFY2(qGray(centre) > 128, qPrintable(QString::number(qGray(centre))));
    }

    // Back set 9 loads backs 1 to 10, and ChooseBack picks one of them.
    void tenBacksForFlowers()
    {
        CurrentSettings().BackSet = 9;
        CurrentSettings().WindowSize = 3;
        ApplyWindowSize(false);
        QVERIFY(m_attention.isEmpty());
        for (int i = 1; i <= 10; ++i)
            QVERIFY(!CurrentCardImages().backs[size_t(i)].isNull());
        ChooseBack();
        QVERIFY(CurrentCardImages().currentBack >= 1 && CurrentCardImages().currentBack <= 10);
    }

    // With no packs, card set 0 needs none, but back set 4 needs B. It is reset to 0 with one
    // message and the built-in back is loaded. A decor background needs the graphics pack, so
    // LoadBackground(true) fails with a second message.
    void backPackMissingResetsBackAndFaces()
    {
        QTemporaryDir empty;
        CurrentPackSearch() = PackSearch{empty.path(), empty.path()};
        CurrentSettings().CardSet = 0;
        CurrentSettings().BackSet = 4;
        CurrentSettings().WindowSize = 1;
        ApplyWindowSize(false);
        QCOMPARE(CurrentSettings().BackSet, 0);
        QCOMPARE(m_attention, QStringList{QStringLiteral("Can`t find the file VyxCards06B.dll")});
        QVERIFY(!CurrentCardImages().backs[1].isNull());
        QVERIFY(!LoadBackground(true));
        QCOMPARE(m_attention.last(), QStringLiteral("Can`t find the file VyxCGraph1.dll"));
    }

    // An empty pack name loads the GIF from the executable itself, and names are matched
    // regardless of case. The fourth frame read is checked, and a loop count of -1 means endless
    // looping. A missing pack or a missing JPEG name returns false.
    void animationsPlayFromPackAndProgram()
    {
        QMovie own;
        QVERIFY(LoadPackGif(QStringLiteral("gifmenu1"), QString(), own));
        QCOMPARE(own.frameCount(), 16);
        QCOMPARE(own.loopCount(), -1); // loops for ever
        QBuffer bytes;
        bytes.setData(ResourceBytes(nullptr, ResourceType::Gif, QStringLiteral("GifMenu1")));
        QImageReader reader(&bytes, "GIF");
        QImage frame;
        for (int i = 0; i <= 3; ++i)
            frame = reader.read();
        QCOMPARE(frame.size(), QSize(160, 200));
        QVERIFY(qAlpha(frame.pixel(80, 100)) > 0);  // a card of the fan
        QCOMPARE(qAlpha(frame.pixel(1, 1)), 0);     // transparent corner
        QMovie decor;
        QVERIFY(LoadPackGif(QStringLiteral("GifB"), QStringLiteral("VyxCGraph1.dll"), decor));
        QCOMPARE(decor.frameCount(), 12);
        QMovie none;
        QVERIFY(!LoadPackGif(QStringLiteral("GifB"), QStringLiteral("VyxNoSuch.dll"), none));
        QImage png;
        QVERIFY(LoadPackPng(QStringLiteral("GTouch"), QStringLiteral("VyxCGraph1.dll"), png));
        QCOMPARE(png.size(), QSize(3000, 100));
        QImage jpeg;
        QVERIFY(LoadPackJpeg(QStringLiteral("Fon05RiB"), QStringLiteral("VyxBackG03.dll"), jpeg) == false);
        QVERIFY(LoadPackJpeg(QStringLiteral("Fon05ReB"), QStringLiteral("VyxBackG03.dll"), jpeg));
        QCOMPARE(jpeg.size(), QSize(1520, 1000));
    }

    // Decor backgrounds at window size 1 are 760 by 500, as in the card image test's fallback.
    void decorBackground()
    {
        CurrentSettings().WindowSize = 1;
        ApplyWindowSize(true);
        QVERIFY(m_attention.isEmpty());
        QCOMPARE(CurrentCardImages().background.size(), QSize(760, 500));
    }
};

QTEST_MAIN(TestPacks)
#include "test_packs.moc"
