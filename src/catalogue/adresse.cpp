/*
 * Implements the maker's address and its list. The constructor creates the address's three owned
 * sub-lists. ClearData resets every field and those sub-lists in one call. Two helpers build a key
 * text from code, sub-code and country, and a name text from the two name fields. The address list
 * adds only the key of its first address.
 */
#include "catalogue/adresse.h"

#include "catalogue/lieferbare.h"

namespace {
// Cuts to aWidth, then pads with blanks to exactly that width: width 3 turns "AB" into "AB " and
// "ABCD" into "ABC".
QString Fixed(const QString &aText, qsizetype aWidth)
{
    return aText.left(aWidth).leftJustified(aWidth, QLatin1Char(' '));
}
} // namespace

// The three sub-lists must exist before ClearData runs, because ClearData resets each of them
// through its pointer.
Tgpl6DataAdresse::Tgpl6DataAdresse(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    fLieferbareExportgruppen = std::make_unique<Tgpl6DataLieferbareExportgruppen>(aRootgpl6Dataobject, this);
    fLieferbareBeschichtungen = std::make_unique<Tgpl6DataLieferbareBeschichtungen>(aRootgpl6Dataobject, this);
    fLieferbareGlaeser = std::make_unique<Tgpl6DataLieferbareGlaeser>(aRootgpl6Dataobject, this);
    ClearData(false);
}

// Defined here and not in the header because destroying the unique_ptr members needs the complete
// sub-list types, which only this file includes.
Tgpl6DataAdresse::~Tgpl6DataAdresse() = default;

void Tgpl6DataAdresse::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fFaxBestellannahme.clear();
    fFaxZentrale.clear();
    fGueltigAb = 0;
    fGueltigBis = 0;
    fHerstellerCode.clear();
    fHerstellerMailTo.clear();
    fHerstellername.clear();
    fHerstellerSubname.clear();
    fHerstellerName1.clear();
    fHerstellerName2.clear();
    fHerstellerSubCode.clear();
    fHerstellerUrl.clear();
    fLand.clear();
    fOrt.clear();
    fPLZ.clear();
    fPlzPf.clear();
    fPostfach.clear();
    fPreisbezeichnungsId1 = fPreisbezeichnungsId2 = fPreisbezeichnungsId3 = 0;
    fPreisbezeichnungsId4 = fPreisbezeichnungsId5 = 0;
    fPreisdefinitionCylinderPlus = true;
    fStrasse.clear();
    fTelefonBestellannahme.clear();
    fTelefonZentrale.clear();
    fLieferbareExportgruppen->ClearData(InitData);
    fLieferbareBeschichtungen->ClearData(InitData);
    fLieferbareGlaeser->ClearData(InitData);
    fKommentar.clear();
    fWaehrungNK.clear();
    fWaehrungVK.clear();
    fBezeichnungsNr = 1;
    fUidManufacturer.clear();
    fPriceFieldDecimals = pfdTwoDecimals;
    fInternerHerstellerName.clear();
    fLieferbareBeschichtungenVonExportgruppeUebernehmen = false;
    fLieferbareGlaeserVonExportgruppeUebernehmen = false;
    FBezeichnungsStufenweiseIndex = 0;
    fSf6Version = sf_6_10_2;
    FLieferbareGlaeserMitExportgruppenupdateLocked = false;
}

// Example with code "ABC", sub-code "X1" and country "DE": an empty separator gives "ABCX1 DE",
// and "-" gives "ABC-X1-DE". Without a sub-code, a non-empty separator gives "ABC" alone and drops
// the country.
QString Tgpl6DataAdresse::HerstellerCodeSubCodeLand(const QString &aSeparator) const
{
    if (aSeparator.isEmpty())
        return Fixed(fHerstellerCode, 3) + Fixed(fHerstellerSubCode, 3) + Fixed(fLand, 2);
    if (fHerstellerSubCode.isEmpty())
        return fHerstellerCode;
    return fHerstellerCode + aSeparator + fHerstellerSubCode + aSeparator + fLand;
}

// Both names joined by the separator when both are set; otherwise whichever one is not empty, or
// an empty string when neither is.
QString Tgpl6DataAdresse::HerstellerNameSubName(const QString &aSeparator) const
{
    if (!fHerstellername.isEmpty() && !fHerstellerSubname.isEmpty())
        return fHerstellername + aSeparator + fHerstellerSubname;
    return fHerstellername.isEmpty() ? fHerstellerSubname : fHerstellername;
}

QString Tgpl6DataAdressliste::FirstAdresseCodeSubcodeLand() const
{
    const Tgpl6DataAdresse *adresse = FirstAdresseObject();
    return adresse ? adresse->HerstellerCodeSubCodeLand(QString()) : QString();
}
