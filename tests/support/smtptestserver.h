#pragma once
// A real SMTP server (smtpserver.py on aiosmtpd) per test and its throwaway TLS certificate.

#include "support/scriptserver.h"

#include <QJsonObject>
#include <QStringList>
#include <functional>

class TSmtpTestServer
{
public:
    // aOptions are smtpserver.py's options, e.g. {"--auth"} or {"--refuse-rcpt", "x@y"}.
    explicit TSmtpTestServer(const QStringList &aOptions = {});

    int Port() const { return fServer.Port(); }
    // The commands the server received so far, one word each plus the address for MAIL and RCPT.
    QStringList Commands() const;
    // The n-th accepted message (from 1) as the server parsed it; empty when there is none.
    QJsonObject Mail(int aNumber) const;
    QByteArray RawMail(int aNumber) const;
    // Lets a server started with "--hold-data" answer the messages it holds and all later ones.
    void ReleaseData() const;

private:
    // A file the server wrote; empty when it has not written it.
    QByteArray fileBytes(const QString &aName) const;

    TScriptServer fServer;
};

struct TTestCertificate
{
    QString CertFile;
    QString KeyFile;
};
// Self-signed for 127.0.0.1 and localhost; made once per test run.
const TTestCertificate &TestCertificate();

// Processes events until aCondition holds or a generous deadline passes.
bool WaitUntil(const std::function<bool()> &aCondition);
