/*
 * Declares the maker's address record and the list of addresses. Contact fields, validity dates,
 * price-name ids and settings are plain public fields. Each address owns three sub-lists, reached
 * by reference through accessors, and ClearData resets the fields and these sub-lists together.
 * The list type only adds address-named wrappers over its base's item access.
 */
#pragma once
// The maker's address from the package head, the address list, and the address
// validity of combination rules and power ranges.

#include "catalogue/customgpl6object.h"
#include "catalogue/gpl6enums.h"

#include <QStringList>
#include <memory>

class Tgpl6DataLieferbareBeschichtungen;
class Tgpl6DataLieferbareExportgruppen;
class Tgpl6DataLieferbareGlaeser;

class Tgpl6DataAdresse : public TCustomgpl6Object
{
public:
    Tgpl6DataAdresse(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    ~Tgpl6DataAdresse() override;
    void ClearData(bool InitData) override;

    // Empty separator: the eight-character key (code 3, sub-code 3, country 2,
    // each padded with blanks or cut). Otherwise code, and with a sub-code:
    // separator, sub-code, separator, country.
    QString HerstellerCodeSubCodeLand(const QString &aSeparator) const;
    // Both names joined by aSeparator, or the single one that is set.
    QString HerstellerNameSubName(const QString &aSeparator) const;

    // Each accessor dereferences a sub-list created in the constructor, so it gives a reference
    // and never a null.
    Tgpl6DataLieferbareExportgruppen &LieferbareExportgruppen() const { return *fLieferbareExportgruppen; }
    Tgpl6DataLieferbareBeschichtungen &LieferbareBeschichtungen() const { return *fLieferbareBeschichtungen; }
    Tgpl6DataLieferbareGlaeser &LieferbareGlaeser() const { return *fLieferbareGlaeser; }

    QString fFaxBestellannahme;
    QString fFaxZentrale;
    // Each initializer here equals the value ClearData sets, and the constructor calls ClearData.
    // A changed default therefore has to be changed in both places to keep them in step.
    TDateTime fGueltigAb = 0;
    TDateTime fGueltigBis = 0;
    QString fHerstellerCode;
    QString fHerstellerMailTo;
    QString fHerstellername;
    QString fHerstellerSubname;
    QString fHerstellerName1;
    QString fHerstellerName2;
    QString fHerstellerSubCode;
    QString fHerstellerUrl;
    QString fLand;
    QString fOrt;
    QString fPLZ;
    QString fPlzPf;
    QString fPostfach;
    qint32 fPreisbezeichnungsId1 = 0;
    qint32 fPreisbezeichnungsId2 = 0;
    qint32 fPreisbezeichnungsId3 = 0;
    qint32 fPreisbezeichnungsId4 = 0;
    qint32 fPreisbezeichnungsId5 = 0;
    bool fPreisdefinitionCylinderPlus = true;
    QString fStrasse;
    QString fTelefonBestellannahme;
    QString fTelefonZentrale;
    QString fKommentar;
    QString fWaehrungNK;
    QString fWaehrungVK;
    qint32 fBezeichnungsNr = 1;
    QString fUidManufacturer;
    Tgpl6PricefieldDecimals fPriceFieldDecimals = pfdTwoDecimals;
    QString fInternerHerstellerName;
    bool fLieferbareBeschichtungenVonExportgruppeUebernehmen = false;
    bool fLieferbareGlaeserVonExportgruppeUebernehmen = false;
    qint32 FBezeichnungsStufenweiseIndex = 0;
    TGpl6Sf6Version fSf6Version = sf_6_10_2;
    bool FLieferbareGlaeserMitExportgruppenupdateLocked = false;

private:
    // Owned sub-lists with this address as their parent. They are destroyed with the address, so
    // references from the accessors must not outlive it.
    std::unique_ptr<Tgpl6DataLieferbareExportgruppen> fLieferbareExportgruppen;
    std::unique_ptr<Tgpl6DataLieferbareBeschichtungen> fLieferbareBeschichtungen;
    std::unique_ptr<Tgpl6DataLieferbareGlaeser> fLieferbareGlaeser;
};

// Address list over the generic object list; the wrappers below add no checks of their own.
class Tgpl6DataAdressliste : public Tgpl6ObjectList<Tgpl6DataAdresse>
{
public:
    using Tgpl6ObjectList<Tgpl6DataAdresse>::Tgpl6ObjectList;

    Tgpl6DataAdresse *AddAdresse() { return NewItem(); }
    // Gives ItemOrNull's result unchanged; callers test it for null, as
    // FirstAdresseCodeSubcodeLand does with the first item.
    Tgpl6DataAdresse *AdresseObjectByIndex(qsizetype aIndex) const { return ItemOrNull(aIndex); }
    Tgpl6DataAdresse *FirstAdresseObject() const { return ItemOrNull(0); }
    // The eight-character key of the first address; empty without an address.
    QString FirstAdresseCodeSubcodeLand() const;
};
