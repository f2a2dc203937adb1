#pragma once
// Small list and text helpers.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <utility>

// Replaces the lines of aDest by those of aSource; a missing list raises EnxException.
void AssignStrings(QStringList *aDest, const QStringList *aSource);
// Removes from aTarget, for each line of aRemove, the first line equal to it.
void RemoveStrings(QStringList &aTarget, const QStringList &aRemove,
                   Qt::CaseSensitivity aCaseSensitivity = Qt::CaseInsensitive);

// A string list kept sorted (any letter case) that ignores duplicates.
class TnxSortedStringList
{
public:
    // Inserts at the sorted place and returns the index; a duplicate is not added
    // and gives the index of the line already there.
    qsizetype Add(const QString &aText);
    // The index of aText, or -1.
    qsizetype IndexOf(const QString &aText) const;
    bool Contains(const QString &aText) const { return IndexOf(aText) >= 0; }
    qsizetype Count() const { return fStrings.size(); }
    const QString &operator[](qsizetype aIndex) const { return fStrings[aIndex]; }
    void Clear() { fStrings.clear(); }
    const QStringList &Strings() const { return fStrings; }

private:
    // The first position whose line is not less than aText.
    qsizetype LowerBound(const QString &aText) const;

    QStringList fStrings;
};

TnxSortedStringList NewSortedUniqueList();

// Whether text is empty, with aTrim after removing blanks and control characters at both ends.
bool IsEmptyText(const QString &aText, bool aTrim = true);
bool IsNotEmptyText(const QString &aText, bool aTrim = true);
// The code point at aText[i] and the number of UTF-16 units it takes (two beyond the BMP).
std::pair<char32_t, qsizetype> CodePointAt(QStringView aText, qsizetype i);
// aText as searches compare it: composed (NFC), control characters left out, letter
// case folded, "ä" "ö" "ü" written "ae" "oe" "ue" and "ß" written "ss", so that either
// spelling finds the other. With aOrigins, it receives for each character of the
// result the position in aText it stems from (of a character with combining marks,
// the character's).
QString SearchForm(QStringView aText, QList<qsizetype> *aOrigins = nullptr);
// "1" for true, "0" for false.
QChar BoolDigit(bool b);
// The numbers as a list to read: "1001, 1003".
QString NumbersText(const QList<qint32> &aNumbers);
// The path without one trailing "/" or "\".
QString StripTrailingBackslash(const QString &aPath);
// Every pair of hexadecimal digits (either case) as one byte; an odd last character
// is ignored. A pair that is not hexadecimal raises EConvertError after aContext.
QByteArray HexPairsToBytes(const QByteArray &aText, const QString &aContext);
