#pragma once
// "World Top Ten": the cycle results of every platform, the account ratings,
// the tournament and the club lists. The purple look shows all seven
// categories; the gray looks show the three score lists by platform.

#include "online/dialogs/TopTenLists.h"
#include "records/codec/ClubFile.h"

#include <QDialog>

#include <string>

class QTimer;

namespace halvane {

struct Settings;
struct WorldTopTenState;
class AnimatedPicture;
class DialogIcon48;
class ImageControl;
class ServiceClient;
class TVyxCardsButton;
class WavePlayer;

// What the reading form shows besides the service's tables.
struct TopTenSources {
    ClubFile localClub = ClubFile::Fresh();   // "Halvane.clb"
    ClubFile networkClub = ClubFile::Fresh(); // "Halvane.net"
    std::string accountNick;                  // empty: not signed in
    std::string accountCity;
};

class TFormServerRead : public QDialog
{
    Q_OBJECT
public:
    // `service` may be null (no service: every list reads "No Connect").
    TFormServerRead(ServiceClient *service, WorldTopTenState &state, Settings &settings, TopTenSources sources,
                    WavePlayer *sounds = nullptr, QWidget *parent = nullptr);

    const TopTenLists &lists() const { return m_lists; }
    // Selects a category (purple look) or a platform list (gray look) and reads it.
    void SelectCategory(int category);
    void SelectPlatform(int platformList);
    void SelectTournamentKind(char kind);

    ImageControl *Image0 = nullptr;
    ImageControl *Image1 = nullptr; // purple: the list
    ImageControl *Image2 = nullptr; // purple: count and own results; gray: everything
    ImageControl *Image3 = nullptr; // refresh
    ImageControl *Image4 = nullptr; // tournament kind
    QList<ImageControl *> Categories;  // RxGIFAnA .. RxGIFAnG (purple): a click selects the category
    QList<AnimatedPicture *> CategoryGifs; // the decor pack's "GifA" .. "GifG" inside them
    QList<ImageControl *> Platforms;   // "Windows", "Android", "Account48" (gray)
    AnimatedPicture *PlatformAnimation = nullptr; // beside the chosen platform (gray)
    TVyxCardsButton *Button1 = nullptr; // "Ok"
    TVyxCardsButton *Button2 = nullptr; // "Passport"
    QTimer *Timer1 = nullptr;           // shows the refresh picture again
    QTimer *Timer48 = nullptr;
    DialogIcon48 *Icon48 = nullptr; // the purple look's icon on Timer48

signals:
    // Every read of the current view has answered (tests wait for it).
    void listsRead();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Image3Click();
    void Image4Click(QPoint at);
    void Button2Click();
    void Reload();
    void ReadScoreTable(int gid, bool ownOfAccount);
    void Answered();
    void Redraw();
    void LayOut();
    void DrawCategoryIcons();
    void DrawKindSelector();
    void ShowPlatformAnimation();
    bool Purple() const;

    ServiceClient *m_service;
    WorldTopTenState &m_state;
    Settings &m_settings;
    TopTenSources m_sources;
    WavePlayer *m_sounds;
    TopTenLists m_lists;
    int m_generation = 0; // answers of an earlier view are dropped
    int m_pending = 0;
};

} // namespace halvane
