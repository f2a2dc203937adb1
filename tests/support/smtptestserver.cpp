/*
 * Gives tests an SMTP server by running smtpserver.py through TScriptServer and reading back the
 * files the script writes to its output folder. These are a command log, plus a JSON and a raw
 * copy of each accepted message. TestCertificate and WaitUntil are shared helpers for TLS and for
 * waiting on asynchronous results.
 */
#include "support/smtptestserver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QThread>
#include <gtest/gtest.h>

TSmtpTestServer::TSmtpTestServer(const QStringList &aOptions)
    : fServer(QStringLiteral("tests/support/smtpserver.py"), aOptions)
{
}

QByteArray TSmtpTestServer::fileBytes(const QString &aName) const
{
    QFile f(fServer.OutDir() + QLatin1Char('/') + aName);
    // A missing or unreadable file gives empty bytes, and Mail then gives an empty JSON object.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList TSmtpTestServer::Commands() const
{
    return QString::fromUtf8(fileBytes(QStringLiteral("commands.log"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QJsonObject TSmtpTestServer::Mail(int aNumber) const
{
    return QJsonDocument::fromJson(fileBytes(QStringLiteral("mail-%1.json").arg(aNumber))).object();
}

QByteArray TSmtpTestServer::RawMail(int aNumber) const
{
    return fileBytes(QStringLiteral("mail-%1.eml").arg(aNumber));
}

void TSmtpTestServer::ReleaseData() const
{
    QFile release(fServer.OutDir() + QStringLiteral("/release"));
    // The signal is an empty file named release in the output folder.
    EXPECT_TRUE(release.open(QIODevice::WriteOnly));
}

const TTestCertificate &TestCertificate()
{
    static QTemporaryDir dir;
    // Function-local statics: openssl runs once per test run, and the static folder keeps the
    // files until the program ends.
    static TTestCertificate cert = [] {
        TTestCertificate c{dir.filePath(QStringLiteral("cert.pem")), dir.filePath(QStringLiteral("key.pem"))};
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days",
                       "2", "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1", "-keyout",
                       c.KeyFile, "-out", c.CertFile});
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
        // Each round handles at most 50 ms of events, then sleeps briefly. The condition is
        // checked first, so one that already holds returns true at once.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    return true;
}
