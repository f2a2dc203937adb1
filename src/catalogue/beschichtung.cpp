#include "catalogue/beschichtung.h"

#include "base/exceptions.h"
#include "base/languages.h"
#include "base/valuetext.h"
#include "catalogue/beschichtungspreis.h"
#include "catalogue/edvcode.h"
#include "catalogue/exportgruppe.h"
#include "catalogue/farbe.h"
#include "catalogue/formel.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/gpl6strings.h"
#include "catalogue/info.h"
#include "catalogue/kombination.h"
#include "catalogue/orderoptions.h"
#include "catalogue/prismencylinder.h"
#include "catalogue/produktgruppe.h"

#include <QSet>

Tgpl6DataBeschichtung::Tgpl6DataBeschichtung(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent),
      fFarbListe(std::make_unique<Tgpl6DataFarbListe>(aRootgpl6Dataobject, this)),
      fBeschichtungsPreisListe(std::make_unique<Tgpl6DataBeschichtungspreisListe>(aRootgpl6Dataobject, this)),
      fInfo(std::make_unique<Tgpl6DataInfo>(aRootgpl6Dataobject, this)),
      fgpl6StringsSonderpreisGlasEDVCodes(std::make_unique<Tgpl6DataStrings>(
          aRootgpl6Dataobject, this, QStringLiteral("EDV"), QStringLiteral("SOPR"))),
      fFormelZuweisung(std::make_unique<Tgpl6DataFormelZuweisung>(aRootgpl6Dataobject, this)),
      fOrderOptions(std::make_unique<Tgpl6DataOrderOptions>(aRootgpl6Dataobject, this))
{
    ClearData(false);
}

Tgpl6DataBeschichtung::~Tgpl6DataBeschichtung() = default;

void Tgpl6DataBeschichtung::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fAussenTorischeGlaeser = false;
    fBiTorischeGlaeser = false;
    fUV = false;
    fPhototrop = false;
    fBonusfaehig = bfNein;
    fAbweichendeDicke = adiNein;
    fAbweichendeForm = afNein;
    fDezentration = false;
    fHart = hasNein;
    fEntspiegelung = etkeine;
    fEndrandung = erNein;
    fBeschichtungEntfernen = false;
    fPrismatischerHoehenausgleich = false;
    fMattieren = false;
    fStvEinschraenkung = stvokeineAngabe;
    fAbweichendeDurchmesser = aduNein;
    fFilterkategorie = 0;
    fWirkungAusserhalbLieferbereich = false;
    fFarbe = faKeine;
    fVerspiegelung = false;
    fAbweichendeDurchbiegung = false;
    fClean = clsNein;
    fUVB = 0;
    fUVKante = 0;
    fUVA = 0;
    fBezeichnung.fill(QString());
    fKurzBezeichnung.fill(QString());
    fGruppenBezeichnung.fill(QString());
    fEDVCode.fill(QString());
    fLieferbarBis = 0;
    fLieferbarAb = 0;
    fFarbListe->ClearData(InitData);
    fAbweichendeAddition = false;
    fBeschichtungsPreisListe->ClearData(InitData);
    fInfo->ClearData(InitData);
    fgpl6StringsSonderpreisGlasEDVCodes->ClearData(InitData);
    fSf4Edv.fill(QString());
    fSf4Bezeichnung.fill(QString());
    fMaterialSet.Clear();
    fMarkeEco = mgStandard;
    fVersicherung = false;
    fsphVon = -99.99;
    fsphbis = 99.99;
    fDMVon = 0;
    fDMBis = 99;
    FSpHTorEgal = true;
    FEinMehrEgal = true;
    fFormelZuweisung->ClearData(InitData);
    fFilterkategorieBelichtet = 0;
    fCustomSortOrderId = 0;
    fOnlinebestellung = false;
    fOrderOptions->ClearData(InitData);
    fEDVCodeHaus.clear();
    fKontraststeigernd = false;
    fPolarisierend = false;
    fWellenfrontoptimierung = false;
    fEinzelglasbestellung = ebonichtmoeglich;
    fEditorListenFarbe = 0xFFFFFF;
    fBlaulichtfilter = false;
    fBranding = false;
    fGueltigFuerKatalogFormat.Clear();
}

QString &Tgpl6DataBeschichtung::Slot(std::array<QString, 10> &aArray, int aNr, const char *aMethod)
{
    CheckIndexRange(aNr, 1, 10, QStringLiteral("Tgpl6DataBeschichtung.") + QLatin1String(aMethod));
    return aArray[aNr - 1];
}

static QString Entry(const std::array<QString, 10> &aArray, int aNr)
{
    return aNr >= 1 && aNr <= 10 ? aArray[aNr - 1] : QString();
}

QString Tgpl6DataBeschichtung::GetEDVCode(int aNr) const
{
    return Entry(fEDVCode, aNr);
}

QString Tgpl6DataBeschichtung::GetKurzBezeichnung(int aNr) const
{
    return Entry(fKurzBezeichnung, aNr);
}

QString Tgpl6DataBeschichtung::GetGruppenBezeichnung(int aNr) const
{
    return Entry(fGruppenBezeichnung, aNr);
}

QString Tgpl6DataBeschichtung::GetBezeichnung(int aNr) const
{
    const Tgpl6Dataobject *root = Rootgpl6Dataobject();
    if (!root || !IsPrismaOrZylinder())
        return Entry(fBezeichnung, aNr);
    const Tgpl6DataPrismenCylinder &grenzen = root->PrismenCylinder();
    const QString code = EdvUpper(GetEDVCode(1));
    const auto text = [](TnxLanguageItems_Gpl6 item, qint32 grenze, const char *einheit) {
        return LanguageGpl6().LanguageItemValueFromType(item) + QLatin1Char(' ') + QString::number(grenze)
               + QLatin1Char(' ') + QLatin1String(einheit);
    };
    if (code == u"Z1")
        return text(gpl6Lng000_Cylinderbis, grenzen.fZG1, "dpt");
    if (code == u"Z2")
        return text(gpl6Lng000_Cylinderbis, grenzen.fZG2, "dpt");
    if (code == u"Z3")
        return text(gpl6Lng000_Cylinderueber, grenzen.fZG2, "dpt");
    if (code == u"P6")
        return text(gpl6Lng000_Prismaueber, grenzen.fPG5, "cm/m");
    const qint32 prismenGrenzen[] = {grenzen.fPG1, grenzen.fPG2, grenzen.fPG3, grenzen.fPG4, grenzen.fPG5};
    return text(gpl6Lng000_Prismabis, prismenGrenzen[code.at(1).digitValue() - 1], "cm/m");
}

void Tgpl6DataBeschichtung::SetEdvCode(int aNr, const QString &aValue)
{
    QString &code = Slot(fEDVCode, aNr, "SetEdvCode");
    if (aNr == 1 && !code.isEmpty() && !SameEdvCode(code, aValue) && Rootgpl6Dataobject()) {
        Rootgpl6Dataobject()->KombinationsListe().ChangeBeschEDVCode(code, aValue);
        Rootgpl6Dataobject()->ProduktgruppenListe().ChangeBeschEDVCode(code, aValue);
        Rootgpl6Dataobject()->ExportgruppenListe().ChangeBeschEDVCode(code, aValue);
    }
    code = aValue;
}

void Tgpl6DataBeschichtung::SetBezeichnung(int aNr, const QString &aValue)
{
    QString &name = Slot(fBezeichnung, aNr, "SetBezeichnung");
    if (!IsPrismaOrZylinder())
        name = aValue;
}

void Tgpl6DataBeschichtung::SetKurzBezeichnung(int aNr, const QString &aValue)
{
    Slot(fKurzBezeichnung, aNr, "SetKurzBezeichnung") = aValue;
}

void Tgpl6DataBeschichtung::SetGruppenBezeichnung(int aNr, const QString &aValue)
{
    Slot(fGruppenBezeichnung, aNr, "SetGruppenBezeichnung") = aValue;
}

bool Tgpl6DataBeschichtung::IsPrisma() const
{
    static const QStringList codes = {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3"),
                                      QStringLiteral("P4"), QStringLiteral("P5"), QStringLiteral("P6")};
    return codes.contains(EdvUpper(GetEDVCode(1)));
}

bool Tgpl6DataBeschichtung::IsZylinder() const
{
    static const QStringList codes = {QStringLiteral("Z1"), QStringLiteral("Z2"), QStringLiteral("Z3")};
    return codes.contains(EdvUpper(GetEDVCode(1)));
}

bool Tgpl6DataBeschichtung::IsEt(bool EtNurOhneFarbeintraege) const
{
    return fEntspiegelung != etkeine && !(EtNurOhneFarbeintraege && fFarbListe->FarbeintraegeVorhanden());
}

Tgpl6FormelBeschichtungsTypSet Tgpl6DataBeschichtung::BeschichtungsTypSet() const
{
    Tgpl6FormelBeschichtungsTypSet result;
    if (IsFarbe())
        result.Include(btFarbe);
    if (IsEt(false))
        result.Include(btEt);
    if (IsSonstiges())
        result.Include(BtSonstiges);
    if (IsPrismaOrZylinder())
        result.Include(btPrismaCylinder);
    return result;
}

Tgpl6FormelBeschichtungsTyp Tgpl6DataBeschichtung::BeschichtungsTyp() const
{
    if (fEntspiegelung != etkeine)
        return btEt;
    if (IsFarbe())
        return btFarbe;
    if (IsPrismaOrZylinder())
        return btPrismaCylinder;
    return BtSonstiges;
}

Tgpl6OptionBonusfaehig Tgpl6DataBeschichtung::GetBonusfaehig() const
{
    const Tgpl6Dataobject *root = Rootgpl6Dataobject();
    if (!root || !IsPrismaOrZylinder())
        return fBonusfaehig;
    const Tgpl6DataPrismenCylinder &grenzen = root->PrismenCylinder();
    const bool bonus = IsPrisma() ? grenzen.fPrismaIsBonusfaehig : grenzen.fCylinderIsBonusfaehig;
    return bonus ? bfJa : bfNein;
}

const QStringList &Tgpl6DataBeschichtungsliste::PrismaCylinderCodes()
{
    static const QStringList codes = {QStringLiteral("Z1"), QStringLiteral("Z2"), QStringLiteral("Z3"),
                                      QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3"),
                                      QStringLiteral("P4"), QStringLiteral("P5"), QStringLiteral("P6")};
    return codes;
}

void Tgpl6DataBeschichtungsliste::ClearData(bool InitData)
{
    Tgpl6ObjectList::ClearData(InitData);
    fBeschEdvCache.clear();
    if (InitData)
        CreatePrismaCylinder(false);
}

void Tgpl6DataBeschichtungsliste::CreatePrismaCylinder(bool OverrideExisting)
{
    for (const QString &code : PrismaCylinderCodes()) {
        if (Tgpl6DataBeschichtung *vorhanden = BeschichtungsObjectByEdvCode(code)) {
            if (!OverrideExisting)
                continue;
            Remove(vorhanden);
        }
        Tgpl6DataBeschichtung *eintrag = AddBeschichtung();
        eintrag->SetEdvCode(1, code);
        eintrag->fMaterialSet = {emSilikat, emKunststoff, emPolycarbonat, emTrivex};
    }
}

Tgpl6DataBeschichtung *Tgpl6DataBeschichtungsliste::BeschichtungsObjectByEdvCode(const QString &aEdvCode,
                                                                                  int aNr) const
{
    const QString key = EdvCodeKey(aEdvCode);
    if (key.isEmpty())
        return nullptr;
    const QString cacheKey = aNr == 1 ? key : QString::number(aNr) + QLatin1Char('\t') + key;
    const auto cached = fBeschEdvCache.constFind(cacheKey);
    if (cached != fBeschEdvCache.constEnd()) {
        Tgpl6DataBeschichtung *eintrag = ItemOrNull(*cached);
        if (eintrag && EdvCodeKey(eintrag->GetEDVCode(aNr)) == key)
            return eintrag;
    }
    // The walk caches the code of every entry, so looking up each code of the list
    // costs one walk in all, not one per code.
    Tgpl6DataBeschichtung *result = nullptr;
    QSet<QString> gesehen;
    for (qsizetype i = 0; i < Count(); ++i) {
        Tgpl6DataBeschichtung *eintrag = Item(i);
        const QString eintragKey = EdvCodeKey(eintrag->GetEDVCode(aNr));
        if (eintragKey.isEmpty() || gesehen.contains(eintragKey))
            continue;
        // The first entry with a code wins.
        gesehen.insert(eintragKey);
        if (eintragKey == key)
            result = eintrag;
        fBeschEdvCache.insert(aNr == 1 ? eintragKey : QString::number(aNr) + QLatin1Char('\t') + eintragKey, i);
    }
    return result;
}

void Tgpl6DataBeschichtungsliste::AlleBeschichtungsEdvCodesToStrings(QStringList &aStrings, bool MitLeerstring,
                                                                     const QString &aSuchbegriff,
                                                                     TDateTime aLieferdatum,
                                                                     Tgpl6FormelBeschichtungsTypSet aBeschichtungsTyp,
                                                                     Tgpl6MaterialSet aMaterial) const
{
    aStrings.clear();
    if (MitLeerstring)
        aStrings.append(QString());
    for (const Tgpl6DataBeschichtung *eintrag : *this) {
        const bool lieferbar = IsZeroValue(aLieferdatum)
                               || ((IsZeroValue(eintrag->fLieferbarAb) || aLieferdatum >= eintrag->fLieferbarAb)
                                   && (IsZeroValue(eintrag->fLieferbarBis) || aLieferdatum <= eintrag->fLieferbarBis));
        if (!lieferbar || (eintrag->fMaterialSet & aMaterial).IsEmpty()
            || (eintrag->BeschichtungsTypSet() & aBeschichtungsTyp).IsEmpty())
            continue;
        const QString edv = eintrag->GetEDVCode(1);
        if (!aSuchbegriff.isEmpty() && !edv.contains(aSuchbegriff, Qt::CaseInsensitive)
            && !eintrag->GetBezeichnung(1).contains(aSuchbegriff, Qt::CaseInsensitive))
            continue;
        aStrings.append(edv);
    }
}
