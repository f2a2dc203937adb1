/*
 * Fills a catalogue data object from the texts of an SF6 package, one member after another in a
 * fixed order. The head comes first because it supplies the version number, the price divisor and
 * the price column ids that later members need. Lenses are created before their ranges, base
 * curves, geometry and prices attach to them by code, and options are created before their prices,
 * combinations and colours. Lookups by code go through TLetzterTreffer and TTrefferJeLauf, which
 * keep the last answer because lines of one product follow each other. Most members' texts are
 * cleared as soon as they are read, and any exception leaves an empty catalogue and is rethrown by
 * ImportSf6.
 */
#include "catalogue/sf6import.h"

#include "base/languagetypes.h"
#include "catalogue/adresse.h"
#include "catalogue/beschichtung.h"
#include "catalogue/beschichtungspreis.h"
#include "catalogue/bezeichnungsvorgaben.h"
#include "catalogue/codesubst.h"
#include "catalogue/farbe.h"
#include "catalogue/glas.h"
#include "catalogue/glasbasiskurve.h"
#include "catalogue/glasgeometrie.h"
#include "catalogue/glaspreis.h"
#include "catalogue/glaswirkung.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/gpl6strings.h"
#include "catalogue/info.h"
#include "catalogue/kombination.h"
#include "catalogue/lieferbare.h"
#include "catalogue/lieferbereichsbezeichnung.h"
#include "catalogue/orderoptions.h"
#include "catalogue/preisbezeichnung.h"
#include "catalogue/preisgruppen.h"
#include "catalogue/prismencylinder.h"
#include "catalogue/produktgruppe.h"
#include "catalogue/sf6objektleser.h"
#include "catalogue/sf6recordfields.h"
#include "catalogue/xfdf.h"

#include <QFileInfo>

#include <array>
#include <functional>
#include <utility>

namespace {

// Product types of the lines that name a product by its code.
constexpr int kGlas = 0;
constexpr int kBeschichtung = 1;
// Only code substitution lines know the colour type; everywhere else a 2 falls through and the
// line is ignored.
constexpr int kFarbe = 2;

// emegal comes first because Materials reads a price line with none of its four flags set as
// {emegal}, so such a line is priced under emegal alone.
constexpr std::array<Tgpl6Material, 5> kMaterialien{emegal, emSilikat, emKunststoff, emPolycarbonat, emTrivex};

// Records of one product follow each other, so the last answer is kept; the lists
// looked up in do not change while a member is mapped.
template<class T>
class TLetzterTreffer
{
public:
    explicit TLetzterTreffer(std::function<T *(const QString &)> aSuche) : fSuche(std::move(aSuche)) {}
    // The search runs only when the code differs from the previous call. A null answer is kept
    // too, so a run of lines naming an unknown code costs one search. For example, the codes A, A,
    // B, A search three times.
    T *operator()(const QString &aEdv)
    {
        // fGueltig makes the first call search whatever code it is given.
        if (!fGueltig || aEdv != fEdv) {
            fEdv = aEdv;
            fTreffer = fSuche(aEdv);
            fGueltig = true;
        }
        return fTreffer;
    }

private:
    std::function<T *(const QString &)> fSuche;
    QString fEdv;
    // Null is a valid kept answer: the code names no product.
    T *fTreffer = nullptr;
    bool fGueltig = false;
};

// The product named in the code columns of a line, looked up once for each run of lines
// with the same bytes there, so that the code becomes a string once per run. Code is the
// column table's code field, which starts in the first column.
template<class T, const auto &Code>
class TTrefferJeLauf
{
public:
    // Prefix(bis) gives the first bis bytes of the line, which are the code columns only when they
    // begin at column 1.
    static_assert(Code.lesart.von == 1);
    explicit TTrefferJeLauf(TLetzterTreffer<T> &aSuche) : fSuche(aSuche) {}
    // Compares the raw bytes of the code columns with those of the previous line, and builds the
    // string and asks TLetzterTreffer only when they differ. A change of bytes that still reads as
    // the same code is answered by TLetzterTreffer without a new search.
    T *operator()(const TSf6Line &aLine, const auto &c)
    {
        const QByteArrayView spalten = aLine.Prefix(Code.lesart.bis);
        // fSpalten views the previous line's bytes, so the member text must stay alive for the
        // whole loop; each loop in Importieren clears its member only afterwards.
        if (!fGueltig || !TSf6Line::SamePrefix(spalten, fSpalten)) {
            fSpalten = spalten;
            fTreffer = fSuche(Code.Wert(c));
            fGueltig = true;
        }
        return fTreffer;
    }

private:
    TLetzterTreffer<T> &fSuche;
    QByteArrayView fSpalten;
    T *fTreffer = nullptr;
    bool fGueltig = false;
};

// Importieren switches resorting off before filling the lists, and the failure path in ImportSf6
// switches it back on.
void SetzeResortierung(Tgpl6Dataobject &aRoot, bool aAn)
{
    aRoot.Glasliste().SetCustomSortOrderIdCanResort(aAn);
    aRoot.Beschichtungsliste().SetCustomSortOrderIdCanResort(aAn);
    aRoot.KombinationsListe().SetEnableResort(aAn);
}

// Copies the head into a new address and into the prism and cylinder settings. It returns the
// address because ImportPreisbezeichnungen copies its currency digits into each price designation.
Tgpl6DataAdresse *ImportHead(Tgpl6Dataobject &aRoot, const TSf6DataHead &aHead)
{
    Tgpl6DataAdresse *adresse = aRoot.Adressliste().AddAdresse();
    adresse->fKommentar = aHead.Comment;
    adresse->fGueltigAb = aHead.GueltigAb;
    adresse->fGueltigBis = aHead.GueltigBis;
    adresse->fLand = aHead.Land;
    adresse->fUidManufacturer = aHead.uidmanufacturer;
    adresse->fHerstellerCode = aHead.HerstellerCode;
    adresse->fHerstellerSubCode = aHead.HerstellerSubCode;
    adresse->fHerstellername = aHead.Herstellername;
    adresse->fHerstellerSubname = aHead.HerstellerSubname;
    adresse->fHerstellerName1 = aHead.Herstellername1;
    adresse->fHerstellerName2 = aHead.Herstellername2;
    adresse->fStrasse = aHead.Strasse;
    adresse->fPLZ = aHead.PLZ;
    adresse->fOrt = aHead.Ort;
    adresse->fPlzPf = aHead.PlzPf;
    adresse->fPostfach = aHead.Postfach;
    adresse->fTelefonZentrale = aHead.TelefonZentrale;
    adresse->fFaxZentrale = aHead.FaxZentrale;
    adresse->fTelefonBestellannahme = aHead.TelefonBestellannahme;
    adresse->fFaxBestellannahme = aHead.FaxBestellannahme;
    adresse->fHerstellerMailTo = aHead.HerstellerMailTo;
    adresse->fHerstellerUrl = aHead.HerstellerUrl;
    adresse->fPreisdefinitionCylinderPlus = aHead.PreisdefinitionCylinderPlus;
    adresse->fWaehrungVK = aHead.WaehrungVorKomma;
    adresse->fWaehrungNK = aHead.WaehrungnachKomma;
    adresse->fPriceFieldDecimals = aHead.PriceFieldDecimals;

    // The head names the language by its two-letter code.
    aRoot.Bezeichnungsvorgaben().SetSprache(1, TnxLanguageBaseClassObject::GetTypeFromLngCode(aHead.SprachVersion));

    Tgpl6DataPrismenCylinder &pc = aRoot.PrismenCylinder();
    pc.fZB = aHead.ZB;
    pc.fZG1 = aHead.ZG1;
    pc.fZG2 = aHead.ZG2;
    pc.fPG1 = aHead.PG1;
    pc.fPG2 = aHead.PG2;
    pc.fPG3 = aHead.PG3;
    pc.fPG4 = aHead.PG4;
    pc.fPG5 = aHead.PG5;
    return adresse;
}

// The ids of the price columns that carry prices.
QList<qint32> ImportPreisbezeichnungen(Tgpl6Dataobject &aRoot, const TSf6DataHead &aHead, Tgpl6DataAdresse &aAdresse)
{
    Tgpl6DataPreisbezeichnungsliste &liste = aRoot.Preisbezeichnungsliste();
    liste.ClearData(false);
    QList<qint32> preisIds;
    // There are always five price columns, with head entries 1 to 5. The address refers to them by
    // the fixed ids 1 to 5.
    for (int i = 1; i <= 5; ++i) {
        Tgpl6DataPreisbezeichnung *pb = liste.AddPreisbezeichnung();
        const Tgpl6PreisFeldTyp typ = aHead.Preisfeldtyp[i];
        pb->fPreisfeldtyp = typ;
        pb->fWaehrungVK = aAdresse.fWaehrungVK;
        pb->fWaehrungNK = aAdresse.fWaehrungNK;
        // Only the two "other" types take their name from the head; every other type gets the
        // standard text of its type.
        pb->fBezeichnung = typ == pftSonstigEk || typ == pftSonstigVk ? aHead.PreisfeldBezeichnung[i]
                                                                      : PreisFeldTypText(typ);
        // A column of type pftNichtGefuellt still gets a designation, but its id is left out, so
        // no price is read into it.
        if (typ != pftNichtGefuellt)
            preisIds.append(pb->fId);
    }
    aAdresse.fPreisbezeichnungsId1 = 1;
    aAdresse.fPreisbezeichnungsId2 = 2;
    aAdresse.fPreisbezeichnungsId3 = 3;
    aAdresse.fPreisbezeichnungsId4 = 4;
    aAdresse.fPreisbezeichnungsId5 = 5;
    aRoot.XFDF().fPdfFilename = aHead.XfdfPdfFilename;
    aRoot.XFDF().fXfdfFilename = aHead.XfdfFilename;
    return preisIds;
}

void ImportGlas(Tgpl6DataGlasliste &aListe, const TSf6Line &aLine)
{
    Tgpl6DataGlas *glas = aListe.AddGlas();
    // The new lens is cleared before kSf6LensTypeFields fill it from the line.
    glas->ClearData(true);
    Sf6WithColumns(aLine, [glas](const auto &c) { Sf6ReadObjekt(*glas, c, kSf6LensTypeFields); });
}

// aPreise holds the line's prices, an entry for each price column id.
void ImportGlaspreis(Tgpl6DataGlas &aGlas, const TSf6DataLensPrice &r, std::span<const TGlaspreisangabe> aPreise,
                     const TGlaspreisAnlagepruefung &aPruefung)
{
    // Marks the sphere and cylinder groups as used, then stores the row keyed by both groups, the
    // delivery range index and the diameter.
    aGlas.Preisgruppen().SetSph(r.SphGruppe, true);
    aGlas.Preisgruppen().SetCyl(r.CylGruppe, true);
    aGlas.GlasPreisListe().SetPreiszeile(r.SphGruppe, r.CylGruppe, r.LieferbereichIndex, r.dm, aPreise, aPruefung);
}

void ImportBeschichtungspreis(Tgpl6DataBeschichtung &aBesch, const TSf6DataoptionsPrice &r,
                              const QList<qint32> &aPreisIds)
{
    // A line that names a lens code is a special price for that lens. Only a general line sets
    // whether sphere/toric and single/multifocal do not matter.
    if (!r.EDVCodeGlas.isEmpty()) {
        aBesch.SonderpreisGlasEDVCodes().Add(r.EDVCodeGlas);
    } else {
        aBesch.SetSpHTorEgal(r.SphTor == bstEgal);
        aBesch.SetEinMehrEgal(r.EinMehr == bemEgal);
    }
    // One price for each pair of price id and contained material. For example, three price ids
    // with the Kunststoff and Trivex flags set make up to six entries, each taking Preis at its
    // id.
    for (qint32 id : aPreisIds)
        for (Tgpl6Material material : kMaterialien)
            if (r.MaterialSet.Contains(material))
                if (Tgpl6DataBeschichtungspreis *preis = aBesch.BeschichtungsPreisListe().GetBeschichtungspreis(
                        r.SphTor, r.EinMehr, true, r.EDVCodeGlas, id, material))
                    preis->SetPreis(r.Preis[id]);
}

void ImportOrderOption(Tgpl6DataOrderOptions &aOptions, const TSf6DataOrderOptions &r)
{
    // Copies the current set, adds the line's field type and returns the copy for the setter.
    const auto mitFeld = [&r](Tgpl6OrderOptionsFeldTypSet aSet) {
        aSet.Include(r.FeldTyp);
        return aSet;
    };
    // Each priority has its own set. For example, priority 5 with field type X adds X to the
    // TelFaxDFUEMuss set; priorities other than 1, 5, 6 and 8 are dropped.
    switch (r.Prioritaet) {
    case 1:
        aOptions.SetOptionsTelFaxMuss(mitFeld(aOptions.OptionsTelFaxMuss()));
        break;
    case 5:
        aOptions.SetOptionsTelFaxDFUEMuss(mitFeld(aOptions.OptionsTelFaxDFUEMuss()));
        break;
    case 6:
        aOptions.SetOptionsDFUEMuss(mitFeld(aOptions.OptionsDFUEMuss()));
        break;
    case 8:
        aOptions.SetOptionsTelFaxDFUEKann(mitFeld(aOptions.OptionsTelFaxDFUEKann()));
        break;
    default:
        break;
    }
}

// Makes each group start with every known code undeliverable, then marks deliverable the codes its
// lines name. Codes named with an empty group name, and codes no group line names at all, become
// deliverable in every group. For example, lens codes A, B and C with lines (G1, A), (G2, B) and
// ("", C) give G1 the codes A and C and G2 the codes B and C.
void ImportProduktgruppen(Tgpl6Dataobject &aRoot, const TSf6Text &aLines)
{
    QStringList alleGlaeser;
    aRoot.Glasliste().AlleGlasEdvCodesToStrings(alleGlaeser);
    QStringList alleBeschichtungen;
    aRoot.Beschichtungsliste().AlleBeschichtungsEdvCodesToStrings(alleBeschichtungen, false, QString(), 0,
                                                                  {btEt, btFarbe, BtSonstiges, btPrismaCylinder},
                                                                  {emSilikat, emKunststoff, emPolycarbonat, emTrivex});
    // Both sets shrink to the codes no line names; those stay deliverable everywhere.
    TCodeSetNoCase freieGlaeser(alleGlaeser.cbegin(), alleGlaeser.cend());
    TCodeSetNoCase freieBeschichtungen(alleBeschichtungen.cbegin(), alleBeschichtungen.cend());
    // Rebuilding the lists from the sets removes duplicate codes before they are marked.
    alleGlaeser = QStringList(freieGlaeser.cbegin(), freieGlaeser.cend());
    alleBeschichtungen = QStringList(freieBeschichtungen.cbegin(), freieBeschichtungen.cend());
    QStringList ueberallGlaeser;
    QStringList ueberallBeschichtungen;

    Tgpl6DataProduktgruppenliste &gruppen = aRoot.ProduktgruppenListe();
    for (const TSf6Line line : aLines) {
        const TSf6DataProductgroup r = TSf6DataProductgroup::FromLine(line);
        // A line without a group name changes no group yet; its code is applied to all groups
        // after the loop. Colour lines here are ignored.
        if (r.ProduktgruppenName.isEmpty()) {
            if (r.ProduktTypGlasBesch == kGlas)
                ueberallGlaeser.append(r.EDVCode);
            else if (r.ProduktTypGlasBesch == kBeschichtung)
                ueberallBeschichtungen.append(r.EDVCode);
            continue;
        }
        Tgpl6DataProduktgruppe *gruppe = gruppen.ProduktgruppeObjectByName(r.ProduktgruppenName);
        // A group is created at its first line and starts with every collected code undeliverable.
        if (!gruppe) {
            gruppe = gruppen.AddProduktgruppe();
            gruppe->fBezeichnung = r.ProduktgruppenName;
            gruppe->LieferbareGlaeser().SetGlasEDVCodeLieferbar(alleGlaeser, false);
            gruppe->LieferbareBeschichtungen().SetBeschichtungsEDVCodeLieferbar(alleBeschichtungen, false);
        }
        if (r.ProduktTypGlasBesch == kGlas) {
            // A code named by any group no longer counts as free.
            freieGlaeser.erase(r.EDVCode);
            gruppe->LieferbareGlaeser().SetGlasEDVCodeLieferbar(r.EDVCode, true);
        } else if (r.ProduktTypGlasBesch == kBeschichtung) {
            freieBeschichtungen.erase(r.EDVCode);
            gruppe->LieferbareBeschichtungen().SetBeschichtungsEDVCodeLieferbar_2(r.EDVCode, true);
        }
    }

    // Free codes and everywhere codes are applied after the loop, so they also reach groups
    // created after the line that named them.
    ueberallGlaeser.append(QStringList(freieGlaeser.cbegin(), freieGlaeser.cend()));
    ueberallBeschichtungen.append(QStringList(freieBeschichtungen.cbegin(), freieBeschichtungen.cend()));
    for (Tgpl6DataProduktgruppe *gruppe : gruppen) {
        gruppe->LieferbareGlaeser().SetGlasEDVCodeLieferbar(ueberallGlaeser, true);
        gruppe->LieferbareBeschichtungen().SetBeschichtungsEDVCodeLieferbar(ueberallBeschichtungen, true);
    }
}

void ImportCodeSubst(Tgpl6Dataobject &aRoot, const TSf6DataCodeSubst &r)
{
    // Lens and colour substitutions take one new code and option substitutions take up to three;
    // other product types are dropped.
    switch (r.ProduktTypGlasBesch) {
    case kGlas:
        aRoot.CodeSubstGlasList().AddCodeSubstGlas(r.EdvAlt, r.Aktion, r.EdvNeu1);
        break;
    case kBeschichtung:
        aRoot.CodeSubstBeschList().AddCodeSubstBesch(r.EdvAlt, r.Aktion, r.EdvNeu1, r.EdvNeu2, r.EdvNeu3);
        break;
    case kFarbe:
        aRoot.CodeSubstFarbeList().AddCodeSubstFarbe(r.EdvAlt, r.Aktion, r.EdvNeu1);
        break;
    default:
        break;
    }
}

void Importieren(Tgpl6Dataobject &aRoot, TSf6PackageTexts &m)
{
    // Resorting goes off before the clear and stays off while the lists grow; the end of the
    // import switches the lens and combination lists back on.
    SetzeResortierung(aRoot, false);
    aRoot.ClearData(true);

    // The version number and price divisor from the head drive how price lines are read.
    const TSf6DataHead head = TSf6DataHead::FromLines(m.Head.Lines());
    const qint64 versionNumber = head.VersionNumber();
    const double priceDivisor = head.PriceDivisor();
    Tgpl6DataAdresse *adresse = ImportHead(aRoot, head);
    const QList<qint32> preisIds = ImportPreisbezeichnungen(aRoot, head, *adresse);

    Tgpl6DataGlasliste &glasliste = aRoot.Glasliste();
    // All lenses must exist before any later member looks one up by code.
    for (const TSf6Line line : m.LensType)
        ImportGlas(glasliste, line);
    m.LensType.Clear();
    TLetzterTreffer<Tgpl6DataGlas> glasByEdv(
        [&glasliste](const QString &aEdv) { return glasliste.GlasObjectByEdvCode(aEdv, 1); });

    Tgpl6DataLieferbereichsbezeichnungsliste &lieferbereiche = aRoot.LieferbereichsListe();
    // Continues the ids after those already present.
    qint32 naechsteLieferbereichsId = lieferbereiche.NextFreeId();
    TTrefferJeLauf<Tgpl6DataGlas, kSf6LensRangeCode> rangeGlas(glasByEdv);
    TSf6ObjektLeser<kSf6LensRangeFields> rangeLeser;
    for (const TSf6Line line : m.LensRange) {
        Sf6WithColumns(line, [&](const auto &c) {
            // Every index up to the largest one seen gets a name.
            const int lieferbereich = kSf6LensRangeLieferbereich.Wert(c);
            // Fills the gap up to the index. For example, next id 1 and a first index of 3 create
            // "Lieferbereich 1" to "Lieferbereich 3" and set the next id to 4; a later index of 2
            // adds nothing.
            while (naechsteLieferbereichsId <= lieferbereich) {
                Tgpl6DataLieferbereichsbezeichnung *lb = lieferbereiche.AddLieferbereichsbezeichnung();
                lb->fBezeichnung = QStringLiteral("Lieferbereich ") + QString::number(lb->fId);
                naechsteLieferbereichsId = lb->fId + 1;
            }
            // Range lines whose lens code is unknown are skipped.
            if (Tgpl6DataGlas *glas = rangeGlas(line, c))
                rangeLeser.InObjekt(*glas->WirkungsListe().AddWirkung(), c);
        });
    }
    m.LensRange.Clear();
    TTrefferJeLauf<Tgpl6DataGlas, kSf6BaseCurveCode> basiskurvenGlas(glasByEdv);
    for (const TSf6Line line : m.BaseCurve) {
        Sf6WithColumns(line, [&](const auto &c) {
            if (Tgpl6DataGlas *glas = basiskurvenGlas(line, c))
                Sf6ReadObjekt(*glas->GlasBasiskurvenListe().AddBasiskurve(), c, kSf6BaseCurveFields);
        });
    }
    m.BaseCurve.Clear();
    TTrefferJeLauf<Tgpl6DataGlas, kSf6LensGeoCode> geometrieGlas(glasByEdv);
    for (const TSf6Line line : m.LensGeo) {
        Sf6WithColumns(line, [&](const auto &c) {
            if (Tgpl6DataGlas *glas = geometrieGlas(line, c))
                Sf6ReadObjekt(*glas->GlasGeometrieListe().AddGlasGeometrie(), c, kSf6LensGeoFields);
        });
    }
    m.LensGeo.Clear();
    // The lines of one lens follow each other: the lens is looked up once per run of
    // lines with the same code columns. Delivery range names and price designations
    // stay as they are from here on.
    const TGlaspreisAnlagepruefung anlagepruefung(aRoot);
    // Only the price columns a cell can have are read.
    std::array<TGlaspreisangabe, 5> preisangaben;
    // preisIds holds at most five ids, so the array always has room; only ids the check allows
    // take a slot.
    std::size_t preisspalten = 0;
    for (const qint32 id : preisIds)
        if (anlagepruefung.PreisIdErlaubt(id))
            preisangaben[preisspalten++].id = id;
    // The span covers only the filled entries, in the order of preisIds.
    const std::span<TGlaspreisangabe> preise(preisangaben.data(), preisspalten);
    TSf6LensPriceReader preisleser(versionNumber, priceDivisor);
    TSf6DataLensPrice preiszeile;
    QByteArrayView code;
    bool ersteZeile = true;
    Tgpl6DataGlas *preisGlas = nullptr;
    qsizetype vorigeZeilen = 0;
    for (const TSf6Line line : m.LensPrice) {
        // A run of lines is one lens: the first six bytes are compared with those of the run's
        // first line. code views the member's bytes, which stay alive until the clear after the
        // loop.
        const QByteArrayView praefix = line.Prefix(6);
        const bool neuesGlas = ersteZeile || !TSf6Line::SamePrefix(praefix, code);
        if (neuesGlas) {
            ersteZeile = false;
            code = praefix;
            // Only the code is read here. ReadAllButCode fills the rest on every line, so
            // preiszeile keeps the code through the run.
            Sf6WithColumns(line, [&preiszeile](const auto &c) { kSf6LensPriceCode.InRecord(preiszeile, c); });
            // Takes the row count of the lens just finished, before switching. When the new code
            // names no lens, the count of the last found lens stays.
            if (preisGlas)
                vorigeZeilen = preisGlas->GlasPreisListe().Zeilen();
            preisGlas = glasByEdv(preiszeile.EDVCode);
        }
        // Every line of a run whose lens is unknown is skipped.
        if (!preisGlas)
            continue;
        // True only on a run's first line and only while the lens has no rows. A lens whose lines
        // come in two separate runs is not reserved again.
        const bool neueTabelle = neuesGlas && preisGlas->GlasPreisListe().Zeilen() == 0;
        preisleser.ReadAllButCode(line, preiszeile, preise);
        ImportGlaspreis(*preisGlas, preiszeile, preise, anlagepruefung);
        // Lenses of a package have tables of much the same size: room as for the
        // previous one saves regrowing, and the slack goes after the import. Made
        // once the first line has laid out the price columns, so that it covers them.
        if (neueTabelle && vorigeZeilen > 1)
            preisGlas->GlasPreisListe().ReserveZeilen(vorigeZeilen - preisGlas->GlasPreisListe().Zeilen());
    }
    // By far the largest member; its text is no longer needed.
    m.LensPrice.Clear();
    // Gives back any room that the reservations left unused.
    for (Tgpl6DataGlas *glas : glasliste)
        glas->GlasPreisListe().ShrinkToFit();

    Tgpl6DataBeschichtungsliste &beschichtungen = aRoot.Beschichtungsliste();
    for (const TSf6Line line : m.Options) {
        Sf6WithColumns(line, [&beschichtungen](const auto &c) {
            // The surcharge entries exist already and only get their prices.
            if (!TSf6DataOptions::IsPriceCarrierCode(kSf6OptionsCode.Wert(c)))
                Sf6ReadObjekt(*beschichtungen.AddBeschichtung(), c, kSf6OptionsFields);
        });
    }
    m.Options.Clear();
    TLetzterTreffer<Tgpl6DataBeschichtung> beschByEdv(
        [&beschichtungen](const QString &aEdv) { return beschichtungen.BeschichtungsObjectByEdvCode(aEdv, 1); });
    // Prices are looked up by option code; lines of unknown options are dropped.
    for (const TSf6Line line : m.OptionsPrice) {
        const TSf6DataoptionsPrice r = TSf6DataoptionsPrice::FromLine(line, priceDivisor);
        if (Tgpl6DataBeschichtung *besch = beschByEdv(r.EDVCodeSchicht))
            ImportBeschichtungspreis(*besch, r, preisIds);
    }
    m.OptionsPrice.Clear();
    Tgpl6DataKombinationsListe &kombinationen = aRoot.KombinationsListe();
    // Rules in a row mostly repeat their codes and wildcards.
    TSf6ObjektLeser<kSf6CombinationFields> kombiLeser;
    // r lives outside the loop, so kombiLeser writes into the same record on each line before
    // SetKombi reads it.
    TSf6DataCombination r;
    for (const TSf6Line line : m.Combination) {
        Sf6WithColumns(line, [&](const auto &c) { kombiLeser.InObjekt(r, c); });
        kombinationen.SetKombi(r.EDVCode, r.EdvCodeSchicht1, r.Lieferbarkeit, r.EdvCodeFarbe, r.EdvCodeSchicht3,
                               r.EdvCodeSchicht2);
    }
    m.Combination.Clear();
    // Colours go to the option named in their column; lines of unknown options are skipped.
    for (const TSf6Line line : m.OptionsColor) {
        Sf6WithColumns(line, [&beschByEdv](const auto &c) {
            if (Tgpl6DataBeschichtung *besch = beschByEdv(kSf6OptionsColorSchicht.Wert(c)))
                Sf6ReadObjekt(*besch->FarbListe().AddFarbe(), c, kSf6OptionsColorFields);
        });
    }
    m.OptionsColor.Clear();

    // Information, order options and ranges name a lens (type 0) or an option (type 1).
    const auto produkt = [&](int aTyp, const QString &aEdv,
                             auto aTeil) -> decltype(aTeil(std::declval<Tgpl6DataGlas &>())) {
        // The return type is the one aTeil gives for a lens, so both branches yield the same
        // pointer type. An unknown type or code gives nullptr.
        if (aTyp == kGlas) {
            if (Tgpl6DataGlas *glas = glasByEdv(aEdv))
                return aTeil(*glas);
        } else if (aTyp == kBeschichtung) {
            if (Tgpl6DataBeschichtung *besch = beschByEdv(aEdv))
                return aTeil(*besch);
        }
        return nullptr;
    };
    const auto infoVon = [](auto &aProdukt) { return &aProdukt.Info(); };
    const auto orderOptionsVon = [](auto &aProdukt) { return &aProdukt.OrderOptions(); };

    for (const TSf6Line line : m.Information) {
        const TSf6DataInformation r = TSf6DataInformation::FromLine(line);
        if (Tgpl6DataInfo *info = produkt(r.ProduktTypGlasBesch, r.EDVCode, infoVon)) {
            QString text = info->GetInfotext(1, r.InfotypNr);
            if (r.ZeilenNr > 1)
                text += QStringLiteral("\r\n");
            info->SetInfotext(1, r.InfotypNr, text + r.InfoZeile);
        }
    }
    m.Information.Clear();
    for (const TSf6Line line : m.OrderOptions) {
        const TSf6DataOrderOptions r = TSf6DataOrderOptions::FromLine(line);
        if (Tgpl6DataOrderOptions *options = produkt(r.ProduktTypGlasBesch, r.EDVCode, orderOptionsVon))
            ImportOrderOption(*options, r);
    }
    m.OrderOptions.Clear();

    // Runs after lenses and options exist, because it collects all of their codes.
    ImportProduktgruppen(aRoot, m.Productgroup);
    m.Productgroup.Clear();

    for (const TSf6Line line : m.CodeSubstitution)
        ImportCodeSubst(aRoot, TSf6DataCodeSubst::FromLine(line));
    m.CodeSubstitution.Clear();
    Tgpl6DataOrderOptionsNames &namen = aRoot.OrderOptionsNames();
    for (const TSf6Line line : m.OrderOptionsNames) {
        const TSf6DataOrderOptionsNames r = TSf6DataOrderOptionsNames::FromLine(line);
        // Names are stored per field type under language index 1.
        namen.SetfHerstellerbezeichnungKurz(r.FeldTyp, 1, r.HerstellerBezeichnungKurz);
        namen.SetfHerstellerbezeichnungLang(r.FeldTyp, 1, r.HerstellerBezeichnungLang);
    }
    m.OrderOptionsNames.Clear();
    for (const TSf6Line line : m.OrderOptionsRange) {
        const TSf6DataOrderOptionsRange r = TSf6DataOrderOptionsRange::FromLine(line);
        // A range line switches the range on for its field type and sets its minimum, maximum and
        // step.
        if (Tgpl6DataOrderOptions *options = produkt(r.ProduktTypGlasBesch, r.EDVCode, orderOptionsVon)) {
            Tgpl6DataOrderOptionsRange &range = options->OrderOptionsRange();
            range.SetUseRange(r.FeldTyp, true);
            range.SetMinValue(r.FeldTyp, r.Min);
            range.SetMaxValue(r.FeldTyp, r.Max);
            range.SetStufeValue(r.FeldTyp, r.Stufe);
        }
    }
    m.OrderOptionsRange.Clear();

    // The price list change lines are kept as they are.
    aRoot.PricelistChanges() = m.Pricelistchanges.Lines();
    // Resorting comes back on only for lenses and combinations, and the lens list is sorted once
    // before the unused designations are deleted.
    glasliste.SetCustomSortOrderIdCanResort(true);
    glasliste.DoSortCustomSortOrderIdOptimized(nullptr);
    aRoot.Preisbezeichnungsliste().DeleteNichtVerwendetePreisbezeichnungen();
    kombinationen.SetEnableResort(true);
    glasliste.ReorgMaterialEigenschaften();
}

} // namespace

// Returns false only when the path is not a regular file. Otherwise it returns true once the
// import returns; failures inside the import leave by the exception that ImportSf6 rethrows.
bool LoadSf6Package(Tgpl6Dataobject &aRoot, const QString &aFileName)
{
    if (!QFileInfo(aFileName).isFile())
        return false;
    TSf6Package package;
    package.Open(aFileName);
    ReadSf6Package(aRoot, package);
    return true;
}

// Reads all member texts of the opened package, then imports them.
void ReadSf6Package(Tgpl6Dataobject &aRoot, TSf6Package &aPackage)
{
    ImportSf6(aRoot, aPackage.ReadTexts());
}

void ImportSf6(Tgpl6Dataobject &aRoot, const TSf6PackageMembers &aMembers)
{
    ImportSf6(aRoot, Sf6Texts(aMembers));
}

// Taken by value because Importieren clears each member as it finishes with it.
void ImportSf6(Tgpl6Dataobject &aRoot, TSf6PackageTexts aTexts)
{
    try {
        Importieren(aRoot, aTexts);
    } catch (...) {
        // Content never fails the import, so this is a fault of ours; an empty
        // catalogue is better than a half-filled one.
        aRoot.ClearData(true);
        SetzeResortierung(aRoot, true);
        throw;
    }
}
