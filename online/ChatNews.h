#pragma once
// The chat and the news of the service for the whole run: their state, the
// two state files in the data folder (the parent of the program's folder,
// shared with the maker's other games), the background checks that keep the
// calendar's 10-second pace (news every third tick while the menu shows,
// chat every ninetieth), and the chat's read and send steps. The window owns
// one and shows its indicators; the chat window works through it.

#include "ChatNewsState.h"
#include "online/codec/WorldTableCalls.h"
#include "online/world/ChatMessages.h"

#include <QObject>
#include <QString>

#include <functional>

class QTimer;

namespace halvane {

class ServiceClient;

class ChatNews : public QObject
{
    Q_OBJECT
public:
    static constexpr int TickMs = 10000;
    static constexpr int NewsEvery = 3;
    static constexpr int ChatEvery = 90;

    // `dataFolder` holds "VyxChatVyx.ini" and "VyxNewsVyx.ini".
    explicit ChatNews(const QString &dataFolder, QObject *parent = nullptr);

    // The service the checks and the chat use; null: every call fails quietly.
    void setService(ServiceClient *service) { m_service = service; }
    ServiceClient *service() const { return m_service; }
    // Whether the main menu is shown, asked on each tick.
    void setMenuShown(std::function<bool()> menuShown) { m_menuShown = std::move(menuShown); }

    const ChatNewsState &state() const { return m_state; }
    QString dataFolder() const { return m_folder; }

    // Starts the 10-second pace of the checks.
    void Start();
    void Stop();
    // One tick of that pace.
    void Tick();
    int ticks() const { return m_ticks; }

    // Reads the news number the service announces and compares it with the
    // one the player has seen; `done` (may be empty) after the indicators changed.
    void CheckNews(std::function<void()> done = {});
    // Reads the chat table and compares its newest number with ChatSeen; a
    // new message is announced by newMessage().
    void CheckChat(std::function<void()> done = {});

    // The chat file read into the state; created with "1", "0", "0" when it
    // cannot be read.
    void ReadChatFile();
    bool WriteChatFile() const;
    // The news number last seen (0 when the file cannot be read; it is then
    // created with 0).
    int ReadNewsFile() const;

    // The chat window opens: the file is written, ChatNew cleared.
    void ChatOpened();
    // The list shown holds messages up to `newest`: they count as seen.
    void ShownUpTo(int newest);
    void SetNewestAtBottom(bool on);
    void SetPopUp(bool on);
    // The news page is opened: its number is remembered, NewsNew cleared.
    void NewsOpened();

    // The ten newest messages.
    void ReadMessages(QObject *context, std::function<void(const TableResult &)> done);
    // Reads the newest number and submits `message` as the next one; `done`
    // gets the new number, or nothing when either step failed.
    void Send(const ChatSender &sender, const std::string &stamp, const std::string &message, QObject *context,
              std::function<void(std::optional<int>)> done);

signals:
    // ChatNew or NewsNew changed, or the state files were read again.
    void indicatorsChanged();
    // The chat check found a message the player has not seen.
    void newMessage();

private:
    QString path(const char *name) const;
    void SetChatNew(bool on);

    QString m_folder; // ends in "/"
    ServiceClient *m_service = nullptr;
    std::function<bool()> m_menuShown;
    ChatNewsState m_state;
    QTimer *m_pace = nullptr;
    int m_ticks = 0;
    bool m_newsBusy = false;
    bool m_chatBusy = false;
};

} // namespace halvane
