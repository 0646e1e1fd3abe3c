#pragma once
// The waiting dialog of a LAN game ("Please, wait..."): the host waits for its
// guests, a guest for its seat. Its timer reports that no game is reachable
// while a join is pending.

#include <QDialog>

#include <functional>

class QLabel;
class QTimer;

namespace halvane {

class DialogIcon48;
class ImageControl;
class LanGuest;
class LanHost;
class TVyxCardsButton;

class TFormWait : public QDialog
{
    Q_OBJECT
public:
    enum class Role { Host, Guest };

    explicit TFormWait(Role role, QWidget *parent = nullptr);

    // The host's dialog follows the host: a seated guest enables "Ok",
    // "Cancel" closes the listening socket.
    void attach(LanHost &host);
    // The guest's dialog follows the guest: the seat grant closes it with
    // success, "Cancel" closes the connection, a failed join is reported.
    void attach(LanGuest &guest);

    // What Timer1 asks every second (JoinPending).
    void setJoinPending(std::function<bool()> pending) { m_joinPending = std::move(pending); }
    // A guest was seated on the host; guestCount 0 for the first, 1 for the second.
    void GuestSeated(int guestCount);
    // Whether the wait ended because a seated guest left before the game began.
    bool guestLeft() const { return m_guestLeft; }

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    TVyxCardsButton *Button1 = nullptr; // "Ok"
    TVyxCardsButton *Button2 = nullptr; // "Cancel"
    ImageControl *Image0 = nullptr;
    QTimer *Timer48 = nullptr;
    DialogIcon48 *Icon48 = nullptr; // the purple look's icon on Timer48
    QTimer *Timer1 = nullptr;

public slots:
    void Timer1Timer();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Role m_role;
    std::function<bool()> m_joinPending;
    bool m_guestLeft = false;
};

} // namespace halvane
