#pragma once
// A test server written in Python, run by the system interpreter on 127.0.0.1;
// the script prints "PORT n" when it listens and keeps its files in OutDir().

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

class TScriptServer
{
public:
    // aScript is relative to the source tree; aOptions follow "--outdir DIR".
    TScriptServer(const QString &aScript, const QStringList &aOptions = {});
    ~TScriptServer();
    TScriptServer(const TScriptServer &) = delete;
    TScriptServer &operator=(const TScriptServer &) = delete;

    int Port() const { return fPort; }
    QString OutDir() const { return fDir.path(); }

private:
    QTemporaryDir fDir;
    QProcess fProcess;
    int fPort = 0;
};
