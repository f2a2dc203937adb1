/*
 * Wraps a script server running httpserver.py and builds URLs on its local port.
 */
#include "support/httptestserver.h"

THttpTestServer::THttpTestServer() : fServer(QStringLiteral("tests/support/httpserver.py")) {}

QString THttpTestServer::Url(const QString &aPath) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(Port()).arg(aPath);
}
