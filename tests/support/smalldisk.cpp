/*
 * Mounts a size-limited tmpfs over a test folder and shapes its free space. LeaveFree writes a
 * filler file sized from statvfs, RemoveFiller deletes it and MakeReadOnly remounts the same
 * folder read-only. Unmount, which the destructor also runs, undoes Mount. fDir is set only after
 * a successful mount, and every other call works on it.
 */
#include "support/smalldisk.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

QString SystemError(const char *aWhat)
{
    return QString::fromLatin1(aWhat) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

TSmallDisk::~TSmallDisk()
{
    Unmount();
}

bool TSmallDisk::CanMount()
{
    return ::geteuid() == 0;
}

bool TSmallDisk::Mount(const QString &aDir, qint64 aBytes)
{
    // The tmpfs size option, in bytes.
    const QByteArray options = "size=" + QByteArray::number(aBytes);
    if (::mount("tmpfs", QFile::encodeName(aDir).constData(), "tmpfs", 0, options.constData()) != 0) {
        fError = SystemError("mount");
        return false;
    }
    fDir = aDir;
    return true;
}

void TSmallDisk::Unmount()
{
    if (fDir.isEmpty())
        return;
    const QByteArray dir = QFile::encodeName(fDir);
    // A file still open somewhere must not keep the mount: it then goes once that is closed.
    if (::umount(dir.constData()) != 0)
        ::umount2(dir.constData(), MNT_DETACH);
    fDir.clear();
}

qint64 TSmallDisk::FreeBytes() const
{
    struct statvfs st;
    if (::statvfs(QFile::encodeName(fDir).constData(), &st) != 0)
        return -1;
    // Available blocks times fragment size; -1 when statvfs fails.
    return qint64(st.f_bavail) * qint64(st.f_frsize);
}

bool TSmallDisk::LeaveFree(qint64 aFreeBytes)
{
    // Any earlier filler is removed first, so the fill is worked out from the disk's own free
    // space. For example, 65536 bytes free and 8192 wanted writes 57344 bytes.
    RemoveFiller();
    const qint64 fill = FreeBytes() - aFreeBytes;
    if (fill < 0) {
        fError = QStringLiteral("Nur %1 Bytes frei").arg(FreeBytes());
        return false;
    }
    const int fd = ::open(QFile::encodeName(fDir + u'/' + FillerName()).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        fError = SystemError("open");
        return false;
    }
    const QByteArray block(64 * 1024, 'F');
    qint64 left = fill;
    while (left > 0) {
        const ssize_t n = ::write(fd, block.constData(), size_t(qMin<qint64>(left, block.size())));
        if (n <= 0) {
            fError = SystemError("write");
            ::close(fd);
            return false;
        }
        left -= n;
    }
    ::close(fd);
    // Checked again because space is counted in whole blocks, so a target that is not a multiple
    // of the block size is not met exactly.
    if (FreeBytes() != aFreeBytes) {
        fError = QStringLiteral("%1 Bytes frei statt %2").arg(FreeBytes()).arg(aFreeBytes);
        return false;
    }
    return true;
}

void TSmallDisk::RemoveFiller()
{
    if (!fDir.isEmpty())
        QFile::remove(fDir + u'/' + FillerName());
}

bool TSmallDisk::MakeReadOnly()
{
    if (::mount("tmpfs", QFile::encodeName(fDir).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        fError = SystemError("mount");
        return false;
    }
    return true;
}
