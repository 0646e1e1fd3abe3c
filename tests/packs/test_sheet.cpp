// The picture sheet: every face set's ace and queen of hearts, one back of
// every back set at sizes 1 and 5, the seven table colours and a grid of
// buttons in every colour, height and look, drawn through the loaders into
// one PNG (build/screenshots/picture_sheet.png) to look at.

#include "core/ProgramContext.h"
#include "platform/PackNames.h"
#include "platform/ResourcePack.h"
#include "settings/Settings.h"
#include "table/Attention.h"
#include "table/CardImages.h"
#include "table/TVyxCardsButton.h"
#include "table/WindowSize.h"

#include <QDir>
#include <QPainter>
#include <QtTest>

using namespace halvane;

// One slot draws the whole sheet; a failing check stops it before the PNG is written, so the file
// only changes when every set loaded and nothing asked for attention.
class TestSheet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sheet()
    {
        ProgramContext context; // this sheet's own packs, pictures and attention handler
        QStringList attention;
        // Only the first argument of each attention call is kept; the list must still be empty
        // after drawing, or the test fails and names the messages.
        SetAttentionHandler([&](const QString &a, const QString &, const QString &) { attention << a; });
        // Packs are searched for in the program directory for both search places, so the sheet
        // shows the packs that sit beside the built program.
        CurrentPackSearch() = PackSearch{QStringLiteral(HALVANE_PROGRAM_DIR), QStringLiteral(HALVANE_PROGRAM_DIR)};
        // A cell holds two cards side by side, for 2 x 150 plus a 10 px gap (310 px), and one card
        // height plus its label (230 px).
        const int cellW = 2 * 150 + 10, cellH = 230;
        const int columns = 8;
        // Rounds up: (48 + 7) / 8 = 6 rows of faces.
        const int faceRows = (48 + columns - 1) / columns;
        // The height leaves room for 6 x 230 face rows, a 120 px row of small backs, a 230 px row
        // of large backs, 230 px of colours and 600 px of buttons, 2560 px in all; the unused
        // bottom is cropped before saving.
        QImage sheet(columns * cellW + 20, faceRows * cellH + 120 + 230 + 230 + 600, QImage::Format_RGB32);
        sheet.fill(QColor(40, 44, 52));
        QPainter p(&sheet);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(Qt::white);
        QFont label(QStringLiteral("DejaVu Sans"));
        label.setPixelSize(13);
        p.setFont(label);

        const Card ace{RankChar::Ace, SuitChar::Hearts}, queen{RankChar::Queen, SuitChar::Hearts};
        for (int set = 0; set < CardSetCount; ++set) {
            // Settings are reset each turn, so no choice from the previous set carries into this
            // one.
            CurrentSettings() = Settings();
            CurrentSettings().CardSet = set;
            CurrentSettings().WindowSize = 5;
            ApplyWindowSize(false);
            // The comparison fails if applying the window size left a different card set in the
            // settings than the one asked for.
            QCOMPARE(CurrentSettings().CardSet, set);
            // Set 9, for example, lands in column 1 of row 1: x = 10 + 310 = 320, y = 10 + 230 =
            // 240.
            const int x = 10 + (set % columns) * cellW, y = 10 + (set / columns) * cellH;
            const QImage &face = CurrentCardImages().faces[size_t(FaceSlotOf(ace))];
            QVERIFY(!face.isNull());
            // A face is not blank: it has ink darker than its paper.
            int dark = 0;
            // Every third pixel in both directions is sampled; a sample counts when it is mostly
            // opaque (alpha above 128) and darker than grey 160, and more than 20 such samples are
            // required.
            for (int yy = 0; yy < face.height(); yy += 3)
                for (int xx = 0; xx < face.width(); xx += 3)
                    dark += qAlpha(face.pixel(xx, yy)) > 128 && qGray(face.pixel(xx, yy)) < 160;
            QVERIFY2(dark > 20, qPrintable(QStringLiteral("set %1 looks blank").arg(set)));
            DrawCard(x, y + 16, ace, p);
            // The queen sits one card width plus 6 px to the right of the ace, at the scale the
            // window size set.
            DrawCard(x + CurrentScale().cardWidth + 6, y + 16, queen, p);
            p.drawText(x, y + 12, QStringLiteral("%1 %2").arg(set).arg(CardSetCode(set)));
        }

        int y = 10 + faceRows * cellH;
        for (const int size : {1, 5}) {
            for (int set = 0; set < BackSetCount; ++set) {
                CurrentSettings() = Settings();
                CurrentSettings().BackSet = set;
                CurrentSettings().WindowSize = size;
                ApplyWindowSize(false);
                QCOMPARE(CurrentSettings().BackSet, set);
                // Cycling 1 to 7 gives neighbouring sets different back pictures; set 8, for
                // example, shows back 2.
                CurrentCardImages().currentBack = 1 + set % 7;
                // Backs are 80 px apart at size 1 and 155 px apart at size 5.
                const int x = 10 + set * (size == 1 ? 80 : 155);
                DrawCardBack(x, y + 16, p);
                // A set with an empty code is labelled "built-in".
                p.drawText(x, y + 12, BackSetCode(set).isEmpty() ? QStringLiteral("built-in") : BackSetCode(set));
            }
            // The small-back row takes 120 px and the large-back row 230 px.
            y += size == 1 ? 120 : 230;
        }

        for (int colour = 0; colour < BackgroundColourCount; ++colour) {
            CurrentSettings() = Settings();
            // Colours 0 and 1 both use picture 2, and every later colour uses picture colour + 1,
            // so colour 3 uses picture 4.
            CurrentSettings().BackgroundPicture = colour == 0 ? 2 : colour + 1;
            CurrentSettings().BackgroundColour = colour;
            CurrentSettings().WindowSize = 1;
            QVERIFY(LoadBackground(false));
            // Each background is scaled into a 320 x 210 box, with boxes 330 px apart; the name is
            // written inside the box near its bottom edge.
            p.drawImage(QRect(10 + colour * 330, y, 320, 210), CurrentCardImages().background);
            p.drawText(14 + colour * 330, y + 204, BackgroundName(CurrentSettings().BackgroundPicture, colour, false));
        }
        y += 230;

        int x = 10;
        for (const bool nuvo : {false, true}) {
            for (const int height : {30, 39, 45, 60}) {
                // One row holds 16 buttons, two per tint; the column is tint x 2 plus 1 for the
                // lit one, and columns are 118 px apart (110 px wide plus 8), so tint 3 lit sits
                // at x = 10 + 7 x 118 = 836.
                for (int tint = 0; tint < 8; ++tint)
                    for (const int light : {0, 50}) {
                        TVyxCardsButton b(QStringLiteral("Play"));
                        b.resize(110, height);
                        b.setColorSB(TColorSB(tint));
                        b.setKLightSB(light);
                        b.Nuvo = nuvo;
                        QPalette pal = b.palette();
                        // Text is black on the dark-yellow tint and white on every other tint.
                        pal.setColor(QPalette::ButtonText, tint == int(TColorSB::DYellow) ? Qt::black : Qt::white);
                        b.setPalette(pal);
                        QFont f(QStringLiteral("Comic Sans MS"));
                        f.setBold(true);
                        // The text is half the button height, so a 45 px button gets 22 px text.
                        f.setPixelSize(height / 2);
                        b.setFont(f);
                        p.drawImage(x + (tint * 2 + (light ? 1 : 0)) * 118, y, b.renderFace(false));
                    }
                // The rows of one look take 30 + 39 + 45 + 60 plus 4 x 8 = 206 px, and both looks
                // take 412 px of the 600 px allowed.
                y += height + 8;
            }
            x = 10;
        }
        // The painter is ended before the image is copied and saved.
        p.end();
        QVERIFY2(attention.isEmpty(), qPrintable(attention.join(QLatin1Char(';'))));
        // The screenshots directory is made next to the program directory, and mkpath does nothing
        // if it is already there.
        const QString dir = QStringLiteral(HALVANE_PROGRAM_DIR) + QStringLiteral("/../screenshots");
        QDir().mkpath(dir);
        // Only the height that was used is kept, up to 10 px below the last button row.
        QVERIFY(sheet.copy(0, 0, sheet.width(), std::min(sheet.height(), y + 10)).save(dir + QStringLiteral("/picture_sheet.png")));
    }
};

QTEST_MAIN(TestSheet)
#include "test_sheet.moc"
