/*
 * Holds the radio state, finds the station list and drives one StreamChannel. InitRadio decides
 * CanUse from the radio pack and the list file, which is either downloaded or on disk, and loads
 * the saved state. After that, every lookup reads the list file again through ReadList. Tuning,
 * toggling and volume changes update m_radio, act on the channel and emit changed, so the dialog
 * and the menu picture redraw.
 */
#include "RadioSet.h"

#include "RadioCountries.h"

#include "platform/PackNames.h"
#include "platform/ResourcePack.h"
#include "records/codec/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace halvane {

RadioSet::RadioSet(const QString &dataFolder, QObject *parent) : QObject(parent), m_channel(this)
{
    m_folder = QDir(dataFolder).absolutePath() + QLatin1Char('/');
    // Defaults are set here so radio() holds usable values before InitRadio runs.
    SetRadioDefaults(m_radio);
}

void RadioSet::setDownload(Download download, const QString &listUrl)
{
    m_download = std::move(download);
    m_listUrl = listUrl;
}

void RadioSet::InitRadio(bool listFromServer)
{
    m_fromServer = listFromServer;
    bool canUse = OpenPack(QString::fromLatin1(PackFile::Radio)).isValid();
    bool listThere = false;
    // A server list counts only when a download callback and URL are set and the download
    // succeeds. A disk list is also accepted by its relative name, which is resolved against the
    // working directory.
    if (listFromServer)
        listThere = m_download && !m_listUrl.isEmpty() && m_download(m_listUrl, m_folder + QLatin1String(ServerList));
    else
        listThere = QFileInfo::exists(m_folder + QLatin1String(DiskList)) || QFileInfo::exists(QLatin1String(DiskList));
    m_radio.CanUse = canUse && listThere;
    if (m_radio.CanUse) {
        // Defaults are set again before the state file is read over them; a missing state file
        // leaves the defaults.
        SetRadioDefaults(m_radio);
        if (const auto bytes = ReadFileBytes((m_folder + QLatin1String(StateFile)).toStdString()))
            ReadRadioState(*bytes, m_radio);
    } else {
        // Without the pack or the list the radio is switched off. The channel itself is not
        // touched here.
        m_radio.Enabled = false;
    }
    emit changed();
}

bool RadioSet::SaveRadioState() const
{
    return WriteFileAtomically((m_folder + QLatin1String(StateFile)).toStdString(), WriteRadioState(m_radio));
}

QString RadioSet::ListPath() const
{
    return m_folder + QLatin1String(m_fromServer ? ServerList : DiskList);
}

bool RadioSet::ReadList(std::vector<StationLine> &list) const
{
    const auto bytes = ReadFileBytes(ListPath().toStdString());
    if (!bytes)
        return false;
    list = ParseStationList(*bytes);
    return true;
}

bool RadioSet::FillStationList(int filter, std::vector<StationLine> &stations, int &selected)
{
    std::vector<StationLine> list;
    // filter is a 1-based index into RadioCountries. 0, 29 or an unreadable list return false and
    // leave the outputs untouched.
    if (filter < 1 || filter > RadioCountryCount || !ReadList(list))
        return false;
    stations = StationsOf(list, RadioCountries[size_t(filter - 1)].code);
    selected = -1;
    for (size_t i = 0; i < stations.size(); ++i)
        if (stations[i].name == m_radio.Name) {
            selected = int(i);
            break;
        }
    // When the current station is not in this country's list, its first station is tuned. That
    // plays it if the radio is on and emits changed.
    if (selected < 0 && !stations.empty()) {
        selected = 0;
        TuneStation(stations.front().key);
    }
    return true;
}

void RadioSet::TuneStation(const std::string &key)
{
    std::vector<StationLine> list;
    if (!ReadList(list))
        return;
    // The logo is reset before the lookup, so an unknown key shows UnknownLogo while name, country
    // and URL stay.
    m_radio.Resurs = UnknownLogo;
    if (const StationLine *station = FindStation(list, key)) {
        m_radio.Name = station->name;
        m_radio.Country = station->country;
        m_radio.URL = station->url;
        m_radio.Resurs = station->logo;
    }
    // Always stopped, and restarted only when Enabled, so tuning while off stays silent.
    m_channel.Stop();
    if (m_radio.Enabled)
        StartStream();
    emit changed();
}

void RadioSet::Toggle()
{
    m_radio.Enabled = !m_radio.Enabled;
    if (m_radio.Enabled)
        StartStream();
    else
        m_channel.Stop();
    emit changed();
}

void RadioSet::VolumeUp()
{
    if (m_radio.Volume < 100)
        m_radio.Volume = std::min(100, m_radio.Volume + 10);
    m_channel.SetVolume(float(m_radio.Volume) / 100.0f);
    emit changed();
}

void RadioSet::VolumeDown()
{
    if (m_radio.Volume > 0)
        m_radio.Volume = std::max(0, m_radio.Volume - 10);
    m_channel.SetVolume(float(m_radio.Volume) / 100.0f);
    emit changed();
}

void RadioSet::StartStream()
{
    m_channel.Init();
    m_channel.SetVolume(float(m_radio.Volume) / 100.0f);
    m_channel.StreamCreateURL(QByteArray::fromStdString(m_radio.URL));
    m_channel.Play();
}

int RadioSet::VolumeStep(int volume)
{
    // (volume + 9) / 10 gives 0 to 0, 1 and 10 to 1, 11 to 2, and 100 to 10. The clamp keeps
    // out-of-range volumes within 0..10.
    return std::clamp((volume + 9) / 10, 0, 10);
}

} // namespace halvane
