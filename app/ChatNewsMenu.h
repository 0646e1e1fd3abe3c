#pragma once
// The chat and the news on the main window: the two indicators of the menu
// (RxGIFAnNews, RxGIFAnChat) lit while something new waits, the chat window
// from the indicator or the "Chat" item, the news page in the desktop's
// browser, the news notice at start-up, the chat that opens by itself during
// a game when the player asked for it, and the two links of the service
// directory (download the new version, the store page).

#include "online/dialogs/TFormChat.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace halvane {

class ChatNews;
class ImageControl;
class TForm1;

class ChatNewsMenu : public QObject
{
    Q_OBJECT
public:
    ChatNewsMenu(TForm1 &form, ChatNews &chat);

    // Places and draws the indicators over the menu picture.
    void Draw();
    void Hide();

    // "Chat" and the chat indicator: the chat window, or the notice that the
    // chat is paused.
    void OpenChat();
    // The news indicator: the news page in the browser, its number remembered.
    void OpenNews();
    // After the service directory was read: its news notice when flagged "Y".
    void ShowNewsAtStartUp();
    // The download picture: the new version saved where the player chooses.
    void DownloadNewVersion();
    // The store picture: the store page in the browser.
    void OpenStore();

    ImageControl *RxGIFAnNews = nullptr;
    ImageControl *RxGIFAnChat = nullptr;
    // The chat window while it is open.
    TFormChat *chatWindow() const { return m_window; }

    // Replaceable for tests: opening a web page, the save dialog (empty: cancelled).
    void setOpenUrl(std::function<void(const QString &)> open) { m_openUrl = std::move(open); }
    void setAskSaveFile(std::function<QString(const QString &proposed, const QString &filter)> ask)
    {
        m_askSaveFile = std::move(ask);
    }

private:
    void NewMessage();
    void DrawIndicator(ImageControl *control, const char *picture, int x, int y);
    void ConnectLinks();

    TForm1 &m_form;
    ChatNews &m_chat;
    QPointer<TFormChat> m_window;
    std::function<void(const QString &)> m_openUrl;
    std::function<QString(const QString &, const QString &)> m_askSaveFile;
    bool m_linksConnected = false;
};

} // namespace halvane
