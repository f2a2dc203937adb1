#pragma once
// A small file system of its own (tmpfs) mounted over a test's folder, so that a
// test can fill the disk to a few bytes. Mounting needs root.

#include <QString>

class TSmallDisk
{
public:
    TSmallDisk() = default;
    // Unmounts, also after a failed test.
    ~TSmallDisk();
    TSmallDisk(const TSmallDisk &) = delete;
    TSmallDisk &operator=(const TSmallDisk &) = delete;

    // Whether this process may mount (it runs as root).
    static bool CanMount();
    // Mounts a tmpfs of aBytes over the existing folder aDir; false with Error() when not.
    bool Mount(const QString &aDir, qint64 aBytes);
    void Unmount();
    // Writes a filler file so that exactly aFreeBytes stay free (a multiple of 4 KiB);
    // false with Error() when the disk has less or the filler cannot be written.
    bool LeaveFree(qint64 aFreeBytes);
    // Frees what the filler took.
    void RemoveFiller();
    // Mounts the disk again read-only, as a share the user may only read; false with Error() when not.
    bool MakeReadOnly();
    // The filler's name relative to the mounted folder.
    static QString FillerName() { return QStringLiteral("fueller.bin"); }
    QString Error() const { return fError; }

private:
    qint64 FreeBytes() const;

    QString fDir;
    QString fError;
};
