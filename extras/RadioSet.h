#pragma once
// The internet radio of the whole program: its state (TRadio), the station
// list, and the stream channel that plays the current station. The dialog
// and the menu picture work through it. Its files live in the data folder
// (the parent of the program's folder): "VyxRadio.ini", "VyxRadio.rad" and
// "VyxRadio.ser" (the list fetched from the service; where it comes from is
// given by the caller).

#include "StationList.h"
#include "TRadio.h"

#include "platform/sound/StreamChannel.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace halvane {

class RadioSet : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *StateFile = "VyxRadio.ini";
    static constexpr const char *DiskList = "VyxRadio.rad";
    static constexpr const char *ServerList = "VyxRadio.ser";
    static constexpr const char *UnknownLogo = "RRADIO_LOGO_RADIOUN";

    explicit RadioSet(const QString &dataFolder, QObject *parent = nullptr);

    // Fetches the station list from `url` into `target`; true when it came.
    using Download = std::function<bool(const QString &url, const QString &target)>;
    void setDownload(Download download, const QString &listUrl);

    // Decides CanUse (the radio pack and the list are there), sets the
    // defaults and reads the state file. A stream that plays keeps playing.
    void InitRadio(bool listFromServer);
    // Writes the state file; false when it cannot be written.
    bool SaveRadioState() const;

    TRadio &radio() { return m_radio; }
    const TRadio &radio() const { return m_radio; }
    sound::StreamChannel &channel() { return m_channel; }

    // The stations of country 1..28 and the one to select (-1: none). A
    // list without the current station tunes its first one. False, with
    // nothing changed, when the list file does not open.
    bool FillStationList(int filter, std::vector<StationLine> &stations, int &selected);
    // Makes the station with `key` the current one and plays it when the
    // radio is on; an unknown key keeps the station and shows the unknown logo.
    void TuneStation(const std::string &key);
    // On becomes off and off on.
    void Toggle();
    void VolumeUp();
    void VolumeDown();
    // The current station from its start, at the current volume.
    void StartStream();
    // The volume indicator's step 0..10 for a volume: 0, 1..10 -> 1, ..., 91..100 -> 10.
    static int VolumeStep(int volume);

signals:
    void changed();

private:
    QString ListPath() const;
    bool ReadList(std::vector<StationLine> &list) const;

    QString m_folder; // ends in "/"
    TRadio m_radio;
    sound::StreamChannel m_channel;
    Download m_download;
    QString m_listUrl;
    bool m_fromServer = false;
};

} // namespace halvane
