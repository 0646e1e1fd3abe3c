#pragma once
// "Support us!": a few words of thanks and four ways to support the game,
// each a title bar with the service's name and a read-only box holding where
// to send it, so the player can copy it. Opened from the "Support us!" icon.

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;

class QTimer;

namespace halvane {

class DialogIcon48;
class ImageControl;
class TVyxCardsButton;

class TFormThank : public QDialog
{
    Q_OBJECT
public:
    explicit TFormThank(QWidget *parent = nullptr);

    // Where each way of support goes: YooMoney, Sberbank, Tinkoff, PayPal.
    static const std::array<const char *, 4> &Accounts();

    ImageControl *Image0 = nullptr; // header
    QTimer *Timer48 = nullptr;
    DialogIcon48 *Icon48 = nullptr; // the purple look's icon on Timer48
    ImageControl *Image1 = nullptr; // "AdvGiftG"
    QLabel *Label1 = nullptr;       // the words of thanks
    std::array<ImageControl *, 4> Bars{};
    std::array<QLineEdit *, 4> Edits{};
    TVyxCardsButton *Button1 = nullptr; // "Ok"

protected:
    void showEvent(QShowEvent *event) override;

private:
    void LayOut();
    void DrawBar(int index);
};

} // namespace halvane
