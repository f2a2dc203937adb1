#include "base/regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QVarLengthArray>
#include <algorithm>
#include <optional>
#ifndef Q_OS_UNIX
#include <QDirIterator>
#endif

#ifdef Q_OS_UNIX
#include <cerrno>
#include <dirent.h>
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
// One read of the open file into aBytes after its first aSize bytes, which it doubles where
// they are full, and aSize moved on by what came; what read(2) gave, an interruption retried.
ssize_t ReadMore(int aFd, QByteArray &aBytes, qsizetype &aSize)
{
    if (aSize == aBytes.size())
        aBytes.resize(qMax<qsizetype>(aSize * 2, 1));
    ssize_t got;
    do
        got = ::read(aFd, aBytes.data() + aSize, size_t(aBytes.size() - aSize));
    while (got < 0 && errno == EINTR);
    if (got > 0)
        aSize += got;
    return got;
}

// Reads the open file to its end into aBytes; closes it. Stores and folders read thousands
// of small files, so this reads straight into the result, whose memory serves again when
// the caller passes the same array for the next file: the size the file had when opened
// plus one byte, which shows that it has grown meanwhile, and more then. Having read exactly
// the size it had when opened, it stops: the file as it was then, without a second read per
// file that would only find its end.
TRegularFileRead ReadToEnd(int aFd, off_t aSize, QByteArray &aBytes)
{
    constexpr off_t kFirstBlockLimit = off_t(1) << 26;
    aBytes.resize(qsizetype(qBound<off_t>(0, aSize, kFirstBlockLimit)) + 1);
    qsizetype size = 0;
    for (;;) {
        const ssize_t got = ReadMore(aFd, aBytes, size);
        if (got < 0) {
            ::close(aFd);
            aBytes.clear();
            return rfUnreadable;
        }
        if (got == 0 || size == aSize)
            break;
    }
    ::close(aFd);
    aBytes.truncate(size);
    return rfRead;
}

// Opens aName (a path, or a name relative to aDirFd) without waiting and checks it on the
// open handle: a pipe put in the file's place after a check by name still cannot block the
// reader, nor can a link put there lead it elsewhere. Nothing when it could not be opened:
// the caller asks why by its path, which only a failure needs.
std::optional<TRegularFileRead> ReadRegularFileAt(int aDirFd, const char *aName, QByteArray &aBytes, TSymLinks aLinks)
{
    // Emptied, but its memory kept for the read.
    aBytes.truncate(0);
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (aLinks == slRefuse ? O_NOFOLLOW : 0);
    const int fd = ::openat(aDirFd, aName, flags);
    if (fd < 0 && aLinks == slRefuse && errno == ELOOP)
        return rfNotRegular;
    if (fd < 0)
        return std::nullopt;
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
}

// Reads a file that the folder's listing found to be a regular file, without asking its kind
// first: a store reads thousands of them. Opened without following a link and without
// waiting, so that a link put in its place since the listing is not opened here (nothing:
// the caller reads it the careful way) and a pipe cannot block; its kind is asked where
// anything else could show, when it reads empty, fails, or passes a megabyte (a pipe that
// never ends), and only a regular file is read on from there.
std::optional<TRegularFileRead> ReadListedRegularFileAt(int aDirFd, const char *aName, QByteArray &aBytes)
{
    aBytes.truncate(0);
    const int fd = ::openat(aDirFd, aName, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    constexpr qsizetype kFirstBlock = 4096;
    constexpr qsizetype kUnchecked = qsizetype(1) << 20;
    // Its memory serves again when the caller passes the same array for the next file.
    aBytes.resize(qMax(aBytes.capacity(), kFirstBlock));
    qsizetype size = 0;
    ssize_t got;
    do
        got = ReadMore(fd, aBytes, size);
    while (got > 0 && size < kUnchecked);
    if (got != 0 || size == 0) {
        struct stat st;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            aBytes.clear();
            return rfNotRegular;
        }
        // A regular file of more than a megabyte: on to its end.
        while (got > 0)
            got = ReadMore(fd, aBytes, size);
    }
    ::close(fd);
    if (got < 0) {
        aBytes.clear();
        return rfUnreadable;
    }
    aBytes.truncate(size);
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
#ifdef Q_OS_UNIX
    const auto read = ReadRegularFileAt(AT_FDCWD, QFile::encodeName(aFileName).constData(), aBytes, aLinks);
    return read ? *read : WhyNotOpened(aFileName);
#else
    aBytes.clear();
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

#ifdef Q_OS_UNIX
TRegularFileFolder::TRegularFileFolder(const QString &aDir)
    : fDir(aDir), fFd(::open(QFile::encodeName(aDir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
}

TRegularFileFolder::~TRegularFileFolder()
{
    if (fFd >= 0)
        ::close(fFd);
}

QList<TRegularFileFolder::TEntry> TRegularFileFolder::Entries() const
{
    QList<TEntry> names;
    if (fFd < 0)
        return names;
    // The listing gets a handle of its own: reading a directory moves the handle's position.
    const int listFd = ::openat(fFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!dir) {
        if (listFd >= 0)
            ::close(listFd);
        return names;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        // An ASCII name reads and opens as it is, with no conversion each way and no copy of
        // its bytes; any other opens by its name's bytes in the file system's encoding, as a
        // name given opens.
        const QByteArrayView bytes(name);
        if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; })) {
            names.append({QString::fromLatin1(bytes), QByteArray(), entry->d_type == DT_REG});
        } else {
            QString decoded = QFile::decodeName(name);
            QByteArray local = QFile::encodeName(decoded);
            names.append({std::move(decoded), std::move(local), entry->d_type == DT_REG});
        }
    }
    ::closedir(dir);
    return names;
}

TRegularFileRead TRegularFileFolder::Read(const TEntry &aEntry, QByteArray &aBytes, TSymLinks aLinks) const
{
    if (fFd < 0)
        return ReadRegularFile(fDir + u'/' + aEntry.Name, aBytes, aLinks);
    // An ASCII name's bytes are its characters (a listed name is at most 255 bytes long).
    QVarLengthArray<char, 256> ascii;
    if (aEntry.LocalName.isNull()) {
        ascii.resize(aEntry.Name.size() + 1);
        std::transform(aEntry.Name.begin(), aEntry.Name.end(), ascii.begin(),
                       [](QChar c) { return char(c.unicode()); });
        ascii.back() = 0;
    }
    const char *const localName = aEntry.LocalName.isNull() ? ascii.constData() : aEntry.LocalName.constData();
    if (aEntry.ListedRegular)
        if (const auto read = ReadListedRegularFileAt(fFd, localName, aBytes))
            return *read;
    const auto read = ReadRegularFileAt(fFd, localName, aBytes, aLinks);
    return read ? *read : WhyNotOpened(fDir + u'/' + aEntry.Name);
}
#else
TRegularFileFolder::TRegularFileFolder(const QString &aDir) : fDir(aDir) {}

TRegularFileFolder::~TRegularFileFolder() = default;

QList<TRegularFileFolder::TEntry> TRegularFileFolder::Entries() const
{
    QList<TEntry> names;
    QDirIterator it(fDir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        names.append({it.fileName(), QFile::encodeName(it.fileName())});
    }
    return names;
}

TRegularFileRead TRegularFileFolder::Read(const TEntry &aEntry, QByteArray &aBytes, TSymLinks aLinks) const
{
    return ReadRegularFile(fDir + u'/' + aEntry.Name, aBytes, aLinks);
}
#endif

TRegularFileRead TRegularFileFolder::Read(const QString &aName, QByteArray &aBytes, TSymLinks aLinks) const
{
    return Read(TEntry{aName, QFile::encodeName(aName)}, aBytes, aLinks);
}
