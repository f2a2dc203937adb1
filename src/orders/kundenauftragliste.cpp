#include "orders/kundenauftragliste.h"

#include "app/directories.h"
#include "base/nxfile.h"
#include "base/valuetext.h"

#include <QFileInfo>
#include <algorithm>
#include <memory>

TLYROrderKundenauftragListe::~TLYROrderKundenauftragListe()
{
    Clear();
}

TLYROrderKundenAuftrag *TLYROrderKundenauftragListe::Auftrag(int aIndex) const
{
    return (aIndex >= 0 && aIndex < fItems.size()) ? fItems.at(aIndex) : nullptr;
}

void TLYROrderKundenauftragListe::Add(TLYROrderKundenAuftrag *aAuftrag)
{
    fItems.append(aAuftrag);
}

void TLYROrderKundenauftragListe::Clear()
{
    if (fOwnsObjects)
        qDeleteAll(fItems);
    fItems.clear();
}

void TLYROrderKundenauftragListe::AddAuftraegeFromList(const TLYROrderKundenauftragListe &asource)
{
    fItems.append(asource.fItems);
}

void TLYROrderKundenauftragListe::FillAuftragsListe(TLYROrderKundenauftragListe &Target,
                                                    const TLYROrderKundenAuftragBestellstatusSet &BestellstatusSet) const
{
    Target.Clear();
    for (TLYROrderKundenAuftrag *auftrag : fItems)
        if (BestellstatusSet.Contains(auftrag->BestellStatus()))
            Target.Add(auftrag);
}

void TLYROrderKundenauftragListe::LoadAlleAuftraege()
{
    Clear();
    const QString dir = OrderDir();
    if (!QFileInfo(dir).isDir())
        return;
    // Directories too: whatever carries an order file's name is shown, as damaged
    // when it is not one.
    QStringList names;
    TnxFile::LoadFileNamesToStrings(dir + QStringLiteral("/*.nio"), names, true, false);
    // The file system's order changes from one listing to the next; the lists must not.
    struct TEntry
    {
        qint64 number;
        QString name;
    };
    QList<TEntry> entries;
    entries.reserve(names.size());
    for (const QString &name : names)
        entries.append({ParseInteger(name.left(name.lastIndexOf(u'.'))), name});
    std::sort(entries.begin(), entries.end(), [](const TEntry &a, const TEntry &b) {
        return a.number != b.number ? a.number < b.number : a.name < b.name;
    });
    fItems.reserve(entries.size());
    for (const TEntry &entry : entries) {
        auto auftrag = std::make_unique<TLYROrderKundenAuftrag>();
        // Another workstation may have deleted it since the listing.
        if (auftrag->LYRXmlLoadFromFile(dir + u'/' + entry.name))
            Add(auftrag.release());
    }
}

int TLYROrderKundenauftragListe::NichtBestellenMenge() const
{
    return int(std::count_if(fItems.begin(), fItems.end(), [](const TLYROrderKundenAuftrag *a) {
        return a->BestellStatus() == LYROrderKaBsNichtBestellen;
    }));
}

int TLYROrderKundenauftragListe::BestellbareAuftraege() const
{
    return int(std::count_if(fItems.begin(), fItems.end(),
                             [](const TLYROrderKundenAuftrag *a) { return a->Bestellbar(); }));
}
