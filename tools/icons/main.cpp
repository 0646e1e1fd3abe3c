// halvane-icons SVG OUTDIR SIZE...: renders the game's SVG icon into
// OUTDIR/SIZExSIZE/apps/<name>.png for each size, the hicolor theme's layout.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// The program name, the SVG and the output folder come first, so at least one size must follow;
// with fewer arguments the program exits with 2 before reading anything.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fputs("usage: halvane-icons SVG OUTDIR SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer svg(args.at(1));
    if (!svg.isValid()) {
        std::fprintf(stderr, "halvane-icons: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    // completeBaseName keeps everything before the last dot, so game.icon.svg gives game.icon.png,
    // and every size folder gets a file of that same name.
    const QString name = QFileInfo(args.at(1)).completeBaseName() + QStringLiteral(".png");
    for (int i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args.at(i).toInt(&ok);
        // A word that is not a number, or a size outside 8..1024, stops the run with 2; the sizes
        // already written stay on disk.
        if (!ok || size < 8 || size > 1024) {
            std::fprintf(stderr, "halvane-icons: bad size %s\n", qPrintable(args.at(i)));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // The premultiplied ARGB image starts fully transparent, so whatever the SVG leaves
        // unpainted stays see-through.
        image.fill(Qt::transparent);
        {
            // The painter lives in its own block so it ends before save reads the image.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            svg.render(&p, QRectF(0, 0, size, size));
        }
        // Both %2 take the size, e.g. OUTDIR icons and size 48 give icons/48x48/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args.at(2)).arg(size);
        if (!QDir().mkpath(folder) || !image.save(QDir(folder).filePath(name))) {
            std::fprintf(stderr, "halvane-icons: cannot write into %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
