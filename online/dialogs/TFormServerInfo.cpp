/*
 * Implements the passport dialog, which writes nick, city, continent and country, and sex straight
 * into the shared Settings as they change. Every text change rates both edits with
 * CheckPassportText and shows a mark beside each. While either rating is invalid, the rule text is
 * shown and the settings keep their last valid text. done() refuses every close while either edit
 * is invalid, and LayOut runs on each show so the dialog follows the current look.
 */
#include "TFormServerInfo.h"

#include "PassportValidator.h"
#include "records/codec/Settings.h"
#include "table/CountryItemDelegate.h"
#include "table/DialogIcon48.h"
#include "table/DialogLook.h"
#include "table/Dictionary.h"
#include "table/ImageControl.h"
#include "table/TVyxCardsButton.h"
#include "table/countries/CountryTable.h"
#include "table/countries/PassportText.h"
#include "table/phrases/AccountPhrases.h"
#include "table/phrases/CommonPhrases.h"
#include "table/phrases/PassportPhrases.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

namespace halvane {

namespace {

// Combo row r stands for continent r + 1 in CountryCode and ParseCountryCode, so this order fixes
// the codes.
constexpr const PhraseForms *ContinentNames[] = {&ph::Europe, &ph::Asia, &ph::NorthAmerica,
                                                &ph::SouthAmerica, &ph::Oceania, &ph::Africa};

} // namespace

// Draws a red cross for PassportInvalid, a green tick for PassportLatin and an orange tick for any
// other rating.
QPixmap PassportMarkPicture(int rating)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (rating == PassportInvalid) {
        p.setPen(QPen(QColor(200, 20, 20), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 5), QPointF(15, 15));
        p.drawLine(QPointF(15, 5), QPointF(5, 15));
    } else {
        const QColor colour = rating == PassportLatin ? QColor(20, 160, 40) : QColor(230, 150, 0);
        p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(4, 10), QPointF(8, 15), QPointF(16, 4)}));
    }
    return pixmap;
}

TFormServerInfo::TFormServerInfo(Settings &settings, QWidget *parent) : QDialog(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("TFormServerInfo"));
    setWindowTitle(Phrase(ph::MyPassport));
    Image0 = new ImageControl(this);
    // The label order matches the field list in LayOut; label and field share a row by index.
    for (const PhraseForms *word : {&ph::Nick, &ph::City, &ph::Continent, &ph::Country, &ph::Sex})
        m_labels << new QLabel(Phrase(*word), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(int(PassportNickMax));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaxLength(int(PassportCityMax));
    for (QLineEdit *edit : {Edit1, Edit2})
        edit->setValidator(new PassportValidator(edit));
    NickMark = new QLabel(this);
    CityMark = new QLabel(this);
    m_rule = new QLabel(Phrase(ph::PassportRule), this);
    m_rule->setWordWrap(true);
    m_rule->setAlignment(Qt::AlignCenter);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const PhraseForms *name : ContinentNames)
        ComboBox1->addItem(Phrase(*name));
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setItemDelegate(new CountryItemDelegate(ComboBox2));
    ComboBox2->setMaxVisibleItems(16);
    ComboBox3 = new QComboBox(this);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->addItem(Phrase(ph::Man));
    ComboBox3->addItem(Phrase(ph::Woman));
    Button1 = new TVyxCardsButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Enter presses Ok, which still passes through done().
    Button1->setDefault(true);
    Timer48 = new QTimer(this);
    // Timer48 paces Icon48 at 75 ms.
    Timer48->setInterval(75);
    Icon48 = new DialogIcon48(this, Timer48);

    // Filled before the signals are connected; FillFromPassport runs EditChange once itself, so
    // the marks are right from the start.
    FillFromPassport();
    connect(Edit1, &QLineEdit::textChanged, this, &TFormServerInfo::EditChange);
    connect(Edit2, &QLineEdit::textChanged, this, &TFormServerInfo::EditChange);
    // activated fires only on the user's choice, not on setCurrentIndex, so filling the combos
    // writes no settings.
    connect(ComboBox1, &QComboBox::activated, this, &TFormServerInfo::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &TFormServerInfo::ComboBox2Change);
    connect(ComboBox3, &QComboBox::activated, this, &TFormServerInfo::ComboBox3Change);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormServerInfo::FillFromPassport()
{
    Edit1->setText(PassportDisplay(m_settings.PassportNick));
    Edit2->setText(PassportDisplay(m_settings.PassportCity));
    const CountryPlace place = ParseCountryCode(m_settings.PassportCountry);
    // ParseCountryCode counts continents from 1, while combo rows count from 0.
    ComboBox1->setCurrentIndex(place.continent - 1);
    FillCountryCombo(ComboBox2, place.continent, place.index);
    // Any sex other than "M" selects Woman.
    ComboBox3->setCurrentIndex(m_settings.PassportSex == "M" ? 0 : 1);
    EditChange();
}

int TFormServerInfo::NickRating() const
{
    return CheckPassportText(PassportBytes(Edit1->text()), PassportNickText);
}

int TFormServerInfo::CityRating() const
{
    return CheckPassportText(PassportBytes(Edit2->text()), PassportCityText);
}

void TFormServerInfo::EditChange()
{
    const int nick = NickRating();
    const int city = CityRating();
    ShowMark(NickMark, nick);
    ShowMark(CityMark, city);
    m_rule->setVisible(nick == PassportInvalid || city == PassportInvalid);
    // If either text is invalid, both settings keep their previous values.
    if (nick == PassportInvalid || city == PassportInvalid)
        return;
    // Stored as bytes cut to the byte maximum of each field.
    m_settings.PassportNick = PassportBytes(Edit1->text()).substr(0, PassportNickMax);
    m_settings.PassportCity = PassportBytes(Edit2->text()).substr(0, PassportCityMax);
}

void TFormServerInfo::ShowMark(QLabel *mark, int rating)
{
    mark->setPixmap(PassportMarkPicture(rating));
}

void TFormServerInfo::ComboBox1Change(int row)
{
    const int continent = row + 1;
    // Choosing a continent resets the country to that continent's entry 0 and refills the country
    // list.
    m_settings.PassportCountry = CountryCode(continent, 0);
    FillCountryCombo(ComboBox2, continent, 0);
}

void TFormServerInfo::ComboBox2Change(int row)
{
    // The code pairs the continent shown in ComboBox1 with the chosen row.
    m_settings.PassportCountry = CountryCode(ComboBox1->currentIndex() + 1, row);
}

void TFormServerInfo::ComboBox3Change(int row)
{
    m_settings.PassportSex = row == 0 ? "M" : "W";
}

void TFormServerInfo::done(int result)
{
    // Every way out (Ok, Esc, the window's close button) passes here.
    if (NickRating() == PassportInvalid) {
        // Returning without calling QDialog::done keeps the dialog open and emits no finished
        // signal, so the chat window's handler waits for a valid close.
        Edit1->setFocus();
        return;
    }
    if (CityRating() == PassportInvalid) {
        Edit2->setFocus();
        return;
    }
    // The icon's timer stops once the dialog really closes.
    Timer48->stop();
    QDialog::done(result);
}

void TFormServerInfo::showEvent(QShowEvent *event)
{
    LayOut();
    QDialog::showEvent(event);
}

void TFormServerInfo::LayOut()
{
    DialogLookParts parts;
    parts.title = Phrase(ph::MyPassport);
    parts.decorWord = QStringLiteral("Passport");
    parts.ribbonPicture = QStringLiteral("GFormOpt");
    parts.windowPicture = QStringLiteral("GFormPassport");
    parts.iconStrip = QStringLiteral("GIcon48Pass");
    parts.iconFrames = 12;
    parts.iconAt = QPoint(12, 12);
    parts.ribbonOffset = QPoint(-20, -5);
    parts.headerWidth = 390;
    parts.width = 400;
    parts.heights = {330, 345, 370, 340};
    DialogLook::Apply(this, Image0, {Button1}, parts);
    const Look look = DialogLook::Current();
    // Fields start 60 pixels down in the purple look; the other looks start 14 below their header
    // height.
    const int top = look == Look::Purple ? 60 : parts.headerHeights[std::size_t(int(look) - 1)] + 14;
    const QColor text = look == Look::Purple ? QColor(255, 255, 0) : QColor(128, 0, 0);
    const QFont labelFont = DialogLook::Font("serif", 16, true);
    for (int row = 0; row < m_labels.size(); ++row) {
        QLabel *label = m_labels[row];
        label->setFont(labelFont);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, text);
        label->setPalette(pal);
        label->setGeometry(15, top + row * 36, 110, 26);
    }
    const QList<QWidget *> fields{Edit1, Edit2, ComboBox1, ComboBox2, ComboBox3};
    for (int row = 0; row < fields.size(); ++row)
        fields[row]->setGeometry(130, top + row * 36, 220, 26);
    NickMark->setGeometry(358, top + 3, 20, 20);
    CityMark->setGeometry(358, top + 36 + 3, 20, 20);
    m_rule->setFont(DialogLook::Font("serif", 11));
    QPalette rulePal = m_rule->palette();
    rulePal.setColor(QPalette::WindowText, look == Look::Purple ? QColor(255, 200, 200) : QColor(160, 0, 0));
    m_rule->setPalette(rulePal);
    // The rule sits under the five rows, at top + 180.
    m_rule->setGeometry(15, top + 5 * 36, width() - 30, 34);
    Button1->setFont(DialogLook::Font("decor", 20, true));
    // The button is centred horizontally, at x 125 when the dialog is 400 wide, and 50 pixels
    // above the bottom edge.
    Button1->setGeometry((width() - 150) / 2, height() - 50, 150, 36);
}

} // namespace halvane
