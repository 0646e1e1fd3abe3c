#pragma once
// Our other games: four adverts chosen at random from the advert list on
// our site, each a bar with the game's picture and name that opens its page
// when clicked; a refresh button chooses four again.

#include "AdvertList.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <functional>
#include <optional>
#include <random>

class QTimer;

namespace halvane {

class DialogIcon48;
class ImageControl;
class TVyxCardsButton;

class TFormAdv : public QDialog
{
    Q_OBJECT
public:
    // The bytes at an address, or nothing when they cannot be fetched.
    using Fetch = std::function<std::optional<QByteArray>(const QString &url)>;
    using OpenLink = std::function<void(const QString &url)>;

    TFormAdv(const QString &listUrl, QWidget *parent = nullptr);

    void setFetch(Fetch fetch) { m_fetch = std::move(fetch); }
    void setOpenLink(OpenLink open) { m_openLink = std::move(open); }
    void setSeed(unsigned seed) { m_random.seed(seed); }

    // Fetches the list and draws four adverts (or "No Connect").
    void LoadAdverts();
    bool AdvertsLoaded() const { return m_loaded; }
    const std::array<QString, 4> &names() const { return m_names; }
    const std::array<QString, 4> &links() const { return m_links; }
    // A click on bar 1..4.
    void ImageAdvClick(int bar);

    std::array<ImageControl *, 4> ImageAdv{};
    ImageControl *Image0 = nullptr;
    QTimer *Timer48 = nullptr;
    DialogIcon48 *Icon48 = nullptr; // the purple look's icon on Timer48
    ImageControl *Image1 = nullptr;
    ImageControl *Image2 = nullptr; // refresh
    TVyxCardsButton *Button1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void LayOut();
    void DrawBar(int index, bool hovered);

    QString m_listUrl;
    Fetch m_fetch;
    OpenLink m_openLink;
    std::mt19937 m_random;
    std::array<QString, 4> m_names;
    std::array<QString, 4> m_links;
    std::array<QImage, 4> m_pictures;
    bool m_loaded = false;
    bool m_shownOnce = false;
};

} // namespace halvane
