/*
 * Dialog showing four adverts. The constructor builds the pictures and bars, and LayOut places
 * them for the current look on every show. The first show queues LoadAdverts, which fetches the
 * advert list, picks four adverts, fetches their pictures and redraws the bars. Clicking Image2
 * reloads the list, and clicking a loaded bar opens its link through m_openLink. m_fetch defaults
 * to a file download and m_openLink to the desktop's URL handler.
 */
#include "TFormAdv.h"

#include "platform/UrlDownload.h"
#include "table/DialogIcon48.h"
#include "table/DialogLook.h"
#include "table/Dictionary.h"
#include "table/ImageControl.h"
#include "table/PackPictures.h"
#include "table/TVyxCardsButton.h"
#include "table/phrases/SupportPhrases.h"

#include <QDesktopServices>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace halvane {

namespace {

const QString NoConnect = QStringLiteral("No Connect");

QImage Own(const char *name)
{
    return ResourceImage(nullptr, ResourceType::RcData, QString::fromLatin1(name));
}

// The download goes into a temporary folder that is removed when the function returns. A failed
// download or an unreadable file gives nullopt.
std::optional<QByteArray> FetchByDownload(const QString &url)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("fetched"));
    if (!DownloadUrlToFile(url, target, 30000).ok)
        return std::nullopt;
    QFile file(target);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

struct AdvRows {
    int height;
    std::array<int, 4> bars;
    int ok;
};

// For each look: the top y of the four bars and the OK button's y. Bars are 85 apart and 81 high,
// leaving 4-pixel gaps.
AdvRows RowsFor(Look look)
{
    switch (look) {
    case Look::Concise:
        return {455, {70, 155, 240, 325}, 420};
    case Look::Aristocratic:
        return {470, {90, 175, 260, 345}, 440};
    default:
        return {495, {110, 195, 280, 365}, 460};
    }
}

} // namespace

TFormAdv::TFormAdv(const QString &listUrl, QWidget *parent)
    : QDialog(parent), m_listUrl(listUrl), m_fetch(FetchByDownload),
      m_openLink([](const QString &url) { QDesktopServices::openUrl(QUrl(url)); }), m_random(std::random_device{}())
{
    setObjectName(QStringLiteral("TFormAdv"));
    setWindowTitle(Phrase(ph::Advertising));
    Image0 = new ImageControl(this);
    Timer48 = new QTimer(this);
    Timer48->setInterval(60);
    Icon48 = new DialogIcon48(this, Timer48);
    Image1 = new ImageControl(this);
    Image1->setPicture(Own("AdvGiftR"));
    Image2 = new ImageControl(this);
    Image2->setPicture(Own("AdvButR"));
    Image2->setCursor(Qt::PointingHandCursor);
    for (int i = 0; i < 4; ++i) {
        ImageAdv[size_t(i)] = new ImageControl(this);
        ImageAdv[size_t(i)]->setObjectName(QStringLiteral("ImageAdv%1").arg(i + 1));
        ImageAdv[size_t(i)]->resizePicture(QSize(391, 81));
        ImageAdv[size_t(i)]->setCursor(Qt::PointingHandCursor);
        // Bars are numbered 1..4 for ImageAdvClick; the arrays use i.
        connect(ImageAdv[size_t(i)], &ImageControl::clicked, this, [this, i] { ImageAdvClick(i + 1); });
        // Names start as NoConnect, so the bars show it until a load succeeds.
        m_names[size_t(i)] = NoConnect;
    }
    connect(Image2, &ImageControl::clicked, this, &TFormAdv::LoadAdverts);
    Button1 = new TVyxCardsButton(QStringLiteral("Ok"), this);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    LayOut();
}

void TFormAdv::showEvent(QShowEvent *event)
{
    LayOut();
    QDialog::showEvent(event);
    if (!m_shownOnce) {
        // Queued, so the dialog is shown and painted before the fetch runs. This happens only on
        // the first show; later reloads come from Image2.
        m_shownOnce = true;
        // The list is fetched once the dialog is on the screen.
        QMetaObject::invokeMethod(this, &TFormAdv::LoadAdverts, Qt::QueuedConnection);
    }
}

void TFormAdv::LayOut()
{
    DialogLookParts parts;
    parts.title = Phrase(ph::OurGames).toUpper();
    parts.decorWord = QStringLiteral("OurGames");
    parts.ribbonPicture = QStringLiteral("GFormAdv");
    parts.windowPicture = QStringLiteral("GFormAdv");
    parts.iconStrip = QStringLiteral("GIcon48Adv");
    parts.iconFrames = 12;
    parts.iconAt = QPoint(12, 12);
    parts.headerWidth = 280;
    parts.width = 401;
    const Look look = DialogLook::Current();
    const AdvRows rows = RowsFor(look);
    parts.heights = {455, 470, 495, 495};
    DialogLook::Apply(this, Image0, {Button1}, parts);
    Image1->move(width() - 112, 5);
    // The gift picture is hidden in the Purple look.
    Image1->setVisible(look != Look::Purple);
    Image2->move(width() - 56, 5);
    for (int i = 0; i < 4; ++i) {
        ImageAdv[size_t(i)]->move(5, rows.bars[size_t(i)]);
        DrawBar(i, false);
    }
    Button1->setFont(DialogLook::Font("decor", 20, true));
    Button1->setGeometry((width() - 150) / 2, rows.ok, 150, 34);
}

void TFormAdv::DrawBar(int index, bool hovered)
{
    QImage &bar = ImageAdv[size_t(index)]->picture();
    // Filled with the look's background first, so transparent parts of the bar picture show that
    // colour.
    bar.fill(DialogLook::Background(DialogLook::Current()));
    QPainter p(&bar);
    p.drawImage(bar.rect(), Own(hovered ? "AdvBar2" : "AdvBar1"));
    if (!m_pictures[size_t(index)].isNull())
        p.drawImage(QRect(20, 16, 48, 48), m_pictures[size_t(index)]);
    QFont font = DialogLook::Font("serif", 20, true);
    p.setFont(font);
    p.setPen(Qt::red);
    p.drawText(QRect(60, 31 - 4, 330, 30), Qt::AlignHCenter | Qt::AlignTop, m_names[size_t(index)]);
    p.end();
    ImageAdv[size_t(index)]->update();
}

void TFormAdv::LoadAdverts()
{
    // All four bars are cleared before fetching, so a failed fetch leaves no stale links, and
    // m_loaded stays false, which ignores clicks.
    m_loaded = false;
    for (int i = 0; i < 4; ++i) {
        m_names[size_t(i)] = NoConnect;
        m_links[size_t(i)].clear();
        m_pictures[size_t(i)] = QImage();
    }
    const std::optional<QByteArray> page = m_fetch ? m_fetch(m_listUrl) : std::nullopt;
    const auto adverts = page ? ParseAdvertList(page->toStdString()) : std::nullopt;
    if (adverts) {
        const std::vector<int> chosen = ChooseFourAdverts(int(adverts->size()), m_random);
        // Bars not covered by the chosen indexes keep NoConnect.
        for (size_t i = 0; i < chosen.size(); ++i) {
            const Advert &advert = (*adverts)[size_t(chosen[i])];
            m_names[i] = QString::fromUtf8(advert.name);
            m_links[i] = QString::fromUtf8(advert.link);
            // Pictures are fetched one after another. A failed fetch or data that is not PNG
            // leaves a null image, and the bar is drawn without a picture.
            if (const auto picture = m_fetch(QString::fromUtf8(advert.picture)))
                m_pictures[i] = QImage::fromData(*picture, "PNG");
        }
        m_loaded = true;
    }
    for (int i = 0; i < 4; ++i)
        DrawBar(i, false);
}

void TFormAdv::ImageAdvClick(int bar)
{
    // Clicks do nothing before a successful load.
    if (!m_loaded || bar < 1 || bar > 4)
        return;
    const QString link = m_links[size_t(bar - 1)];
    const QUrl url(link);
    // Only web pages are opened from the list.
    if (url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
        m_openLink(link);
}

} // namespace halvane
