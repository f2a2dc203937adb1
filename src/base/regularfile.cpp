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

TRegularFileRead ReadAll(QFile &aFile, QByteArray &aBytes)
{
    aBytes = aFile.readAll();
    if (aFile.error() == QFileDevice::NoError)
        return rfRead;
    aBytes.clear();
    return rfUnreadable;
}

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
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return rfUnreadable;
    }
    return ReadAll(file, aBytes);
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
