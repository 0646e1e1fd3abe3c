/*
 * Builds the radio dialog over the program's RadioSet and keeps its controls in step with it. The
 * constructor loads the country list with flags from the radio pack, loads the switch pictures,
 * fills the station list for the stored country, draws the panel and lays the form out. LayOut
 * places everything for the current look and widens the lists and the form to the longest country
 * name. User actions go to RadioSet first and are then redrawn from its state: the switch toggles,
 * the volume buttons step, a country choice refills the stations and a station choice tunes.
 * m_filling silences the list handlers while the code itself changes the lists.
 */
#include "TFormRadio.h"

#include "RadioCountries.h"
#include "RadioSet.h"

#include "core/Cp1251.h"
#include "platform/PackNames.h"
#include "platform/ResourcePack.h"
#include "records/codec/Settings.h"
#include "table/DialogIcon48.h"
#include "table/DialogLook.h"
#include "table/FlagItemDelegate.h"
#include "table/Dictionary.h"
#include "table/ImageControl.h"
#include "table/PackPictures.h"
#include "table/TVyxCardsButton.h"
#include "table/phrases/GameTablePhrases.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

#include <algorithm>

namespace halvane {

namespace {

// Turns Windows-1251 bytes into UTF-8 and then into a QString.
QString Text(const std::string &cp1251) { return QString::fromStdString(Cp1251ToUtf8(cp1251)); }

QImage PackImage(const PeResources &pack, const QString &name)
{
    return ResourceImage(&pack, ResourceType::RcData, name);
}

// The tops of the switch row, the two lists, the volume row and "Ok" by look.
struct RadioRows {
    // Pixel tops inside the form. In every look, countries is panel + 100, stations + 125, volume
    // + 150 and ok + 185.
    int panel, countries, stations, volume, ok;
};

// Only Concise and Aristocratic have their own rows. Every other look, Purple included, uses the
// lowest set.
RadioRows RowsFor(Look look)
{
    switch (look) {
    case Look::Concise:
        return {59, 159, 184, 209, 244};
    case Look::Aristocratic:
        return {75, 175, 200, 225, 260};
    default:
        return {105, 205, 230, 255, 290};
    }
}

} // namespace

TFormRadio::TFormRadio(RadioSet &radio, QWidget *parent) : QDialog(parent), m_radio(radio)
{
    setObjectName(QStringLiteral("TFormRadio"));
    DialogLook::NeedsWindowPicture(QStringLiteral("GFormRadio"));
    setWindowTitle(Phrase(ph::VyxInternetRadio));
    Image0 = new ImageControl(this);
    Timer48 = new QTimer(this);
    // Ticks every 80 ms and is handed to Icon48.
    Timer48->setInterval(80);
    Icon48 = new DialogIcon48(this, Timer48);
    Image1 = new ImageControl(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // DrawSwitch paints into this picture in place, so this size bounds the switch image.
    Image1->resizePicture(QSize(145, 90));
    Image2 = new ImageControl(this);
    // The frame is drawn at 0,0 and the logo is scaled into 15,15,150,150, leaving a 15-pixel
    // margin on each side.
    Image2->resizePicture(QSize(180, 180));
    Image3 = new ImageControl(this);
    Image3->resizePicture(QSize(78, 30));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // Both lists are drawn by us: the flag, then the name, 15 pixels a row.
    for (QComboBox *box : {ComboBox1, ComboBox2}) {
        box->setIconSize(QSize(14, 12));
        // The delegate is parented to its box, so it lives as long as the box.
        box->setItemDelegate(new FlagItemDelegate(ItemHeight, box));
    }
    ButtonMinus = new TVyxCardsButton(QStringLiteral("-"), this);
    ButtonPlus = new TVyxCardsButton(QStringLiteral("+"), this);
    Button1 = new TVyxCardsButton(QStringLiteral("Ok"), this);
    Button1->setDefault(true);

    // RadioSet changes first, then DrawSwitch reads the new Enabled value.
    connect(Image1, &ImageControl::clicked, this, [this] {
        m_radio.Toggle();
        DrawSwitch();
    });
    connect(ButtonPlus, &QPushButton::clicked, this, [this] {
        m_radio.VolumeUp();
        DrawRadioPanel(1);
    });
    connect(ButtonMinus, &QPushButton::clicked, this, [this] {
        m_radio.VolumeDown();
        DrawRadioPanel(1);
    });
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // currentIndexChanged also fires on setCurrentIndex and on the first addItem, so
    // ComboBox1Change depends on m_filling to ignore those.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFormRadio::ComboBox1Change);
    // activated fires only on a user's choice, so refilling the station list never retunes.
    // Picking the current station again does retune to the same key.
    connect(ComboBox2, &QComboBox::activated, this, &TFormRadio::ComboBox2Change);

    // Opened once here for all the country flags.
    const PeResources pack = OpenPack(QString::fromLatin1(PackFile::Radio));
    // Without this guard, the first addItem would make ComboBox1Change overwrite KakStations with
    // 0 and refill the stations before the switch pictures are loaded.
    m_filling = true;
    for (const RadioCountry &country : RadioCountries) {
        const QImage flag = PackImage(pack, QStringLiteral("RFLAG_") + QLatin1String(country.code));
        ComboBox1->addItem(QIcon(QPixmap::fromImage(flag)), QString::fromLatin1(country.shown));
    }
    // Keeps a stored country inside the list. With 28 countries, a stored 40 gives 27 and -1 gives
    // 0.
    ComboBox1->setCurrentIndex(std::clamp(m_radio.radio().KakStations, 0, RadioCountryCount - 1));
    m_filling = false;
    DrawRadioPanel(0);
    DrawSwitch();
    FillStationList(m_radio.radio().KakStations + 1);
    DrawRadioPanel(1);
    LayOut();
}

void TFormRadio::showEvent(QShowEvent *event)
{
    // LayOut reads DialogLook::Current, so each showing takes the look in force at that moment.
    LayOut();
    Button1->setFocus();
    QDialog::showEvent(event);
}

namespace {
// The form's width with the lists at their narrowest, and that width.
constexpr int NarrowForm = 340;
// Equals the closed list width at which wider is 0.
constexpr int NarrowList = 145;

// Returns the greatest advance of any item text in the box's own font, or 0 for an empty box.
int WidestName(const QComboBox *box)
{
    const QFontMetrics metrics(box->font());
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(box->itemText(i)));
    return widest;
}

// The width at which the closed box shows its longest name whole: the name,
// the icon before it and whatever the style's frame and arrow take, so the
// chosen country is never cut ("Russian Federation"); never under `least`.
int ClosedWidth(const QComboBox *box, int least)
{
    // The style is asked where the text field sits in a box that is least wide. The rest of that
    // width is the frame and arrow.
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.rect = QRect(0, 0, least, 22);
    option.frame = true;
    option.iconSize = box->iconSize();
    option.subControls = QStyle::SC_All;
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const bool icons = box->count() > 0 && !box->itemIcon(0).isNull();
    // Worked example: least 145 and a 110-pixel field give 35, plus 14 + 4 for the icon and 2, so
    // 55. A 120-pixel name then needs 120 + 55 + 4 = 179. Short names give 145.
    const int around = least - field.width() + (icons ? box->iconSize().width() + 4 : 0) + 2;
    constexpr int Breathing = 4;
    return std::max(least, WidestName(box) + around + Breathing);
}

// The open list is as wide as its longest name, so no name is cut there either.
void FitOpenList(QComboBox *box)
{
    const QFontMetrics metrics(box->font());
    // The icon adds 14 + 6 = 20 pixels when the first item has one. The open view also allows two
    // average characters and the scroll bar, and is never narrower than the closed box.
    const int icon = box->count() > 0 && !box->itemIcon(0).isNull() ? box->iconSize().width() + 6 : 0;
    box->view()->setMinimumWidth(std::max(box->width(), WidestName(box) + icon + 2 * metrics.averageCharWidth() +
                                                            box->view()->verticalScrollBar()->sizeHint().width()));
}
} // namespace

void TFormRadio::LayOut()
{
    const Look look = DialogLook::Current();
    const bool purple = look == Look::Purple;
    const QFont listFont = DialogLook::Font("serif", 16);
    for (QComboBox *box : {ComboBox1, ComboBox2}) {
        box->setFont(listFont);
        // The open list in the same colours as the closed box.
        box->setStyleSheet(purple ? QStringLiteral("QComboBox, QComboBox QAbstractItemView { color: yellow; background: rgb(60,20,90); }")
                                  : QStringLiteral("QComboBox, QComboBox QAbstractItemView { color: black; background: white; }"));
    }
    // The lists widen to the longest country name and the form with them;
    // the logo keeps to the right edge, everything else stays where it was.
    const int listWidth = ClosedWidth(ComboBox1, NarrowList);
    // The extra width is added to the header, the form and the logo's x. For example, listWidth
    // 179 gives wider 34, a 374-pixel form and the logo at x 189.
    const int wider = listWidth - NarrowList;
    DialogLookParts parts;
    parts.title = Phrase(ph::VyxInternetRadio);
    parts.decorWord = QStringLiteral("Radio");
    parts.ribbonPicture = QStringLiteral("GFormRadioL");
    parts.windowPicture = QStringLiteral("GFormRadio");
    parts.iconStrip = QStringLiteral("GIcon48Radio");
    parts.iconFrames = 12;
    parts.iconAt = QPoint(12, 12);
    parts.ribbonOffset = QPoint(25, 6);
    parts.headerWidth = NarrowForm - 10 + wider;
    parts.width = NarrowForm + wider;
    parts.heights = {279, 295, 325, 320};
    // DialogLook::Apply receives the three buttons together with the header image.
    DialogLook::Apply(this, Image0, {Button1, ButtonMinus, ButtonPlus}, parts);
    const RadioRows rows = RowsFor(look);
    Image1->move(5, rows.panel);
    Image2->move(155 + wider, rows.panel);
    ComboBox1->setGeometry(5, rows.countries, listWidth, 22);
    ComboBox2->setGeometry(5, rows.stations, listWidth, 22);
    ButtonMinus->setGeometry(5, rows.volume, 30, 30);
    Image3->move(39, rows.volume);
    ButtonPlus->setGeometry(120, rows.volume, 30, 30);
    // Spans the form with 5 pixels to spare on each side.
    Button1->setGeometry(5, rows.ok, parts.width - 10, 30);
    Button1->setFont(DialogLook::Font("serif", 24, true));
    if (!purple) {
        // The gray looks' "Ok" is red with a yellow caption.
        QPalette okColours = Button1->palette();
        okColours.setColor(QPalette::ButtonText, Qt::yellow);
        Button1->setPalette(okColours);
    }
    // Runs after setGeometry because FitOpenList reads the box's new width.
    for (QComboBox *box : {ComboBox1, ComboBox2})
        FitOpenList(box);
    // The volume picture is filled with the look's background, so a new look needs a redraw.
    DrawSwitch();
    DrawRadioPanel(1);
}

// The pack is opened again on every call. Any value of what other than 0 draws the panel.
bool TFormRadio::DrawRadioPanel(int what)
{
    const PeResources pack = OpenPack(QString::fromLatin1(PackFile::Radio));
    if (!pack.isValid())
        return false;
    if (what == 0) {
        m_switchOn = PackImage(pack, QStringLiteral("RRADIO_MAING"));
        m_switchOff = PackImage(pack, QStringLiteral("RRADIO_MAINR"));
        return true;
    }
    const TRadio &radio = m_radio.radio();
    QImage &volume = Image3->picture();
    volume.fill(DialogLook::Background(DialogLook::Current()));
    {
        QPainter p(&volume);
        // The step is written as two zero-padded digits, so step 3 names "RRADIO_VOLUME03".
        p.drawImage(0, 0, PackImage(pack, QStringLiteral("RRADIO_VOLUME%1").arg(RadioSet::VolumeStep(radio.Volume), 2, 10, QLatin1Char('0'))));
    }
    Image3->update();
    QImage &logo = Image2->picture();
    logo.fill(Qt::transparent);
    {
        QPainter p(&logo);
        p.drawImage(0, 0, PackImage(pack, QStringLiteral("RRADIO_RAMKA")));
        // The station's own picture is named by Resurs. When that name yields a null image, the
        // UnknownLogo picture is drawn instead.
        QImage picture = PackImage(pack, QString::fromStdString(radio.Resurs));
        if (picture.isNull())
            picture = PackImage(pack, QLatin1String(RadioSet::UnknownLogo));
        p.drawImage(QRect(15, 15, 150, 150), picture);
    }
    Image2->update();
    Image2->setToolTip(Text(radio.Name));
    return true;
}

void TFormRadio::DrawSwitch()
{
    // Before DrawRadioPanel(0) has succeeded, the switch images are null and the picture stays
    // transparent.
    QImage &picture = Image1->picture();
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.drawImage(0, 0, m_radio.radio().Enabled ? m_switchOn : m_switchOff);
    // The painter is ended before update so the finished picture is shown.
    p.end();
    Image1->update();
}

bool TFormRadio::FillStationList(int filter)
{
    std::vector<StationLine> stations;
    int selected = -1;
    // On failure this returns before the list, m_keys or the panel are touched.
    if (!m_radio.FillStationList(filter, stations, selected))
        return false;
    const PeResources pack = OpenPack(QString::fromLatin1(PackFile::Radio));
    // Every row gets the flag of the chosen country, which sits at filter - 1.
    const QIcon flag(QPixmap::fromImage(PackImage(pack, QStringLiteral("RFLAG_") + QLatin1String(RadioCountries[size_t(filter - 1)].code))));
    m_filling = true;
    ComboBox2->clear();
    m_keys.clear();
    for (const StationLine &station : stations) {
        ComboBox2->addItem(flag, Text(station.name));
        // m_keys stays parallel to ComboBox2, so row i tunes m_keys[i].
        m_keys.push_back(station.key);
    }
    // A selected value of -1 leaves the list with no current item.
    ComboBox2->setCurrentIndex(selected);
    FitOpenList(ComboBox2);
    m_filling = false;
    ComboBox2->setToolTip(Text(m_radio.radio().Name));
    DrawRadioPanel(1);
    return true;
}

void TFormRadio::ComboBox1Change(int row)
{
    // A row of -1 arrives when the list is cleared.
    if (m_filling || row < 0)
        return;
    // The 0-based row is stored and the 1-based number is passed on.
    m_radio.radio().KakStations = row;
    FillStationList(row + 1);
}

void TFormRadio::ComboBox2Change(int row)
{
    // Rows beyond m_keys are ignored rather than indexed.
    if (m_filling || row < 0 || size_t(row) >= m_keys.size())
        return;
    m_radio.TuneStation(m_keys[size_t(row)]);
    ComboBox2->setToolTip(Text(m_radio.radio().Name));
    // Redrawn so the logo follows the newly tuned station.
    DrawRadioPanel(1);
}

} // namespace halvane
