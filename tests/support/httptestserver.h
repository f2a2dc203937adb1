#pragma once
// A real HTTP server (httpserver.py) on 127.0.0.1 for the news and update download tests.

#include "support/scriptserver.h"

#include <QString>

class THttpTestServer
{
public:
    THttpTestServer();

    int Port() const { return fServer.Port(); }
    QString Url(const QString &aPath) const;
    // The archives the server serves, as files.
    QString OutDir() const { return fServer.OutDir(); }

private:
    TScriptServer fServer;
};
