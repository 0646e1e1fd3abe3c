/*
 * Runs one LAN set-up attempt, from the welcome dialog's confirmation to the `finished` signal the
 * welcome dialog listens to. `attach` routes the welcome dialog's start request into `start`.
 * `start` drops any earlier session and waiting dialog, then builds a listening host for seat 1 or
 * a joining guest otherwise, and opens a waiting dialog bound to that session. When the dialog
 * closes, `onWaitFinished` schedules the session for deletion on failure, or leaves it for
 * `takeHost`/`takeGuest` on success. Messages go to the injected callback when one is set, else to
 * a warning box.
 */
#include "LanSetupSteps.h"

#include "TFormWait.h"
#include "net/LanGuest.h"
#include "net/LanHost.h"
#include "records/TFormPassword.h"
#include "table/Dictionary.h"
#include "table/phrases/LanPhrases.h"

#include <QHostAddress>
#include <QMessageBox>

namespace halvane {

LanSetupSteps::LanSetupSteps(QWidget *dialogParent) : m_parent(dialogParent)
{
}

LanSetupSteps::~LanSetupSteps()
{
    delete m_wait;
}

void LanSetupSteps::attach(TFormPassword &welcome, std::function<std::string()> name)
{
    m_welcome = &welcome;
    // `name` is called only when the welcome dialog asks to start, so the nick is read at that
    // moment, not when `attach` runs.
    welcome.setStartLan([this, name = std::move(name)](int lanSeat, const std::string &address, int port) {
        start(lanSeat, address, port, name());
    });
    connect(this, &LanSetupSteps::finished, &welcome, &TFormPassword::LanWaitFinished);
}

void LanSetupSteps::start(int lanSeat, const std::string &address, int port, const std::string &name)
{
    // A new attempt discards the previous host, guest and dialog, so at most one of host or guest
    // exists at a time.
    m_host.reset();
    m_guest.reset();
    delete m_wait;
    m_wait = nullptr;
    // Every lanSeat other than 1 joins as a guest.
    if (lanSeat == 1) {
        m_host = std::make_unique<LanHost>(name);
        // An empty listen address means listening on every interface.
        const QHostAddress listenOn = m_listenAddress.isEmpty() ? QHostAddress(QHostAddress::Any)
                                                                : QHostAddress(m_listenAddress);
        if (!m_host->listen(quint16(port), listenOn)) {
            // Another program (or another game) holds the port: say so instead of waiting in vain.
            m_host.reset();
            message(Phrase(ph::PortInUse));
            return;
        }
        m_wait = new TFormWait(TFormWait::Role::Host, m_parent);
        m_wait->attach(*m_host);
    } else {
        m_guest = std::make_unique<LanGuest>(name);
        m_wait = new TFormWait(TFormWait::Role::Guest, m_parent);
        m_wait->attach(*m_guest);
        // The join starts only after the dialog is attached, so the dialog also receives signals
        // the join emits early.
        m_guest->join(QString::fromStdString(address), quint16(port));
    }
    // `open` returns at once; the result arrives later through `finished` into onWaitFinished.
    connect(m_wait, &QDialog::finished, this, &LanSetupSteps::onWaitFinished);
    m_wait->open();
}

void LanSetupSteps::onWaitFinished(int result)
{
    // On success the session pointers stay set until the game takes them with takeHost or
    // takeGuest.
    const bool success = result == QDialog::Accepted;
    if (!success) {
        // "Cancel" has closed the socket; the session goes with it, once the
        // signal that may have brought us here has returned.
        if (m_host)
            m_host.release()->deleteLater();
        if (m_guest)
            m_guest.release()->deleteLater();
        if (m_wait->guestLeft())
            message(Phrase(ph::OneOfPlayers) + QLatin1Char(' ') + Phrase(ph::HasInterruptedGame));
    }
    emit finished(success);
}

std::unique_ptr<LanHost> LanSetupSteps::takeHost()
{
    // Moving out leaves m_host empty, so a second call returns null.
    return std::move(m_host);
}

std::unique_ptr<LanGuest> LanSetupSteps::takeGuest()
{
    return std::move(m_guest);
}

void LanSetupSteps::message(const QString &text)
{
    // With a callback set, no message box opens.
    if (m_showMessage)
        m_showMessage(text);
    else
        QMessageBox::warning(m_parent, QString(), DisplayLines(text));
}

} // namespace halvane
