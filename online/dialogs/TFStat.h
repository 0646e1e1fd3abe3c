#pragma once
// "Statistics": the game's world statistics as the service counts them, and
// "I like this game!" once per installation.

#include "online/codec/TVyxStat.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QTableWidget;
class QTimer;

namespace halvane {

struct Settings;
class DialogIcon48;
class ImageControl;
class ServiceClient;
class TVyxCardsButton;

class TFStat : public QDialog
{
    Q_OBJECT
public:
    // Asks for a nick, starting from `current`; nothing when cancelled.
    using AskNick = std::function<std::optional<QString>(const QString &current)>;

    // `service` may be null (the statistics read "No Connect"). `settingsChanged`
    // writes the settings after a like was accepted.
    TFStat(ServiceClient *service, Settings &settings, std::function<void()> settingsChanged = {},
           QWidget *parent = nullptr);

    void setAskNick(AskNick ask) { m_askNick = std::move(ask); }

    // The value shown in row 0..9 (grid in the gray look, labels in the purple one).
    QString Value(int row) const;

    // Row k's colour at pixel row y of a cell `height` high: the row colour at
    // the top, white at the bottom.
    static QColor GradientColour(int row, int y, int height);

    ImageControl *Image0 = nullptr;
    ImageControl *Image1 = nullptr;
    QWidget *Panel1 = nullptr;
    QTableWidget *SG = nullptr;
    QList<QLabel *> NameLabels;  // Label11 .. Label91, Label01 by row 0..9
    QList<QLabel *> ValueLabels; // Label12 .. Label92, Label02
    QLabel *Label1 = nullptr;
    TVyxCardsButton *Button1 = nullptr; // "Ok"
    TVyxCardsButton *Button2 = nullptr; // "I like this game!"
    QTimer *Timer48 = nullptr;
    DialogIcon48 *Icon48 = nullptr; // the purple look's icon on Timer48

signals:
    void statisticsRead(bool ok);
    void likeFinished(bool accepted);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Button2Click();
    void ReadStatistics();
    void ShowStatistics(const TVyxStat &stat, bool ok);
    void SetValue(int row, const QString &text, bool inGrid);
    void LayOut();
    bool Purple() const;

    ServiceClient *m_service;
    Settings &m_settings;
    std::function<void()> m_settingsChanged;
    AskNick m_askNick;
    bool m_sending = false;
};

} // namespace halvane
