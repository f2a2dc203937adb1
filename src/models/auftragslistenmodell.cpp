/*
 * Fills the cells of one order list and, for lists built from all orders, sorts them through one
 * shared sorted view of all orders. ZelleVon turns an order and a 0-based column into cell text
 * and a data type. It serves both the list control's cell requests and the rebuild of that sorted
 * view. Ordnen rebuilds the view only when the sort index, the change count or the number of
 * orders has moved. It then maps each row of its own list onto a row of all orders and lets the
 * view filter to those rows.
 */
#include "models/auftragslistenmodell.h"

#include "base/datetime.h"
#include "listcore/nxlistsortedview.h"
#include "orders/auftragsspeicher.h"
#include "orders/glasangaben.h"
#include "orders/kundenauftrag.h"
#include "orders/kundenauftragliste.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// One column's title and default width; Spalte reads entry aDataIndex - 1.
struct TSpalte
{
    const char *Titel;
    int Breite;
};

const TSpalte kSpalten[TAuftragsListenModell::SpaltenAnzahl] = {
    {"Kommission", 120},    {"Glas", 230},          {"Stärken Rechts", 150},
    {"Stärken Links", 130}, {"Bestellstatus", 120}, {"Bestellt am", 80},
};

// Half a second, in days.
constexpr TDateTime kHalbeSekunde = 0.5 / 86400.0;

// A null order, or a column outside 0..5, leaves aText and aTyp as the caller set them.
void ZelleVon(TLYROrderKundenAuftrag *aAuftrag, int aSpalte, QString &aText, TnxListDataType &aTyp)
{
    if (!aAuftrag)
        return;
    switch (aSpalte) {
    case 0:
        aText = aAuftrag->Kommission();
        break;
    case 1:
        aText = GlasKomplettStringAusKatalog(*aAuftrag, aAuftrag->Katalog());
        break;
    case 2:
        aText = QStringLiteral("R: ") + aAuftrag->RefraRechtsString();
        break;
    case 3:
        aText = QStringLiteral("L: ") + aAuftrag->RefraLinksString();
        break;
    case 4:
        aText = aAuftrag->Bestellstatusstring();
        break;
    case 5:
        aTyp = cdtDate;
        // A value of half a second or less counts as never ordered and gives an empty cell.
        // Otherwise the yyyyMMdd text sorts in date order even as a string, so 20240105 comes
        // before 20240110.
        aText = aAuftrag->BestelltAm() > kHalbeSekunde
                    ? DateTimeFromDays(aAuftrag->BestelltAm()).toString(QStringLiteral("yyyyMMdd"))
                    : QString();
        break;
    default:
        break;
    }
}

} // namespace

// All orders of the store in the order of a sort index, as the orders stood then.
struct TAuftragsListenModell::TAlleGeordnet
{
    TnxListSortedView Ordnung;
    int SortIndex = -1;
    quint64 Stand = 0;
    // The list's rows as rows of all orders, kept for their memory.
    std::vector<int> Zeilen;
};

TAuftragsListenModell::TAuftragsListenModell(const TLYROrderKundenauftragListe &aListe,
                                             std::function<QString()> aCaption, bool aAusAllen)
    : fListe(aListe)
    , fCaption(std::move(aCaption))
    , fAlleGeordnet(aAusAllen ? std::make_unique<TAlleGeordnet>() : nullptr)
{
}

TAuftragsListenModell::~TAuftragsListenModell() = default;

int TAuftragsListenModell::Anzahl() const
{
    return fListe.Count();
}

bool TAuftragsListenModell::Spalte(int aDataIndex, QString &aTitel, int &aBreite)
{
    // Data indices 1..6 map to kSpalten[0..5], so 0 and 7 both give false.
    if (aDataIndex < 1 || aDataIndex > int(std::size(kSpalten)))
        return false;
    aTitel = QString::fromUtf8(kSpalten[aDataIndex - 1].Titel);
    aBreite = kSpalten[aDataIndex - 1].Breite;
    return true;
}

TLYROrderKundenAuftrag *TAuftragsListenModell::Auftrag(int aZeile) const
{
    return fListe.Auftrag(aZeile);
}

void TAuftragsListenModell::Zelle(int aSpalte, int aZeile, QString &aText, TnxListDataType &aTyp) const
{
    ZelleVon(Auftrag(aZeile), aSpalte, aText, aTyp);
}

bool TAuftragsListenModell::Ordnen(int aSortIndex, TnxListSortedView &aView)
{
    if (!fAlleGeordnet)
        return false;
    TAlleGeordnet &geordnet = *fAlleGeordnet;
    const TLYROrderKundenauftragListe &alle = fListe.Speicher().AuftragListeAlleAuftraege;
    const quint64 stand = TLYROrderKundenAuftrag::Aenderungsstand();
    // A reload reads every order, so the count of changes moves with it.
    if (geordnet.SortIndex != aSortIndex || geordnet.Stand != stand || geordnet.Ordnung.Count() != alle.Count()) {
        // The sort index counts from 1 and ZelleVon's columns from 0: sort index 3 reads column 2,
        // the right-eye strengths.
        const int spalte = aSortIndex - 1;
        geordnet.Ordnung.Rebuild(alle.Count(), aSortIndex,
                                 [&alle, spalte](int aZeile, QString &aText, TnxListDataType &aTyp, quint32 &) {
                                     ZelleVon(alle.Auftrag(aZeile), spalte, aText, aTyp);
                                 });
        geordnet.SortIndex = aSortIndex;
        geordnet.Stand = stand;
    }
    // Both lists are in the order of all orders: one walk finds each row's place.
    geordnet.Zeilen.clear();
    auto von = alle.begin();
    for (const TLYROrderAuftragsRef &ref : fListe) {
        // The search resumes where the last match ended, so the walk is linear. A ref that is
        // missing from all orders, or out of their order, runs to the end and gives false, and the
        // control then sorts the list itself.
        von = std::find(von, alle.end(), ref);
        if (von == alle.end())
            return false;
        geordnet.Zeilen.push_back(int(von - alle.begin()));
        ++von;
    }
    return aView.Filter(geordnet.Ordnung, geordnet.Zeilen);
}

bool TAuftragsListenModell::Markiert(int aZeile) const
{
    const TLYROrderKundenAuftrag *auftrag = Auftrag(aZeile);
    return auftrag && auftrag->Markiert();
}

void TAuftragsListenModell::SetMarkiert(int aZeile, bool aMarkiert) const
{
    if (TLYROrderKundenAuftrag *auftrag = Auftrag(aZeile))
        auftrag->SetMarkiert(aMarkiert);
}
