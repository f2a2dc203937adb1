#include "catalogue/gpl6text.h"

QString TrimRightBlanks(const QString &aText)
{
    qsizetype n = aText.size();
    while (n > 0 && aText.at(n - 1) == QLatin1Char(' '))
        --n;
    return n == aText.size() ? aText : aText.left(n);
}

bool SameCode(const QString &a, const QString &b)
{
    return QStringView(TrimRightBlanks(a)).compare(TrimRightBlanks(b), Qt::CaseInsensitive) == 0;
}

QString CodeKey(const QString &aCode)
{
    return TrimRightBlanks(aCode).toUpper();
}

int CompareTextCollated(const QString &a, const QString &b)
{
    return QString::localeAwareCompare(a.toCaseFolded(), b.toCaseFolded());
}
