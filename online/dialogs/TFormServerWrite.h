#pragma once
// "World Top Ten" after a finished cycle of local games: the passport, the
// cycle score and, once sent, the place the world table gave it.

#include <QDialog>

class QTimer;

namespace halvane {

struct Settings;
struct WorldTopTenState;
class DialogIcon48;
class ImageControl;
class ServiceClient;
class TFormServerInfo;
class TVyxCardsButton;

class TFormServerWrite : public QDialog
{
    Q_OBJECT
public:
    // `service` may be null: sending then fails like an unreachable service.
    TFormServerWrite(ServiceClient *service, WorldTopTenState &state, Settings &settings, int cycleScore,
                     QWidget *parent = nullptr);

    // Whether "Send" may be pressed now.
    bool SendAllowed() const;
    // The passport dialog opened from this form (null when none is open).
    TFormServerInfo *passportDialog() const { return m_passport; }
    bool failed() const { return m_failed; }

    ImageControl *Image0 = nullptr;
    ImageControl *Image2 = nullptr;
    TVyxCardsButton *Button1 = nullptr; // "Send"
    TVyxCardsButton *Button2 = nullptr; // "Passport"
    TVyxCardsButton *Button3 = nullptr; // "Close"
    QTimer *Timer48 = nullptr;
    DialogIcon48 *Icon48 = nullptr; // the purple look's icon on Timer48

signals:
    // A submission has answered (or failed).
    void sendFinished();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Button1Click();
    void Button2Click();
    void PassportClosed();
    void UpdateSend();
    void Redraw();
    void LayOut();

    ServiceClient *m_service;
    WorldTopTenState &m_state;
    Settings &m_settings;
    int m_cycleScore;
    bool m_passportOpenedHere = false;
    bool m_askedForPassport = false;
    bool m_sending = false;
    bool m_sent = false;
    bool m_failed = false;
    int m_place = -1;
    TFormServerInfo *m_passport = nullptr;
};

} // namespace halvane
