#pragma once
// A port on 127.0.0.1 that refuses connections: a socket holds it bound without
// listening, so no other program can take the port while the test runs.

#include <QTcpSocket>

class TClosedPort
{
public:
    TClosedPort();

    int Port() const { return fSocket.localPort(); }

private:
    QTcpSocket fSocket;
};
