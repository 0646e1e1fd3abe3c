// The card-style button: its painted rows and pressed shift, the pieces and
// cap width at other heights, the tint formulas, caption colours, the focus
// marks, the height presets and the double click; and the balloons.

#include "table/Balloons.h"
#include "table/ButtonTint.h"
#include "table/TBalloonHint.h"
#include "table/TVyxCardsButton.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace halvane;

// Each private slot is one test and each `_data` slot feeds rows to the slot of the same name;
// QTEST_MAIN below runs them in declaration order.
class TestButton : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // At height 30 the face is painted from the row colour table. The pressed face is the same
    // rows moved one pixel right and one down, so the pressed row r+1 at x 51 matches table row r,
    // and the pressed top row stays clear.
    void rowsAndPressedShiftAtHeight30()
    {
        // Built with an empty caption, so column 50 shows only the painted rows.
        TVyxCardsButton b(QStringLiteral(""));
        b.resize(100, 30);
        const QImage up = b.renderFace(false);
        const QImage down = b.renderFace(true);
        const std::vector<QRgb> &rows = ButtonRowColours(30);
        // There is one colour for each row but the last: 30 - 1 = 29.
        QCOMPARE(int(rows.size()), 29);
        // Each of the 29 rows of the middle in its table colour; the bottom row
        // and the right column stay clear.
        for (int r = 0; r < 29; ++r)
            QCOMPARE(up.pixel(50, r), rows[size_t(r)]);
        QCOMPARE(qAlpha(up.pixel(50, 29)), 0);
        QCOMPARE(qAlpha(up.pixel(99, 15)), 0);
        for (int r = 0; r < 29; ++r)
            QCOMPARE(down.pixel(51, r + 1), rows[size_t(r)]);
        // The shift down leaves the pressed face's top row unpainted.
        QCOMPARE(qAlpha(down.pixel(50, 0)), 0);
    }

    // Each row gives a height, its cap width, its middle piece name and its height index. Heights
    // up to 30 take R29_2, 39 and 45 take R44_2, and 51 and 60 take R59_2. Only the preset heights
    // 30, 45 and 60 have an index other than 0 (1, 2 and 3).
    void otherHeightsUsePiecesAndCapWidth_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("cap");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<int>("index");
        QTest::newRow("39 = Scaled(30) at 1.3") << 39 << 11 << "R44_2" << 0;
        QTest::newRow("30") << 30 << 8 << "R29_2" << 1;
        QTest::newRow("45") << 45 << 13 << "R44_2" << 2;
        QTest::newRow("51") << 51 << 14 << "R59_2" << 0;
        QTest::newRow("60") << 60 << 17 << "R59_2" << 3;
        QTest::newRow("20") << 20 << 5 << "R29_2" << 0;
    }
    void otherHeightsUsePiecesAndCapWidth()
    {
        QFETCH(int, height);
        QFETCH(int, cap);
        QFETCH(QString, middle);
        QFETCH(int, index);
        QCOMPARE(CapWidthFor(height), cap);
        QCOMPARE(ButtonPieceName(height, false, '2'), middle);
        QCOMPARE(HeightIndexOf(height), index);
        // A row colour table exists exactly when the height has a nonzero index. For example,
        // height 51 has index 0 and gets an empty table, so it is drawn from pieces.
        QVERIFY(ButtonRowColours(height).empty() == (index == 0));
        // The width of 120 puts the sampled column 60 in the middle piece, away from both caps.
        TVyxCardsButton b;
        b.resize(120, height);
        const QImage face = b.renderFace(false);
        // The face is painted from edge to edge, except the last column and row.
        QVERIFY(qAlpha(face.pixel(cap + 2, height / 2)) > 0);
        QCOMPARE(qAlpha(face.pixel(60, height - 1)), 0);
    }

    // TintButtonColour maps the source through a per-tint channel rule and then lightens it by
    // `light` percent. With s = (200, 60, 30): green swaps R and G, navy swaps R and B, yellow
    // copies R into G, violet copies R into B, and blue gives (30, 200, 200).
    void tints_data()
    {
        QTest::addColumn<int>("tint");
        QTest::addColumn<int>("light");
        QTest::addColumn<QRgb>("source");
        QTest::addColumn<QRgb>("expected");
        const QRgb s = qRgb(200, 60, 30);
        // Red at light 0 is the identity.
        QTest::newRow("red") << int(TColorSB::DRed) << 0 << s << s;
        QTest::newRow("green swaps red and green") << int(TColorSB::DGreen) << 0 << s << qRgb(60, 200, 30);
        QTest::newRow("blue") << int(TColorSB::DBlue) << 0 << s << qRgb(30, 200, 200);
        QTest::newRow("navy swaps red and blue") << int(TColorSB::DNavy) << 0 << s << qRgb(30, 60, 200);
        QTest::newRow("yellow") << int(TColorSB::DYellow) << 0 << s << qRgb(200, 200, 30);
        QTest::newRow("violet") << int(TColorSB::DViolet) << 0 << s << qRgb(200, 60, 200);
        // B = round(0.7 * 30) = 21, G = 21 + round(179 * 0.4) = 21 + 72 = 93.
        QTest::newRow("orange") << int(TColorSB::DOrang) << 0 << s << qRgb(200, 93, 21);
        // A greenish source (10, 200, 30) comes out of the orange tint unchanged, while s is
        // altered.
        QTest::newRow("orange leaves non-red") << int(TColorSB::DOrang) << 0 << qRgb(10, 200, 30) << qRgb(10, 200, 30);
        QTest::newRow("cards") << int(TColorSB::DCards) << 0 << s << qRgb(140, 0, 200);
        // 200 + 55 * 0.5 = 227.5 -> 228 (to even), 60 + 97.5 -> 158 (to even), 30 + 112.5 -> 142.
        QTest::newRow("red lightened 50") << int(TColorSB::DRed) << 50 << s << qRgb(228, 158, 142);
    }
    void tints()
    {
        QFETCH(int, tint);
        QFETCH(int, light);
        QFETCH(QRgb, source);
        QFETCH(QRgb, expected);
        // The tint travels through the data table as an int and is cast back to TColorSB here.
        QCOMPARE(TintButtonColour(source, TColorSB(tint), light), expected);
    }

    // With the new-look flag set, TintButtonImage recolours and lightens only pixels close to pure
    // red, and alpha is kept (200 stays 200). The grey pixel (40, 40, 40) stays the same under the
    // green swap, and at light 50 it is not lightened.
    void newLookTintsOnlyNearRed()
    {
        QImage png(2, 1, QImage::Format_ARGB32);
        png.setPixel(0, 0, qRgba(250, 10, 10, 200)); // near pure red
        png.setPixel(1, 0, qRgba(40, 40, 40, 255));  // far from red
        QImage cards = png;
        TintButtonImage(cards, TColorSB::DCards, true, 0);
        QCOMPARE(cards.pixel(0, 0), qRgba(150, 7, 250, 200));
        QCOMPARE(cards.pixel(1, 0), qRgba(40, 40, 40, 255));
        QImage green = png;
        TintButtonImage(green, TColorSB::DGreen, true, 50);
        QCOMPARE(green.pixel(0, 0), qRgba(132, 252, 132, 200)); // swapped and lightened
        QCOMPARE(green.pixel(1, 0), qRgba(40, 40, 40, 255));     // swapped only
    }

    // The caption uses the palette's ButtonText by default. It uses ColorMouse only when the mouse
    // is inside and LightFont is set. A disabled button drops the hover colour, and with GrayDis
    // set it uses (192, 192, 192).
    void captionColours()
    {
        TVyxCardsButton b(QStringLiteral("Ok"));
        QPalette pal = b.palette();
        pal.setColor(QPalette::ButtonText, QColor(10, 20, 30));
        b.setPalette(pal);
        b.ColorMouse = QColor(255, 255, 0);
        // A synthetic enter event makes mouseInside() true without moving a real pointer.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&b, &enter);
        QVERIFY(b.mouseInside());
        QCOMPARE(b.captionColour(), QColor(10, 20, 30)); // no LightFont
        b.LightFont = true;
        QCOMPARE(b.captionColour(), QColor(255, 255, 0));
        b.setEnabled(false);
        QCOMPARE(b.captionColour(), QColor(10, 20, 30));
        b.GrayDis = true;
        QCOMPARE(b.captionColour(), QColor(192, 192, 192));
    }

    // SetButtonStyle(true) adds a focus mark in FocusOutlineColour. With Kontur off the face is
    // identical to the unstyled one. With Nuvo on, dots in FocusDotColour are drawn instead.
    void focusMarks()
    {
        TVyxCardsButton b;
        b.resize(100, 30);
        const QImage plain = b.renderFace(false);
        b.SetButtonStyle(true);
        const QImage outlined = b.renderFace(false);
        // The outline's top edge at y 4 between x 7 and 93.
        QCOMPARE(outlined.pixel(50, 4), FocusOutlineColour(TColorSB::DRed));
        QVERIFY(plain.pixel(50, 4) != outlined.pixel(50, 4));
        b.Kontur = false;
        // Kontur alone switches the mark off: the style stays set, yet the face equals the plain
        // one pixel for pixel.
        QCOMPARE(b.renderFace(false), plain);
        b.Kontur = true;
        b.Nuvo = true;
        const QImage dots = b.renderFace(false);
        QCOMPARE(dots.pixel(12, 15), FocusDotColour(TColorSB::DRed)); // left dot from x 10, 4 wide
    }

    // A new button is 100 by 30. setHeightSB resizes only when the preset changes. Repeating D45
    // after a manual resize to 50 leaves the height at 50, so the setter compares against the
    // stored preset, not the current height.
    void heightPreset()
    {
        TVyxCardsButton b;
        QCOMPARE(b.size(), QSize(100, 30));
        b.setHeightSB(THeightSB::D45);
        QCOMPARE(b.height(), 45);
        b.resize(100, 50);
        b.setHeightSB(THeightSB::D45); // unchanged: nothing happens
        QCOMPARE(b.height(), 50);
    }

    // A click followed by a double-click event and a release emits clicked twice. The double-click
    // event therefore acts as a second press.
    void doubleClickIsSecondPress()
    {
        TVyxCardsButton b(QStringLiteral("Go"));
        // Shown so the widget gets the synthesised mouse events as a visible widget.
        b.show();
        QSignalSpy clicks(&b, &QPushButton::clicked);
        QTest::mouseClick(&b, Qt::LeftButton);
        QTest::mouseDClick(&b, Qt::LeftButton);
        QTest::mouseRelease(&b, Qt::LeftButton);
        QCOMPARE(clicks.count(), 2);
    }

    // ShowBalloon clears the anchor's tooltip, adds to the open-balloon count and keeps the
    // balloon no wider than the 300-pixel window; CloseBalloons closes every open one.
    // ShowPictureBalloon looks for History/<name>.bmp under the given folder.
    void balloons()
    {
        QWidget window;
        window.resize(300, 200);
        auto *anchor = new TVyxCardsButton(QStringLiteral("DLL"), &window);
        anchor->setToolTip(QStringLiteral("old"));
        window.show();
        TBalloonHint *b = ShowBalloon(QStringLiteral("Download"), QStringLiteral("VyxCards06A.dll"),
                                      QStringLiteral("Comic Sans MS"), anchor, 1);
        QVERIFY(b);
        QVERIFY(anchor->toolTip().isEmpty());
        QCOMPARE(OpenBalloonCount(), 1);
        QVERIFY(b->width() <= 300);
        CloseBalloons();
        QCOMPARE(OpenBalloonCount(), 0);

        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("History"));
        QImage photo(40, 30, QImage::Format_RGB32);
        photo.fill(Qt::blue);
        QVERIFY(photo.save(dir.filePath(QStringLiteral("History/Anna.bmp"))));
        // There is no History/Boris.bmp, so no balloon is made.
        QVERIFY(!ShowPictureBalloon(QStringLiteral("Boris"), 3, anchor, dir.path()));
        // A name containing "../" is refused, even though dir/History/../History/Anna.bmp would
        // reach the same file as "Anna".
        QVERIFY(!ShowPictureBalloon(QStringLiteral("../History/Anna"), 3, anchor, dir.path()));
        TBalloonHint *picture = ShowPictureBalloon(QStringLiteral("Anna"), 3, anchor, dir.path());
        QVERIFY(picture);
        // The picture keeps the file's own size of 40 by 30.
        QCOMPARE(picture->picture().size(), QSize(40, 30));
        CloseBalloons();
    }

    // A balloon is cut to its outline: the corners beside the arrow and the
    // body's round corners are not part of the window, so no compositor is
    // needed for them to look transparent.
    void balloonShape_data()
    {
        QTest::addColumn<int>("arrow");
        for (int arrow = 0; arrow < 4; ++arrow)
            QTest::addRow("arrow %d", arrow) << arrow;
    }
    // Arrows 0 and 1 sit on top and 2 and 3 at the bottom. Arrows 0 and 2 have their tip at x 20,
    // and 1 and 3 at w - 20. The balloon is shown with no anchor and with animation off.
    void balloonShape()
    {
        QFETCH(int, arrow);
        TBalloonHint::Style style;
        style.arrow = arrow;
        style.animate = false;
        TBalloonHint balloon(QStringLiteral("Download"), QStringLiteral("VyxCards06A.dll"), style, nullptr);
        balloon.showAt(nullptr);
        const QRegion mask = balloon.mask();
        QVERIFY(!mask.isEmpty());
        const int w = balloon.width(), h = balloon.height();
        const bool arrowOnTop = arrow <= 1;
        const int tipX = arrow == 0 || arrow == 2 ? 20 : w - 20;
        // The arrow's tip is in, the far corners of its strip are out.
        QVERIFY(mask.contains(QPoint(tipX, arrowOnTop ? 1 : h - 2)));
        // The end of the arrow strip opposite the tip is cut away, e.g. (w - 2, 1) for a top
        // arrow.
        QVERIFY(!mask.contains(QPoint(arrowOnTop ? w - 2 : 1, arrowOnTop ? 1 : h - 2)));
        // The body's middle is in, its rounded corner's tip is out.
        QVERIFY(mask.contains(QPoint(w / 2, h / 2)));
        // The body's corner at the side away from the arrow is cut as well, e.g. (0, h - 1) for a
        // top arrow.
        QVERIFY(!mask.contains(QPoint(0, arrowOnTop ? h - 1 : 0)));
        balloon.close();
    }
};

QTEST_MAIN(TestButton)
#include "test_button.moc"
