/*
 * Keeps the order window's chosen tab, chosen order, marks and search in step with the order
 * store, and runs the window's commands on orders. Each public entry opens a TSchritt. Nested
 * steps only count fTiefe, and the outermost step's end calls Veroeffentlichen, which sends the
 * view state only when it differs from the last one sent. The chosen order is held as a reference
 * (number and file name) and its row is looked up again in the active list on each use, so a
 * reload leaves no stale row. Changes to one order go through UnterSperre (lock, reread, change,
 * save, unlock, reread), and HindernisseMelden tells the user why an order was left alone. Store
 * reloads started elsewhere arrive through TAuftragsspeicherMeldungen and advance fStand.
 */
#include "workflow/auftragsablauf.h"

#include "app/directories.h"
#include "base/exceptions.h"
#include "base/noticesandquestions.h"
#include "base/stringhelpers.h"
#include "models/auftragsspeichermeldungen.h"
#include "orders/geloeschteauftraege.h"
#include "orders/kundenauftrag.h"
#include "workflow/bestellstatussetzen.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The data of one context menu entry, taken from kStatusEintraege by StatusEintragAusfuehren.
struct TStatusEintragDaten
{
    // Asked first (yes/no) when not empty.
    const char *Frage;
    // The status that every marked order is given.
    TLYROrderKundenAuftragBestellstatus Status;
    // The protocol line; empty for the generated one.
    const char *Protokoll;
};

// StatusEintragAusfuehren indexes this table directly with the TStatusEintrag value, so the row
// order must match the order of that enumeration.
const TStatusEintragDaten kStatusEintraege[] = {
    {"", LYROrderKaBsWirdBestellt, ""},
    {"", LYROrderKaBsIstBestelltDFUE, ""},
    {"", LYROrderKaBsIstBestelltTel, ""},
    {"", LYROrderKaBsIstBestelltFax, ""},
    {"", LYROrderKaBsVorhanden, ""},
    {"Wurden die markierten Aufträge telefonisch bestellt?", LYROrderKaBsIstBestelltTel, ""},
    {"Soll der Bestellstatus auf \"wird bestellt\" umgestellt werden?", LYROrderKaBsWirdBestellt,
     "Bestellstatus umgestellt auf \"wird bestellt\""},
    {"Sind die Gläser zu den markierten Aufträgen eingetroffen?", LYROrderKaBsVorhanden, "Gläser sind eingetroffen."},
};

// Walks the list's references in order and returns the index of the first one equal to aRef, or -1
// when there is none. Example: for references A, B, C and aRef B it returns 1. The cost grows with
// the list length, and this runs on every lookup of the chosen row.
int ZeileIn(const TLYROrderKundenauftragListe &aListe, const TLYROrderAuftragsRef &aRef)
{
    int zeile = 0;
    for (const TLYROrderAuftragsRef &ref : aListe) {
        if (ref == aRef)
            return zeile;
        ++zeile;
    }
    return -1;
}

// GewaehlteZeile checks this before searching, so an empty reference never matches a row.
bool Leer(const TLYROrderAuftragsRef &aRef)
{
    return aRef.AuftragsNr == 0 && aRef.DateiName.isEmpty();
}

// The statuses of the open tab, the only ones that are edited or held back.
bool Offen(TLYROrderKundenAuftragBestellstatus aStatus)
{
    // Any other status makes NichtMehrOffen refuse a change and disables Zurueckstellen.
    return aStatus == LYROrderKaBsWirdBestellt || aStatus == LYROrderKaBsNichtBestellen;
}

// What kept an operation from an order, judged by what its file holds now.
enum class THindernis { Gesperrt, Geloescht, Beschaedigt, Fehler };

// The order of the checks matters. A missing file counts as deleted before the damage flag is
// read, and only an existing, undamaged file with an empty error text counts as locked elsewhere.
// A non-empty error text gives Fehler.
THindernis HindernisVon(const TLYROrderKundenAuftrag &aAuftrag)
{
    if (!QFileInfo::exists(aAuftrag.LYRXmlGetAuftragsFileName()))
        return THindernis::Geloescht;
    if (aAuftrag.Beschaedigt())
        return THindernis::Beschaedigt;
    // A full disk is not another workstation.
    return aAuftrag.LYRXmlFehler().isEmpty() ? THindernis::Gesperrt : THindernis::Fehler;
}

} // namespace

// The reload notices are built on the same store, so any reload of it, including one started
// outside this class, reaches NachNeuLaden.
TAuftragsablauf::TAuftragsablauf(TLYROrderAuftragsspeicher &aSpeicher, TNoticesAndQuestions &aMeldungen,
                                 TAuftragBearbeiten aBearbeiten)
    : fSpeicher(aSpeicher)
    , fMeldungen(aMeldungen)
    , fBearbeiten(std::move(aBearbeiten))
    , fNeuLadenMeldungen(std::make_unique<TAuftragsspeicherMeldungen>(aSpeicher))
{
    // The connection has no context object. It ends when fNeuLadenMeldungen, which is owned here,
    // is destroyed together with this object.
    QObject::connect(fNeuLadenMeldungen.get(), &TAuftragsspeicherMeldungen::ResetBeendet, [this] { NachNeuLaden(); });
}

TAuftragsablauf::~TAuftragsablauf() = default;

// Only the outermost step publishes. For example, TabWaehlen calls SetAktiverTab, so the depth
// goes 1, 2, 1, 0, and the publish happens once, when it reaches 0.
TAuftragsablauf::TSchritt::~TSchritt()
{
    if (--fAblauf.fTiefe == 0)
        fAblauf.Veroeffentlichen();
}

void TAuftragsablauf::Warnen(const std::exception &aFehler) const
{
    // Befehl, Speichern and AuftragWiederherstellen all route caught exceptions through here, so
    // each one reaches the user as a warning.
    fMeldungen.Warn(ExceptionMessage(aFehler));
}

void TAuftragsablauf::Veroeffentlichen()
{
    // The new state is compared in full with the last published one, so a step that changed
    // nothing visible sends no notice.
    TAnsichtszustand zustand = Zustand();
    if (zustand == fVeroeffentlicht)
        return;
    fVeroeffentlicht = std::move(zustand);
    if (OnZustandGeaendert)
        OnZustandGeaendert(fVeroeffentlicht);
}

// The step exists only for its publish. Advancing fStand changes Listenstand for every tab, which
// tells the view that the lists hold other orders.
void TAuftragsablauf::NachNeuLaden()
{
    // Also a reload the transmission asked for: the details and buttons follow at once.
    const TSchritt schritt(*this);
    ++fStand;
}

TAnsichtszustand TAuftragsablauf::Zustand() const
{
    // Built fresh from the store and the fields on each call. The search tab is the only tab that
    // can be disabled, through SucheAktiv.
    TAnsichtszustand z;
    z.Tabs[tabZuBestellen] = {true, fSpeicher.OffenCaption()};
    z.Tabs[tabBestellt] = {true, fSpeicher.BestelltCaption()};
    z.Tabs[tabVorhanden] = {true, fSpeicher.VorhandenCaption()};
    z.Tabs[tabSuchen] = {SucheAktiv(), fSpeicher.SuchenCaption()};
    z.AktiverTab = fTab;
    z.GewaehlteZeile = GewaehlteZeile();
    // Gewaehlt is filled only when the reference is still found in the active list, so an order
    // that is no longer shown is published as no choice.
    if (z.GewaehlteZeile >= 0)
        z.Gewaehlt = fAuswahl;
    for (const TLYROrderKundenAuftrag *auftrag : Markierte())
        z.Markiert.append(auftrag->AuftragsRef());
    z.Suchtext = fSpeicher.Suchtext();
    z.Schalter = Schalter();
    z.DfueLaeuft = fDfueLaeuft;
    z.Stand = fStand;
    z.Suchstand = fSuchstand;
    return z;
}

// A tab value not named in the switch falls out of it, so tabZuBestellen and any other value both
// give the to-order list.
TLYROrderKundenauftragListe &TAuftragsablauf::Liste(TAuftragsTab aTab) const
{
    switch (aTab) {
    case tabBestellt:
        return fSpeicher.AuftragListeBestellt;
    case tabVorhanden:
        return fSpeicher.AuftragListeVorhanden;
    case tabSuchen:
        return fSpeicher.AuftragListeSuchen;
    case tabZuBestellen:
        break;
    }
    return fSpeicher.AuftragListeZuBestellen;
}

void TAuftragsablauf::SetAktiverTab(TAuftragsTab aTab)
{
    const TSchritt schritt(*this);
    // The place before the search is recorded only when the search tab is entered from another
    // tab, so re-selecting the search tab keeps the earlier record.
    if (aTab == tabSuchen && fTab != tabSuchen)
        VorDerSucheMerken();
    fTab = aTab;
    // Changing tabs always clears the choice; callers that want a row choose it afterwards.
    fAuswahl = {};
}

void TAuftragsablauf::SetGewaehlteZeile(int aZeile)
{
    const TSchritt schritt(*this);
    // A row with no order behind it (null) clears the choice.
    const TLYROrderKundenAuftrag *auftrag = AktiveListe().Auftrag(aZeile);
    fAuswahl = auftrag ? auftrag->AuftragsRef() : TLYROrderAuftragsRef{};
}

// This has no step of its own, so callers must hold one for the result to be published.
void TAuftragsablauf::ErsteZeileWaehlen()
{
    const TLYROrderKundenauftragListe &liste = AktiveListe();
    // Every mark in the active list is cleared first, so the first row ends up marked alone.
    for (TLYROrderKundenAuftrag *auftrag : Markierte())
        auftrag->SetMarkiert(false);
    // Without the window's ErsteZeile callback, the store's order applies: row 0, or -1 when the
    // list is empty.
    const int zeile = ErsteZeile ? ErsteZeile(fTab) : (liste.Count() > 0 ? 0 : -1);
    TLYROrderKundenAuftrag *erster = liste.Auftrag(zeile);
    if (erster)
        erster->SetMarkiert(true);
    fAuswahl = erster ? erster->AuftragsRef() : TLYROrderAuftragsRef{};
}

void TAuftragsablauf::TabWaehlen(TAuftragsTab aTab)
{
    const TSchritt schritt(*this);
    SetAktiverTab(aTab);
    ErsteZeileWaehlen();
}

void TAuftragsablauf::ZeileWaehlen(TAuftragsTab aTab, int aZeile)
{
    // Clicks on a list that is not the active one are ignored, so fAuswahl always refers to the
    // active list.
    if (aTab == fTab)
        SetGewaehlteZeile(aZeile);
}

void TAuftragsablauf::MarkierungGeaendert()
{
    // The marks are in the orders already; the state tells what they enable.
    const TSchritt schritt(*this);
}

void TAuftragsablauf::SucheEingeben(const QString &aText)
{
    const TSchritt schritt(*this);
    // Suchen may switch to or from the search tab and may keep or clear the choice.
    Suchen(aText);
    // A hit is chosen as a click on the tab chooses one: the first row shown.
    if (fTab == tabSuchen && GewaehlteZeile() < 0)
        ErsteZeileWaehlen();
}

void TAuftragsablauf::DfueLaeuftSetzen(bool aLaeuft)
{
    const TSchritt schritt(*this);
    // Schalter reads this flag, and the step publishes the buttons it disables or enables.
    fDfueLaeuft = aLaeuft;
}

TLYROrderKundenAuftrag *TAuftragsablauf::GewaehlterAuftrag() const
{
    // GewaehlteZeile >= 0 guarantees that the order is on the active list before the store is
    // asked for it.
    return GewaehlteZeile() >= 0 ? fSpeicher.Auftrag(fAuswahl) : nullptr;
}

int TAuftragsablauf::GewaehlteZeile() const
{
    // An empty choice returns -1 without walking the list.
    return Leer(fAuswahl) ? -1 : ZeileIn(AktiveListe(), fAuswahl);
}

bool TAuftragsablauf::OffenGelistet(const TLYROrderKundenAuftrag &aAuftrag) const
{
    // This looks in the to-order list whatever tab is active, so an open order chosen on the
    // search tab still counts as open.
    return ZeileIn(fSpeicher.AuftragListeZuBestellen, aAuftrag.AuftragsRef()) >= 0;
}

TAuftragsSchalter TAuftragsablauf::Schalter() const
{
    TAuftragsSchalter s;
    // While this window's transmission waits for the server no order is changed here.
    const bool frei = !fDfueLaeuft;
    // These six buttons depend only on the transmission flag, not on a chosen order.
    s.Neu = s.StatusEintraege = s.ZurueckstellenFrei = s.Geloeschte = s.NeuLaden = s.Buttonleiste = frei;
    const TLYROrderKundenAuftrag *auftrag = GewaehlterAuftrag();
    // Printing the form needs only a choice or a mark, and it stays enabled during a transmission.
    s.Formular = auftrag || !Markierte().isEmpty();
    if (auftrag) {
        s.NeuVorlage = s.Loeschen = s.StatusMenue = frei;
        // Editing is allowed only for orders that are listed on the open tab.
        s.Aendern = frei && OffenGelistet(*auftrag);
        s.ErneutBestellen = frei && fTab == tabBestellt;
        // Holding back is enabled for an undamaged order in either open status.
        s.Zurueckstellen = !auftrag->Beschaedigt() && Offen(auftrag->BestellStatus());
        // This is set only for an order that is already held back, which turns the entry into
        // "release".
        s.ZurueckgestelltBild = s.Zurueckstellen && auftrag->BestellStatus() == LYROrderKaBsNichtBestellen;
    }
    // Example: a held-back open order gets the release text and the "auftragstop" picture; every
    // other case gets the hold-back text and "auftraggo".
    s.ZurueckstellenText = s.ZurueckgestelltBild ? QStringLiteral("Auftrag wieder zur Bestellung &freigeben")
                                                 : QStringLiteral("Auftrag &zurückstellen");
    s.ZurueckstellenBild = s.ZurueckgestelltBild ? QStringLiteral("auftragstop") : QStringLiteral("auftraggo");
    return s;
}

QList<TLYROrderKundenAuftrag *> TAuftragsablauf::Markierte() const
{
    QList<TLYROrderKundenAuftrag *> markierte;
    // MarkierteAllerAuftraege holds the marked orders of the whole store; the loop below narrows
    // them to the active list.
    const QSet<TLYROrderAuftragsRef> refs = MarkierteAllerAuftraege();
    if (refs.isEmpty())
        return markierte;
    // The list's rows are found by their references alone; mostly one order is marked, so
    // its number rules out nearly every row before anything is looked up.
    std::vector<qint32> nummern;
    for (const TLYROrderAuftragsRef &ref : refs)
        nummern.push_back(ref.AuftragsNr);
    // Sorted so that std::binary_search can test each row.
    std::sort(nummern.begin(), nummern.end());
    const TLYROrderKundenauftragListe &liste = AktiveListe();
    int zeile = 0;
    for (const TLYROrderAuftragsRef &ref : liste) {
        // The number test is a cheap filter, and the set lookup then confirms the whole reference.
        // Example: with marked numbers {7, 12}, a row numbered 9 fails the binary search and never
        // touches the set.
        if (std::binary_search(nummern.begin(), nummern.end(), ref.AuftragsNr) && refs.contains(ref))
            if (TLYROrderKundenAuftrag *auftrag = liste.Auftrag(zeile))
                markierte.append(auftrag);
        // The row counter advances for every row, so the index passed to Auftrag is the row of the
        // reference just checked.
        ++zeile;
    }
    return markierte;
}

QList<TLYROrderKundenAuftrag *> TAuftragsablauf::MarkierteDesSpeichers() const
{
    QList<TLYROrderKundenAuftrag *> markierte;
    // Keeps only the objects that the store currently holds under their own reference, so marked
    // objects the store does not list are left out.
    for (TLYROrderKundenAuftrag *auftrag : TLYROrderKundenAuftrag::MarkierteAuftraege())
        if (fSpeicher.Auftrag(auftrag->AuftragsRef()) == auftrag)
            markierte.append(auftrag);
    return markierte;
}

QSet<TLYROrderAuftragsRef> TAuftragsablauf::MarkierteAllerAuftraege() const
{
    QSet<TLYROrderAuftragsRef> markierte;
    for (const TLYROrderKundenAuftrag *auftrag : MarkierteDesSpeichers())
        markierte.insert(auftrag->AuftragsRef());
    return markierte;
}

void TAuftragsablauf::MarkierungenSetzen(const QSet<TLYROrderAuftragsRef> &aMarkierte)
{
    // Only the orders marked now and those to be marked change.
    for (TLYROrderKundenAuftrag *auftrag : MarkierteDesSpeichers())
        auftrag->SetMarkiert(false);
    // References with no order in the store are skipped.
    for (const TLYROrderAuftragsRef &ref : aMarkierte)
        if (TLYROrderKundenAuftrag *auftrag = fSpeicher.Auftrag(ref))
            auftrag->SetMarkiert(true);
}

TFormularAuswahl TAuftragsablauf::FormularAuswahl() const
{
    // Marked orders come in the active list's order, because Markierte walks that list.
    QList<TLYROrderKundenAuftrag *> auftraege = Markierte();
    if (auftraege.isEmpty())
        if (TLYROrderKundenAuftrag *gewaehlt = GewaehlterAuftrag())
            auftraege.append(gewaehlt);
    TFormularAuswahl auswahl;
    for (TLYROrderKundenAuftrag *auftrag : auftraege) {
        // A damaged order contributes only its number text and no values.
        if (auftrag->Beschaedigt())
            auswahl.Beschaedigt.append(auftrag->AuftragsNrText());
        else
            auswahl.Auftraege.append(auftrag->Werte());
    }
    return auswahl;
}

QList<TLYROrderKundenauftragWerte> TAuftragsablauf::FormularAuftraege() const
{
    const TFormularAuswahl auswahl = FormularAuswahl();
    // The damaged files are named once in a notice; the rest are still returned for printing.
    if (!auswahl.Beschaedigt.isEmpty())
        fMeldungen.Inform(QStringLiteral("Beschädigte Auftragsdateien werden nicht gedruckt: %1")
                              .arg(auswahl.Beschaedigt.join(QStringLiteral(", "))));
    return auswahl.Auftraege;
}

// Sets the tab and reference without a step and without checking them. Every caller checks the
// reference against the list first and holds a step.
void TAuftragsablauf::Auswahl(TAuftragsTab aTab, const TLYROrderAuftragsRef &aRef)
{
    fTab = aTab;
    fAuswahl = aRef;
}

void TAuftragsablauf::VorDerSucheMerken()
{
    fTabVorSuche = fTab;
    fAuswahlVorSuche = fAuswahl;
    // Records the marks of every order in the store, not only those in the active list.
    fMarkiertVorSuche = MarkierteAllerAuftraege();
}

void TAuftragsablauf::Suchen(const QString &aText)
{
    const TSchritt schritt(*this);
    // The store searches first, so SucheAktiv below reflects the new text.
    fSpeicher.Suchen(aText);
    // Advances on every call, even for the same text, so the search tab's Listenstand always
    // changes.
    ++fSuchstand;
    if (fSpeicher.SucheAktiv()) {
        // Entering the search from another tab records the place; when already on the search tab,
        // the earlier record is kept.
        if (fTab != tabSuchen)
            VorDerSucheMerken();
        // The chosen order stays chosen only if it is one of the hits. Example: order 12 chosen
        // and found gives row 12 on the search tab; otherwise the choice is cleared.
        Auswahl(tabSuchen, ZeileIn(fSpeicher.AuftragListeSuchen, fAuswahl) >= 0 ? fAuswahl : TLYROrderAuftragsRef{});
    } else if (fTab == tabSuchen) {
        // Leaving the search clears the current marks and puts back the marks recorded before the
        // search.
        MarkierungenSetzen(fMarkiertVorSuche);
        // Returns to the earlier tab, and the earlier order is chosen again only if it is still on
        // that tab's list.
        Auswahl(fTabVorSuche,
                ZeileIn(Liste(fTabVorSuche), fAuswahlVorSuche) >= 0 ? fAuswahlVorSuche : TLYROrderAuftragsRef{});
    }
}

void TAuftragsablauf::AuftraegeNeuLaden()
{
    const TSchritt schritt(*this);
    // Copied before the reload, which rebuilds the lists.
    const TLYROrderAuftragsRef vorher = fAuswahl;
    fSpeicher.LoadAlleAuftraege();
    // An order that moved to another tab is no longer chosen; the window shows the start picture.
    Auswahl(fTab, ZeileIn(AktiveListe(), vorher) >= 0 ? vorher : TLYROrderAuftragsRef{});
}

void TAuftragsablauf::AuftragAuswaehlen(qint32 aAuftragsNr)
{
    const TSchritt schritt(*this);
    // Looks in the open, ordered and arrived lists, in that order, but not in the search list. If
    // the order is found in none of them, the tab and the choice stay unchanged.
    const TLYROrderAuftragsRef ref{aAuftragsNr, QString()};
    for (TAuftragsTab tab : {tabZuBestellen, tabBestellt, tabVorhanden}) {
        if (ZeileIn(Liste(tab), ref) >= 0) {
            Auswahl(tab, ref);
            return;
        }
    }
}

bool TAuftragsablauf::BeschaedigtAbgelehnt(const TLYROrderKundenAuftrag &aAuftrag) const
{
    // Returns false with no notice for an undamaged order, so callers can chain this in a
    // condition.
    if (!aAuftrag.Beschaedigt())
        return false;
    fMeldungen.Inform(QStringLiteral("Die Auftragsdatei \"%1\" ist beschädigt. Sie wird weder geändert noch "
                                     "gelöscht, bis sie ersetzt oder repariert ist.")
                          .arg(aAuftrag.AuftragsNrText()));
    return true;
}

void TAuftragsablauf::NummernMelden(const QList<qint32> &aNummern, const QString &aEiner, const QString &aMehrere) const
{
    if (aNummern.isEmpty())
        return;
    // Example: [5] uses aEiner and [5, 8] uses aMehrere, with NumbersText filling %1.
    fMeldungen.Inform((aNummern.size() == 1 ? aEiner : aMehrere).arg(NumbersText(aNummern)));
}

void TAuftragsablauf::BeschaedigteMelden(const QStringList &aDateien) const
{
    if (!aDateien.isEmpty())
        fMeldungen.Inform(QStringLiteral("Beschädigte Auftragsdateien werden nicht geändert: %1")
                              .arg(aDateien.join(QStringLiteral(", "))));
}

void TAuftragsablauf::GesperrtMelden(const QList<qint32> &aNummern) const
{
    // Singular and plural texts for orders whose lock was held elsewhere.
    NummernMelden(aNummern,
                  QStringLiteral("Der Auftrag %1 wird gerade an einem anderen Arbeitsplatz bearbeitet "
                                 "und wurde nicht geändert."),
                  QStringLiteral("Die Aufträge %1 werden gerade an einem anderen Arbeitsplatz bearbeitet "
                                 "und wurden nicht geändert."));
}

bool TAuftragsablauf::HindernisseMelden(const QList<TLYROrderKundenAuftrag *> &aAuftraege,
                                        const QString &aGesperrt) const
{
    QList<qint32> gesperrt;
    QList<qint32> geloescht;
    QStringList beschaedigt;
    QStringList fehler;
    // Each order falls into exactly one bucket, according to HindernisVon.
    for (const TLYROrderKundenAuftrag *auftrag : aAuftraege) {
        switch (HindernisVon(*auftrag)) {
        case THindernis::Gesperrt:
            gesperrt.append(auftrag->AuftragsNr());
            break;
        case THindernis::Geloescht:
            geloescht.append(auftrag->AuftragsNr());
            break;
        case THindernis::Beschaedigt:
            beschaedigt.append(auftrag->AuftragsNrText());
            break;
        case THindernis::Fehler:
            fehler.append(QStringLiteral("Der Auftrag %1 wurde nicht geändert: %2")
                              .arg(auftrag->AuftragsNr())
                              .arg(auftrag->LYRXmlFehler()));
            break;
        }
    }
    // Write errors are shown as one warning, one line per order.
    if (!fehler.isEmpty())
        fMeldungen.Warn(fehler.join(u'\n'));
    // A single damaged order gets the detailed notice; several damaged orders, or one among
    // others, get the list.
    if (aAuftraege.size() == 1 && !beschaedigt.isEmpty())
        BeschaedigtAbgelehnt(*aAuftraege.first());
    else
        BeschaedigteMelden(beschaedigt);
    NummernMelden(geloescht, QStringLiteral("Der Auftrag %1 wurde an einem anderen Arbeitsplatz gelöscht."),
                  QStringLiteral("Die Aufträge %1 wurden an einem anderen Arbeitsplatz gelöscht."));
    // When the caller gives its own lock text, that text replaces the notice that lists the
    // numbers.
    if (!gesperrt.isEmpty() && !aGesperrt.isEmpty())
        fMeldungen.Inform(aGesperrt);
    else
        GesperrtMelden(gesperrt);
    // Orders that were only locked or failed to write return false, and the lists are left as they
    // are.
    return !geloescht.isEmpty() || !beschaedigt.isEmpty();
}

bool TAuftragsablauf::UnterSperre(TLYROrderKundenAuftrag &aAuftrag, const QString &aGesperrt,
                                  const TAenderung &aAendern)
{
    const TSchritt schritt(*this);
    // Set by HindernisseMelden or by the change function.
    bool neuLaden = false;
    bool geaendert = false;
    // The object shows what its file holds afterwards.
    ++fStand;
    {
        // Restored by the guard after the final reread, so the user's mark stays as it was.
        const bool markiert = aAuftrag.Markiert();
        // Held by the entry too, so that nobody saves between reading and saving.
        const bool gesperrt = aAuftrag.LYRXmlLockFile();
        // The guard runs at the end of the block even when aAendern throws, so the lock is
        // released and the object reread before the exception reaches Befehl.
        const auto freigeben = qScopeGuard([&] {
            if (gesperrt)
                aAuftrag.LYRXmlUnlockfile();
            // What the file holds now, also after a change that was not saved.
            aAuftrag.LYRXmlRefresh();
            aAuftrag.SetMarkiert(markiert);
        });
        // Another workstation may have changed, deleted or damaged it since the lists were read.
        if (!gesperrt || !aAuftrag.LYRXmlRefresh() || aAuftrag.Beschaedigt())
            neuLaden = HindernisseMelden({&aAuftrag}, aGesperrt);
        else
            geaendert = aAendern(aAuftrag, neuLaden);
    }
    // The object may be gone after this.
    if (neuLaden)
        AuftraegeNeuLaden();
    return geaendert;
}

bool TAuftragsablauf::NichtMehrOffen(const TLYROrderKundenAuftrag &aAuftrag, bool &aNeuLaden) const
{
    // An open order returns false with no notice.
    if (Offen(aAuftrag.BestellStatus()))
        return false;
    fMeldungen.Inform(QStringLiteral("Der Auftrag %1 ist nicht mehr offen: Er wurde inzwischen an einem anderen "
                                     "Arbeitsplatz auf \"%2\" umgestellt und wird nicht mehr geändert.")
                          .arg(aAuftrag.AuftragsNr())
                          .arg(BestellstatusText(aAuftrag.BestellStatus(), 0)));
    // This only sets the caller's flag, never clears it.
    aNeuLaden = true;
    return true;
}

bool TAuftragsablauf::Speichern(TLYROrderKundenAuftrag &aAuftrag) const
{
    try {
        // On failure, the file's error text, if any, becomes part of the warning.
        if (aAuftrag.LYRXmlSaveToFile())
            return true;
        const QString nicht =
            QStringLiteral("Der Auftrag %1 konnte nicht gespeichert werden").arg(aAuftrag.AuftragsNr());
        const QString grund = aAuftrag.LYRXmlFehler();
        // Example: order 12 with an empty error text gives "...gespeichert werden."; with a text,
        // that text follows a colon.
        fMeldungen.Warn(grund.isEmpty() ? nicht + u'.' : nicht + QStringLiteral(": ") + grund);
    } catch (const std::exception &e) {
        // As every command shows its failure.
        Warnen(e);
    }
    return false;
}

void TAuftragsablauf::VorlageUebernehmen(TLYROrderKundenAuftrag &aAuftrag)
{
    // Number 0 keeps the order unnumbered until NeuerAuftrag assigns a number after the entry is
    // confirmed.
    aAuftrag.SetAuftragsNr(0);
    aAuftrag.SetBestellStatus(LYROrderKaBsWirdBestellt);
    aAuftrag.SetProtokoll(QString());
    aAuftrag.SetBestelltAm(0);
    aAuftrag.SetKommentar(QString());
    aAuftrag.SetNotiz(QString());
}

qint32 TAuftragsablauf::NeuerAuftrag(qint32 aVorlageNr)
{
    return Befehl([&]() -> qint32 {
        // The unique_ptr drops this object on every return path; the saved order comes back into
        // the lists through AuftraegeNeuLaden.
        auto auftrag = std::make_unique<TLYROrderKundenAuftrag>(fSpeicher.Katalog());
        auftrag->SetRVorhanden(true);
        auftrag->SetLVorhanden(true);
        // A template that cannot be loaded falls to the else branch below.
        if (aVorlageNr > 0 && auftrag->LYRXmlLoadFromFile(aVorlageNr)) {
            if (BeschaedigtAbgelehnt(*auftrag))
                return 0;
            VorlageUebernehmen(*auftrag);
        } else if (aVorlageNr > 0) {
            // A template gone meanwhile gives an empty order, as a new one does.
            auftrag->SetAuftragsNr(0);
        }
        auftrag->SetMarkiert(false);
        const TDateTime jetzt = NowDays();
        auftrag->SetErstelltAm(jetzt);
        auftrag->SetGeaendertAm(jetzt);
        // With no editor, or a cancelled entry, the result is 0: nothing is written and no number
        // is taken.
        if (!fBearbeiten || !fBearbeiten(*auftrag))
            return 0;
        // The number is taken only after confirmation, so a cancelled entry uses none.
        auftrag->SetAuftragsNr(qint32(NextOrderNumber()));
        // The entered order exists only here: a write that failed is said, not shown as saved.
        if (!Speichern(*auftrag))
            return 0;
        const qint32 nummer = auftrag->AuftragsNr();
        // Reloads and then chooses the order, so the new order is shown chosen on the tab that
        // lists it.
        AuftraegeNeuLaden();
        AuftragAuswaehlen(nummer);
        return nummer;
    });
}

qint32 TAuftragsablauf::NeuerAuftragMitVorlage()
{
    return Befehl([&]() -> qint32 {
        // The damage check here runs on the chosen object; NeuerAuftrag then loads the template
        // from its file again. The inner Befehl handles its own exceptions.
        const TLYROrderKundenAuftrag *vorlage = GewaehlterAuftrag();
        if (!vorlage || BeschaedigtAbgelehnt(*vorlage))
            return 0;
        return NeuerAuftrag(vorlage->AuftragsNr());
    });
}

bool TAuftragsablauf::AuftragAendern()
{
    return Befehl([&]() -> bool {
        TLYROrderKundenAuftrag *auftrag = GewaehlterAuftrag();
        // An open order is also edited from the search tab.
        if (!auftrag || !OffenGelistet(*auftrag) || BeschaedigtAbgelehnt(*auftrag) || !fBearbeiten)
            return false;
        // Locked before the entry opens and until the save is done, so nobody else
        // changes the file meanwhile; an order sent meanwhile is not opened again.
        const auto aendern = [this](TLYROrderKundenAuftrag &aAuftrag, bool &aNeuLaden) {
            // NichtMehrOffen is checked first, so an order sent meanwhile never opens in the
            // entry.
            if (NichtMehrOffen(aAuftrag, aNeuLaden) || !fBearbeiten(aAuftrag))
                return false;
            aAuftrag.SetGeaendertAm(NowDays());
            return Speichern(aAuftrag);
        };
        // The store's lock text is used for the notice when the order is locked elsewhere.
        const bool gespeichert = UnterSperre(*auftrag, TLYROrderKundenAuftrag::LYRXmlGesperrtText(), aendern);
        // The changed texts may no longer be a hit, or be one now.
        if (gespeichert)
            fSpeicher.Suchen(fSpeicher.Suchtext());
        return gespeichert;
    });
}

bool TAuftragsablauf::AuftragLoeschen()
{
    return Befehl([&]() -> bool {
        TLYROrderKundenAuftrag *auftrag = GewaehlterAuftrag();
        if (!auftrag || BeschaedigtAbgelehnt(*auftrag))
            return false;
        // The question names the order's commission.
        if (!fMeldungen.ConfirmYesNo(QStringLiteral("Soll der Kundenauftrag \"") + auftrag->Kommission()
                                     + QStringLiteral("\"wirklich gelöscht werden?")))
            return false;
        // On failure, HindernisseMelden works out the reason from the file; the reload follows in
        // both cases.
        const bool geloescht = auftrag->LYRXmlDoDeleteFile();
        if (!geloescht)
            HindernisseMelden({auftrag});
        AuftraegeNeuLaden();
        return geloescht;
    });
}

qint32 TAuftragsablauf::AuftragWiederherstellen(const QString &aEintrag)
{
    // Only the archive restore is guarded here: it warns and returns 0 without reloading.
    const TSchritt schritt(*this);
    TWiederherstellung ergebnis;
    try {
        ergebnis = TGeloeschteAuftraege::Wiederherstellen(aEintrag, fSpeicher.Katalog());
    } catch (const std::exception &e) {
        Warnen(e);
        return 0;
    }
    // A search that hides the order would leave it unchosen.
    if (SucheAktiv())
        Suchen(QString());
    // Reloads so that the restored order is listed, then chooses it.
    AuftraegeNeuLaden();
    // If the number is in none of the three lists, the tab and the choice stay unchanged.
    AuftragAuswaehlen(ergebnis.AuftragsNr);
    fMeldungen.Inform(ergebnis.Meldung());
    return ergebnis.AuftragsNr;
}

bool TAuftragsablauf::AuftragZurueckstellen()
{
    return Befehl([&]() -> bool {
        TLYROrderKundenAuftrag *auftrag = GewaehlterAuftrag();
        if (!auftrag || BeschaedigtAbgelehnt(*auftrag))
            return false;
        // The empty lock text makes HindernisseMelden name the order number in its lock notice.
        return UnterSperre(*auftrag, QString(), [this](TLYROrderKundenAuftrag &aAuftrag, bool &aNeuLaden) {
            if (NichtMehrOffen(aAuftrag, aNeuLaden))
                return false;
            // Toggles the status: "to order" becomes "held back", and "held back" becomes "to
            // order".
            aAuftrag.SetBestellStatus(aAuftrag.BestellStatus() == LYROrderKaBsWirdBestellt ? LYROrderKaBsNichtBestellen
                                                                                           : LYROrderKaBsWirdBestellt);
            // Both statuses belong to the open tab: no reload, no protocol line.
            return Speichern(aAuftrag);
        });
    });
}

bool TAuftragsablauf::BestellstatusSetzen(TLYROrderKundenAuftragBestellstatus aStatus, qint32 aAuftragsNr,
                                          bool aNeuLaden, const QString &aText)
{
    const TSchritt schritt(*this);
    // Looked up by number in the store. A missing order sets nothing, and the store reloads only
    // if the caller asked.
    TLYROrderKundenAuftrag *auftrag = fSpeicher.Auftrag(aAuftragsNr);
    bool gesetzt = false;
    bool neuLaden = aNeuLaden;
    if (auftrag && !BeschaedigtAbgelehnt(*auftrag)) {
        // The global function of the same name, qualified with :: so that it does not resolve to
        // this member.
        gesetzt = ::BestellstatusSetzen(*auftrag, aStatus, aText);
        // A true result from HindernisseMelden forces a reload even when the caller did not ask
        // for one.
        if (!gesetzt && HindernisseMelden({auftrag}))
            neuLaden = true;
    }
    if (neuLaden)
        AuftraegeNeuLaden();
    return gesetzt;
}

void TAuftragsablauf::MarkierteBestellstatusSetzen(TLYROrderKundenAuftragBestellstatus aStatus, const QString &aText)
{
    const TSchritt schritt(*this);
    // Taken before any change, since new statuses may move orders off the active list.
    const QList<TLYROrderKundenAuftrag *> markierte = Markierte();
    QStringList beschaedigt;
    QList<TLYROrderKundenAuftrag *> nichtGeaendert;
    // The lists show what the files hold, also when a backup failed half-way.
    const auto neuLaden = qScopeGuard([this] { AuftraegeNeuLaden(); });
    for (TLYROrderKundenAuftrag *auftrag : markierte) {
        if (auftrag->Beschaedigt())
            beschaedigt.append(auftrag->AuftragsNrText());
        else if (!::BestellstatusSetzen(*auftrag, aStatus, aText))
            nichtGeaendert.append(auftrag);
    }
    BeschaedigteMelden(beschaedigt);
    // Orders that failed for a reason other than damage are classified again from their files.
    HindernisseMelden(nichtGeaendert);
}

bool TAuftragsablauf::StatusEintragAusfuehren(TStatusEintrag aEintrag)
{
    return Befehl([&]() -> bool {
        // aEintrag indexes the table directly and must be a valid row.
        const TStatusEintragDaten &daten = kStatusEintraege[aEintrag];
        // Entries that have a question ask it first; a "no" returns false and changes nothing.
        if (*daten.Frage && !fMeldungen.ConfirmYesNo(QString::fromUtf8(daten.Frage)))
            return false;
        MarkierteBestellstatusSetzen(daten.Status, QString::fromUtf8(daten.Protokoll));
        // Returns true even when some orders were not changed; those were reported in notices.
        return true;
    });
}
