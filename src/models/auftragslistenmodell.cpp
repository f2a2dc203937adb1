#include "models/auftragslistenmodell.h"

#include "base/datetime.h"
#include "orders/kundenauftrag.h"
#include "orders/kundenauftragliste.h"

#include <iterator>

namespace {

struct TSpalte
{
    const char *Titel;
    int Breite;
};

const TSpalte kSpalten[TAuftragsListenModell::SpaltenAnzahl] = {
    {"Kommission", 120}, {"Glas", 230},         {"Stärken Rechts", 150},
    {"Stärken Links", 130}, {"Bestellstatus", 120}, {"Bestellt am", 80},
};

// Half a second, in days.
constexpr TDateTime kHalbeSekunde = 0.5 / 86400.0;

} // namespace

TAuftragsListenModell::TAuftragsListenModell(const TLYROrderKundenauftragListe &aListe,
                                             std::function<QString()> aCaption)
    : fListe(aListe), fCaption(std::move(aCaption))
{
}

int TAuftragsListenModell::Anzahl() const
{
    return fListe.Count();
}

bool TAuftragsListenModell::Spalte(int aDataIndex, QString &aTitel, int &aBreite)
{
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
    TLYROrderKundenAuftrag *auftrag = Auftrag(aZeile);
    if (!auftrag)
        return;
    switch (aSpalte) {
    case 0:
        aText = auftrag->Kommission();
        break;
    case 1:
        aText = auftrag->GlasKomplettString();
        break;
    case 2:
        aText = QStringLiteral("R: ") + auftrag->RefraRechtsString();
        break;
    case 3:
        aText = QStringLiteral("L: ") + auftrag->RefraLinksString();
        break;
    case 4:
        aText = auftrag->Bestellstatusstring();
        break;
    case 5:
        aTyp = cdtDate;
        aText = auftrag->BestelltAm() > kHalbeSekunde
                    ? DateTimeFromDays(auftrag->BestelltAm()).toString(QStringLiteral("yyyyMMdd"))
                    : QString();
        break;
    default:
        break;
    }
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
