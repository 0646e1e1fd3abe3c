#pragma once
// The figures of the main menu's information counter, read from the web
// service in the background once a minute: the game's statistics record,
// the best player of each world table and the club's member count. The
// counter draws the last figures read, so the menu never waits for the
// service.

#include "table/InfoCounter.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace halvane {

class ServiceClient;

class InfoFigureSource : public QObject
{
    Q_OBJECT
public:
    // `service` gives the program's client (none while there is none).
    explicit InfoFigureSource(std::function<ServiceClient *()> service, QObject *parent = nullptr);

    const InfoFigures &figures() const { return m_figures; }
    // Reads every figure again now (and from then on once a minute).
    void refresh();
    void start(int intervalMs = 60000);
    // Reads only while this says the counter is on show.
    void setWanted(std::function<bool()> wanted) { m_wanted = std::move(wanted); }
    void stop() { m_timer.stop(); }

signals:
    // Every read of a refresh has answered.
    void refreshed();

private:
    void Answered();

    std::function<ServiceClient *()> m_service;
    std::function<bool()> m_wanted;
    InfoFigures m_figures;
    InfoFigures m_reading;
    int m_pending = 0;
    QTimer m_timer;
};

} // namespace halvane
