/*
 * Shows the world top-ten lists in one of two layouts: in the purple look seven category frames
 * choose the list, and in the gray looks three platform icons do. Each click on a category,
 * platform, tournament kind or refresh, and each return from the passport, goes through Reload,
 * which starts the service reads for the current view. The answers fill m_lists and redraw the
 * pictures. A generation number drops answers meant for an earlier view, and a pending count emits
 * listsRead once every read of the current view has answered.
 */
#include "TFormServerRead.h"

#include "TFormServerInfo.h"
#include "online/client/ServiceClient.h"
#include "online/codec/AccountCalls.h"
#include "online/codec/GameServerCalls.h"
#include "online/codec/WorldTableCalls.h"
#include "online/world/WorldTopTen.h"
#include "online/world/WorldTopTenState.h"
#include "platform/ResourceRegistry.h"
#include "records/codec/Settings.h"
#include "table/DialogIcon48.h"
#include "table/DialogLook.h"
#include "table/Dictionary.h"
#include "table/AnimatedPicture.h"
#include "table/ImageControl.h"
#include "table/TVyxCardsButton.h"
#include "table/WavePlayer.h"
#include "table/phrases/AccountPhrases.h"
#include "table/phrases/CommonPhrases.h"
#include "table/phrases/WorldTopTenPhrases.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace halvane {

namespace {

constexpr int ListWidth = 520, ListHeight = 350;   // purple Image1
constexpr int LowerWidth = 330, LowerHeight = 200; // purple Image2
// The seven category animations (purple) in a row at the top, each in a frame.
constexpr QSize CategoryGifSize(60, 75);
constexpr int CategoryBorder = 3, CategoriesLeft = 76, CategoryStep = 70;
constexpr int ListTop = 86; // the purple list under the row of categories
constexpr int GrayWidth = 560, GrayHeight = 420;   // gray Image2
constexpr int RefreshMs = 10000;

// Loads a picture from the resource registry and scales it to 48 x 48, ignoring its aspect ratio;
// a picture that does not load comes back null and is drawn as nothing.
QImage Resource(const char *name)
{
    QImage image;
    image.loadFromData(ResourceRegistry::instance().data(ResourceType::RcData, QString::fromLatin1(name)));
    return image.isNull() ? image : image.scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A 48 x 48 category picture: the platform's icon with the category number.
QImage CategoryIcon(int category, bool selected)
{
    // Indexed by category minus one, so category must be 1 to 7.
    static const char *bases[] = {"Account48", "Account48", "Windows", "Android", "Earth48", "Windows", "Windows"};
    QImage icon(48, 48, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, Resource(bases[category - 1]));
    p.setBrush(QColor(120, 0, 120));
    p.setPen(QPen(QColor(255, 255, 0), 1.5));
    // The category number sits in an 18 x 18 purple disc in the icon's lower-right corner (29 + 18
    // = 47).
    p.drawEllipse(QRectF(29, 29, 18, 18));
    QFont f = DialogLook::Font("serif", 12, true);
    p.setFont(f);
    p.drawText(QRectF(29, 29, 18, 18), Qt::AlignCenter, QString::number(category));
    if (selected) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(230, 0, 0), 3));
        p.drawRoundedRect(QRectF(1.5, 1.5, 45, 45), 8, 8);
    }
    return icon;
}

// The frame around a category's animation: red for the chosen category.
QImage CategoryFrame(bool selected)
{
    // The frame is the animation size plus the border on each side: 60 + 6 by 75 + 6, so 66 x 81.
    QImage frame(CategoryGifSize + QSize(2 * CategoryBorder, 2 * CategoryBorder), QImage::Format_ARGB32);
    frame.fill(Qt::transparent);
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(selected ? QPen(QColor(230, 0, 0), 3) : QPen(QColor(200, 175, 50, 140), 1));
    // Inset by 1.5 px so the 3 px red pen is not clipped at the picture's edge.
    p.drawRoundedRect(QRectF(frame.rect()).adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
    return frame;
}

// platformList is 1 to 3 and picks the base picture; the chosen one gets a red rounded border.
QImage PlatformIcon(int platformList, bool selected)
{
    static const char *names[] = {"Windows", "Android", "Account48"};
    QImage icon(48, 48, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, Resource(names[platformList - 1]));
    if (selected) {
        p.setPen(QPen(QColor(230, 0, 0), 3));
        p.drawRoundedRect(QRectF(1.5, 1.5, 45, 45), 8, 8);
    }
    return icon;
}

// Two arrows in a circle.
QImage RefreshIcon(bool purple)
{
    QImage icon(40, 40, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = purple ? QColor(255, 255, 0) : QColor(0, 110, 0);
    p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
    // Two 150-degree arcs leave gaps at 0 and 180 degrees, and the triangles drawn next sit in
    // those gaps as arrow heads. Qt measures angles in sixteenths of a degree.
    p.drawArc(QRectF(6, 6, 28, 28), 30 * 16, 150 * 16);
    p.drawArc(QRectF(6, 6, 28, 28), 210 * 16, 150 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({QPointF(2, 14), QPointF(12, 14), QPointF(7, 22)}));
    p.drawPolygon(QPolygonF({QPointF(38, 26), QPointF(28, 26), QPointF(33, 18)}));
    return icon;
}

// The player's own results are drawn with their flags and cut to at most five lines.
std::vector<TopTenLine> OwnLines(const TableResult &result)
{
    std::vector<TopTenLine> lines = LinesOfTable(result.records, true);
    if (lines.size() > 5)
        lines.resize(5);
    return lines;
}

} // namespace

TFormServerRead::TFormServerRead(ServiceClient *service, WorldTopTenState &state, Settings &settings,
                                 TopTenSources sources, WavePlayer *sounds, QWidget *parent)
    : QDialog(parent), m_service(service), m_state(state), m_settings(settings), m_sources(std::move(sources)),
      m_sounds(sounds)
{
    setObjectName(QStringLiteral("TFormServerRead"));
    setWindowTitle(Phrase(ph::WorldTopTen));
    Image0 = new ImageControl(this);
    Image1 = new ImageControl(this);
    Image2 = new ImageControl(this);
    Image3 = new ImageControl(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image4 = new ImageControl(this);
    Image4->setObjectName(QStringLiteral("Image4"));
    for (int c = 1; c <= 7; ++c) {
        auto *icon = new ImageControl(this);
        // The names run RxGIFAnA for category 1 to RxGIFAnG for category 7.
        icon->setObjectName(QStringLiteral("RxGIFAn") + QChar(u'A' + c - 1));
        icon->setCursor(Qt::PointingHandCursor);
        // Each frame captures its own category number, 1 to 7, for SelectCategory.
        connect(icon, &ImageControl::clicked, this, [this, c] { SelectCategory(c); });
        Categories << icon;
        // The category's animation runs inside its frame; clicks go to the frame.
        auto *gif = new AnimatedPicture(icon);
        gif->setAttribute(Qt::WA_TransparentForMouseEvents);
        gif->setGeometry(CategoryBorder, CategoryBorder, CategoryGifSize.width(), CategoryGifSize.height());
        // The animation starts only when its picture loads; Redraw then draws a plain frame around
        // it, and otherwise draws the numbered category icon in its place.
        if (gif->setGif(QStringLiteral("Gif") + QChar(u'A' + c - 1)))
            gif->start(m_settings.GifAnimation, true, -1, 0);
        CategoryGifs << gif;
    }
    for (int k = 1; k <= 3; ++k) {
        auto *icon = new ImageControl(this);
        icon->setCursor(Qt::PointingHandCursor);
        connect(icon, &ImageControl::clicked, this, [this, k] { SelectPlatform(k); });
        Platforms << icon;
    }
    PlatformAnimation = new AnimatedPicture(this);
    PlatformAnimation->setObjectName(QStringLiteral("PlatformAnimation"));
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->setToolTip(Phrase(ph::Refresh));
    Image4->setCursor(Qt::PointingHandCursor);
    Button1 = new TVyxCardsButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new TVyxCardsButton(Phrase(ph::Passport), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Timer1 = new QTimer(this);
    // A refresh click hides the refresh picture, and this single-shot timer shows it again 10 s
    // later, so refresh can be clicked at most once in ten seconds.
    Timer1->setSingleShot(true);
    Timer1->setInterval(RefreshMs);
    Timer48 = new QTimer(this);
    Timer48->setInterval(60);
    Icon48 = new DialogIcon48(this, Timer48);
    connect(Image3, &ImageControl::clicked, this, &TFormServerRead::Image3Click);
    connect(Image4, &ImageControl::clicked, this, &TFormServerRead::Image4Click);
    connect(Timer1, &QTimer::timeout, Image3, &QWidget::show);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &TFormServerRead::Button2Click);
}

bool TFormServerRead::Purple() const
{
    return DialogLook::IsPurple();
}

void TFormServerRead::showEvent(QShowEvent *event)
{
    // Layout comes before Reload because Redraw paints into the pictures that LayOut sizes.
    LayOut();
    Reload();
    QDialog::showEvent(event);
}

void TFormServerRead::LayOut()
{
    const bool purple = Purple();
    DialogLookParts parts;
    parts.title = Phrase(ph::WorldTopTen);
    parts.decorWord = QStringLiteral("TopTen");
    parts.ribbonPicture = QStringLiteral("GFormOpt");
    parts.windowPicture = QStringLiteral("GFormWorld");
    parts.iconStrip = QStringLiteral("GIcon48World");
    parts.iconFrames = 16;
    parts.iconAt = QPoint(12, 12);
    parts.ribbonOffset = QPoint(-20, -5);
    parts.headerWidth = 550;
    parts.width = GrayWidth + 20;
    parts.heights = {560, 575, 600, 720};
    DialogLook::Apply(this, Image0, {Button1, Button2}, parts);
    const Look look = DialogLook::Current();
    // The purple look starts at 10 px. The gray looks start 10 px below their header, whose height
    // is read from parts.headerHeights at the look's number minus one, after Apply.
    const int top = purple ? 10 : parts.headerHeights[std::size_t(int(look) - 1)] + 10;
    for (ImageControl *icon : Categories)
        icon->setVisible(purple);
    for (ImageControl *icon : Platforms)
        icon->setVisible(!purple);
    PlatformAnimation->setVisible(!purple);
    Image1->setVisible(purple);
    if (purple) {
        // Category c (0 to 6) starts at 76 + 70c, so the last one is at 496. Each is 66 x 81
        // (animation plus border), leaving 4 px between frames.
        for (int c = 0; c < 7; ++c)
            Categories[c]->setGeometry(CategoriesLeft + c * CategoryStep, top, CategoryGifSize.width() + 2 * CategoryBorder,
                                       CategoryGifSize.height() + 2 * CategoryBorder);
        Image1->resizePicture(QSize(ListWidth, ListHeight));
        Image1->move(20, top + ListTop);
        Image2->resizePicture(QSize(LowerWidth, LowerHeight));
        Image2->move(20, top + ListTop + ListHeight + 10);
        Image4->resizePicture(QSize(170, 100));
        Image4->move(370, top + ListTop + ListHeight + 10);
        Image3->setPicture(RefreshIcon(true));
        Image3->move(370, top + ListTop + ListHeight + 120);
    } else {
        Image2->resizePicture(QSize(GrayWidth, GrayHeight));
        Image2->move(10, top);
        for (int k = 0; k < 3; ++k)
            Platforms[k]->setGeometry(10 + 105 - 48 - 10, top + 300 + 50 * (k - 1) + 20, 48, 48);
        Image3->setPicture(RefreshIcon(false));
        Image3->move(GrayWidth - 40, top + 300);
        Image4->hide();
    }
    for (TVyxCardsButton *b : {Button1, Button2})
        b->setFont(DialogLook::Font("decor", 18, true));
    // The two buttons are 160 px wide and sit 20 px apart, centred on the dialog; Passport is on
    // the left and Ok on the right.
    Button2->setGeometry(width() / 2 - 170, height() - 48, 160, 36);
    Button1->setGeometry(width() / 2 + 10, height() - 48, 160, 36);
}

void TFormServerRead::SelectCategory(int category)
{
    if (category < 1 || category > 7)
        return;
    m_state.TopTenCategory = category;
    Reload();
}

void TFormServerRead::SelectPlatform(int platformList)
{
    if (platformList < 1 || platformList > 3)
        return;
    if (m_sounds)
        m_sounds->PlayWave("WOpenFo", false, m_settings.SoundOn);
    m_state.PlatformList = platformList;
    Reload();
}

void TFormServerRead::SelectTournamentKind(char kind)
{
    // Only 's', 'r' and 'k' are accepted, the same three rows Image4 shows.
    if (kind != 's' && kind != 'r' && kind != 'k')
        return;
    m_state.TournamentKind = kind;
    // A new kind changes the list only while the tournament category is shown. Otherwise only the
    // selector is redrawn, which then keeps Image4 hidden.
    if (m_state.TopTenCategory == TournamentCategory)
        Reload();
    else
        DrawKindSelector();
}

void TFormServerRead::Image3Click()
{
    Image3->hide();
    Timer1->start();
    Reload();
}

void TFormServerRead::Image4Click(QPoint at)
{
    static constexpr char kinds[] = {'s', 'r', 'k'};
    // Image4 is split into three equal rows. With a height of 100 the row height is 33, so a click
    // at y = 70 is row 2 ('k'), and y = 99 is row 3 and is ignored.
    const int rowHeight = Image4->height() / 3;
    if (rowHeight <= 0)
        return;
    const int row = at.y() / rowHeight;
    if (row >= 0 && row < 3)
        SelectTournamentKind(kinds[row]);
}

void TFormServerRead::Button2Click()
{
    // The passport runs modally. The view is read again afterwards because the passport nick and
    // city choose the own results.
    TFormServerInfo passport(m_settings, this);
    passport.exec();
    Reload();
}

void TFormServerRead::Reload()
{
    // Bumping the generation makes every callback still out for the earlier view return without
    // touching m_lists. Clearing m_pending then counts only the reads started from here.
    ++m_generation;
    m_lists = {};
    m_pending = 0;
    const bool purple = Purple();
    // The gray looks have no categories; they read by platform only.
    const int category = purple ? m_state.TopTenCategory : 0;
    if (!purple) {
        // Platform list 3 looks up the own results by the signed-in account's nick and city
        // instead of the passport's.
        ReadScoreTable(PlatformGid(m_state.PlatformList), m_state.PlatformList == 3);
    } else if (category == LocalClubCategory || category == NetClubCategory) {
        // Club lists come from the files handed in with the sources, so they are complete at once
        // and need no pending read.
        const ClubFile &club = category == LocalClubCategory ? m_sources.localClub : m_sources.networkClub;
        m_lists.list = ReadState::Read;
        m_lists.lines = LinesOfClub(club);
        m_lists.own = ReadState::Read;
    } else if (CategoryGid(category) != 0) {
        ReadScoreTable(CategoryGid(category), category == AccountCycleCategory);
    } else if (!m_service) {
        // Without a service this list fails at once and nothing is pending.
        m_lists.list = ReadState::Failed;
    } else {
        const int generation = m_generation;
        ++m_pending;
        if (category == AccountRatingCategory) {
            m_service->start<Top10Result>(AccountCalls::TopTen(), this, [this, generation](const Top10Result &r) {
                if (generation != m_generation)
                    return;
                m_lists.list = r.ok ? ReadState::Read : ReadState::Failed;
                m_lists.lines = LinesOfRatings(r.lines);
                Answered();
            });
        } else {
            m_service->start<TableResult>(GameServerCalls::TopTen(WorldGameCode, m_state.TournamentKind), this,
                                          [this, generation](const TableResult &r) {
                                              if (generation != m_generation)
                                                  return;
                                              m_lists.list = r.ok ? ReadState::Read : ReadState::Failed;
                                              m_lists.lines = LinesOfTournament(r.records);
                                              Answered();
                                          });
        }
    }
    Redraw();
    // When nothing was started (clubs, no service), listsRead is emitted here, because no Answered
    // call will come.
    if (m_pending == 0)
        emit listsRead();
}

void TFormServerRead::ReadScoreTable(int gid, bool ownOfAccount)
{
    // Without a service both the list and the own results read as failed, and no pending reads are
    // added.
    if (!m_service) {
        m_lists.list = ReadState::Failed;
        m_lists.own = ReadState::Failed;
        return;
    }
    const int generation = m_generation;
    // Only the world game's table is drawn with country flags.
    const bool withFlag = gid == WorldGameCode;
    // Two reads are counted, the table and its count; a third is added below only when there is a
    // nick to look up.
    m_pending += 2;
    m_service->start<TableResult>(WorldTableCalls::ReadTable(gid), this,
                                  [this, generation, withFlag](const TableResult &r) {
                                      if (generation != m_generation)
                                          return;
                                      m_lists.list = r.ok ? ReadState::Read : ReadState::Failed;
                                      m_lists.lines = LinesOfTable(r.records, withFlag);
                                      Answered();
                                  });
    m_service->start<NumberResult>(WorldTableCalls::Count(gid), this, [this, generation](const NumberResult &r) {
        if (generation != m_generation)
            return;
        // A failed or negative count leaves m_lists.count as Reload reset it.
        if (r.ok && r.value >= 0)
            m_lists.count = r.value;
        Answered();
    });
    const std::string nick = ownOfAccount ? m_sources.accountNick : m_settings.PassportNick;
    const std::string city = ownOfAccount ? m_sources.accountCity : m_settings.PassportCity;
    if (nick.empty()) { // no account signed in: no own results
        m_lists.own = ReadState::Read;
        return;
    }
    ++m_pending;
    m_service->start<TableResult>(WorldTableCalls::ReadOwnLines(gid, nick, city), this,
                                  [this, generation](const TableResult &r) {
                                      if (generation != m_generation)
                                          return;
                                      m_lists.own = r.ok ? ReadState::Read : ReadState::Failed;
                                      m_lists.ownLines = OwnLines(r);
                                      Answered();
                                  });
}

void TFormServerRead::Answered()
{
    Redraw();
    // Every callback of the current generation calls this once, so the count reaches zero with the
    // last answer. The signal is emitted again only after a new Reload.
    if (--m_pending == 0)
        emit listsRead();
}

void TFormServerRead::Redraw()
{
    if (Purple()) {
        // Each category shows a frame around its animation when that has a movie, and the drawn
        // numbered icon when not. Either way the chosen category is marked red.
        DrawPurpleList(Image1->picture(), Image2->picture(), m_state.TopTenCategory, m_lists);
        for (int c = 1; c <= 7; ++c)
            Categories[c - 1]->setPicture(CategoryGifs[c - 1]->movie() ? CategoryFrame(c == m_state.TopTenCategory)
                                                                      : CategoryIcon(c, c == m_state.TopTenCategory));
        DrawKindSelector();
        Image1->update();
    } else {
        // The gray picture is cleared before the list is drawn onto it.
        Image2->picture().fill(Qt::transparent);
        DrawGrayList(Image2->picture(), m_state.PlatformList, m_lists);
        for (int k = 1; k <= 3; ++k)
            Platforms[k - 1]->setPicture(PlatformIcon(k, k == m_state.PlatformList));
        ShowPlatformAnimation();
    }
    Image2->update();
}

// The chosen platform's animation stands to the right of its icon.
void TFormServerRead::ShowPlatformAnimation()
{
    static const char *const animations[] = {"GClubC", "GClubD", "GClubB"};
    // Clamped so an out-of-range PlatformList still picks one of the three icons and animations.
    const int k = std::clamp(m_state.PlatformList, 1, 3);
    const QRect icon = Platforms[k - 1]->geometry();
    // The 60 x 75 animation stands 8 px right of the icon and is centred on it vertically: 37 is
    // half of 75, rounded down.
    PlatformAnimation->setGeometry(icon.right() + 8, icon.center().y() - 37, 60, 75);
    PlatformAnimation->setGif(QString::fromLatin1(animations[k - 1]));
    PlatformAnimation->start(m_settings.GifAnimation, true, -1, 0);
}

void TFormServerRead::DrawKindSelector()
{
    // The kind selector exists only for the purple tournament category; in every other view Image4
    // is hidden and nothing is drawn.
    const bool shown = Purple() && m_state.TopTenCategory == TournamentCategory;
    Image4->setVisible(shown);
    if (!shown)
        return;
    QImage &image = Image4->picture();
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(DialogLook::Font("serif", 15, true));
    static constexpr char kinds[] = {'s', 'r', 'k'};
    const PhraseForms *words[] = {&ph::Score, &ph::Rating, &ph::Games};
    // Rows match Image4Click's division of the height into thirds, so the row drawn for a kind is
    // the row that selects it.
    const int rowHeight = image.height() / 3;
    for (int k = 0; k < 3; ++k) {
        const bool chosen = kinds[k] == m_state.TournamentKind;
        p.setPen(chosen ? QColor(255, 255, 0) : QColor(200, 170, 220));
        p.drawText(QRect(0, k * rowHeight, image.width(), rowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                   (chosen ? QStringLiteral("> ") : QStringLiteral("   ")) + Phrase(*words[k]));
    }
    Image4->update();
}

} // namespace halvane
