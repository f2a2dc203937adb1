/*
 * Replaces a file by writing a uniquely named temporary file in the same folder, syncing and
 * closing it, then renaming it over the target. Open, Write and Commit run in that order. The
 * first system error is kept in fErrno, makes every later step fail and becomes the German cause
 * text. Fail, Discard and the destructor of an uncommitted object close the descriptor and remove
 * the temporary file. TDevice routes QIODevice writes into Write.
 */
#include "base/atomicfile.h"

#include "base/exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The temporary file as a device: writes go straight to the system, so that a
// full disk is seen at the write that hits it, with its error number.
class TAtomicFile::TDevice : public QIODevice
{
public:
    explicit TDevice(TAtomicFile &aFile) : fFile(aFile) {}
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *aData, qint64 aSize) override { return fFile.Write(aData, aSize) ? aSize : -1; }

private:
    TAtomicFile &fFile;
};

namespace {

QByteArray Encoded(const QString &aName)
{
    return QFile::encodeName(aName);
}

QString RandomSuffix()
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof(kChars) - 1))]);
    return suffix;
}

// The folder's entry of the renamed file reaches the disk too; not every file
// system can sync a folder, and the data is safe already, so this is best effort.
void SyncFolder(const QString &aFileName)
{
    const QByteArray folder = Encoded(QFileInfo(aFileName).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return;
    ::fsync(dir);
    ::close(dir);
}

} // namespace

TAtomicFile::TAtomicFile(const QString &aFileName) : fFileName(aFileName) {}

TAtomicFile::~TAtomicFile()
{
    if (!fCommitted)
        Discard();
}

QString TAtomicFile::CauseText(int aErrno)
{
    switch (aErrno) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("Auf dem Laufwerk ist kein Platz mehr frei");
    case EACCES:
    case EPERM:
        return QStringLiteral("Es fehlt die Berechtigung, in diesem Ordner zu schreiben");
    case EROFS:
        return QStringLiteral("Das Laufwerk ist schreibgeschützt");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Der Ordner existiert nicht");
    case EISDIR:
        return QStringLiteral("An ihrer Stelle steht ein Verzeichnis");
    case EIO:
        return QStringLiteral("Das Laufwerk meldet einen Lese- oder Schreibfehler");
    default:
        return QString::fromLocal8Bit(std::strerror(aErrno));
    }
}

int TAtomicFile::WriteErrorBeside(const QString &aFileName)
{
    TAtomicFile probe(aFileName);
    if (probe.Open())
        probe.Write(QByteArray(512, ' '));
    return probe.fErrno;
}

bool TAtomicFile::Open()
{
    // A second Open on an open or committed file changes nothing and reports whether a descriptor
    // is open.
    if (fFd >= 0 || fCommitted)
        return fFd >= 0;
    // A target that is already there keeps its permissions.
    mode_t mode = 0666;
    struct stat st;
    const bool replaces = ::stat(Encoded(fFileName).constData(), &st) == 0 && S_ISREG(st.st_mode);
    if (replaces)
        mode = st.st_mode & 07777;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fTempName = fFileName + u'.' + RandomSuffix();
        // O_EXCL never opens an existing file, so a name clash just draws a new suffix, up to 100
        // times.
        fFd = ::open(Encoded(fTempName).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fFd >= 0 || errno != EEXIST)
            break;
    }
    if (fFd < 0) {
        const int error = errno;
        // The name is cleared before Fail so that Discard does not unlink a file this object did
        // not create.
        fTempName.clear();
        Fail(error);
        return false;
    }
    if (replaces)
        ::fchmod(fFd, mode);
    fErrno = 0;
    fDevice = std::make_unique<TDevice>(*this);
    // Unbuffered makes each device write reach Write at once, so an error shows at the write that
    // caused it.
    fDevice->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return true;
}

QIODevice &TAtomicFile::Device()
{
    if (!fDevice)
        fDevice = std::make_unique<TDevice>(*this);
    return *fDevice;
}

bool TAtomicFile::Write(const char *aData, qint64 aSize)
{
    if (fFd < 0 || fErrno != 0) {
        if (fErrno == 0)
            fErrno = EBADF;
        return false;
    }
    // write may take only part of the buffer, so the loop writes the rest and retries when a
    // signal interrupts it.
    while (aSize > 0) {
        const ssize_t n = ::write(fFd, aData, size_t(aSize));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fErrno = errno;
            return false;
        }
        aData += n;
        aSize -= n;
    }
    return true;
}

bool TAtomicFile::Commit()
{
    if (fCommitted)
        return true;
    if (fFd < 0 || fErrno != 0) {
        Fail(fErrno != 0 ? fErrno : EBADF);
        return false;
    }
    // Written data can still fail on its way to the disk or share: the sync and
    // the close report it, and the target is replaced only after both.
    if (::fsync(fFd) != 0 && errno != EINVAL && errno != ENOTSUP) {
        Fail(errno);
        return false;
    }
    const int fd = fFd;
    // fFd is cleared before close, so Discard does not close it again after a failing close.
    fFd = -1;
    if (::close(fd) != 0 && errno != EINTR) {
        Fail(errno);
        return false;
    }
    // The temporary file lies in the target's folder, so the rename stays within one file system.
    if (::rename(Encoded(fTempName).constData(), Encoded(fFileName).constData()) != 0) {
        Fail(errno);
        return false;
    }
    fTempName.clear();
    fCommitted = true;
    fDevice->close();
    SyncFolder(fFileName);
    return true;
}

QString TAtomicFile::ErrorText() const
{
    return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2.")
        .arg(QDir::toNativeSeparators(fFileName), Cause());
}

QString TAtomicFile::Cause() const
{
    // Without a recorded error number, the cause falls back to the text for an I/O error.
    return CauseText(fErrno != 0 ? fErrno : EIO);
}

void TAtomicFile::Fail(int aErrno)
{
    Discard();
    fErrno = aErrno;
}

void TAtomicFile::Discard()
{
    if (fDevice)
        fDevice->close();
    if (fFd >= 0) {
        ::close(fFd);
        fFd = -1;
    }
    if (!fTempName.isEmpty()) {
        ::unlink(Encoded(fTempName).constData());
        fTempName.clear();
    }
}

void WriteFileAtomically(const QString &aFileName, const QByteArray &aBytes, const QString &aContext)
{
    TAtomicFile file(aFileName);
    if (!file.Open() || !file.Write(aBytes) || !file.Commit())
        throw EInOutError(aContext + QStringLiteral(" -> ") + file.ErrorText());
}
