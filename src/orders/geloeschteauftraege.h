#pragma once
// The archive of deleted orders read back: the orders it holds, and one put back
// into the orders directory as an open order.

#include <QDateTime>
#include <QList>
#include <QString>

class Tgpl6Dataobject;

// One entry of the archive.
struct TGeloeschterAuftrag
{
    // The entry's name in the archive: "1001.nio", or "1001_2.nio" for a later deletion of 1001.
    QString Eintrag;
    // Why the entry cannot be restored, in German; empty for a whole order.
    QString Fehler;
    qint32 AuftragsNr = 0;
    QString Kommission;
    QString Glas;
    // When it was deleted; for entries archived before deletions carried their time,
    // when the order file was last written.
    QDateTime GeloeschtAm;

    bool Wiederherstellbar() const { return Fehler.isEmpty(); }
    // The number, or the entry's name for one that holds no order.
    QString NummerText() const;
    // Whether aText is found in the number, entry name, commission or lens, in any
    // letter case and umlaut spelling, as the order search finds it; a text of only
    // blanks finds every entry.
    bool Passt(const QString &aText) const;
};

// How a restore ended.
struct TWiederherstellung
{
    enum TArt {
        waUnterSeinerNummer, // an open order under the number it had
        waUnterNeuerNummer,  // its number was taken: an open order under a new one
        waBereitsVorhanden,  // the order is in the orders directory already; nothing written
    };
    TArt Art = waUnterSeinerNummer;
    // The number the order had when it was deleted.
    qint32 AlteNr = 0;
    // The number it has now.
    qint32 AuftragsNr = 0;

    // What the user is told, in German.
    QString Meldung() const;
};

class TGeloeschteAuftraege
{
public:
    // The entries in archive order, the latest deletions last. An archive that does
    // not exist gives none; one that cannot be read raises EInOutError, and an entry
    // that is no order or cannot be read is listed with its reason. aKatalog names
    // the lens of an order that holds only its code; null where there is none.
    static QList<TGeloeschterAuftrag> Lesen(const Tgpl6Dataobject *aKatalog = nullptr);
    // The entry aAngabe names: an entry name, or an order number for the latest
    // deletion of that number. Empty when there is none.
    static QString EintragZu(const QList<TGeloeschterAuftrag> &aAuftraege, const QString &aAngabe);

    // Puts the order of the entry back as an open order with a protocol line, under
    // its number when that is free, otherwise under the next order number; an order
    // restored before (by anyone) is not written twice. The archive stays as it is;
    // its lock is held throughout, so restores of several workstations follow one
    // another. Raises EInOutError with a German message when the archive or the
    // entry cannot be read, the entry holds no order or the order cannot be saved.
    // The order file names the lens from aKatalog as every order file does.
    static TWiederherstellung Wiederherstellen(const QString &aEintrag, const Tgpl6Dataobject *aKatalog = nullptr);
};
