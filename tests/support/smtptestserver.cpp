#include "support/smtptestserver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QThread>
#include <gtest/gtest.h>

static QString ScriptPath()
{
    return QStringLiteral(LYR_SOURCE_DIR "/tests/support/smtpserver.py");
}

TSmtpTestServer::TSmtpTestServer(const QStringList &aOptions)
{
    // Debian's aiosmtpd belongs to the system interpreter, not to whatever python3 is first on PATH.
    fProcess.start(QStringLiteral("/usr/bin/python3"),
                   QStringList{ScriptPath(), QStringLiteral("--outdir"), fDir.path()} + aOptions);
    QByteArray out;
    QDeadlineTimer deadline(20000);
    while (!out.contains('\n') && !deadline.hasExpired() && fProcess.waitForReadyRead(1000))
        out += fProcess.readAllStandardOutput();
    if (out.startsWith("PORT "))
        fPort = out.mid(5).trimmed().toInt();
    if (fPort == 0)
        ADD_FAILURE() << "SMTP test server did not start: "
                      << fProcess.readAllStandardError().toStdString();
}

TSmtpTestServer::~TSmtpTestServer()
{
    fProcess.kill();
    fProcess.waitForFinished(5000);
}

QStringList TSmtpTestServer::Commands() const
{
    QFile f(fDir.filePath(QStringLiteral("commands.log")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QJsonObject TSmtpTestServer::Mail(int aNumber) const
{
    QFile f(fDir.filePath(QStringLiteral("mail-%1.json").arg(aNumber)));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

QByteArray TSmtpTestServer::RawMail(int aNumber) const
{
    QFile f(fDir.filePath(QStringLiteral("mail-%1.eml").arg(aNumber)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const TTestCertificate &TestCertificate()
{
    static QTemporaryDir dir;
    static TTestCertificate cert = [] {
        TTestCertificate c{dir.filePath(QStringLiteral("cert.pem")), dir.filePath(QStringLiteral("key.pem"))};
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                       "-nodes", "-days", "2", "-subj", "/CN=localhost", "-addext",
                       "subjectAltName=DNS:localhost,IP:127.0.0.1", "-keyout", c.KeyFile, "-out",
                       c.CertFile});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            ADD_FAILURE() << "openssl failed: " << openssl.readAllStandardError().toStdString();
        return c;
    }();
    return cert;
}

bool WaitUntil(const std::function<bool()> &aCondition)
{
    QDeadlineTimer deadline(20000);
    while (!aCondition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    return true;
}
