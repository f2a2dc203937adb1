#pragma once
// The order store: owns every order of the orders directory, finds them by number,
// derives the three status lists of the main window's tabs and the hits of a search,
// tells when it reloads, and cleans up old orders.

#include "orders/kundenauftrag.h"
#include "orders/kundenauftragliste.h"

#include <QHash>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TAutodeleteVorgaben;
class Tgpl6Dataobject;

class TLYROrderAuftragsspeicher
{
public:
    // Texts for the splash window while the clean-up runs.
    using TSplashText = std::function<void(const QString &aText)>;
    using TNotifyHandler = std::function<void()>;

    // Keeps the store from reloading while it exists: a transmission uses the
    // store's orders while it waits for the mail server, and a window may ask for
    // a reload meanwhile. A reload asked for is done when the last hold ends.
    class TReloadHold
    {
    public:
        explicit TReloadHold(TLYROrderAuftragsspeicher &aSpeicher);
        ~TReloadHold();
        TReloadHold(const TReloadHold &) = delete;
        TReloadHold &operator=(const TReloadHold &) = delete;

    private:
        TLYROrderAuftragsspeicher &fSpeicher;
    };

    // aKatalog is given to every order the store reads (TLYROrderKundenAuftrag); null
    // where there is no catalogue.
    explicit TLYROrderAuftragsspeicher(const Tgpl6Dataobject *aKatalog = nullptr);
    ~TLYROrderAuftragsspeicher();
    // The lists refer to their store.
    TLYROrderAuftragsspeicher(const TLYROrderAuftragsspeicher &) = delete;
    TLYROrderAuftragsspeicher &operator=(const TLYROrderAuftragsspeicher &) = delete;

    // The catalogue the store was given; null when none.
    const Tgpl6Dataobject *Katalog() const { return fKatalog; }

    // The whole order of that number in the current load; null when there is none.
    // A damaged file is never found by number: it cannot stand for an order.
    TLYROrderKundenAuftrag *Auftrag(qint32 aAuftragsNr) const;
    // The entry named in the current load, also a damaged one; null when it is gone.
    TLYROrderKundenAuftrag *Auftrag(const TLYROrderAuftragsRef &aRef) const;

    // Reads every "*.nio" entry of the orders directory, in ascending order of the
    // number in the file name, and derives the status lists; one that is not a
    // whole order file is read as a damaged order, a missing directory gives an
    // empty store. Every order object taken before is gone afterwards; numbers
    // and the lists stay valid. While a hold exists nothing is read and the result
    // is false: the reload follows when the last hold ends.
    bool LoadAlleAuftraege();

    using TAuftraege = std::vector<std::unique_ptr<TLYROrderKundenAuftrag>>;
    // The orders of the orders directory as LoadAlleAuftraege reads them, outside any store.
    // Each order only keeps aKatalog's address, so they may be read while the catalogue is
    // still being filled elsewhere, as long as nothing asks them for a text meanwhile.
    static TAuftraege AuftraegeLesen(const Tgpl6Dataobject *aKatalog);
    // The next load takes aAuftraege, read by AuftraegeLesen with this store's catalogue,
    // instead of reading the orders directory again; a load put off by a hold drops them.
    void GelesenVorgeben(TAuftraege aAuftraege) { fGelesen = std::move(aAuftraege); }

    // Called before a reload, while the old orders are still there, and after it,
    // once the new orders and lists are in place. They must not throw.
    void SetOnBeforeReload(TNotifyHandler aHandler) { fOnBeforeReload = std::move(aHandler); }
    void SetOnAfterReload(TNotifyHandler aHandler) { fOnAfterReload = std::move(aHandler); }

    // Puts into AuftragListeSuchen, in the order of all entries, those whose search
    // text (TLYROrderKundenAuftrag::SuchText) holds aText in its search form; the text
    // is taken literally. It is kept, and the hits are derived again with the other
    // lists, so they follow reloads. A text of only blanks is no search: it finds
    // nothing and ends the search.
    void Suchen(const QString &aText);
    QString Suchtext() const { return fSuchtext; }
    // Makes every order's search text now that is not made yet, and lays the texts out side
    // by side for the searches, so that the first search after a reload need not: for a
    // moment when nobody waits. A search makes what a change of an order left to make.
    void SuchtexteBilden();
    bool SucheAktiv() const { return !fSuchtext.isEmpty(); }

    QString OffenCaption() const;
    QString BestelltCaption() const;
    QString VorhandenCaption() const;
    QString SuchenCaption() const;

    // Deletes ordered and arrived orders whose order and creation dates are both
    // older than the configured number of days, on the configured weekday only
    // (every day when it is 0); reloads when something was deleted. Returns the
    // numbers of the deleted orders. Damaged orders are never deleted. Stale
    // temporary files of the log directory's archives are removed on any day.
    QList<qint32> AlteAuftraegeLoeschen(const TAutodeleteVorgaben &aVorgaben, const TSplashText &aSplashText = {},
                                        TDateTime aNow = NowDays());

    // Every entry of the orders directory.
    TLYROrderKundenauftragListe AuftragListeAlleAuftraege{*this};
    TLYROrderKundenauftragListe AuftragListeZuBestellen{*this};
    TLYROrderKundenauftragListe AuftragListeBestellt{*this};
    TLYROrderKundenauftragListe AuftragListeVorhanden{*this};
    // The hits of the search, in the order of all entries.
    TLYROrderKundenauftragListe AuftragListeSuchen{*this};

private:
    // The look-ups and the lists of the orders of the current load.
    void ListenAbleiten();
    void SucheAbleiten();

    const Tgpl6Dataobject *fKatalog = nullptr;
    TAuftraege fAuftraege;
    std::optional<TAuftraege> fGelesen;
    QHash<qint32, TLYROrderKundenAuftrag *> fNachNummer;
    // Damaged files by name: several may share a number, none may hide an order.
    QHash<QString, TLYROrderKundenAuftrag *> fBeschaedigte;
    QString fSuchtext;
    // The hits of the last searches as places in fAuftraege, with their texts in search
    // form, while the orders' count of changes stays at fTrefferStand; none after a reload.
    struct TTreffer
    {
        QString Gesucht;
        std::vector<int> Indizes;
    };
    static constexpr size_t kFruehereSuchen = 16;
    std::deque<TTreffer> fFruehereTreffer;
    // Every entry's search text and reference in the order of fAuftraege, while the orders'
    // count of changes stays at fSuchtexteStand: a search reads these alone.
    std::vector<QString> fSuchtexte;
    std::vector<TLYROrderAuftragsRef> fSuchRefs;
    quint64 fSuchtexteStand = 0;
    quint64 fTrefferStand = 0;
    int fHolds = 0;
    bool fReloadPending = false;
    TNotifyHandler fOnBeforeReload;
    TNotifyHandler fOnAfterReload;
};
