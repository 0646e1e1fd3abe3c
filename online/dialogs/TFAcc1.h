#pragma once
// The account form: six tabs over the player's account. "My account" signs
// in, registers, signs out and keeps the user file; "My results" the
// statistics of this game; the top ten by rating; the currency with
// transfers; "About me" the own photo and profile (edited in TFAcc2);
// "President" the first of the top ten, whose lines copy to the clipboard.
// The star at the top shows AccountMode: red 1, yellow 2, green 3.

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTabWidget;
class QTimer;

namespace halvane {

class AccountSession;
class DialogIcon48;
class ImageControl;
class TVyxCardsButton;

class TFAcc1 : public QDialog
{
    Q_OBJECT
public:
    // `forGame`: opened from the account slot to start a game ("Play global
    // rating" can be switched on). Reads what the tabs show at once.
    TFAcc1(AccountSession &account, bool forGame, QWidget *parent = nullptr, bool readNow = true);

    // Messages and the transfer's question; replaceable so tests can answer them.
    std::function<void(const QString &)> Inform;
    std::function<bool(const QString &)> Ask;

    ImageControl *Image0 = nullptr;
    QTimer *Timer48 = nullptr;
    DialogIcon48 *Icon48 = nullptr; // the purple look's icon on Timer48
    QLabel *Star = nullptr;
    QTabWidget *PageControl1 = nullptr;
    // "My account"
    QLineEdit *Edit1 = nullptr; // nick
    QLineEdit *Edit2 = nullptr; // password
    QLineEdit *Edit4 = nullptr; // city
    QLineEdit *Edit5 = nullptr; // e-mail
    QComboBox *ComboBox1 = nullptr; // continent
    QComboBox *ComboBox2 = nullptr; // country
    QComboBox *ComboBox3 = nullptr; // sex
    QCheckBox *CheckBox1 = nullptr; // "Hide password"
    QCheckBox *CheckBox2 = nullptr; // "Play global rating"
    TVyxCardsButton *Button1 = nullptr; // "Create an account"
    TVyxCardsButton *Button2 = nullptr; // "Login to account" / "Sign out"
    TVyxCardsButton *Button3 = nullptr; // "Save" the user file
    TVyxCardsButton *Button4 = nullptr; // "Delete" the user file
    QLabel *LabelDate = nullptr;
    QLabel *LabelMembers = nullptr;
    // "My results", top ten, currency
    QLabel *ImageResults = nullptr;
    TVyxCardsButton *ButtonRef2 = nullptr;
    QLabel *ImageTop = nullptr;
    TVyxCardsButton *ButtonRef3 = nullptr;
    QLabel *LabelBalance = nullptr;
    QSpinBox *SpinVyxsAddUs = nullptr;
    QLineEdit *EditVyxsAddUs = nullptr;
    TVyxCardsButton *ButtonVyxsAddUs = nullptr;
    TVyxCardsButton *ButtonRef4 = nullptr;
    // "About me", "President"
    QLabel *ImageAva = nullptr;
    QListWidget *ListMe = nullptr;
    TVyxCardsButton *ButtonAva1 = nullptr;
    TVyxCardsButton *ButtonInfo = nullptr; // opens TFAcc2
    QLabel *ImagePresident = nullptr;
    QListWidget *ListPresident = nullptr;
    QLabel *LabelCopied = nullptr;
    TVyxCardsButton *ButtonClose = nullptr;
    QTimer *TimerStar = nullptr;

    // The tabs again from the account as it is now.
    void ShowAll();

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void ButtonVyxsAddUsClick();
    void CheckBox2Click(bool checked);
    void ListPresidentClick(int row);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BuildAccountTab(QWidget *page);
    void BuildResultsTab(QWidget *page);
    void BuildTopTab(QWidget *page);
    void BuildCurrencyTab(QWidget *page);
    void BuildAboutTab(QWidget *page);
    void BuildPresidentTab(QWidget *page);
    // Moves the typed nick, password, city, e-mail, country and sex into the record.
    void TakeTypedUser();
    void EnableButtons();
    void DrawStar();
    void DrawResults();
    void DrawTopTen();
    void DrawCurrency();
    void DrawProfiles();
    void ApplyLook();
    void Tell(const QString &message);

    AccountSession &m_account;
    bool m_forGame;
    QLabel *m_title = nullptr; // the purple look's title
    int m_starFrame = 0;
};

} // namespace halvane
