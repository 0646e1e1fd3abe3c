#include "HttpListener.h"

namespace halvane::service {

HttpListener::HttpListener(Accepted accepted, QObject *parent)
    : QTcpServer(parent)
    , m_accepted(std::move(accepted))
{
    // A thousand clients may knock at once.
    setListenBacklogSize(4096);
}

void HttpListener::incomingConnection(qintptr descriptor)
{
    m_accepted(descriptor);
}

} // namespace halvane::service
