#include "app/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>

#include <unistd.h>

namespace {
const QByteArray kRaise = "raise\n";
// A running program answers at once; a stuck one must not hold the new start for long.
constexpr int kWaitMs = 2000;

QString userName()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("LOGNAME");
    user.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")));
    // The user id always tells users apart, whatever the environment says.
    return user + QLatin1Char('-') + QString::number(::getuid());
}
} // namespace

TSingleInstance::TSingleInstance(const QString &aBaseDir, QObject *aParent)
    : QObject(aParent), fName(ServerName(aBaseDir))
{
    // Only this user may connect.
    fServer.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&fServer, &QLocalServer::newConnection, this, &TSingleInstance::OnNewConnection);
}

TSingleInstance::~TSingleInstance()
{
    fServer.close();
}

QString TSingleInstance::ServerName(const QString &aBaseDir)
{
    const QFileInfo info(aBaseDir);
    const QString canonical = info.canonicalFilePath();
    const QString path = canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    const QString name = QStringLiteral("lyrorder-%1-%2").arg(userName(), QString::fromLatin1(hash));
    // The user's own runtime folder keeps other users from taking the name first.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(runtime).isDir() ? QDir(runtime).filePath(name) : name;
}

bool TSingleInstance::Claim()
{
    // The usual second start ends here, without creating any file.
    if (AskRunning())
        return false;
    // Two starts at the same moment take turns from here on, so a socket found dead
    // is really left over and not one that the other start is about to serve.
    QLockFile turn(QDir(QDir::tempPath()).filePath(fName) + QStringLiteral(".lock"));
    turn.setStaleLockTime(10000);
    const bool locked = turn.tryLock(kWaitMs);
    if (AskRunning())
        return false;
    if (!fServer.listen(fName)) {
        if (!locked || fServer.serverError() != QAbstractSocket::AddressInUseError)
            return true; // no way to tell others; run all the same rather than refuse to start
        QLocalServer::removeServer(fName);
        fServer.listen(fName);
    }
    return true;
}

bool TSingleInstance::AskRunning()
{
    QLocalSocket socket;
    socket.connectToServer(fName);
    if (!socket.waitForConnected(kWaitMs))
        return false;
    socket.write(kRaise);
    socket.waitForBytesWritten(kWaitMs);
    socket.disconnectFromServer();
    return true;
}

void TSingleInstance::OnNewConnection()
{
    while (QLocalSocket *socket = fServer.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto read = [this, socket] {
            while (socket->canReadLine())
                if (socket->readLine() == kRaise)
                    emit RaiseRequested();
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        read();
    }
}
