#include "base/regularfile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

TRegularFileRead WhyNotOpened(const QString &aFileName)
{
    const QFileInfo info(aFileName);
    if (!info.exists() && !info.isSymLink())
        return rfMissing;
    return info.isFile() ? rfUnreadable : rfNotRegular;
}

#ifdef Q_OS_UNIX
// Reads the open file to its end into aBytes; closes it. Stores and folders read thousands
// of small files, so this reads straight into the result: the size the file had when
// opened plus one byte, which shows its end, and more if it grows meanwhile.
TRegularFileRead ReadToEnd(int aFd, off_t aSize, QByteArray &aBytes)
{
    constexpr off_t kFirstBlockLimit = off_t(1) << 26;
    QByteArray bytes(qsizetype(qBound<off_t>(0, aSize, kFirstBlockLimit)) + 1, Qt::Uninitialized);
    qsizetype size = 0;
    for (;;) {
        if (size == bytes.size())
            bytes.resize(size * 2);
        const ssize_t got = ::read(aFd, bytes.data() + size, size_t(bytes.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(aFd);
            return rfUnreadable;
        }
        if (got == 0)
            break;
        size += got;
    }
    ::close(aFd);
    bytes.truncate(size);
    aBytes = std::move(bytes);
    return rfRead;
}
#else
TRegularFileRead ReadAll(QFile &aFile, QByteArray &aBytes)
{
    aBytes = aFile.readAll();
    if (aFile.error() == QFileDevice::NoError)
        return rfRead;
    aBytes.clear();
    return rfUnreadable;
}
#endif

} // namespace

TRegularFileRead ReadRegularFile(const QString &aFileName, QByteArray &aBytes, TSymLinks aLinks)
{
    aBytes.clear();
#ifdef Q_OS_UNIX
    // Opened without waiting and checked on the open handle: a pipe put in the
    // file's place after a check by name still cannot block the reader, nor can a
    // link put there lead it elsewhere.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (aLinks == slRefuse ? O_NOFOLLOW : 0);
    const int fd = ::open(QFile::encodeName(aFileName).constData(), flags);
    if (fd < 0 && aLinks == slRefuse && errno == ELOOP)
        return rfNotRegular;
    if (fd < 0)
        return WhyNotOpened(aFileName);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return rfUnreadable;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return rfNotRegular;
    }
    return ReadToEnd(fd, st.st_size, aBytes);
#else
    const QFileInfo info(aFileName);
    if (aLinks == slRefuse && info.isSymLink())
        return rfNotRegular;
    if (!info.isFile())
        return WhyNotOpened(aFileName);
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly))
        return WhyNotOpened(aFileName);
    return ReadAll(file, aBytes);
#endif
}
