#pragma once
// The welcome dialog of local play: a new player enters a name and a password
// twice; a club member enters the password of the chosen line; a player who
// changes the name enters the new name and password twice.
// In network mode it also asks whether this machine hosts the game or joins
// one, with the host's address and port, and hands the choice on to the LAN
// set-up; it closes with success once the waiting for the others ends well.

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QUrl;

class QTimer;

namespace halvane {

class DialogIcon48;
class ImageControl;
class TVyxCardsButton;

class TFormPassword : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { NewPlayer, Member, ChangeName };

    // `memberName` and `passwordField` are the player line's (Windows-1251);
    // `suggestedName` fills the name box of a new player or a new name.
    TFormPassword(Mode mode, const std::string &memberName, const std::string &passwordField,
                  const std::string &suggestedName, QWidget *parent = nullptr);

    // Replaces the message box (tests read the message instead).
    using ShowMessage = std::function<void(const QString &)>;
    void setShowMessage(ShowMessage show) { m_showMessage = std::move(show); }

    // The confirmed name and password as Windows-1251 bytes.
    std::string name() const;
    std::string password() const;

    // Network mode, set before the dialog is shown: the last address and port
    // (the settings' LanServerAddress and LanServerPort) and the session length.
    void setNetworkMode(const std::string &serverAddress, const std::string &serverPort, int sessionGames);
    bool networkMode() const { return m_network; }
    // 1 host, 2 guest.
    int LanSeat() const { return m_lanSeat; }
    // The address and port as last typed (the settings keep them).
    const std::string &LanServerAddress() const { return m_lanServerAddress; }
    const std::string &LanServerPort() const { return m_lanServerPort; }

    // Confirming in network mode starts hosting (LAN seat 1) or joining (2);
    // whoever does it answers with LanWaitFinished once the waiting dialog closes.
    using StartLan = std::function<void(int lanSeat, const std::string &address, int port)>;
    void setStartLan(StartLan start) { m_startLan = std::move(start); }
    void LanWaitFinished(bool success);

    // The addresses "To receive the IP-addresses" lists: this machine's IPv4
    // interfaces, then the public address when the service told it (empty: unknown).
    using AddressSource = std::function<QStringList()>;
    void setAddressSource(AddressSource source) { m_addressSource = std::move(source); }
    void setPublicAddress(const QString &address, const QString &serviceAddress);
    // Opens a document with the desktop's default handler (tests record it instead).
    using OpenUrl = std::function<void(const QUrl &)>;
    void setOpenUrl(OpenUrl open) { m_openUrl = std::move(open); }
    // The router help document beside the program.
    static QString RouterHelpPath();

    QLineEdit *Edit1 = nullptr; // name, 20 characters
    QLineEdit *Edit2 = nullptr; // password, 5 characters shown as "#"
    QLineEdit *Edit3 = nullptr; // its repetition (new name only)
    TVyxCardsButton *Button1 = nullptr; // "Ok"
    TVyxCardsButton *Button2 = nullptr; // "Cancel"
    ImageControl *Image0 = nullptr;
    QTimer *Timer48 = nullptr;
    DialogIcon48 *Icon48 = nullptr; // the purple look's icon on Timer48
    // Network mode.
    QGroupBox *RadioGroup1 = nullptr;
    QRadioButton *RadioServer = nullptr; // item 0 "Server create the game"
    QRadioButton *RadioClient = nullptr; // item 1 "Client enters to game"
    QLineEdit *Edit4 = nullptr;          // server address, 20 characters
    QLineEdit *Edit5 = nullptr;          // port, 5 characters
    QSpinBox *SpinEdit1 = nullptr;       // "Number games:", disabled
    TVyxCardsButton *Button3 = nullptr;  // "To receive the IP-addresses"
    TVyxCardsButton *Button4 = nullptr;  // "?"
    std::array<QLineEdit *, 6> EditIP{}; // EditIP1..EditIP6

public slots:
    void Button1Click();
    void Button3Click();
    void Button4Click();
    void RadioGroup1Click();
    void Edit4Change();
    void Edit5Change();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void message(const QString &text);
    void buildNetworkFields();
    void layOutNetworkFields(int top, const QFont &labelFont, const QFont &editFont);
    bool confirmNetwork();
    static bool AddressFits(const QString &address);

    Mode m_mode;
    std::string m_passwordField;
    ShowMessage m_showMessage;
    QLabel *m_label1 = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_label3 = nullptr;
    QLabel *m_labelAddress = nullptr;
    QLabel *m_labelPort = nullptr;
    QLabel *m_labelGames = nullptr;

    bool m_network = false;
    int m_lanSeat = 1;
    std::string m_lanServerAddress = "127.0.0.1";
    std::string m_lanServerPort = "25666";
    QString m_publicAddress;
    QString m_serviceAddress;
    StartLan m_startLan;
    AddressSource m_addressSource;
    OpenUrl m_openUrl;
};

} // namespace halvane
