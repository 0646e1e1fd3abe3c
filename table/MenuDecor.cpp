/*
 * Draws the menu decoration: the caption, the mode banner, the title, a column of link icons with
 * an account lamp, and the colours and medals of the menu's panels. Every picture is recoloured,
 * resampled to its control and painted over the piece of the background control's picture beneath
 * the control. Link icons are made on first use and kept in m_links in LinkNames order, which link
 * and ensureLink search by name. The lamp state is remembered so DrawLinkColumn can redraw the
 * account icon with it.
 */
#include "MenuDecor.h"

#include "Dictionary.h"
#include "ImageControl.h"
#include "LanguagePictures.h"
#include "OwnCursors.h"
#include "RecolourPng.h"
#include "ScaleState.h"
#include "TableArt.h"
#include "TablePainting.h"
#include "phrases/CommonPhrases.h"
#include "phrases/GameTablePhrases.h"
#include "phrases/MainWindowPhrases.h"

#include "settings/Settings.h"

#include <QRegularExpression>

namespace halvane {

namespace {
constexpr int LinkSize = 48;
constexpr int LampSize = 24;
// link and ensureLink index m_links and this list in step, so m_links must have no more entries
// than it has names.
const char *const LinkNames[] = {"ImageAdvL1", "ImageAdvL2", "ImHp", "ImTR", "ImageAdvL3",
                                 "ImageAdvR1", "ImageAdvR2", "ImageAdvR3", "ImAc"};
} // namespace

QString MenuDecor::LanguageCode(int languageIndex)
{
    static const char *const codes[] = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Eng", "Eng"};
    // Any index outside 0..9 falls back to "Eng", as do 8 and 9.
    return QString::fromLatin1(languageIndex >= 0 && languageIndex <= 9 ? codes[languageIndex] : "Eng");
}

QString MenuDecor::LampPicture(int state)
{
    // States 2 and 3 have their own pictures; any other state, 1 included, gets the state-1
    // picture.
    switch (state) {
    case 2: return QStringLiteral("LampY24");
    case 3: return QStringLiteral("LampG24");
    default: return QStringLiteral("LampR24");
    }
}

QString MenuDecor::LampHint(int state)
{
    // The hint follows the same state rule as LampPicture.
    switch (state) {
    case 2: return Phrase(ph::LoggedIn);
    case 3: return Phrase(ph::RatedGame);
    default: return Phrase(ph::NotLoggedIn);
    }
}

MenuDecor::MenuDecor(const Controls &controls, const TableArt &art, OwnCursors *cursors)
    : m_c(controls), m_art(art), m_cursors(cursors)
{
}

void MenuDecor::drawPictureOver(ImageControl *control, QImage picture, int recolour)
{
    if (!control)
        return;
    // The piece comes from the background control's own picture, not from a table copy.
    const QImage background = m_c.background ? m_c.background->picture() : QImage();
    // Without a window the control's own position is used.
    const QPoint at = m_c.window ? control->mapTo(m_c.window, QPoint(0, 0)) : control->pos();
    QImage image = BackgroundPiece(background, QRect(at, control->size()));
    // When no piece comes back the control keeps its old picture.
    if (image.isNull())
        return;
    // The picture was taken by value, so recolouring leaves the caller's image as it was.
    RecolourPng(picture, recolour);
    {
        QPainter p(&image);
        // Scaled to the control, then drawn over the background so transparent parts show the
        // table.
        p.drawImage(0, 0, Resampled(picture, control->size()));
    }
    control->setPicture(image);
}

void MenuDecor::DrawLanguageCaption()
{
    if (!m_c.caption)
        return;
    m_c.caption->setGeometry(PlaceX(180, 400), PlaceY(12, 70), Scaled(400), Scaled(70));
    drawPictureOver(m_c.caption, m_art.picture(LanguagePictureName(QStringLiteral("Cap"), LanguageIndex())),
                    CurrentSettings().CaptionColour);
    m_c.caption->show();
}

void MenuDecor::DrawModeBanner(bool networkGame)
{
    if (!m_c.banner)
        return;
    m_c.banner->setGeometry(PlaceX(205, 350), PlaceY(183, 40), Scaled(350), Scaled(40));
    const QString name =
        LanguagePictureName(networkGame ? QStringLiteral("Net__") : QStringLiteral("Elite"), LanguageIndex());
    drawPictureOver(m_c.banner, m_art.picture(name), CurrentSettings().CaptionColour);
    m_c.banner->show();
}

void MenuDecor::DrawTitle()
{
    if (!m_c.title)
        return;
    // The title always uses recolour 1, not the caption colour.
    drawPictureOver(m_c.title, m_art.picture(QStringLiteral("GTitle")), 1);
}

ImageControl *MenuDecor::link(const QString &name) const
{
    // Returns null for a name not in the list or not yet made.
    for (size_t k = 0; k < m_links.size(); ++k)
        if (name == QLatin1String(LinkNames[k]))
            return m_links[k];
    return nullptr;
}

ImageControl *MenuDecor::ensureLink(const char *name)
{
    for (size_t k = 0; k < m_links.size(); ++k)
        if (qstrcmp(name, LinkNames[k]) == 0) {
            // Made once as a child of the window and named after its entry.
            if (!m_links[k]) {
                m_links[k] = new ImageControl(m_c.window);
                m_links[k]->setObjectName(QString::fromLatin1(name));
            }
            return m_links[k];
        }
    return nullptr;
}

void MenuDecor::DrawLinkColumn(bool storeLinkKnown)
{
    if (!m_c.window)
        return;
    // The right column sits 53 pixels in: a 48-pixel icon and a 5-pixel margin; a 760-wide window
    // gives x = 707.
    const int right = m_c.window->width() - 53;
    const QString product = Phrase(ph::ProductName);
    const QString quote = QStringLiteral("\"");
    struct Entry {
        const char *name;
        const char *picture;
        int x;
        int y;
        QString hint;
    };
    // Icons step down by 53 pixels, 5 more than their size.
    const Entry entries[] = {
        {"ImageAdvL1", "AdvGiftR", 5, 5, Phrase(ph::MoreGames)},
        {"ImageAdvL2", "Android", 5, 58, Phrase(ph::Download) + QLatin1Char(' ') + quote + product + QStringLiteral(".apk") + quote},
        {"ImHp", "Help48", 5, 111, Phrase(ph::Help)},
        {"ImTR", "Tour48", 5, 164, Phrase(ph::OnlineTournament)},
        {"ImageAdvL3", "GooglePlay", 5, 217, quote + product + quote + QLatin1Char(' ') + Phrase(ph::OnGooglePlay)},
        {"ImageAdvR1", "AdvGiftG", right, 5, Phrase(ph::SupportUs)},
        {"ImageAdvR2", "Earth48", right, 58, QStringLiteral("World Top 10")},
        {"ImageAdvR3", "Stats", right, 111, Phrase(ph::Statistics)},
    };
    for (const Entry &e : entries) {
        ImageControl *icon = ensureLink(e.name);
        icon->setGeometry(e.x, e.y, LinkSize, LinkSize);
        drawPictureOver(icon, m_art.picture(QString::fromLatin1(e.picture)), 1);
        icon->setToolTip(e.hint);
        if (m_cursors)
            m_cursors->apply(icon, CursorRole::Hand);
        // The store link shows only from scale 1.3 up and only when its target is known; every
        // other icon always shows.
        const bool shown = qstrcmp(e.name, "ImageAdvL3") != 0 || (CurrentScale().scaleFactor >= 1.3 && storeLinkKnown);
        icon->setVisible(shown);
        icon->raise();
    }
    // The account icon gets no picture here; DrawAccountLamp draws it with the remembered state.
    ImageControl *account = ensureLink("ImAc");
    account->setGeometry(right, 164, LinkSize, LinkSize);
    if (m_cursors)
        m_cursors->apply(account, CursorRole::Hand);
    account->show();
    account->raise();
    DrawAccountLamp(m_lampState);
}

void MenuDecor::DrawAccountLamp(int state)
{
    // Out-of-range states become 1 and are stored that way.
    if (state < 1 || state > 3)
        state = 1;
    m_lampState = state;
    ImageControl *account = link(QStringLiteral("ImAc"));
    if (!account)
        return;
    // Account picture over the full icon, the lamp in the top-right quarter.
    QImage picture(LinkSize, LinkSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.drawImage(QRect(0, 0, LinkSize, LinkSize), m_art.picture(QStringLiteral("Account48")));
        p.drawImage(QRect(24, 0, LampSize, LampSize), m_art.picture(LampPicture(state)));
    }
    drawPictureOver(account, picture, 1);
    account->setToolTip(LampHint(state));
}

void MenuDecor::HideLinkColumn()
{
    for (ImageControl *icon : m_links)
        if (icon)
            icon->hide();
}

void MenuDecor::ApplyMedals(bool purpleMenuDesign)
{
    const bool newButtons = CurrentSettings().NewButtons;
    const QColor text = newButtons ? QColor(255, 255, 255) : QColor(255, 200, 255);
    // Medals need the new buttons and a scale of 1.6 or more.
    const bool medals = newButtons && CurrentScale().scaleFactor >= 1.6;
    auto colourOf = [](QLabel *label, const QColor &c) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, c);
        label->setPalette(pal);
        QString sheet = label->styleSheet();
        // Drops existing "color:" declarations not preceded by a hyphen or word character, so
        // "background-color" survives.
        sheet.replace(QRegularExpression(QStringLiteral("(?<![-\\w])color:\\s*[^;]+;")), QString());
        // The new colour goes in only where the sheet contains "QLabel {"; the palette change
        // applies either way.
        label->setStyleSheet(sheet.replace(QStringLiteral("QLabel {"),
                                           QStringLiteral("QLabel { color: %1;").arg(c.name())));
    };
    for (int k = 1; k <= 3; ++k) {
        QLabel *panel = m_c.panels[size_t(k)];
        if (!panel)
            continue;
        colourOf(panel, text);
        // Found by object name, so the glyph made on an earlier call is reused, not duplicated.
        auto *glyph = panel->findChild<QLabel *>(QStringLiteral("Medal"));
        if (medals) {
            if (!glyph) {
                glyph = new QLabel(panel);
                glyph->setObjectName(QStringLiteral("Medal"));
            }
            const QImage medal = m_art.picture(QStringLiteral("GMEDAL0%1").arg(k));
            // Square, 4 pixels shorter than the panel and at least 1, placed 2 pixels down.
            const int side = std::max(1, panel->height() - 4);
            glyph->setPixmap(QPixmap::fromImage(Resampled(medal, QSize(side, side))));
            glyph->setGeometry(4, 2, side, side);
            glyph->show();
        } else if (glyph) {
            glyph->hide();
        }
    }
    // The header is recoloured only outside the purple menu design.
    if (QLabel *header = m_c.panels[4]; header && !purpleMenuDesign) {
        colourOf(header, newButtons ? QColor(0, 0, 255) : QColor(200, 255, 255));
        // Blue letters need a pale strip under them to be read on the felt.
        QString sheet = header->styleSheet();
        // Only a "background:" declaration is replaced; a sheet without one is left unchanged.
        sheet.replace(QRegularExpression(QStringLiteral("background:\\s*[^;]+;")),
                      newButtons ? QStringLiteral("background: rgba(235,240,255,200);")
                                 : QStringLiteral("background: rgba(0,0,0,90);"));
        header->setStyleSheet(sheet);
    }
}

} // namespace halvane
