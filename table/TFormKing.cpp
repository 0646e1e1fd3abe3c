/*
 * Runs the contract-order dialog. The constructor makes one button and one mark per choice 1..8,
 * each enabled or marked from the open array, whose index 0 is unused. Ask refuses to show when
 * nothing is open, lets the caller prepare the dialog, runs it modally and returns Choice.
 * ButtonClick is the only path that sets m_choice and ends the dialog. closeEvent, reject and
 * keyPressEvent each block any other way out while m_choice is still 0.
 */
#include "TFormKing.h"

#include "DialogIcon48.h"
#include "DialogLook.h"
#include "Dictionary.h"
#include "TVyxCardsButton.h"
#include "phrases/ContractOrderPhrases.h"
#include "phrases/GameTablePhrases.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace halvane {

TFormKing::TFormKing(const std::array<bool, 9> &open, QWidget *parent) : QDialog(parent), m_open(open)
{
    setObjectName(QStringLiteral("FormKing"));
    setWindowTitle(Phrase(ph::OrderOfGame));
    // No close box: only an enabled button ends the dialog.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    // The purple look's icon stands above the heading.
    if (DialogLook::IsPurple())
        layout->setContentsMargins(12, 60, 12, 12);
    Timer48 = new QTimer(this);
    Timer48->setInterval(60);
    Icon48 = new DialogIcon48(this, Timer48);
    auto *heading = new QLabel(Phrase(ph::OrderGame), this);
    m_heading = heading;
    heading->setObjectName(QStringLiteral("Heading"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPixelSize(18);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    // Rows 1..8 go to grid rows 0..7: the mark in column 0 and the button in column 1.
    for (int k = 1; k <= 8; ++k) {
        auto *b = new TVyxCardsButton(ChoiceName(k), this);
        b->setObjectName(QStringLiteral("Button%1").arg(k));
        b->setEnabled(m_open[k]);
        // No auto-default, so focus never gives a button the Enter-default role.
        b->setAutoDefault(false);
        b->setMinimumWidth(200);
        // k is captured by value, so each button reports its own number.
        connect(b, &QPushButton::clicked, this, [this, k] { ButtonClick(k); });
        auto *m = new QLabel(this);
        m->setObjectName(QStringLiteral("Mark%1").arg(k));
        m->setPixmap(MarkPicture(m_open[k], 20));
        m->setProperty("open", m_open[k]);
        grid->addWidget(m, k - 1, 0);
        grid->addWidget(b, k - 1, 1);
        m_buttons[k] = b;
        m_marks[k] = m;
    }
}

int TFormKing::Ask(const std::array<bool, 9> &open, QWidget *parent, const std::function<void(TFormKing &)> &prepare)
{
    bool any = false;
    // Scans only 1..8; open[0] is ignored.
    for (int k = 1; k <= 8; ++k)
        any = any || open[k];
    // Returns 0 without showing anything when no entry is open.
    if (!any)
        return 0; // nothing could ever close the dialog
    TFormKing dialog(open, parent);
    if (prepare)
        prepare(dialog);
    dialog.exec();
    // The result comes from m_choice, not from exec's return code, although both equal k when a
    // button ends the dialog.
    return dialog.Choice();
}

QString TFormKing::ChoiceName(int choice)
{
    switch (choice) {
    case 1: return Phrase(ph::NotTakeTricks);
    case 2: return Phrase(ph::NotTakeBoys);
    case 3: return Phrase(ph::NotTakeGirls);
    case 4: return Phrase(ph::NotTakeHearts);
    case 5: return Phrase(ph::NotTakeKing);
    case 6: return Phrase(ph::NotTakeTwoLast);
    case 7:
    // Choices 7 and 8 share one phrase. Any number outside 1..8 gives an empty string.
    case 8: return Phrase(ph::TakeTricks);
    default: return {};
    }
}

void TFormKing::ButtonClick(int k)
{
    // Guards the key path as well as clicks: a number key for a closed or out-of-range choice does
    // nothing.
    if (k < 1 || k > 8 || !m_open[k])
        return;
    m_choice = k;
    // done(k) ends exec with k as its result.
    done(k);
}

void TFormKing::showEvent(QShowEvent *event)
{
    DialogLookParts parts;
    parts.title = Phrase(ph::OrderOfGame);
    parts.windowPicture = QStringLiteral("GFormKing");
    parts.iconStrip = QStringLiteral("GIcon48King");
    parts.iconFrames = 12;
    parts.iconAt = QPoint(12, 8);
    QList<QPushButton *> buttons;
    // Handed to DialogLook::Apply in button order 1..8.
    for (int k = 1; k <= 8; ++k)
        buttons << m_buttons[size_t(k)];
    DialogLook::Apply(this, nullptr, buttons, parts);
    QPalette pal = m_heading->palette();
    pal.setColor(QPalette::WindowText, DialogLook::IsPurple() ? QColor(255, 255, 0) : QColor(128, 0, 0));
    m_heading->setPalette(pal);
    QDialog::showEvent(event);
}

void TFormKing::closeEvent(QCloseEvent *event)
{
    // Closing is ignored until a choice exists.
    if (m_choice == 0)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TFormKing::keyPressEvent(QKeyEvent *event)
{
    // Escape would reject; Enter would press a default button. Neither may end the dialog.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    // The number keys (main row or keypad) are the buttons 1..8.
    if (event->key() >= Qt::Key_1 && event->key() <= Qt::Key_8) {
        event->accept();
        // Subtracting Key_0 turns Key_1..Key_8 into 1..8; for example, Key_5 gives 5.
        ButtonClick(event->key() - Qt::Key_0);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormKing::reject()
{
    // Escape and other rejections do nothing until a choice is made.
    if (m_choice != 0)
        QDialog::reject();
}

// Draws a green disc with a white tick when open, or a red disc with a white cross when closed.
// For size 20 the disc spans 18 px from (1, 1), the stroke is 2.5 px, and the tick runs through
// (5.4, 10.4), (8.8, 14) and (14.8, 6.6).
QPixmap TFormKing::MarkPicture(bool open, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(open ? QColor(30, 150, 50) : QColor(180, 30, 30));
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    p.setPen(QPen(Qt::white, size / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double s = size;
    if (open) {
        p.drawPolyline(QPolygonF{QPointF(s * 0.27, s * 0.52), QPointF(s * 0.44, s * 0.70), QPointF(s * 0.74, s * 0.33)});
    } else {
        p.drawLine(QPointF(s * 0.32, s * 0.32), QPointF(s * 0.68, s * 0.68));
        p.drawLine(QPointF(s * 0.68, s * 0.32), QPointF(s * 0.32, s * 0.68));
    }
    return pixmap;
}

} // namespace halvane
