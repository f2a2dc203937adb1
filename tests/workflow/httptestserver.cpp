#include "httptestserver.h"

#include <QTcpServer>
#include <gtest/gtest.h>

THttpTestServer::THttpTestServer() : fServer(QStringLiteral("tests/workflow/httpserver.py")) {}

QString THttpTestServer::Url(const QString &aPath) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(Port()).arg(aPath);
}

int ClosedPort()
{
    QTcpServer probe;
    // Port 0 lets the system pick a free port, which is closed again at once.
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}
