#include "catalogue/gpl6text.h"

int CompareTextCollated(const QString &a, const QString &b)
{
    return QString::localeAwareCompare(a.toCaseFolded(), b.toCaseFolded());
}
