/*
 * Keeps two clickable indicator images over the main menu picture in step with the ChatNews state,
 * and handles the menu's chat, news, download and store actions. The indicators are redrawn
 * whenever ChatNews reports a change while the menu is shown. Each draw copies the piece of menu
 * background under the indicator and paints the on or off picture over it. The chat window is
 * created once and held by a QPointer, so after it closes, the next open makes a new one. Opening
 * a browser and asking for a save file go through replaceable callbacks that the constructor sets.
 */
#include "ChatNewsMenu.h"

#include "TForm1.h"
#include "core/Cp1251.h"
#include "online/ChatNews.h"
#include "online/client/ServiceClient.h"
#include "online/dialogs/TFormChat.h"
#include "platform/UrlDownload.h"
#include "records/SettingsStore.h"
#include "settings/Settings.h"
#include "table/Attention.h"
#include "table/Dictionary.h"
#include "table/ImageControl.h"
#include "table/OwnCursors.h"
#include "table/PackPictures.h"
#include "table/TablePainting.h"
#include "table/phrases/ChatPhrases.h"
#include "table/phrases/GameTablePhrases.h"
#include "table/phrases/MainWindowPhrases.h"
#include "MenuRecords.h"
#include "table/MenuSurroundings.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QUrl>

namespace halvane {

namespace {

// Indicators are square, 48 by 48 pixels, both as widgets and as drawn pictures.
constexpr int IndicatorSize = 48;

// Directory texts are Windows-1251 bytes.
QString FromBytes(const std::string &bytes)
{
    return QString::fromStdString(Cp1251ToUtf8(bytes));
}

bool WebAddress(const QUrl &url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        && !url.host().isEmpty();
}

} // namespace

ChatNewsMenu::ChatNewsMenu(TForm1 &form, ChatNews &chat)
    : QObject(&form), m_form(form), m_chat(chat),
      m_openUrl([](const QString &url) { QDesktopServices::openUrl(QUrl(url)); }),
      m_askSaveFile([&form](const QString &proposed, const QString &filter) {
          return QFileDialog::getSaveFileName(&form, Phrase(ph::Download), proposed, filter);
      })
{
    // Each indicator starts hidden at its final size and calls its slot on this object when
    // clicked; Draw places it and shows it.
    auto make = [&form](const char *name, void (ChatNewsMenu::*click)(), ChatNewsMenu *self) {
        auto *image = new ImageControl(&form);
        image->setObjectName(QString::fromLatin1(name));
        image->resizePicture(QSize(IndicatorSize, IndicatorSize));
        image->hide();
        QObject::connect(image, &ImageControl::clicked, self, click);
        return image;
    };
    RxGIFAnNews = make("RxGIFAnNews", &ChatNewsMenu::OpenNews, this);
    RxGIFAnChat = make("RxGIFAnChat", &ChatNewsMenu::OpenChat, this);
    // State changes are redrawn only while the menu is visible; otherwise the next Draw picks them
    // up.
    connect(&chat, &ChatNews::indicatorsChanged, this, [this] {
        if (m_form.MenuShown)
            Draw();
    });
    connect(&chat, &ChatNews::newMessage, this, &ChatNewsMenu::NewMessage);
}

void ChatNewsMenu::DrawIndicator(ImageControl *control, const char *picture, int x, int y)
{
    control->setGeometry(x, y, IndicatorSize, IndicatorSize);
    // The indicator's picture is the background under its rectangle with the icon drawn over it,
    // so it blends with the menu. An empty background piece leaves the control as it was and
    // hidden if it was hidden.
    QImage image = BackgroundPiece(m_form.Image1->picture(), control->geometry());
    if (image.isNull())
        return;
    {
        // The painter is scoped so that it finishes before the image is handed to the control.
        QPainter p(&image);
        p.drawImage(QRect(0, 0, IndicatorSize, IndicatorSize),
                    ResourceImage(nullptr, ResourceType::RcData, QString::fromLatin1(picture)));
    }
    control->setPicture(image);
    m_form.cursors().apply(control, CursorRole::Hand);
    control->show();
    control->raise();
}

void ChatNewsMenu::Draw()
{
    // The link images may not exist yet at construction, so each Draw tries to connect them until
    // one attempt succeeds.
    ConnectLinks();
    const ChatNewsState &s = m_chat.state();
    // Beside the first link icon, along the top of the menu.
    DrawIndicator(RxGIFAnNews, s.NewsNew ? "NewsOn" : "NewsOff", 58, 5);
    // The chat indicator sits 53 pixels to the right of the news indicator, on the same row.
    DrawIndicator(RxGIFAnChat, s.ChatNew ? "ChatOn" : "ChatOff", 111, 5);
    RxGIFAnNews->setToolTip(Phrase(ph::News));
    RxGIFAnChat->setToolTip(s.ChatNew ? Phrase(ph::NewMessagesInChat) : Phrase(ph::Chat));
}

void ChatNewsMenu::Hide()
{
    RxGIFAnNews->hide();
    RxGIFAnChat->hide();
}

void ChatNewsMenu::OpenChat()
{
    ServiceClient *service = m_chat.service();
    // A missing service does not block the chat; only a service that reports the chat unavailable
    // does.
    if (service && !service->config().ChatAvailable) {
        ShowAttention(Phrase(ph::ChatUnavailable));
        return;
    }
    m_form.PlayWave("WOpenFo");
    // ChatOpened is reported on every open, whether the window is new or already there.
    m_chat.ChatOpened();
    // An open window is brought forward and its list is read again instead of opening a second
    // window.
    if (m_window) {
        m_window->raise();
        m_window->activateWindow();
        m_window->ReadList();
        return;
    }
    TForm1 &form = m_form;
    // The window gets a callback that writes the settings to the program folder and reports errors
    // through MenuRecords::ShowError.
    m_window = new TFormChat(m_chat, CurrentSettings(), [&form] {
        SettingsStore::WriteSettings(form.ProgramFolder, &MenuRecords::ShowError);
    }, &m_form);
    // WA_DeleteOnClose destroys the window when it closes, and the QPointer m_window then reads
    // null.
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    // The window stays open beside the game; the table goes on meanwhile.
    m_window->show();
}

void ChatNewsMenu::NewMessage()
{
    m_form.PlayWave("WToMenK");
    // The sound always plays. The chat opens by itself only during a game, when ChatPopUp is set
    // and no window is open yet.
    if (m_form.GameRunning() && m_chat.state().ChatPopUp && !m_window)
        OpenChat();
}

void ChatNewsMenu::OpenNews()
{
    // News counts as opened even when no valid page address is known and nothing opens.
    m_chat.NewsOpened();
    m_form.PlayWave("WOpenFo");
    ServiceClient *service = m_chat.service();
    const QUrl page(service ? FromBytes(service->config().endpoints.NewsUrl) : QString());
    if (WebAddress(page))
        m_openUrl(page.toString());
    // Redrawn so the news indicator shows the state after the news was opened.
    if (m_form.MenuShown)
        Draw();
}

void ChatNewsMenu::ShowNewsAtStartUp()
{
    ServiceClient *service = m_chat.service();
    // The notice shows only when a service exists and its news flag is exactly "Y"; its three
    // texts are passed in order.
    if (!service || service->config().news.flag != "Y")
        return;
    const auto &texts = service->config().news.texts;
    ShowAttention(FromBytes(texts[0]), FromBytes(texts[1]), FromBytes(texts[2]));
}

void ChatNewsMenu::ConnectLinks()
{
    // Connects at most once, so each click calls each handler a single time.
    if (m_linksConnected)
        return;
    MenuDecor &decor = m_form.menuSurroundings().decor();
    ImageControl *download = decor.link(QStringLiteral("ImageAdvL2"));
    ImageControl *store = decor.link(QStringLiteral("ImageAdvL3"));
    // Without both link images nothing is connected and m_linksConnected stays false, so a later
    // Draw tries again.
    if (!download || !store)
        return;
    m_linksConnected = true;
    connect(download, &ImageControl::clicked, this, &ChatNewsMenu::DownloadNewVersion);
    connect(store, &ImageControl::clicked, this, &ChatNewsMenu::OpenStore);
}

void ChatNewsMenu::DownloadNewVersion()
{
    ServiceClient *service = m_chat.service();
    const QString link = service ? FromBytes(service->config().DownloadLink) : QString();
    const QUrl url(link);
    if (!WebAddress(url)) {
        ShowAttention(Phrase(ph::LinkNotKnown));
        return;
    }
    m_form.PlayWave("WOpenFo");
    // The proposed name is the URL's last path segment, or Halvane when it has none, and its
    // suffix picks the dialog filter. For example, .../setup.exe offers *.exe, and a name without
    // a suffix offers *.
    const QString name = url.fileName().isEmpty() ? QStringLiteral("Halvane") : url.fileName();
    const QString suffix = QFileInfo(name).suffix();
    const QString filter = suffix.isEmpty() ? QStringLiteral("*") : QStringLiteral("*.") + suffix;
    // The name is appended to ProgramFolder as it is, with no separator added.
    const QString target = m_askSaveFile(m_form.ProgramFolder + name, filter);
    // An empty answer means the dialog was cancelled; nothing is downloaded.
    if (target.isEmpty())
        return;
    // Only the result's ok flag is used, and it chooses between the success sound and the error
    // sound.
    const bool ok = DownloadUrlToFile(link, target).ok;
    m_form.PlayWave(ok ? "WToMenK" : "WWrongs");
}

void ChatNewsMenu::OpenStore()
{
    ServiceClient *service = m_chat.service();
    const QUrl url(service ? FromBytes(service->config().StoreLink) : QString());
    if (!WebAddress(url)) {
        ShowAttention(Phrase(ph::LinkNotKnown));
        return;
    }
    m_form.PlayWave("WOpenFo");
    m_openUrl(url.toString());
}

} // namespace halvane
