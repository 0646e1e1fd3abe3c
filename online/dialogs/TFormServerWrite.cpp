/*
 * Sends the player's cycle score with their passport to the world table. Send is enabled only
 * while SendAllowed holds: the passport nick and city must rate as valid through SendEnabled, and
 * no send may be finished or in flight. The passport opens without blocking as a self-deleting
 * dialog, and its closing updates the Send button and the drawing. A send stores the returned
 * place both here and in the shared state, and emits sendFinished whether it worked or failed.
 */
#include "TFormServerWrite.h"

#include "PassportValidator.h"
#include "TFormServerInfo.h"
#include "online/client/ServiceClient.h"
#include "online/codec/WorldTableCalls.h"
#include "online/world/WorldTopTen.h"
#include "online/world/WorldTopTenState.h"
#include "records/codec/Settings.h"
#include "table/CountryFlags.h"
#include "table/DialogIcon48.h"
#include "table/DialogLook.h"
#include "table/Dictionary.h"
#include "table/ImageControl.h"
#include "table/TVyxCardsButton.h"
#include "table/countries/PassportText.h"
#include "table/phrases/CommonPhrases.h"
#include "table/phrases/WorldTopTenPhrases.h"

#include <QPainter>
#include <QTimer>

namespace halvane {

namespace {
constexpr int DrawingWidth = 420, DrawingHeight = 200;
constexpr const char *DefaultNick = "Incognito";
} // namespace

TFormServerWrite::TFormServerWrite(ServiceClient *service, WorldTopTenState &state, Settings &settings,
                                   int cycleScore, QWidget *parent)
    : QDialog(parent), m_service(service), m_state(state), m_settings(settings), m_cycleScore(cycleScore)
{
    setObjectName(QStringLiteral("TFormServerWrite"));
    setWindowTitle(Phrase(ph::WorldTopTen));
    Image0 = new ImageControl(this);
    Image2 = new ImageControl(this);
    Button1 = new TVyxCardsButton(Phrase(ph::Send), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new TVyxCardsButton(Phrase(ph::Passport), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new TVyxCardsButton(Phrase(ph::Close), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Timer48 = new QTimer(this);
    Timer48->setInterval(80);
    Icon48 = new DialogIcon48(this, Timer48);
    connect(Button1, &QPushButton::clicked, this, &TFormServerWrite::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormServerWrite::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
    UpdateSend();
}

bool TFormServerWrite::SendAllowed() const
{
    const int nick = CheckPassportText(m_settings.PassportNick, PassportNickText);
    const int city = CheckPassportText(m_settings.PassportCity, PassportCityText);
    // A finished send or one in flight disables Send regardless of what SendEnabled decides from
    // the two ratings and the flags.
    return !m_sent && !m_sending && SendEnabled(nick, city, m_passportOpenedHere, m_sent);
}

void TFormServerWrite::UpdateSend()
{
    Button1->setEnabled(SendAllowed());
}

void TFormServerWrite::showEvent(QShowEvent *event)
{
    LayOut();
    Redraw();
    QDialog::showEvent(event);
    // A player still called by the default nick names himself first, once.
    if (!m_askedForPassport && m_settings.PassportNick == DefaultNick) {
        m_askedForPassport = true;
        // Deferred to the next event-loop turn so the passport opens after this dialog has
        // finished showing. m_askedForPassport keeps it to once per dialog.
        QTimer::singleShot(0, this, &TFormServerWrite::Button2Click);
    }
}

void TFormServerWrite::Button2Click()
{
    // Only one passport window at a time; a second click while it is open does nothing.
    if (m_passport)
        return;
    m_passportOpenedHere = true;
    m_passport = new TFormServerInfo(m_settings, this);
    // The passport deletes itself after closing, so PassportClosed only clears the pointer.
    m_passport->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_passport, &QDialog::finished, this, &TFormServerWrite::PassportClosed);
    m_passport->open();
}

void TFormServerWrite::PassportClosed()
{
    m_passport = nullptr;
    UpdateSend();
    Redraw();
}

void TFormServerWrite::Button1Click()
{
    if (!SendAllowed())
        return;
    m_sending = true;
    m_failed = false;
    // Send stays disabled while m_sending is true, which blocks a second submission until the
    // answer arrives.
    UpdateSend();
    const WorldTableEntry entry = CycleEntry(m_settings.PassportNick, m_settings.PassportCity,
                                             m_settings.PassportCountry, m_settings.PassportSex, m_cycleScore);
    auto answered = [this](const NumberResult &r) {
        m_sending = false;
        if (r.ok) {
            m_sent = true;
            m_place = r.value;
            // The shared state keeps the sent score and place after this dialog is gone.
            m_state.Sent = true;
            m_state.SubmittedPlace = r.value;
            m_state.SubmittedScore = m_cycleScore;
        } else {
            m_failed = true; // "Send" stays for another try
        }
        UpdateSend();
        Redraw();
        emit sendFinished();
    };
    if (!m_service) {
        // Without a service the answer is a default-constructed NumberResult, given on the next
        // event-loop turn, so sendFinished still comes after this call returns, as with a service
        // answer.
        QTimer::singleShot(0, this, [answered] { answered(NumberResult{}); });
        return;
    }
    m_service->start<NumberResult>(WorldTableCalls::Submit(entry), this, answered);
}

void TFormServerWrite::LayOut()
{
    DialogLookParts parts;
    parts.title = Phrase(ph::WorldTopTen);
    parts.decorWord = QStringLiteral("TopTen");
    parts.ribbonPicture = QStringLiteral("GFormOpt");
    parts.windowPicture = QStringLiteral("GFormWorldW");
    parts.iconStrip = QStringLiteral("GIcon48Write");
    parts.iconFrames = 12;
    parts.iconAt = QPoint(12, 12);
    parts.ribbonOffset = QPoint(-20, -5);
    parts.headerWidth = 430;
    parts.width = 440;
    parts.heights = {330, 345, 370, 340}; // purple: the drawing under the icon
    DialogLook::Apply(this, Image0, {Button1, Button2, Button3}, parts);
    const Look look = DialogLook::Current();
    // Purple uses a fixed top of 62; the other looks start 10 px below the header height for their
    // look.
    const int top = look == Look::Purple ? 62 : parts.headerHeights[std::size_t(int(look) - 1)] + 10;
    Image2->resizePicture(QSize(DrawingWidth, DrawingHeight));
    Image2->move(10, top);
    // Three 130 px buttons with 10 px gaps are centred: with a width of 440, left is (440 - 410) /
    // 2 = 15.
    const int w = 130, gap = 10, left = (width() - 3 * w - 2 * gap) / 2;
    for (int k = 0; k < 3; ++k) {
        TVyxCardsButton *b = QList<TVyxCardsButton *>{Button1, Button2, Button3}[k];
        b->setFont(DialogLook::Font("decor", 18, true));
        b->setGeometry(left + k * (w + gap), height() - 48, w, 36);
    }
}

void TFormServerWrite::Redraw()
{
    QImage &image = Image2->picture();
    // Until LayOut has sized the picture it is null and nothing is drawn.
    if (image.isNull())
        return;
    image.fill(Qt::transparent);
    QPainter p(&image);
    const bool purple = DialogLook::IsPurple();
    const QColor words = purple ? QColor(255, 255, 0) : QColor(128, 0, 0);
    const QColor values = purple ? QColor(255, 255, 255) : QColor(0, 0, 160);
    p.setFont(DialogLook::Font("serif", 16, true));
    auto row = [&](int y, const QString &word, const QString &value) {
        p.setPen(words);
        p.drawText(10, y, word);
        p.setPen(values);
        p.drawText(230, y, value);
    };
    row(30, Phrase(ph::Nick) + QLatin1Char(':'), PassportDisplay(m_settings.PassportNick));
    // The sex icon and the flag are drawn between the word column at x 10 and the value column at
    // x 230.
    DrawSexIcon(m_settings.PassportSex, p, 208, 17);
    row(65, Phrase(ph::Country) + QStringLiteral(" & ") + Phrase(ph::City) + QLatin1Char(':'),
        PassportDisplay(m_settings.PassportCity));
    DrawFlag(m_settings.PassportCountry, p, 209, 55);
    row(100, Phrase(ph::YourScore) + QLatin1Char(':'), QString::number(m_cycleScore));
    if (m_sent)
        row(135, Phrase(ph::YourPlace) + QLatin1Char(':'), m_place > 0 ? QString::number(m_place) : QStringLiteral("-"));
    if (m_failed) {
        p.setPen(QColor(220, 0, 0));
        p.drawText(QRect(0, 150, image.width(), 40), Qt::AlignCenter, Phrase(ph::CantWriteResult));
    }
    Image2->update();
}

} // namespace halvane
