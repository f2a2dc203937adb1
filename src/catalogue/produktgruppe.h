#pragma once
// Product groups: a lens and an option can be combined only when they share one.

#include "catalogue/customgpl6object.h"

#include <QStringList>
#include <memory>

class Tgpl6DataLieferbareBeschichtungen;
class Tgpl6DataLieferbareGlaeser;

class Tgpl6DataProduktgruppe : public TCustomgpl6Object
{
public:
    Tgpl6DataProduktgruppe(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    ~Tgpl6DataProduktgruppe() override;
    void ClearData(bool InitData) override;

    Tgpl6DataLieferbareGlaeser &LieferbareGlaeser() const { return *fLieferbareGlaeser; }
    Tgpl6DataLieferbareBeschichtungen &LieferbareBeschichtungen() const { return *fLieferbareBeschichtungen; }

    QString fBezeichnung;
    QString FBeschreibung;
    qint32 fId = 0;

private:
    std::unique_ptr<Tgpl6DataLieferbareBeschichtungen> fLieferbareBeschichtungen;
    std::unique_ptr<Tgpl6DataLieferbareGlaeser> fLieferbareGlaeser;
};

class Tgpl6DataProduktgruppenliste : public Tgpl6ObjectList<Tgpl6DataProduktgruppe>
{
public:
    using Tgpl6ObjectList<Tgpl6DataProduktgruppe>::Tgpl6ObjectList;

    // A new group with the smallest id >= 1 not yet used in the list.
    Tgpl6DataProduktgruppe *AddProduktgruppe();
    // Name compared without regard to case; the last match in list order wins.
    Tgpl6DataProduktgruppe *ProduktgruppeObjectByName(const QString &aName) const;
    // The last group with that id, or null.
    Tgpl6DataProduktgruppe *ProduktgruppeObjectById(qint32 aId) const;
    Tgpl6DataProduktgruppe *ProduktgruppeObjectByIndex(qsizetype aIndex) const { return ItemOrNull(aIndex); }
    // The deliverable option codes of the named groups, sorted and without
    // duplicates; names of no group are ignored. aAlleBeschichtungsEdvCodes are
    // the option codes of the catalogue, as the option list lists them.
    void LieferbarBeschichtungsEdvCodesInProduktgruppenToStrings(const QStringList &aProduktgruppen,
                                                                 const QStringList &aAlleBeschichtungsEdvCodes,
                                                                 QStringList &aEdvCodes) const;
    // As above, with all option codes of the catalogue's option list.
    void LieferbarBeschichtungsEdvCodesInProduktgruppenToStrings(const QStringList &aProduktgruppen,
                                                                 QStringList &aEdvCodes) const;
    void ChangeGlasEDVCode(const QString &aAlt, const QString &aNeu);
    void ChangeBeschEDVCode(const QString &aAlt, const QString &aNeu);
};
