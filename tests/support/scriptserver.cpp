#include "support/scriptserver.h"

#include <QDeadlineTimer>
#include <gtest/gtest.h>

TScriptServer::TScriptServer(const QString &aScript, const QStringList &aOptions)
{
    // Debian's Python packages (aiosmtpd) belong to the system interpreter, not to
    // whatever python3 is first on PATH.
    fProcess.start(QStringLiteral("/usr/bin/python3"),
                   QStringList{QStringLiteral(LYR_SOURCE_DIR "/") + aScript, QStringLiteral("--outdir"), fDir.path()}
                       + aOptions);
    QByteArray out;
    QDeadlineTimer deadline(20000);
    // A loaded machine may start the interpreter slowly: wait for the line, not for a silence.
    while (!out.contains('\n') && !deadline.hasExpired() && fProcess.state() != QProcess::NotRunning) {
        fProcess.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        out += fProcess.readAllStandardOutput();
    }
    if (out.startsWith("PORT "))
        fPort = out.mid(5).trimmed().toInt();
    if (fPort == 0)
        ADD_FAILURE() << aScript.toStdString() << " did not start: " << fProcess.readAllStandardError().toStdString();
}

TScriptServer::~TScriptServer()
{
    fProcess.kill();
    fProcess.waitForFinished(5000);
}
