#pragma once
// Points the program under test at a service on loopback, through the
// environment variable the game reads its service host from, and puts the
// variable back as it was when it goes.
#include <QByteArray>
#include <QtGlobal>

namespace halvane::service::test {

class ServiceHostOverride
{
public:
    explicit ServiceHostOverride(quint16 port) : m_saved(qgetenv(Name))
    {
        qputenv(Name, "127.0.0.1:" + QByteArray::number(port));
    }
    ~ServiceHostOverride() { qputenv(Name, m_saved); }
    ServiceHostOverride(const ServiceHostOverride &) = delete;
    ServiceHostOverride &operator=(const ServiceHostOverride &) = delete;

private:
    static constexpr const char *Name = "HALVANE_SERVICE_HOST";
    QByteArray m_saved;
};

} // namespace halvane::service::test
