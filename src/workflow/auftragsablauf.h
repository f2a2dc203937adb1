#pragma once
// The main window's work on the order store without a window: which tab and order
// are chosen, new, new from a template, edit, delete, hold back and the status
// changes of marked orders. Orders are named by number, so nothing here dangles
// after a reload; the window only shows what this class decides.

#include "orders/auftragsspeicher.h"

#include <QSet>
#include <QStringList>
#include <functional>

class TNoticesAndQuestions;

// The lists of the main window, in tab order; the search tab is there only while a
// search is on.
enum TAuftragsTab { tabZuBestellen, tabBestellt, tabVorhanden, tabSuchen };

// The status entries of the lists' context menu.
enum TStatusEintrag {
    seWirdBestellt,
    seIstBestelltDFUE,
    seIstBestelltTel,
    seIstBestelltFax,
    seVorhanden,
    seTelefonischBestellt,
    seErneutBestellen,
    seEingetroffen,
};

// What the buttons and menu entries offer for the current choice.
struct TAuftragsSchalter
{
    bool Neu = true;
    bool NeuVorlage = false;
    bool Aendern = false;
    bool Loeschen = false;
    bool StatusMenue = false;
    bool ErneutBestellen = false;
    // The hold-back toggle: shown for open and held-back orders; Stop for a held-back one.
    bool Zurueckstellen = false;
    bool ZurueckgestelltBild = false;
    // The order form: marked orders of the active list, or else the chosen one.
    bool Formular = false;
};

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

    TAuftragsablauf(TLYROrderAuftragsspeicher &aSpeicher, TNoticesAndQuestions &aMeldungen,
                    TAuftragBearbeiten aBearbeiten);

    TLYROrderAuftragsspeicher &Speicher() const { return fSpeicher; }
    TLYROrderKundenauftragListe &Liste(TAuftragsTab aTab) const;
    TAuftragsTab AktiverTab() const { return fTab; }
    TLYROrderKundenauftragListe &AktiveListe() const { return Liste(fTab); }

    // The user chose a tab or a row of the active tab's list (-1: none).
    void SetAktiverTab(TAuftragsTab aTab);
    void SetGewaehlteZeile(int aZeile);
    // The chosen entry of the active list; null when none is chosen or it is gone.
    TLYROrderKundenAuftrag *GewaehlterAuftrag() const;
    // Its row in the active list; -1 when none.
    int GewaehlteZeile() const;
    TAuftragsSchalter Schalter() const;
    // The marked orders of the active list in list order, or the chosen one when none is marked.
    TFormularAuswahl FormularAuswahl() const;

    // Called whenever an operation chose another tab or order, so the window follows.
    std::function<void()> OnAuswahlGeaendert;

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
};
