#pragma once
// The small per-user file that remembers which base directory the program opens when it
// is started without one, as from the desktop menu.

#include <QString>

class TUserBaseDirFile
{
public:
    enum TState { usNone, usDamaged, usStored };
    struct TEntry
    {
        TState state = usNone;
        QString dir; // absolute, when stored
    };

    explicit TUserBaseDirFile(QString aFileName = DefaultFileName());

    // "lyrorder/basisverzeichnis.conf" in the user's configuration folder ($XDG_CONFIG_HOME).
    static QString DefaultFileName();
    const QString &FileName() const { return fFileName; }

    // A file that cannot be read, is not UTF-8 text or names no absolute folder is damaged.
    TEntry Read() const;
    // Raises EInOutError with a German message when the file cannot be written.
    void Store(const QString &aDir) const;

private:
    QString fFileName;
};
