#pragma once
// The steps between confirming the welcome dialog in network mode and the
// first deal: start hosting or joining, show the waiting dialog, and close the
// welcome dialog with success when the wait ends well. The session made here
// is handed to the game afterwards (takeHost / takeGuest).

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace halvane {

class LanGuest;
class LanHost;
class TFormPassword;
class TFormWait;

class LanSetupSteps : public QObject
{
    Q_OBJECT
public:
    explicit LanSetupSteps(QWidget *dialogParent = nullptr);
    ~LanSetupSteps() override;

    // Hooks the steps to the welcome dialog's confirmation; `name` is the player's (Windows-1251).
    void attach(TFormPassword &welcome, std::function<std::string()> name);
    // Start hosting (lanSeat 1) or joining (2); the waiting dialog opens.
    void start(int lanSeat, const std::string &address, int port, const std::string &name);

    // Replaces the message box (tests read the message instead).
    using ShowMessage = std::function<void(const QString &)>;
    void setShowMessage(ShowMessage show) { m_showMessage = std::move(show); }
    // Tests listen on the loopback address only.
    void setListenAddress(const QString &address) { m_listenAddress = address; }

    TFormWait *waitDialog() const { return m_wait; }
    std::unique_ptr<LanHost> takeHost();
    std::unique_ptr<LanGuest> takeGuest();

signals:
    // The wait ended: true when the game can start.
    void finished(bool success);

private:
    void onWaitFinished(int result);
    void message(const QString &text);

    QWidget *m_parent;
    TFormPassword *m_welcome = nullptr;
    TFormWait *m_wait = nullptr;
    std::unique_ptr<LanHost> m_host;
    std::unique_ptr<LanGuest> m_guest;
    ShowMessage m_showMessage;
    QString m_listenAddress;
};

} // namespace halvane
