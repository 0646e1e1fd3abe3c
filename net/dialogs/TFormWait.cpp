/*
 * Shows the LAN waiting dialog and ties it to a host or a guest session. The constructor builds
 * the labels and buttons, with Ok disabled and only the first label visible, and starts a
 * one-second timer. One of the two `attach` overloads then connects the session's signals: a
 * seated guest enables Ok on the host side, while a granted seat accepts the guest's dialog. Any
 * rejection stops the host or makes the guest leave. `showEvent` lays out every control again for
 * the current look each time the dialog appears.
 */
#include "TFormWait.h"

#include "net/LanGuest.h"
#include "net/LanHost.h"
#include "table/DialogIcon48.h"
#include "table/DialogLook.h"
#include "table/Dictionary.h"
#include "table/ImageControl.h"
#include "table/TVyxCardsButton.h"
#include "table/phrases/CommonPhrases.h"
#include "table/phrases/LoginPhrases.h"
#include "table/phrases/NoticePhrases.h"

#include <QLabel>
#include <QTimer>

namespace halvane {

namespace {
constexpr int Width = 420;
constexpr int Body = 190;
constexpr int PurpleTop = 62; // under the purple look's icon
} // namespace

TFormWait::TFormWait(Role role, QWidget *parent) : QDialog(parent), m_role(role)
{
    setObjectName(QStringLiteral("TFormWait"));
    setWindowTitle(Phrase(ph::PleaseWait));
    Image0 = new ImageControl(this);
    Timer48 = new QTimer(this);
    Timer48->setInterval(60);
    Icon48 = new DialogIcon48(this, Timer48);
    Label1 = new QLabel(Phrase(role == Role::Host ? ph::ExpectingOtherPlayers : ph::ExpectingGame), this);
    Label2 = new QLabel(Phrase(ph::SecondPlayerConnected), this);
    Label3 = new QLabel(Phrase(ph::ThirdPlayerConnected), this);
    Label4 = new QLabel(Phrase(ph::FourthPlayerConnected), this);
    for (QLabel *label : {Label1, Label2, Label3, Label4})
        label->setWordWrap(true);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4->setObjectName(QStringLiteral("Label4"));
    Label2->hide();
    Label3->hide();
    Label4->hide(); // a fourth player never comes in this game
    Button1 = new TVyxCardsButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Only GuestSeated enables Ok, and only the host's attach calls it; a guest's dialog closes
    // through seatGranted instead.
    Button1->setEnabled(false);
    Button2 = new TVyxCardsButton(Phrase(ph::Cancel), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    Timer1 = new QTimer(this);
    // Every second Timer1Timer asks m_joinPending; on the host side that function is never set, so
    // the tick does nothing.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TFormWait::Timer1Timer);
    Timer1->start();
}

void TFormWait::attach(LanHost &host)
{
    // GuestCount is read when the signal arrives, so it reflects the guests seated at that moment.
    connect(&host, &LanHost::guestSeated, this, [this, &host] { GuestSeated(host.GuestCount()); });
    // A seated guest who leaves cannot be seated again: the set-up starts over.
    connect(&host, &LanHost::guestLeft, this, [this] {
        m_guestLeft = true;
        reject();
    });
    // Every rejection stops the host, whether it comes from Cancel or from a seated guest leaving.
    connect(this, &QDialog::rejected, &host, &LanHost::stop);
}

void TFormWait::attach(LanGuest &guest)
{
    setJoinPending([&guest] { return guest.JoinPending(); });
    connect(&guest, &LanGuest::seatGranted, this, &QDialog::accept);
    // A failed join runs the timer's check at once, so the no-games text can appear without
    // waiting for the next tick.
    connect(&guest, &LanGuest::joinFailed, this, &TFormWait::Timer1Timer);
    connect(this, &QDialog::rejected, &guest, &LanGuest::leave);
}

// With guestCount 0 only Label2 appears; with 1, Label3 shows as well. Cancel is disabled once
// anyone is seated, so the dialog then closes only through Ok or a guest leaving.
void TFormWait::GuestSeated(int guestCount)
{
    Label2->show();
    Label3->setVisible(guestCount >= 1);
    Button1->setEnabled(true);
    Button2->setEnabled(false);
}

void TFormWait::Timer1Timer()
{
    // An empty m_joinPending, as on the host, leaves the text unchanged.
    if (m_joinPending && m_joinPending())
        Label1->setText(Phrase(ph::NoAccessibleGames));
}

void TFormWait::showEvent(QShowEvent *event)
{
    // The layout is rebuilt on every show, so a look changed since the last show takes effect.
    DialogLookParts parts;
    parts.title = Phrase(ph::PleaseWait);
    parts.decorWord = QStringLiteral("Welcome");
    parts.ribbonPicture = QStringLiteral("GFormWelcome");
    parts.windowPicture = QStringLiteral("GFormWelcome");
    parts.iconStrip = QStringLiteral("GIcon48Lan");
    parts.iconFrames = 12;
    parts.iconAt = QPoint(12, 12);
    parts.ribbonOffset = QPoint(-10, -5);
    parts.headerWidth = Width - 10;
    parts.width = Width;
    // One height for each look: Body plus that look's header room and a margin.
    parts.heights = {Body + 48 + 10, Body + 64 + 10, Body + 90 + 10, Body + PurpleTop + 5};
    DialogLook::Apply(this, Image0, {Button1, Button2}, parts);
    const Look look = DialogLook::Current();
    // Non-purple looks index headerHeights with int(look) - 1, so look value 2 reads
    // headerHeights[1]; the labels start 15 pixels below that header.
    const int top = look == Look::Purple ? PurpleTop : parts.headerHeights[std::size_t(int(look) - 1)] + 15;
    const QFont labelFont = DialogLook::Font("serif", 18);
    int y = top;
    for (QLabel *label : {Label1, Label2, Label3, Label4}) {
        label->setFont(labelFont);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, look == Look::Purple ? QColor(255, 255, 0) : QColor(128, 0, 0));
        label->setPalette(pal);
        // Label1 gets 48 pixels for a wrapped second line, the others 28. From top 62: Label1 at
        // 62, Label2 at 114, Label3 at 144, Label4 at 174.
        label->setGeometry(20, y, Width - 40, label == Label1 ? 48 : 28);
        y += label == Label1 ? 52 : 30;
    }
    const QFont buttonFont = DialogLook::Font("decor", 20, true);
    Button1->setFont(buttonFont);
    Button2->setFont(buttonFont);
    // The buttons sit 44 pixels above the body's end. With Width 420, Ok spans x 50 to 200 and
    // Cancel x 220 to 370.
    y = top + Body - 44;
    Button1->setGeometry(Width / 2 - 160, y, 150, 34);
    Button2->setGeometry(Width / 2 + 10, y, 150, 34);
    QDialog::showEvent(event);
}

} // namespace halvane
