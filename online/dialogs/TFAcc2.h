#pragma once
// The own profile: fourteen texts, the photo (clicked to choose a JPEG of
// 200 x 250 pixels), "Refresh photo" uploads it, "Update info" saves the texts.

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;

class QTimer;

namespace halvane {

class AccountSession;
class DialogIcon48;
class ImageControl;
class TVyxCardsButton;

class TFAcc2 : public QDialog
{
    Q_OBJECT
public:
    explicit TFAcc2(AccountSession &account, QWidget *parent = nullptr);

    // Replaceable so tests can answer them: the photo file chosen, the messages.
    std::function<QString()> ChooseFile;
    std::function<void(const QString &)> Inform;

    ImageControl *Image0 = nullptr;
    QTimer *Timer48 = nullptr;
    DialogIcon48 *Icon48 = nullptr; // the purple look's icon on Timer48
    std::array<QLineEdit *, 14> Edits{}; // in the order of TInfo14
    ImageControl *ImagePhoto = nullptr;
    TVyxCardsButton *ButtonOKF = nullptr; // upload the photo
    TVyxCardsButton *ButtonOkI = nullptr; // save the profile
    TVyxCardsButton *ButtonClose = nullptr;
    QLabel *LabelVisible = nullptr;
    QString PhotoFile; // the photo chosen, not uploaded yet

    void ImagePhotoClick();
    void ButtonOKFClick();
    void ButtonOkIClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ShowPhoto(const QImage &photo);
    void Tell(const QString &message);

    AccountSession &m_account;
    QList<QLabel *> m_labels;
    QLabel *m_title = nullptr; // the purple look's title
};

} // namespace halvane
