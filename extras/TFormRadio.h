#pragma once
// The radio dialog: the power switch, the station logo in its frame, the
// country and station lists with flags, the volume buttons and indicator.
// It works on the program's RadioSet, which outlives it.

#include "StationList.h"

#include <QDialog>

#include <vector>

class QComboBox;

class QTimer;

namespace halvane {

class DialogIcon48;
class ImageControl;
class RadioSet;
class TVyxCardsButton;

class TFormRadio : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ItemHeight = 15; // a row of the country and station lists
    explicit TFormRadio(RadioSet &radio, QWidget *parent = nullptr);

    // Loads the power switch pictures (what 0) or redraws the volume
    // indicator and the logo (what 1); false when the radio pack is missing.
    bool DrawRadioPanel(int what);
    // Fills ComboBox2 with the stations of country 1..28; false when the
    // station list does not open (the lists stay as they were).
    bool FillStationList(int filter);

    ImageControl *Image0 = nullptr;
    QTimer *Timer48 = nullptr;
    DialogIcon48 *Icon48 = nullptr; // the purple look's icon on Timer48
    ImageControl *Image1 = nullptr; // power switch
    ImageControl *Image2 = nullptr; // logo frame and logo
    ImageControl *Image3 = nullptr; // volume indicator
    QComboBox *ComboBox1 = nullptr; // countries
    QComboBox *ComboBox2 = nullptr; // stations
    TVyxCardsButton *ButtonMinus = nullptr;
    TVyxCardsButton *ButtonPlus = nullptr;
    TVyxCardsButton *Button1 = nullptr;

    // The keys parallel to ComboBox2's items.
    const std::vector<std::string> &stationKeys() const { return m_keys; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void LayOut();
    void DrawSwitch();
    void ComboBox1Change(int row);
    void ComboBox2Change(int row);

    RadioSet &m_radio;
    std::vector<std::string> m_keys;
    QImage m_switchOn;
    QImage m_switchOff;
    bool m_filling = false;
};

} // namespace halvane
