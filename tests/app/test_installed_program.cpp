// Where the program keeps its files: a build in its own folder, an installed
// game in the player's data folder, filled from the installation once and
// never written back there.

#include <QTest>

#include "app/InstalledProgram.h"
#include "platform/ResourcePack.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

using namespace halvane;

namespace {

// Creates any missing parent folders first, so callers can name files in nested folders that do
// not exist yet. A failed open marks the running test failed, but QVERIFY returns only from this
// helper.
void Write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives the marker "<missing>" instead of an empty array when the file cannot be opened. A
// comparison against expected contents then fails visibly, and an absent file is never taken for
// an empty one.
QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every file under a folder with its bytes, for "left as it was".
QMap<QString, QByteArray> Contents(const QString &folder)
{
    // Keys are paths relative to the folder, so two snapshots of the same tree compare equal with
    // QMap's operator==. Hidden files are included, so a stray file left in the tree still shows
    // as a difference.
    QMap<QString, QByteArray> all;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        all.insert(QDir(folder).relativeFilePath(path), Read(path));
    }
    return all;
}

// An installation as `cmake --install` lays it out, read-only as a system one is.
struct Installation {
    // prefix must stay declared before bin and shared: members are initialised in declaration
    // order, and their initialisers call prefix.filePath.
    QTemporaryDir prefix;
    QString bin = prefix.filePath(QStringLiteral("bin"));
    QString shared = prefix.filePath(QStringLiteral("share/halvane"));

    // Lays out bin with a program file, and share/halvane/Halvane with two club files, two packs
    // (one ending ".dll", one ".DLL") and a help page. A radio list sits one level up, in
    // share/halvane itself. Every file under shared is then made read-only for owner, group and
    // others, which lets the tests check that the copies still come out writable.
    Installation()
    {
        QDir().mkpath(bin);
        Write(bin + QStringLiteral("/halvane"), "program");
        Write(shared + QStringLiteral("/Halvane/Halvane.clb"), "fresh club");
        Write(shared + QStringLiteral("/Halvane/Halvane.net"), "fresh net club");
        Write(shared + QStringLiteral("/Halvane/VyxCards06A.dll"), "a pack");
        Write(shared + QStringLiteral("/Halvane/VyxCVoice3.DLL"), "another pack");
        Write(shared + QStringLiteral("/Halvane/Help/RouterHelp.html"), "help");
        Write(shared + QStringLiteral("/VyxRadio.rad"), "radio list");
        // Only files get the read-only permissions; the folders keep theirs.
        QDirIterator it(shared, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            QFile::setPermissions(it.next(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
};

} // namespace

class TestInstalledProgram : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void whichFolder_data();
    void whichFolder();
    void firstStartCopiesAllButThePacks();
    void laterStartsKeepThePlayersFiles();
    void unwritableDataFolderIsReported();
};

// A row says whether a folder is passed as chosen, whether a club file sits in bin, and whether
// share/halvane is kept. The rows give the precedence: a chosen folder beats everything, then a
// club beside the program, then an installation. With none of these the program folder is used.
void TestInstalledProgram::whichFolder_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<bool>("clubBesideProgram");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("expected"); // "chosen", "program", "data"
    QTest::newRow("--folder wins over an installation") << true << false << true << "chosen";
    QTest::newRow("a build's own folder") << false << true << false << "program";
    QTest::newRow("a build folder beside an installation") << false << true << true << "program";
    QTest::newRow("installed") << false << false << true << "data";
    QTest::newRow("neither: the program's folder, as before") << false << false << false << "program";
}

// The data root passed to Choose is <data>/Halvane. For an installation, the program folder is
// expected one level deeper, at Halvane/Halvane, matching share/halvane/Halvane. The chosen folder
// is never created here; Choose only has to return it.
void TestInstalledProgram::whichFolder()
{
    QFETCH(bool, chosen);
    QFETCH(bool, clubBesideProgram);
    QFETCH(bool, installed);
    QFETCH(QString, expected);
    Installation inst;
    // Installation always builds share/halvane, so rows without an installation remove it before
    // Choose looks.
    if (!installed)
        QVERIFY(QDir(inst.shared).removeRecursively());
    // A Halvane.clb directly in bin is what marks a build's own folder in these rows.
    if (clubBesideProgram)
        Write(inst.bin + QStringLiteral("/Halvane.clb"), "a build's club");
    QTemporaryDir data;
    const QString chosenFolder = data.filePath(QStringLiteral("chosen"));
    const InstalledProgram::Folders f =
        InstalledProgram::Choose(chosen ? chosenFolder : QString(), inst.bin, data.filePath(QStringLiteral("Halvane")));
    // Prints Choose's error text when it is not empty.
    QVERIFY2(f.error.isEmpty(), qPrintable(f.error));
    const QString want = expected == QLatin1String("chosen") ? chosenFolder
        : expected == QLatin1String("program")               ? inst.bin
                                                             : data.filePath(QStringLiteral("Halvane/Halvane"));
    QCOMPARE(f.programFolder, want);
    // Only an installation reads its packs from elsewhere.
    QCOMPARE(f.packFolder.isEmpty(), expected != QLatin1String("data"));
    if (expected == QLatin1String("data"))
        QCOMPARE(QDir(f.packFolder).canonicalPath(), QDir(inst.shared + QStringLiteral("/Halvane")).canonicalPath());
}

void TestInstalledProgram::firstStartCopiesAllButThePacks()
{
    Installation inst;
    // Snapshot of the whole installation tree, compared again at the end to prove nothing there
    // was written.
    const auto before = Contents(inst.prefix.path());
    QTemporaryDir data;
    const QString root = data.filePath(QStringLiteral("Halvane"));
    const InstalledProgram::Folders f = InstalledProgram::Choose({}, inst.bin, root);
    QVERIFY2(f.error.isEmpty(), qPrintable(f.error));
    QCOMPARE(Read(root + QStringLiteral("/Halvane/Halvane.clb")), QByteArray("fresh club"));
    QCOMPARE(Read(root + QStringLiteral("/Halvane/Halvane.net")), QByteArray("fresh net club"));
    QCOMPARE(Read(root + QStringLiteral("/Halvane/Help/RouterHelp.html")), QByteArray("help"));
    QCOMPARE(Read(root + QStringLiteral("/VyxRadio.rad")), QByteArray("radio list"));
    QVERIFY(!QFile::exists(root + QStringLiteral("/Halvane/VyxCards06A.dll")));
    QVERIFY(!QFile::exists(root + QStringLiteral("/Halvane/VyxCVoice3.DLL")));
    // Sorted before comparing, because the test does not fix the order in which Choose lists what
    // it copied. Entries are relative to the data root.
    QStringList copied = f.copied;
    copied.sort();
    QCOMPARE(copied, (QStringList{QStringLiteral("Halvane/Halvane.clb"), QStringLiteral("Halvane/Halvane.net"),
                                  QStringLiteral("Halvane/Help/RouterHelp.html"), QStringLiteral("VyxRadio.rad")}));
    // The copies are the player's to write, though the installed files are read-only.
    for (const QString &file : copied)
        QVERIFY2(QFileInfo(root + QLatin1Char('/') + file).isWritable(), qPrintable(file));
    // Byte-for-byte, the installation is unchanged, including the program file and the packs that
    // were not copied.
    QCOMPARE(Contents(inst.prefix.path()), before);
    // The program's pack search (as the entry point sets it) finds the
    // installed packs and help; a pack downloaded into the player's folder
    // lands beside the program folder and is found there.
    const PackSearch search{f.packFolder, f.programFolder};
    QCOMPARE(FindPack(QStringLiteral("VyxCards06A.dll"), search),
             QDir::cleanPath(inst.shared + QStringLiteral("/Halvane/VyxCards06A.dll")));
    QVERIFY(QFile::exists(ProgramFilesFolder(search) + QStringLiteral("/Help/RouterHelp.html")));
    // root is the parent of the program folder root/Halvane. So this is the "beside the program
    // folder" place, and FindPack must return it even though packFolder points into the
    // installation.
    Write(root + QStringLiteral("/VyxRadio02.dll"), "downloaded");
    QCOMPARE(FindPack(QStringLiteral("VyxRadio02.dll"), search), QDir::cleanPath(root + QStringLiteral("/VyxRadio02.dll")));
    QVERIFY(PackFilePresent(QStringLiteral("VyxRadio02.dll"), search));
}

void TestInstalledProgram::laterStartsKeepThePlayersFiles()
{
    Installation inst;
    QTemporaryDir data;
    const QString root = data.filePath(QStringLiteral("Halvane"));
    // Only the error of the first start is checked; its copied list is not needed here.
    QVERIFY(InstalledProgram::Choose({}, inst.bin, root).error.isEmpty());
    // The player's own changes after the first start: an overwritten club, a new settings file and
    // a deleted radio list.
    Write(root + QStringLiteral("/Halvane/Halvane.clb"), "the player's games");
    Write(root + QStringLiteral("/Halvane/Halvane.ini"), "the player's settings");
    QVERIFY(QFile::remove(root + QStringLiteral("/VyxRadio.rad")));
    // Taken after the first start, so the check below covers the second start alone.
    const auto before = Contents(inst.prefix.path());

    const InstalledProgram::Folders again = InstalledProgram::Choose({}, inst.bin, root);
    QVERIFY2(again.error.isEmpty(), qPrintable(again.error));
    QCOMPARE(Read(root + QStringLiteral("/Halvane/Halvane.clb")), QByteArray("the player's games"));
    QCOMPARE(Read(root + QStringLiteral("/Halvane/Halvane.ini")), QByteArray("the player's settings"));
    // Only what went missing comes back.
    QCOMPARE(again.copied, QStringList{QStringLiteral("VyxRadio.rad")});
    QCOMPARE(Read(root + QStringLiteral("/VyxRadio.rad")), QByteArray("radio list"));
    QCOMPARE(Contents(inst.prefix.path()), before);
}

void TestInstalledProgram::unwritableDataFolderIsReported()
{
    Installation inst;
    QTemporaryDir data;
    // A file where the data folder should be: nothing can be made under it.
    Write(data.filePath(QStringLiteral("blocked")), "a file");
    // The data root names an existing file, so no folder can be made there. Choose must report an
    // error and copy nothing.
    const InstalledProgram::Folders f =
        InstalledProgram::Choose({}, inst.bin, data.filePath(QStringLiteral("blocked")));
    QVERIFY(!f.error.isEmpty());
    QVERIFY(f.copied.isEmpty());
    // An empty data root must also give an error, even though an installation is present and the
    // data folder would otherwise be chosen.
    const InstalledProgram::Folders none = InstalledProgram::Choose({}, inst.bin, QString());
    QVERIFY(!none.error.isEmpty());
}

QTEST_MAIN(TestInstalledProgram)
#include "test_installed_program.moc"
