#pragma once
// The catalogue questions the order entry asks, for the catalogue's first maker address
// and at list purchase prices.

#include "catalogue/durchmesser.h"
#include "catalogue/gpl6enums.h"
#include "catalogue/kombipruefung.h"
#include "catalogue/kombiregelindex.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Tgpl6DataGlas;
class Tgpl6Dataobject;

// The catalogue does not change while its questions are asked: its rules are indexed once.
class TKatalogAbfragen
{
public:
    explicit TKatalogAbfragen(const Tgpl6Dataobject &aKatalog);

    // The maker address the entry checks against: the catalogue's first.
    QString Adresse() const;
    // Prices are purchase prices: the list purchase price column.
    qint32 EkSpalte() const;
    // The first lens of the list whose name is aName in any letter case; null for none.
    Tgpl6DataGlas *GlasNachName(const QString &aName) const;
    // The catalogue's coating lists.
    const TBeschichtungsIndex &Beschichtungen() const { return *fRegelIndex.Beschichtungen(); }

    // The options for the lens, surcharges left out: deliverable, outside its product
    // groups, incompatible, excluded by rules.
    TKombiErgebnis LieferbareBeschichtungen(const QString &aGlasEdv) const;
    // The colours for a lens by name. With a colour group name only that tint's colours
    // stay deliverable.
    TLieferbareFarben LieferbareFarben(const QString &aGlasEdv, const QString &aFarbgruppe = QString()) const;
    // The combination check of the chosen options and colour with the required items.
    TKombiErgebnis Pruefe(const QString &aGlasEdv, const QStringList &aBeschEdvCodes, const QString &aFarbEdv) const;
    // Whether the lens may be ordered with this one option, required items aside.
    bool Kombinierbar(const QString &aGlasEdv, const QString &aBeschEdvCode) const;
    // One lens for the refraction with its surcharges; 0 for an unknown lens.
    // aPreisVorhanden tells a price of 0 from none in the catalogue.
    double Glaspreis(const QString &aGlasEdv, const Tgpl6Durchmesser &aDurchmesser, double aSph, double aCyl,
                     double aAdd, double aPrisma, bool *aPreisVorhanden = nullptr) const;
    // One option for the lens; 0 when the option has no price entry.
    double Beschichtungspreis(const QString &aEdvCode, const QString &aGlasEdv, Tgpl6BeschichtungSphTor aSt,
                              bool *aPreisVorhanden = nullptr) const;

private:
    // The check of the same choice on the same day answers alike; one change of the form
    // checks it several times over, so the last answers are kept.
    struct TPruefung
    {
        QDate tag;
        QString glasEdv;
        QStringList codes;
        QString farbEdv;
        bool mitPflicht = false;
        TKombiErgebnis ergebnis;
    };
    TKombiErgebnis Gepruefte(const QString &aGlasEdv, const QStringList &aBeschEdvCodes, const QString &aFarbEdv,
                             bool aMitPflicht) const;

    const Tgpl6Dataobject &fKatalog;
    TKombiRegelIndex fRegelIndex;
    // By the name with each character folded, as a comparison in any letter case sees it.
    QHash<QString, Tgpl6DataGlas *> fGlaeserNachName;
    mutable QList<TPruefung> fLetztePruefungen;
};
