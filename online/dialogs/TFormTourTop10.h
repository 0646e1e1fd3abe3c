#pragma once
// "Tournament Top Ten": the ten best tournament players by score, rating or
// games, and the player's own place in that ranking, with a medal for a
// place in the ten.

#include "online/codec/TVyxClient.h"
#include "online/dialogs/TopTenLists.h"

#include <QDialog>

#include <array>

class QRadioButton;
class QGroupBox;

class QTimer;

namespace halvane {

struct Settings;
class DialogIcon48;
class ImageControl;
class ServiceClient;
class TVyxCardsButton;

class TFormTourTop10 : public QDialog
{
    Q_OBJECT
public:
    // `own` gives the values the own place is asked for; `kind` ('s', 'r' or
    // 'k') is the choice kept for the run, updated by the form.
    TFormTourTop10(ServiceClient *service, Settings &settings, const TVyxClient &own, char &kind,
                   QWidget *parent = nullptr);

    // Chooses a kind and draws its list and the own place.
    void SelectKind(char kind);
    char Kind() const { return m_kind; }
    const TopTenLists &Lists() const { return m_lists; }
    // The own place of the kind shown (-1: none read).
    int OwnPlace() const { return m_place; }
    // The list's picture as drawn.
    const QImage &Drawn() const;

    ImageControl *Image0 = nullptr;
    QTimer *Timer48 = nullptr;
    DialogIcon48 *Icon48 = nullptr; // the purple look's icon on Timer48
    ImageControl *Image1 = nullptr;
    QGroupBox *RG = nullptr;
    std::array<QRadioButton *, 3> RGItems{}; // "Score", "Rating", "Games"
    TVyxCardsButton *Button1 = nullptr;      // "Ok"

    // The kind of radio item 0..2 and back.
    static char KindOf(int item);
    static int ItemOf(char kind);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void LayOut();
    void Read();
    void Draw();

    ServiceClient *m_service;
    Settings &m_settings;
    TVyxClient m_own;
    char &m_kind;
    TopTenLists m_lists;
    int m_place = -1;
};

} // namespace halvane
