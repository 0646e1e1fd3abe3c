#pragma once
// The listening socket: hands every accepted socket, as a bare descriptor,
// to the function it is given (the server passes it on to a worker thread).

#include <QTcpServer>

#include <functional>

namespace halvane::service {

class HttpListener : public QTcpServer {
public:
    using Accepted = std::function<void(qintptr descriptor)>;

    explicit HttpListener(Accepted accepted, QObject *parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    Accepted m_accepted;
};

} // namespace halvane::service
