/*
 * Reads the maker's preset file through the same machinery, joining file names onto DataDir() or
 * BaseDir(). Numbered sections are read as lists, key "1", "2", and so on, until the first empty
 * one. LoadData reads the two lock lists once into members; every other accessor reads the file
 * anew on each call.
 */
#include "app/lyrorderinipreset.h"

#include "app/directories.h"
#include "base/stringhelpers.h"

TLYROrderIniPreset::TLYROrderIniPreset() : TLYROrderIni(QStringLiteral("LYROrderPreset.dat")) {}

QString TLYROrderIniPreset::VorgabeSF6File() const
{
    return DataDir() + QLatin1Char('/') + ReadText("Vorgabe", "SF6", QStringLiteral("LYR-DE.ZIP"));
}

QString TLYROrderIniPreset::VorgabeStartBitmap() const
{
    // When the key is missing, the result is the base directory followed by "/".
    return BaseDir() + QLatin1Char('/') + ReadText("Vorgabe", "StartBitmap");
}

QString TLYROrderIniPreset::dataFile(const char *aKey) const
{
    return DataDir() + QLatin1Char('/') + ReadText("Formulare", aKey);
}

QStringList TLYROrderIniPreset::numberedValues(const char *aSection) const
{
    QStringList values;
    // A gap ends the list: with keys 1, 2 and 4 present, only two entries are read. Each step
    // re-reads the file, so n entries cost n + 1 reads.
    for (int n = 1;; ++n) {
        const QString v = ReadRaw(QLatin1String(aSection), QString::number(n));
        if (v.isEmpty())
            return values;
        values.append(v);
    }
}

void TLYROrderIniPreset::InternetUrlBezeichnungenToStrings(QStringList &aStrings) const
{
    aStrings = numberedValues("InternetUrl1");
}

QString TLYROrderIniPreset::InternetUrlFromBezeichnung(const QString &aBezeichnung) const
{
    const QStringList titles = numberedValues("InternetUrl1");
    for (qsizetype i = 0; i < titles.size(); ++i)
        if (titles.at(i).compare(aBezeichnung, Qt::CaseInsensitive) == 0)
            return ReadRaw(QStringLiteral("InternetUrl2"), QString::number(i + 1));
    // No matching title gives empty text.
    return QString();
}

// Sorted without regard to case; of entries differing only in case the first one read stays.
static QStringList SortedWithoutDuplicates(const QStringList &aValues)
{
    TnxSortedStringList sorted;
    for (const QString &value : aValues)
        sorted.Add(value);
    return sorted.Strings();
}

void TLYROrderIniPreset::LoadData()
{
    // Because of this guard, changes made to the file after the first load are not seen by this
    // object.
    if (fLoaded)
        return;
    fGlasEdvSperreListe = SortedWithoutDuplicates(numberedValues("GlasEdvSperre"));
    fBeschEdvSperreListe = SortedWithoutDuplicates(numberedValues("BeschEdvSperre"));
    fLoaded = true;
}

bool TLYROrderIniPreset::GlasEdvGesperrt(const QString &aEdv) const
{
    // The lookup ignores case. Before LoadData the list is empty, so every lookup returns false.
    return fGlasEdvSperreListe.contains(aEdv, Qt::CaseInsensitive);
}
