#pragma once
// The about dialog: the game, its version and licence, and thanks to the
// free data every picture, sound and voice of it is made from. Its link
// opens the manual's licence page.

#include <QDialog>

#include <functional>

class QLabel;
class QUrl;

class QTimer;

namespace halvane {

class DialogIcon48;
class ImageControl;
class TVyxCardsButton;

class TFormAbout : public QDialog
{
    Q_OBJECT
public:
    using OpenUrl = std::function<void(const QUrl &)>;
    TFormAbout(const QString &version, OpenUrl openUrl, QWidget *parent = nullptr);

    ImageControl *Image0 = nullptr;
    QTimer *Timer48 = nullptr;
    DialogIcon48 *Icon48 = nullptr; // the purple look's icon on Timer48
    QLabel *LabelTitle = nullptr;   // the game and its version
    QLabel *LabelAuthor = nullptr;  // "The author of idea:"
    QLabel *LabelThanks = nullptr;  // "Separate thank you:" and the free data
    QLabel *LabelLicence = nullptr;
    QLabel *LabelHelp = nullptr;    // "More in detail in the help", a link
    TVyxCardsButton *Button1 = nullptr; // "Ok"

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Place();

    OpenUrl m_openUrl;
};

} // namespace halvane
