#pragma once
// The main window's work on the order store without a window: which tab and order
// are chosen, the search, new, new from a template, edit, delete, hold back and the
// status changes of marked orders, published as one view state. Orders are named by
// number, so nothing here dangles after a reload; the window only draws what this
// class decides, and each of its actions is one function here.

#include "orders/auftragsspeicher.h"
#include "workflow/ansichtszustand.h"

#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <type_traits>

class TAuftragsspeicherMeldungen;
class TNoticesAndQuestions;

// What the order form prints: copies of the orders, so that a reload while the
// preview is open changes nothing, and the damaged files that were left out.
struct TFormularAuswahl
{
    QList<TLYROrderKundenauftragWerte> Auftraege;
    QStringList Beschaedigt;
};

class TAuftragsablauf
{
public:
    // Opens the order entry on the order; true when the user confirmed it. It adds
    // the protocol line of the edit and fills the order; saving is done here.
    using TAuftragBearbeiten = std::function<bool(TLYROrderKundenAuftrag &aAuftrag)>;

    // The data row that a tab's list shows first, -1 when it is empty: the window's
    // sort order decides it. Without it the store's order does.
    using TErsteZeile = std::function<int(TAuftragsTab aTab)>;

    // Takes the store's reload notices (one workflow per store), so that every reload,
    // also one inside a transmission, is published.
    TAuftragsablauf(TLYROrderAuftragsspeicher &aSpeicher, TNoticesAndQuestions &aMeldungen,
                    TAuftragBearbeiten aBearbeiten);
    ~TAuftragsablauf();
    TAuftragsablauf(const TAuftragsablauf &) = delete;
    TAuftragsablauf &operator=(const TAuftragsablauf &) = delete;

    TLYROrderAuftragsspeicher &Speicher() const { return fSpeicher; }
    TLYROrderKundenauftragListe &Liste(TAuftragsTab aTab) const;
    TAuftragsTab AktiverTab() const { return fTab; }
    TLYROrderKundenauftragListe &AktiveListe() const { return Liste(fTab); }

    // Activates a tab with no order chosen, or chooses a row of the active tab's list
    // (-1: none); the user's choices are TabWaehlen and ZeileWaehlen.
    void SetAktiverTab(TAuftragsTab aTab);
    void SetGewaehlteZeile(int aZeile);
    // The chosen entry of the active list; null when none is chosen or it is gone.
    TLYROrderKundenAuftrag *GewaehlterAuftrag() const;
    // Its row in the active list; -1 when none.
    int GewaehlteZeile() const;
    TAuftragsSchalter Schalter() const;
    // The marked orders of the active list in list order, or the chosen one when none is marked.
    TFormularAuswahl FormularAuswahl() const;
    // What "Bestellformular drucken" prints: FormularAuswahl, the damaged files left out said.
    QList<TLYROrderKundenauftragWerte> FormularAuftraege() const;

    // The view state, and its change notice: told once at the end of an operation or a
    // reload that changed it.
    TAnsichtszustand Zustand() const;
    std::function<void(const TAnsichtszustand &aZustand)> OnZustandGeaendert;
    TErsteZeile ErsteZeile;
    // Moves whenever a tab's list holds other orders (TAnsichtszustand::Stand and Suchstand).
    quint64 Listenstand(TAuftragsTab aTab) const { return aTab == tabSuchen ? fStand + fSuchstand : fStand; }

    // The user chose a tab: its first row shown is chosen and marked alone, as a click marks it.
    void TabWaehlen(TAuftragsTab aTab);
    // The user clicked a row of a tab's list; a list that is not the active one is ignored.
    void ZeileWaehlen(TAuftragsTab aTab, int aZeile);
    // The user marked or unmarked rows in the active list (the marks live in the orders).
    void MarkierungGeaendert();
    // The user typed in the search field: Suchen, and on the search tab without a
    // chosen hit the first hit shown is chosen as TabWaehlen chooses.
    void SucheEingeben(const QString &aText);
    // This window's transmission waits for the server: no order is changed meanwhile,
    // by key, menu or context menu, and the button bar rests.
    void DfueLaeuftSetzen(bool aLaeuft);

    // Searches every order as the user types (TLYROrderAuftragsspeicher::Suchen). A
    // search shows its hits on the search tab, and the chosen order stays chosen while
    // it is one of them; a text of only blanks ends the search and goes back to the
    // tab and order chosen before it began.
    void Suchen(const QString &aText);
    bool SucheAktiv() const { return fSpeicher.SucheAktiv(); }

    // Reloads the store; the chosen order stays chosen when it is still on its tab.
    void AuftraegeNeuLaden();
    // Activates the tab that lists the order (open, ordered, arrived) and chooses it.
    void AuftragAuswaehlen(qint32 aAuftragsNr);

    // The commands of the window's buttons, menus, keys and context menu, and what
    // they are made of; each tells the user why it could not act.

    // A new order, with aVorlageNr above 0 a copy of that order's lenses and values
    // (see VorlageUebernehmen). Returns the new number; 0 when the entry was not
    // confirmed, the template is damaged or the new order could not be saved (said).
    qint32 NeuerAuftrag(qint32 aVorlageNr = 0);
    // Turns an order read from its file into a new open order with its lenses and
    // values, without its number, commission, protocol and order date, and without
    // the comment and note, which belong to that customer.
    static void VorlageUebernehmen(TLYROrderKundenAuftrag &aAuftrag);
    // The same with the chosen order as template.
    qint32 NeuerAuftragMitVorlage();
    // Edits the chosen order; only open orders are edited, elsewhere nothing happens.
    // The order is locked, read again, edited and saved under that one lock; an order
    // held, deleted, damaged or sent by another workstation meanwhile is not opened,
    // and the user is told why, as when the save fails. True when it was changed and
    // saved; the search is then done again.
    bool AuftragAendern();
    // Asks, then moves the chosen order's file into the archive of deleted orders.
    bool AuftragLoeschen();
    // Puts the order of the archive entry back as an open order
    // (TGeloeschteAuftraege::Wiederherstellen), tells the user how, reloads and
    // chooses it. Its number; 0 when it could not be restored (said).
    qint32 AuftragWiederherstellen(const QString &aEintrag);
    // Holds the chosen open order back, or releases a held-back one, as its file has it
    // under the lock; no protocol line.
    bool AuftragZurueckstellen();
    // One order, read again from its file: protocol aText (or the generated line),
    // status and order date; with aNeuLaden the store reloads afterwards. False when
    // the order is damaged, gone or could not be saved.
    bool BestellstatusSetzen(TLYROrderKundenAuftragBestellstatus aStatus, qint32 aAuftragsNr, bool aNeuLaden,
                             const QString &aText = QString());
    // Every marked order of the active list, in list order, then one reload.
    void MarkierteBestellstatusSetzen(TLYROrderKundenAuftragBestellstatus aStatus, const QString &aText = QString());
    // A context menu entry with its question; false when the user said no.
    bool StatusEintragAusfuehren(TStatusEintrag aEintrag);

private:
    // One operation: the state is published once, when the outermost one ends.
    class TSchritt
    {
    public:
        explicit TSchritt(TAuftragsablauf &aAblauf) : fAblauf(aAblauf) { ++fAblauf.fTiefe; }
        ~TSchritt();
        TSchritt(const TSchritt &) = delete;
        TSchritt &operator=(const TSchritt &) = delete;

    private:
        TAuftragsablauf &fAblauf;
    };

    // Runs a user's command as one operation. A backup that cannot be written or an order
    // number that cannot be recorded stops it with its reason; the order file stays as it was.
    template<typename TBefehl>
    auto Befehl(TBefehl aBefehl) -> decltype(aBefehl())
    {
        const TSchritt schritt(*this);
        try {
            return aBefehl();
        } catch (const std::exception &e) {
            Warnen(e);
        }
        if constexpr (!std::is_void_v<decltype(aBefehl())>)
            return {};
    }
    void Warnen(const std::exception &aFehler) const;
    void Veroeffentlichen();
    void NachNeuLaden();
    // Chooses the first row the active list shows and marks it alone.
    void ErsteZeileWaehlen();
    // Tells the user why a damaged entry cannot be used; true when it is damaged.
    bool BeschaedigtAbgelehnt(const TLYROrderKundenAuftrag &aAuftrag) const;
    // One notice naming the orders, with aEiner or aMehrere as its text; none without orders.
    void NummernMelden(const QList<qint32> &aNummern, const QString &aEiner, const QString &aMehrere) const;
    void GesperrtMelden(const QList<qint32> &aNummern) const;
    // One notice naming the damaged files; none without files.
    void BeschaedigteMelden(const QStringList &aDateien) const;
    // On the open tab's list: only such an order is edited, also from the search tab.
    bool OffenGelistet(const TLYROrderKundenAuftrag &aAuftrag) const;
    // Tells the user why the orders were not changed, judged by what their files hold
    // now: deleted or damaged by another workstation, or else held by one (aGesperrt
    // for that notice when given). True when the lists no longer show their files.
    bool HindernisseMelden(const QList<TLYROrderKundenAuftrag *> &aAuftraege, const QString &aGesperrt = {}) const;
    // Changes one order: aAendern gets the object read again under the order's lock,
    // which is held until it returns, and may ask for a reload. The object shows what
    // its file holds afterwards; the lists are read again when it is gone or damaged.
    using TAenderung = std::function<bool(TLYROrderKundenAuftrag &aAuftrag, bool &aNeuLaden)>;
    bool UnterSperre(TLYROrderKundenAuftrag &aAuftrag, const QString &aGesperrt, const TAenderung &aAendern);
    // Says so and asks for a reload when the order has left the open tab meanwhile.
    bool NichtMehrOffen(const TLYROrderKundenAuftrag &aAuftrag, bool &aNeuLaden) const;
    // Saves with backup; warns with the reason when that failed.
    bool Speichern(TLYROrderKundenAuftrag &aAuftrag) const;
    void Auswahl(TAuftragsTab aTab, const TLYROrderAuftragsRef &aRef);
    QList<TLYROrderKundenAuftrag *> Markierte() const;
    // The store's marked orders, found without a pass over every order.
    QList<TLYROrderKundenAuftrag *> MarkierteDesSpeichers() const;
    // Records, or restores, which orders are marked.
    QSet<TLYROrderAuftragsRef> MarkierteAllerAuftraege() const;
    void MarkierungenSetzen(const QSet<TLYROrderAuftragsRef> &aMarkierte);
    // Where the user was when the search tab opens: tab, chosen order and marks.
    void VorDerSucheMerken();

    TLYROrderAuftragsspeicher &fSpeicher;
    TNoticesAndQuestions &fMeldungen;
    TAuftragBearbeiten fBearbeiten;
    TAuftragsTab fTab = tabZuBestellen;
    // Empty (number 0, no file name) when nothing is chosen.
    TLYROrderAuftragsRef fAuswahl;
    // Where the user was when the search tab was opened.
    TAuftragsTab fTabVorSuche = tabZuBestellen;
    TLYROrderAuftragsRef fAuswahlVorSuche;
    // The orders marked then: a hit chosen on the search tab must not stay marked on its own tab.
    QSet<TLYROrderAuftragsRef> fMarkiertVorSuche;
    bool fDfueLaeuft = false;
    quint64 fStand = 0;
    quint64 fSuchstand = 0;
    // Nesting of the running operations.
    int fTiefe = 0;
    TAnsichtszustand fVeroeffentlicht;
    std::unique_ptr<TAuftragsspeicherMeldungen> fNeuLadenMeldungen;
};
