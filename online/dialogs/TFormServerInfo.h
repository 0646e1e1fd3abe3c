#pragma once
// "My Passport": the nick, city, country and sex a player shows in the world
// top ten and the chat. Edits go straight into the settings' passport while
// they are valid; the dialog closes only while both texts are valid.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace halvane {

struct Settings;
class DialogIcon48;
class ImageControl;
class TVyxCardsButton;

class TFormServerInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TFormServerInfo(Settings &settings, QWidget *parent = nullptr);

    // The current ratings of the nick and the city (CheckPassportText).
    int NickRating() const;
    int CityRating() const;

    ImageControl *Image0 = nullptr;
    QLineEdit *Edit1 = nullptr;    // nick
    QLineEdit *Edit2 = nullptr;    // city
    QComboBox *ComboBox1 = nullptr; // continent
    QComboBox *ComboBox2 = nullptr; // country of the continent
    QComboBox *ComboBox3 = nullptr; // sex
    QLabel *NickMark = nullptr;
    QLabel *CityMark = nullptr;
    TVyxCardsButton *Button1 = nullptr; // "Ok"
    QTimer *Timer48 = nullptr;
    DialogIcon48 *Icon48 = nullptr; // the purple look's icon on Timer48

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FillFromPassport();
    void EditChange();
    void ComboBox1Change(int row);
    void ComboBox2Change(int row);
    void ComboBox3Change(int row);
    void ShowMark(QLabel *mark, int rating);
    void LayOut();

    Settings &m_settings;
    QList<QLabel *> m_labels;
    QLabel *m_rule = nullptr;
};

// The mark beside a passport edit: a green tick (valid), an amber tick (valid,
// Russian letters) or a red cross.
QPixmap PassportMarkPicture(int rating);

} // namespace halvane
