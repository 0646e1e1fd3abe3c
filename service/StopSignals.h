#pragma once
// Turns SIGTERM and SIGINT into a clean stop of the event loop: the signal
// handler only writes a byte to a socket pair, which the loop reads.

#include <QObject>

class QSocketNotifier;

namespace halvane::service {

class StopSignals : public QObject {
    Q_OBJECT
public:
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;

    bool install();

signals:
    void stopRequested(int signalNumber);

private:
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace halvane::service
