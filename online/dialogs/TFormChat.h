#pragma once
// "Vyx Games Chat": the ten newest messages of the maker's players' chat,
// each with its number, the sender's flag, sex, nick, city and the time,
// date and game it was sent from, the message below in dark blue, and
// "GNew" on the messages the player had not seen. A message is sent from
// the edit (Enter or the send picture) when the passport is valid and
// fifteen seconds have passed since the last one.

#include "online/world/ChatMessages.h"

#include <QDateTime>
#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QTimer;

namespace halvane {

struct Settings;
class ChatNews;
class DialogIcon48;
class ImageControl;
class TFormServerInfo;
class TVyxCardsButton;

class TFormChat : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ListWidth = 680;
    static constexpr int RowHeight = 50;

    // `saveSettings` writes the settings after the passport changed.
    TFormChat(ChatNews &chat, Settings &settings, std::function<void()> saveSettings, QWidget *parent = nullptr);

    // The clock of the send lock and the time stamp; tests set their own.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // Reads the list again from the service.
    void ReadList();
    // Sends the edit's text (the send picture and Enter).
    void SendMessage();
    // The lock's timer: the edit and the send picture come back once fifteen
    // seconds have passed since the last message and the passport is valid.
    void Timer1Timer();
    // Opens the passport dialog (window-modal); the edit follows it when it closes.
    void Button2Click();

    bool SendAllowed() const;
    bool listRead() const { return m_listRead; }
    bool sending() const { return m_sending; }
    const TableResult &messages() const { return m_messages; }
    // The message each row shows (index into messages(), -1 empty).
    const std::array<int, ChatRows> &rows() const { return m_rows; }
    // Whether row 1..10 carries "GNew".
    bool RowMarkedNew(int row) const;
    TFormServerInfo *passportDialog() const { return m_passport; }

    ImageControl *Image0 = nullptr; // header
    QTimer *Timer48 = nullptr;
    DialogIcon48 *Icon48 = nullptr; // the purple look's icon on Timer48
    ImageControl *Image2 = nullptr; // the message list
    ImageControl *Image3 = nullptr; // send picture "AdvButR"
    QLineEdit *Edit1 = nullptr;
    TVyxCardsButton *Button1 = nullptr; // "Close"
    TVyxCardsButton *Button2 = nullptr; // "Passport"
    QCheckBox *CheckBox1 = nullptr;     // "Last message at the bottom"
    QCheckBox *CheckBox2 = nullptr;     // "Open this window when a new message"
    QTimer *Timer1 = nullptr;

signals:
    // The list was read (or its read failed).
    void listShown();
    // A send ended; `sent` tells whether the message is on the service.
    void sendFinished(bool sent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void LayOut();
    void DrawList();
    void DrawRow(QPainter &p, int row, int index);
    void UpdateEdit();
    bool PassportValid() const;
    qint64 NowMs() const;

    ChatNews &m_chat;
    Settings &m_settings;
    std::function<void()> m_saveSettings;
    std::function<QDateTime()> m_clock;
    ChatSendLock m_lock;
    TableResult m_messages;
    std::array<int, ChatRows> m_rows{};
    int m_seenBefore = 0; // ChatSeen when the window opened: newer messages carry "GNew"
    bool m_listRead = false;
    bool m_sending = false;
    bool m_shownOnce = false;
    TFormServerInfo *m_passport = nullptr;
};

} // namespace halvane
