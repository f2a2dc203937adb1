#pragma once
// Names one entry of the order store so that it is found again after a reload:
// a whole order by its number, a damaged order file by its file name.

#include <QHashFunctions>
#include <QString>

struct TLYROrderAuftragsRef
{
    // A damaged file's number is the one in its name, or 0: several may share it.
    qint32 AuftragsNr = 0;
    // The damaged file's name; empty for a whole order.
    QString DateiName;

    bool operator==(const TLYROrderAuftragsRef &) const = default;
};

inline size_t qHash(const TLYROrderAuftragsRef &aRef, size_t aSeed = 0)
{
    return qHashMulti(aSeed, aRef.AuftragsNr, aRef.DateiName);
}
