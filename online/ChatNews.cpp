/*
 * Keeps the chat and news indicators current and carries out the chat's read and send steps
 * through the service. A 10-second timer drives `Tick`, which starts the news and chat checks on
 * their own multiples of the tick count. Each check reads its state file from the data folder,
 * compares it with the number the service answers, updates the shared state and emits
 * `indicatorsChanged`. The chat, news and setting changes write that file back. A busy flag per
 * check keeps at most one request of each kind under way; without a service, every call answers at
 * once with nothing.
 */
#include "ChatNews.h"

#include "online/client/ServiceClient.h"
#include "online/codec/ChatStateFile.h"
#include "online/codec/NewsStateFile.h"
#include "settings/TextFile.h"

#include <QDir>
#include <QTimer>

#include <algorithm>

namespace halvane {

ChatNews::ChatNews(const QString &dataFolder, QObject *parent)
    : QObject(parent), m_folder(QDir(dataFolder).absolutePath() + QLatin1Char('/'))
{
    m_pace = new QTimer(this);
    m_pace->setObjectName(QStringLiteral("TimerCal"));
    m_pace->setInterval(TickMs);
    connect(m_pace, &QTimer::timeout, this, &ChatNews::Tick);
}

QString ChatNews::path(const char *name) const
{
    return m_folder + QLatin1String(name);
}

void ChatNews::Start()
{
    m_pace->start();
}

void ChatNews::Stop()
{
    m_pace->stop();
}

void ChatNews::Tick()
{
    // With 10-second ticks, news is checked at ticks 3, 6, 9 (every 30 seconds) and chat at ticks
    // 90, 180 (every 15 minutes).
    ++m_ticks;
    // While something new waits for the player, its check rests.
    if (m_ticks % NewsEvery == 0 && !m_state.NewsNew && m_menuShown && m_menuShown())
        CheckNews();
    // Unlike the news check, the chat check runs whether or not the menu shows.
    if (m_ticks % ChatEvery == 0 && !m_state.ChatNew)
        CheckChat();
}

void ChatNews::ReadChatFile()
{
    const auto bytes = ReadFileBytes(path(ChatStateFileName).toStdString());
    // A missing file yields ChatFileState's defaults, which are then written so the file exists
    // afterwards.
    const ChatFileState file = bytes ? ReadChatStateFile(*bytes) : ChatFileState{};
    m_state.ChatSeen = file.ChatSeen;
    m_state.ChatNewestAtBottom = file.ChatNewestAtBottom;
    m_state.ChatPopUp = file.ChatPopUp;
    if (!bytes)
        WriteChatFile();
}

bool ChatNews::WriteChatFile() const
{
    ChatFileState file;
    file.ChatSeen = m_state.ChatSeen;
    file.ChatNewestAtBottom = m_state.ChatNewestAtBottom;
    file.ChatPopUp = m_state.ChatPopUp;
    return WriteFileAtomically(path(ChatStateFileName).toStdString(), WriteChatStateFile(file));
}

int ChatNews::ReadNewsFile() const
{
    const auto bytes = ReadFileBytes(path(NewsStateFileName).toStdString());
    if (!bytes) {
        WriteFileAtomically(path(NewsStateFileName).toStdString(), WriteNewsStateFile(0));
        return 0;
    }
    return ReadNewsStateFile(*bytes);
}

void ChatNews::CheckNews(std::function<void()> done)
{
    // done always runs, even when no check starts, so callers waiting on it continue.
    if (m_newsBusy || !m_service) {
        if (done)
            done();
        return;
    }
    m_newsBusy = true;
    m_service->fetchNewsNumber(this, [this, done](std::optional<int> number) {
        m_newsBusy = false;
        // The file is read again at answer time, so news opened meanwhile counts as seen.
        const int seen = ReadNewsFile();
        // A page that cannot be fetched announces nothing new.
        m_state.NewsNewest = number.value_or(0);
        // With 5 seen and 7 published, NewsNew becomes true; a failed fetch gives 0, so it stays
        // false.
        m_state.NewsNew = seen < m_state.NewsNewest;
        emit indicatorsChanged();
        if (done)
            done();
    });
}

void ChatNews::CheckChat(std::function<void()> done)
{
    if (m_chatBusy) { // the check under way answers for this one too
        if (done)
            done();
        return;
    }
    // The chat file is read on every check, so changes written to it since the last check are
    // picked up.
    ReadChatFile();
    if (!m_service) {
        // Without a service, ChatNew is cleared and the indicators still refresh.
        m_state.ChatNewest = 0;
        SetChatNew(false);
        if (done)
            done();
        return;
    }
    m_chatBusy = true;
    m_service->start<TableResult>(WorldTableCalls::ReadTable(ChatTable), this, [this, done](const TableResult &read) {
        m_chatBusy = false;
        m_state.ChatNewest = NewestChatNumber(read);
        // newMessage fires only on the change from nothing new to something new, so a message
        // already unseen is not announced again.
        const bool wasNew = m_state.ChatNew;
        SetChatNew(m_state.ChatSeen < m_state.ChatNewest);
        if (m_state.ChatNew && !wasNew)
            emit newMessage();
        if (done)
            done();
    });
}

void ChatNews::SetChatNew(bool on)
{
    m_state.ChatNew = on;
    emit indicatorsChanged();
}

void ChatNews::ChatOpened()
{
    // The file is written before ChatNew is cleared, keeping ChatSeen and the settings on disk.
    WriteChatFile();
    SetChatNew(false);
}

void ChatNews::ShownUpTo(int newest)
{
    // What the player has seen only grows: a list read before the
    // background check knew of the newest message never lowers it.
    const int seen = std::max({m_state.ChatSeen, m_state.ChatNewest, newest});
    // With ChatSeen 5, ChatNewest 8 and newest 7, seen becomes 8 and the file is written; when
    // nothing exceeds ChatSeen, nothing is written.
    m_state.ChatNewest = std::max(m_state.ChatNewest, newest);
    if (seen == m_state.ChatSeen)
        return;
    m_state.ChatSeen = seen;
    WriteChatFile();
}

void ChatNews::SetNewestAtBottom(bool on)
{
    m_state.ChatNewestAtBottom = on;
    WriteChatFile();
}

void ChatNews::SetPopUp(bool on)
{
    m_state.ChatPopUp = on;
    WriteChatFile();
}

void ChatNews::NewsOpened()
{
    // A check that never reached the page leaves NewsNewest at 0: the number
    // the player saw before is kept, so old news never comes back as new.
    const int seen = std::max(ReadNewsFile(), m_state.NewsNewest);
    // With 4 in the file and NewsNewest 6, 6 is stored; with NewsNewest 0, the 4 stays.
    WriteFileAtomically(path(NewsStateFileName).toStdString(), WriteNewsStateFile(seen));
    m_state.NewsNew = false;
    emit indicatorsChanged();
}

void ChatNews::ReadMessages(QObject *context, std::function<void(const TableResult &)> done)
{
    if (!m_service) {
        // A zero-delay shot delivers the empty answer later, like a service reply, and not at all
        // once context is gone.
        QTimer::singleShot(0, context, [done] { done(TableResult{}); });
        return;
    }
    m_service->start<TableResult>(WorldTableCalls::ReadTable(ChatTable), context, std::move(done));
}

void ChatNews::Send(const ChatSender &sender, const std::string &stamp, const std::string &message, QObject *context,
                    std::function<void(std::optional<int>)> done)
{
    if (!m_service) {
        QTimer::singleShot(0, context, [done] { done(std::nullopt); });
        return;
    }
    // Both steps use this same service, even if setService changes it between them.
    ServiceClient *service = m_service;
    service->start<TableResult>(
        WorldTableCalls::ReadTable(ChatTable), context,
        [this, service, sender, stamp, message, context, done](const TableResult &read) {
            if (!read.ok) {
                done(std::nullopt);
                return;
            }
            // The new message takes the next number: with the newest at 41, it is submitted as 42.
            const int number = NewestChatNumber(read) + 1;
            service->start<NumberResult>(WorldTableCalls::Submit(ChatEntry(sender, number, stamp, message)), context,
                                         [this, number, done](const NumberResult &sent) {
                                             // A refusal ("no") names no place.
                                             if (!sent.ok || sent.value < 1) {
                                                 done(std::nullopt);
                                                 return;
                                             }
                                             // Both numbers rise so the player's own message is
                                             // not announced as new.
                                             m_state.ChatNewest = std::max(m_state.ChatNewest, number);
                                             m_state.ChatSeen = std::max(m_state.ChatSeen, number);
                                             WriteChatFile();
                                             done(number);
                                         });
        });
}

} // namespace halvane
