#include "httptestserver.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <gtest/gtest.h>

THttpTestServer::THttpTestServer()
{
    // The system interpreter by its full path: the first python3 on PATH may be another one.
    fProcess.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral(LYR_SOURCE_DIR "/tests/workflow/httpserver.py"),
                    QStringLiteral("--outdir"), fDir.path()});
    QByteArray out;
    QDeadlineTimer deadline(20000);
    while (!out.contains('\n') && !deadline.hasExpired() && fProcess.waitForReadyRead(1000))
        out += fProcess.readAllStandardOutput();
    if (out.startsWith("PORT "))
        fPort = out.mid(5).trimmed().toInt();
    if (fPort == 0)
        ADD_FAILURE() << "HTTP test server did not start: "
                      << fProcess.readAllStandardError().toStdString();
}

THttpTestServer::~THttpTestServer()
{
    fProcess.kill();
    fProcess.waitForFinished(5000);
}

QString THttpTestServer::Url(const QString &aPath) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(fPort).arg(aPath);
}

int ClosedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}
