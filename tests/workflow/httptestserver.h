#pragma once
// A real HTTP server (httpserver.py) on 127.0.0.1 for the update download tests.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class THttpTestServer
{
public:
    THttpTestServer();
    ~THttpTestServer();

    int Port() const { return fPort; }
    QString Url(const QString &aPath) const;
    // The archives the server serves, as files.
    QString OutDir() const { return fDir.path(); }

private:
    QTemporaryDir fDir;
    QProcess fProcess;
    int fPort = 0;
};

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort();
