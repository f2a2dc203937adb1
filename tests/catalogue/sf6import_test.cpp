// The SF6 import: packages built in code, mapped into a catalogue root.

#include "catalogue/sf6import.h"

#include "base/exceptions.h"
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
#include "catalogue/xfdf.h"
#include "support/cataloguefixtures.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

namespace {

// The member names of an SF6 package, used with fPackage.Add to put lines into a member. Only the
// names the tests use more than once have a constant; LensGeo.Dat, BaseCurve.Dat and
// Pricelistchanges.Dat are spelled out where they are added.
const QString kLensType = QStringLiteral("LensType.Dat");
const QString kLensRange = QStringLiteral("LensRange.Dat");
const QString kLensPrice = QStringLiteral("LensPrice.Dat");
const QString kOptions = QStringLiteral("Options.Dat");
const QString kOptionsPrice = QStringLiteral("OptionsPrice.Dat");
const QString kOptionsColor = QStringLiteral("OptionsColor.Dat");
const QString kCombination = QStringLiteral("Combination.Dat");
const QString kInformation = QStringLiteral("Information.Dat");
const QString kOrderOptions = QStringLiteral("OrderOptions.Dat");
const QString kOrderOptionsNames = QStringLiteral("OrderOptionsNames.Dat");
const QString kOrderOptionsRange = QStringLiteral("OrderOptionsRange.Dat");
const QString kProductgroup = QStringLiteral("Productgroup.Dat");
const QString kCodeSubstitution = QStringLiteral("CodeSubstitution.Dat");

// Builds a LensType line and fills more fields at fixed positions. The 15000 and 132 come back as
// the index 1.5 and the density 1.32 checked in LensesInFileOrderAnEmptyLineIncluded. aSort
// becomes CustomSortOrderId, so 7 reads back as 7.
QString LensLine(const char *aCode, const char *aName, Tgpl6Einmehrstaerken aTyp, Tgpl6Material aMaterial,
                 int aSort = 0)
{
    return LensTypeLine(aCode, aName, aTyp, aMaterial)
        .Put(73, 15000, 5)
        .Put(78, 132, 3)
        .Put(81, 5800, 4)
        .Put(115, aSort, 3);
}

// Powers in hundredths; a stock lens.
QString RangeLine(const char *aCode, const char *aDm, int aSphVon, int aSphBis, int aCylVon, int aCylBis,
                  int aLieferbereich = 0)
{
    // The "1" is what makes fLagerglas true. aLieferbereich becomes FLieferbereichIndex. With the
    // default 0, the range falls in delivery range 0, which the import always names
    // Standardlieferbereich.
    return LensRangeLine(aCode, aDm, aSphVon, aSphBis, aCylVon, aCylBis).Put(96, "1").Put(104, aLieferbereich, 3);
}

// The five price columns: aBasis, aBasis + 1, ... in cents.
QList<int> FivePrices(int aBasis)
{
    // With the head's two decimals, FivePrices(1250) reads back as 12.50, 12.51, 12.52, 12.53 and
    // 12.54. A price field left unfilled in the head drops its value, so a lens price line gives
    // at most five cells.
    return {aBasis, aBasis + 1, aBasis + 2, aBasis + 3, aBasis + 4};
}

QString InfoLine(int aTyp, const char *aCode, Tgpl6InformationFieldType aFeld, int aZeile, const char *aText)
{
    // aTyp picks the kind of target, as the tests show. 0 goes to a lens and 1 to an option, while
    // 2 is read by no one. aZeile orders the text lines, and aFeld picks the text field by its SF6
    // code.
    return Sf6Line().Put(1, aTyp, 1).Put(2, aCode).Put(8, Sf6Code(aFeld), 2).Put(10, aZeile, 3).Put(13, aText);
}

// A text of the whole catalogue, so that two catalogues can be compared.
QString Dump(const Tgpl6Dataobject &aRoot)
{
    // Each section follows its list's order and the text is compared as a whole. So a changed
    // order, a missing entry or an extra entry all show up as a difference, not only a changed
    // value.
    QStringList out;
    const auto add = [&out](const QString &aText) { out.append(aText); };
    // One line per address, with its code as HerstellerCodeSubCodeLand gives it for an empty
    // argument, its maker name, sales currency and comment.
    for (const Tgpl6DataAdresse *a : aRoot.Adressliste())
        add(QStringLiteral("address %1 %2 %3 %4")
                .arg(a->HerstellerCodeSubCodeLand(QString()), a->fHerstellername, a->fWaehrungVK, a->fKommentar));
    for (const Tgpl6DataPreisbezeichnung *p : aRoot.Preisbezeichnungsliste())
        add(QStringLiteral("designation %1 %2 %3").arg(p->fId).arg(int(p->fPreisfeldtyp)).arg(p->fBezeichnung));
    for (const Tgpl6DataLieferbereichsbezeichnung *l : aRoot.LieferbereichsListe())
        add(QStringLiteral("range name %1 %2").arg(l->fId).arg(l->fBezeichnung));
    // Each lens is followed by its indented ranges, its geometry and base-curve counts, its prices
    // and the first-language technical description. A record that lands on the wrong lens
    // therefore changes the dump.
    for (const Tgpl6DataGlas *g : aRoot.Glasliste()) {
        add(QStringLiteral("lens %1 %2 %3 %4 %5")
                .arg(g->GetEDVCode(1), g->GetBezeichnung(1))
                .arg(g->CustomSortOrderId())
                .arg(g->fCustomSortOrderIdOptimized)
                .arg(int(g->GetMaterial())));
        for (const Tgpl6DataGlasWirkung *w : g->WirkungsListe())
            add(QStringLiteral("  range %1 %2 %3 %4 %5 %6")
                    .arg(w->fDM.DisplayText())
                    .arg(w->fsphVon)
                    .arg(w->fsphbis)
                    .arg(w->fCylVon)
                    .arg(w->fCylBis)
                    .arg(w->FLieferbereichIndex));
        add(QStringLiteral("  geo %1 base %2")
                .arg(g->GlasGeometrieListe().Count())
                .arg(g->GlasBasiskurvenListe().Count()));
        // A price cell is keyed by sphere group, cylinder group, diameter, delivery range and
        // price designation id. All five are written so that two cells with equal prices still
        // differ.
        for (const Tgpl6DataGlasPreis *p : g->GlasPreisListe())
            add(QStringLiteral("  price %1 %2 %3 %4 %5 %6")
                    .arg(p->SphGruppe())
                    .arg(p->CylGruppe())
                    .arg(p->Durchmesser().DisplayText())
                    .arg(p->Lieferbereichsindex())
                    .arg(p->PreisBezeichnungsID())
                    .arg(p->Preis()));
        add(QStringLiteral("  info %1").arg(g->Info().GetInfotext(1, iftTechnischeProduktbeschreibung)));
    }
    for (const Tgpl6DataBeschichtung *b : aRoot.Beschichtungsliste()) {
        // The third field lists the lens codes for which the option has a special price, joined
        // with commas.
        add(QStringLiteral("option %1 %2 %3")
                .arg(b->GetEDVCode(1), b->GetBezeichnung(1),
                     b->SonderpreisGlasEDVCodes().Strings().join(QLatin1Char(','))));
        for (const Tgpl6DataFarbe *f : b->FarbListe())
            add(QStringLiteral("  colour %1 %2").arg(f->GetEDVCode(1), f->GetBezeichnung(1)));
        for (const Tgpl6DataBeschichtungspreis *p : b->BeschichtungsPreisListe())
            add(QStringLiteral("  price %1 %2 %3 %4 %5 %6")
                    .arg(int(p->SphaerischTorisch()))
                    .arg(int(p->Mehrstaerken()))
                    .arg(int(p->Material()))
                    .arg(p->SonderPreisGlasEDV())
                    .arg(p->PreisBezeichnungsID())
                    .arg(p->Preis()));
    }
    // SortString stands in for the whole rule, so the order after the post-import sort is part of
    // the dump.
    for (const Tgpl6DataKombination *k : aRoot.KombinationsListe())
        add(QStringLiteral("combination ") + k->SortString());
    // For each group, its lens codes and the option codes LieferbarBeschichtungsEdvCodesToStrings
    // returns for false. This lets group completion be compared between two imports.
    for (const Tgpl6DataProduktgruppe *p : aRoot.ProduktgruppenListe()) {
        QStringList glaeser;
        p->LieferbareGlaeser().LieferbarGlasEdvCodesToStrings(glaeser, true);
        QStringList nicht;
        p->LieferbareBeschichtungen().LieferbarBeschichtungsEdvCodesToStrings(nicht, false, {});
        add(QStringLiteral("group %1 %2 lenses %3 not options %4")
                .arg(p->fId)
                .arg(p->fBezeichnung, glaeser.join(QLatin1Char(',')), nicht.join(QLatin1Char(','))));
    }
    for (const Tgpl6DataCodeSubstGlas *c : aRoot.CodeSubstGlasList())
        add(QStringLiteral("subst lens %1 %2").arg(c->fGlasEdvCodeAlt, c->fGlasEdvCodeNeu));
    // The option and colour substitutions are only counted. Their content is checked in
    // CodeSubstitutionsAndPriceListChanges.
    add(QStringLiteral("subst counts %1 %2")
            .arg(aRoot.CodeSubstBeschList().Count())
            .arg(aRoot.CodeSubstFarbeList().Count()));
    // Joining with "|" keeps empty lines visible: a trailing empty line shows as a trailing
    // separator.
    add(QStringLiteral("pricelist changes ") + aRoot.PricelistChanges().join(QLatin1Char('|')));
    return out.join(QLatin1Char('\n'));
}

// gtest builds a new fixture for every test. So each test starts with an empty fPackage that SetUp
// has given its head, and with an empty fRoot.
class Sf6ImportTest : public ::testing::Test
{
protected:
    // The head every package of these tests starts with: two decimals, price field 3 not filled.
    void SetUp() override
    {
        // The head codes for fields 2, 4 and 5 turn into the designation types that
        // HeadGivesTheAddressPriceDesignationsAndLimits lists. The description given for field 4
        // replaces its default name. A test that builds its own TSf6PackageBuilder, as the
        // decimals test does, gets none of this head.
        AddMakerHead(fPackage)
            .Head(QStringLiteral("manufacturer-subcode"), QStringLiteral("01"))
            .Head(QStringLiteral("pricefield-02"), QStringLiteral("20"))
            .Head(QStringLiteral("pricefield-03"), QStringLiteral("0"))
            .Head(QStringLiteral("pricefield-04"), QStringLiteral("91"))
            .Head(QStringLiteral("pricefield-description-04"), QStringLiteral("Aktionspreis"))
            .Head(QStringLiteral("pricefield-05"), QStringLiteral("40"));
    }

    // A small package with something in every member.
    void AddCatalogue()
    {
        // The content is chosen so that every section of Dump has entries. There are three lenses
        // with sort orders 3, 1 and 2, and ranges in delivery ranges 0 and 1. Z1 has prices but no
        // option line. ET1 has a special price for GL16. EG1* is a wildcard rule. The code
        // substitution maps EG14 to EG15. The price-list changes end in an empty line.
        fPackage.Add(kLensType, LensLine("EG15", "Einstärken 1.5", emEinstaerken, emKunststoff, 3))
            .Add(kLensType, LensLine("GL16", "Gleitsicht 1.6", emGleitsicht, emKunststoff, 1))
            .Add(kLensType, LensLine("SI15", "Silikat Einstärken", emEinstaerken, emSilikat, 2))
            .Add(kLensRange, RangeLine("EG15", "65   ", -600, 400, 0, 200))
            .Add(kLensRange, RangeLine("EG15", "70   ", -400, 400, 0, 200, 1))
            .Add(kLensRange, RangeLine("GL16", "70   ", -400, 400, 0, 400))
            .Add(kLensPrice, LensPriceLine("EG15", "65   ", 2, 1, 0, FivePrices(1000)))
            .Add(kLensPrice, LensPriceLine("EG15", "70   ", 2, 1, 1, FivePrices(2000)))
            .Add(kLensPrice, LensPriceLine("GL16", "70   ", 4, 2, 0, FivePrices(5000)))
            .Add(QStringLiteral("LensGeo.Dat"), Sf6Line().Put(1, "GL16").Put(7, "00   "))
            .Add(QStringLiteral("BaseCurve.Dat"), Sf6Line().Put(1, "GL16").Put(7, "70   ").Put(36, 400, 4))
            .Add(kOptions, OptionLine("HC", "Hartschicht"))
            .Add(kOptions, OptionLine("ET1", "Entspiegelung", "1111", eteinfachEt))
            .Add(kOptions, OptionLine("TINT", "Tönung", "0100", etkeine, faFarbe))
            .Add(kOptionsPrice, OptionPriceLine("HC", "", bstEgal, bemEgal, "1111", FivePrices(500)))
            .Add(kOptionsPrice, OptionPriceLine("ET1", "GL16", bstEgal, bemEgal, "0000", FivePrices(900)))
            .Add(kOptionsPrice, OptionPriceLine("Z1", "", bstEgal, bemEgal, "1111", FivePrices(100)))
            .Add(kOptionsColor, ColourLine("F01", "TINT", "Braun"))
            .Add(kOptionsColor, ColourLine("F02", "TINT", "Grau"))
            .Add(kCombination,
                 Sf6Line().Put(1, "GL16").Put(7, 2, 1).Put(8, "ET1   ").Put(14, "      ").Put(20, "      "))
            .Add(kCombination, Sf6Line().Put(1, "EG15").Put(7, 0, 1).Put(8, "TINT  "))
            .Add(kCombination, Sf6Line().Put(1, "EG1*").Put(7, 1, 1).Put(8, "HC    "))
            .Add(kInformation, InfoLine(0, "EG15", iftTechnischeProduktbeschreibung, 1, "Erste Zeile"))
            .Add(kProductgroup, ProductgroupLine(0, "EG15", "Basis"))
            .Add(kProductgroup, ProductgroupLine(0, "GL16", "Premium"))
            .Add(kProductgroup, ProductgroupLine(1, "ET1", "Premium"))
            .Add(kCodeSubstitution, Sf6Line().Put(1, 0, 1).Put(2, "EG14").Put(8, 0, 1).Put(9, "EG15"))
            .Add(QStringLiteral("Pricelistchanges.Dat"), QStringList{QStringLiteral("Neu: GL16"), QString()});
    }

    // ASSERT_TRUE needs a function returning void, so the check sits in this helper. A load
    // returning false ends the helper with a fatal failure.
    void Import() { ASSERT_TRUE(LoadSf6Package(fRoot, fPackage.Write())); }

    // The lookup is by EDV code in language 1. It returns what GlasObjectByEdvCode returns when no
    // lens has the code.
    Tgpl6DataGlas *Glas(const char *aCode) const
    {
        return fRoot.Glasliste().GlasObjectByEdvCode(QString::fromLatin1(aCode), 1);
    }
    // The same lookup for options. It also finds the surcharge entries the import adds itself,
    // such as Z1.
    Tgpl6DataBeschichtung *Besch(const char *aCode) const
    {
        return fRoot.Beschichtungsliste().BeschichtungsObjectByEdvCode(QString::fromLatin1(aCode), 1);
    }

    // Written to a file only by Write, so every Add or Head call must come before Import.
    TSf6PackageBuilder fPackage;
    Tgpl6Dataobject fRoot;
};

} // namespace

// Head fields alone, with no members, decide the address, the designations, the prism and cylinder
// group limits, the PDF name and the language.
TEST_F(Sf6ImportTest, HeadGivesTheAddressPriceDesignationsAndLimits)
{
    fPackage.Head(QStringLiteral("comment"), QStringLiteral("Katalog 2024"))
        .Head(QStringLiteral("language"), QStringLiteral("DE"))
        .Head(QStringLiteral("currencydescription"), QStringLiteral("Euro"))
        .Head(QStringLiteral("pricedefinition-cylinder"), QStringLiteral("-"))
        .Head(QStringLiteral("prismgroup-2"), QStringLiteral("3"))
        .Head(QStringLiteral("cylindergroup-1"), QStringLiteral("4"))
        .Head(QStringLiteral("printpricelist-filename-pdf"), QStringLiteral("Preise.pdf"));
    // The "-" for pricedefinition-cylinder shows up below as fPreisdefinitionCylinderPlus being
    // false.
    Import();

    ASSERT_EQ(fRoot.Adressliste().Count(), 1);
    const Tgpl6DataAdresse *adresse = fRoot.Adressliste().FirstAdresseObject();
    EXPECT_EQ(fRoot.Adressliste().FirstAdresseCodeSubcodeLand(), QStringLiteral("LYR01 DE"));
    EXPECT_EQ(adresse->fKommentar, QStringLiteral("Katalog 2024"));
    EXPECT_EQ(adresse->fWaehrungVK, QStringLiteral("Euro"));
    EXPECT_FALSE(adresse->fPreisdefinitionCylinderPlus);
    EXPECT_EQ(fRoot.PrismenCylinder().fPG2, 3);
    EXPECT_EQ(fRoot.PrismenCylinder().fZG1, 4);
    EXPECT_EQ(fRoot.XFDF().fPdfFilename, QStringLiteral("Preise.pdf"));
    EXPECT_EQ(fRoot.Bezeichnungsvorgaben().GetSprache(1), int(nxLtDe));

    // Field 3 is not filled: its designation goes, the address keeps the ids 1 ... 5.
    QStringList designations;
    // Each designation is written as id:type:name, so a designation in the wrong slot or with the
    // wrong type fails the comparison.
    for (const Tgpl6DataPreisbezeichnung *p : fRoot.Preisbezeichnungsliste())
        designations.append(QStringLiteral("%1:%2:%3").arg(p->fId).arg(int(p->fPreisfeldtyp)).arg(p->fBezeichnung));
    EXPECT_EQ(designations, (QStringList{QStringLiteral("1:1:Listen EK"), QStringLiteral("2:2:empf. VK"),
                                         QStringLiteral("4:13:Aktionspreis"), QStringLiteral("5:6:Bonus EK")}));
    // The address's slot 3 still holds id 3, though no designation 3 exists.
    EXPECT_EQ(adresse->fPreisbezeichnungsId3, 3);
    EXPECT_EQ(adresse->fPreisbezeichnungsId5, 5);
    // A designation takes the currency given in currencydescription.
    EXPECT_EQ(fRoot.Preisbezeichnungsliste().PreisbezeichnungObjectById(4)->fWaehrungVK, QStringLiteral("Euro"));
}

// GL16 comes first only because it is first in the file. The lowercase "eg15" is still found by
// Glas("EG15"), and the empty line becomes a third lens with empty code and name.
TEST_F(Sf6ImportTest, LensesInFileOrderAnEmptyLineIncluded)
{
    fPackage.Add(kLensType, LensLine("GL16", "Gleitsicht 1.6", emGleitsicht, emKunststoff, 7))
        .Add(kLensType, LensLine("eg15", "Einstärken 1.5", emEinstaerken, emSilikat, 2))
        .Add(kLensType, QString());
    Import();

    const Tgpl6DataGlasliste &glaeser = fRoot.Glasliste();
    ASSERT_EQ(glaeser.Count(), 3);
    EXPECT_EQ(glaeser.Item(0)->GetEDVCode(1), QStringLiteral("GL16"));
    EXPECT_EQ(glaeser.Item(1), Glas("EG15"));
    EXPECT_TRUE(glaeser.Item(2)->GetEDVCode(1).isEmpty());
    EXPECT_TRUE(glaeser.Item(2)->GetBezeichnung(1).isEmpty());

    const Tgpl6DataGlas *gl = Glas("GL16");
    EXPECT_EQ(gl->GetBezeichnung(1), QStringLiteral("Gleitsicht 1.6"));
    // "Kurz" is not passed to LensLine, so it comes from LensTypeLine itself.
    EXPECT_EQ(gl->GetKurzBezeichnung(1), QStringLiteral("Kurz"));
    EXPECT_EQ(gl->fEinMehrstaerken, emGleitsicht);
    EXPECT_DOUBLE_EQ(gl->fSf6Brechungsindex, 1.5);
    EXPECT_DOUBLE_EQ(gl->fSf6Dichte, 1.32);
    EXPECT_EQ(gl->CustomSortOrderId(), 7);
    // Sort orders are kept as delivered; the derived rank orders them.
    EXPECT_EQ(gl->fCustomSortOrderIdOptimized, 2);
    EXPECT_EQ(Glas("EG15")->fCustomSortOrderIdOptimized, 1);
    // The material properties are linked after the import.
    EXPECT_EQ(gl->GetMaterial(), emKunststoff);
    EXPECT_EQ(Glas("EG15")->GetMaterial(), emSilikat);
}

// Only the EG15 line and its index 3 reach a lens. Still, names for 0 up to 3 are made, including
// 1 and 2, which no kept range uses.
TEST_F(Sf6ImportTest, PowerRangesNameEveryDeliveryRangeUpToTheLargestIndex)
{
    fPackage.Add(kLensType, LensLine("EG15", "Einstärken", emEinstaerken, emKunststoff))
        .Add(kLensRange, RangeLine("XX99", "65   ", -400, 400, 0, 200, 2))
        .Add(kLensRange, RangeLine("EG15", "6570E", 400, -400, -200, -50, 3))
        .Add(kLensRange, QString());
    Import();

    QStringList namen;
    for (const Tgpl6DataLieferbereichsbezeichnung *l : fRoot.LieferbereichsListe())
        namen.append(QString::number(l->fId) + QLatin1Char('=') + l->fBezeichnung);
    EXPECT_EQ(namen, (QStringList{QStringLiteral("0=Standardlieferbereich"), QStringLiteral("1=Lieferbereich 1"),
                                  QStringLiteral("2=Lieferbereich 2"), QStringLiteral("3=Lieferbereich 3")}));

    // The unknown lens and the empty line are skipped.
    ASSERT_EQ(Glas("EG15")->WirkungsListe().Count(), 1);
    // The diameter field "6570E" is shown as "65/70E".
    const Tgpl6DataGlasWirkung *w = Glas("EG15")->WirkungsListe().Item(0);
    EXPECT_EQ(w->fDM.DisplayText(), QStringLiteral("65/70E"));
    // Sphere as given, cylinder ordered.
    EXPECT_DOUBLE_EQ(w->fsphVon, 4.0);
    EXPECT_DOUBLE_EQ(w->fsphbis, -4.0);
    EXPECT_DOUBLE_EQ(w->fCylVon, -2.0);
    EXPECT_DOUBLE_EQ(w->fCylBis, -0.5);
    EXPECT_EQ(w->FLieferbereichIndex, 3);
    EXPECT_TRUE(w->fLagerglas);
}

// Only delivery ranges 0 and 1 have names here, from the one range line with index 1. So the price
// line for range 5 is dropped along with the line for the unknown lens XX99.
TEST_F(Sf6ImportTest, LensPricesOnlyForFilledPriceFields)
{
    fPackage.Add(kLensType, LensLine("EG15", "Einstärken", emEinstaerken, emKunststoff))
        .Add(kLensRange, RangeLine("EG15", "65   ", -400, 400, 0, 200, 1))
        .Add(kLensPrice, LensPriceLine("EG15", "65   ", 75, 12, 1, FivePrices(1250)))
        .Add(kLensPrice, LensPriceLine("XX99", "65   ", 2, 1, 0, FivePrices(1000)))
        // No name exists for delivery range 5, so no cell.
        .Add(kLensPrice, LensPriceLine("EG15", "65   ", 2, 1, 5, FivePrices(1000)));
    Import();

    Tgpl6DataGlas *glas = Glas("EG15");
    // The sphere and cylinder groups of the EG15 price line are marked as used in the lens's
    // Preisgruppen. The expected 49 and 9 are what the import makes of the line's 75 and 12.
    EXPECT_TRUE(glas->Preisgruppen().GetSph(49));
    EXPECT_TRUE(glas->Preisgruppen().GetCyl(9));
    Tgpl6DataGlasPreisListe &preise = glas->GlasPreisListe();
    const Tgpl6Durchmesser dm65{65, 0, false};
    // 4 cells: one line times the five fields, less field 3, which the head leaves unfilled.
    EXPECT_EQ(preise.Count(), 4);
    EXPECT_DOUBLE_EQ(preise.GetGlaspreis(49, 9, false, 1, 1, dm65)->Preis(), 12.50);
    EXPECT_DOUBLE_EQ(preise.GetGlaspreis(49, 9, false, 1, 2, dm65)->Preis(), 12.51);
    // Field 3 gets no cell, while field 5 still holds the fifth value: 1250 + 4 cents gives 12.54.
    EXPECT_EQ(preise.GetGlaspreis(49, 9, false, 1, 3, dm65), nullptr);
    EXPECT_DOUBLE_EQ(preise.GetGlaspreis(49, 9, false, 1, 5, dm65)->Preis(), 12.54);
    // The XX99 line used groups 2 and 1 with range 0, so no cell exists under those keys. This
    // query, with delivery range 5, looks for the cell of the line that was dropped for range 5.
    EXPECT_EQ(preise.GetGlaspreis(2, 1, false, 5, 1, dm65), nullptr);
}

TEST_F(Sf6ImportTest, LensPricesWithTheirOwnPointOrWithoutDecimals)
{
    // Each case builds its own package without SetUp's head, and overwrites price fields 1 and 2
    // of two lines with raw text. Under decimals "0", bare digits get two implied decimals:
    // 0001251 gives 12.51. Text with its own comma or point is read as written: 12,50 gives 12.50.
    // Under "1", bare digits are whole, so 0001250 gives 1250, while 20,5 still gives 20.5.
    const struct
    {
        const char *decimals;
        const char *erste[2]; // price fields 1 and 2 of the first line, then of the second
        const char *zweite[2];
        double preise[4];
    } cases[] = {
        {"0", {"12,50  ", "0001251"}, {"0002000", "20.01  "}, {12.50, 12.51, 20.00, 20.01}},
        {"1", {"0001250", "0001251"}, {"0002000", "20,5   "}, {1250, 1251, 2000, 20.5}},
    };
    for (const auto &t : cases) {
        TSf6PackageBuilder package;
        AddMakerHead(package)
            .Head(QStringLiteral("pricefield-02"), QStringLiteral("20"))
            .Head(QStringLiteral("pricefield-decimals"), QString::fromLatin1(t.decimals));
        package.Add(kLensType, LensLine("EG15", "Einstärken", emEinstaerken, emKunststoff))
            .Add(kLensRange, RangeLine("EG15", "65   ", -400, 400, 0, 200))
            .Add(kLensPrice, LensPriceLine("EG15", "65   ", 2, 1, 0, {}).Put(19, t.erste[0]).Put(26, t.erste[1]))
            .Add(kLensPrice, LensPriceLine("EG15", "65   ", 3, 1, 0, {}).Put(19, t.zweite[0]).Put(26, t.zweite[1]));
        Tgpl6Dataobject root;
        ASSERT_TRUE(LoadSf6Package(root, package.Write()));
        Tgpl6DataGlasPreisListe &preise =
            root.Glasliste().GlasObjectByEdvCode(QStringLiteral("EG15"), 1)->GlasPreisListe();
        const Tgpl6Durchmesser dm65{65, 0, false};
        // Streaming the decimals value into each check names the failing case in the message.
        EXPECT_DOUBLE_EQ(preise.GetGlaspreis(2, 1, false, 0, 1, dm65)->Preis(), t.preise[0]) << t.decimals;
        EXPECT_DOUBLE_EQ(preise.GetGlaspreis(2, 1, false, 0, 2, dm65)->Preis(), t.preise[1]) << t.decimals;
        EXPECT_DOUBLE_EQ(preise.GetGlaspreis(3, 1, false, 0, 1, dm65)->Preis(), t.preise[2]) << t.decimals;
        EXPECT_DOUBLE_EQ(preise.GetGlaspreis(3, 1, false, 0, 2, dm65)->Preis(), t.preise[3]) << t.decimals;
    }
}

// Z1 and P6 are surcharge carriers the import makes itself. Their option lines, z1 in lowercase
// among them, add no entry. The XX price line has no option and is dropped. HC has a general price
// for toric multifocal lenses and a special price for GL16.
TEST_F(Sf6ImportTest, OptionsSurchargeCarriersAndOptionPrices)
{
    fPackage.Add(kOptions, OptionLine("HC", "Hartschicht", "0101"))
        .Add(kOptions, OptionLine("z1", "Zylinder als Beschichtung"))
        .Add(kOptions, OptionLine("P6", "Prisma als Beschichtung"))
        .Add(kOptionsPrice, OptionPriceLine("HC", "", bstTorisch, bemMehrstaerken, "0101", FivePrices(800)))
        .Add(kOptionsPrice, OptionPriceLine("HC", "GL16", bstEgal, bemEgal, "0000", FivePrices(300)))
        .Add(kOptionsPrice, OptionPriceLine("Z1", "", bstEgal, bemEgal, "1000", FivePrices(150)))
        .Add(kOptionsPrice, OptionPriceLine("XX", "", bstEgal, bemEgal, "1111", FivePrices(150)));
    Import();

    // The nine surcharge entries plus HC; their package lines add no second entry.
    const Tgpl6DataBeschichtungsliste &liste = fRoot.Beschichtungsliste();
    // 10 is the nine surcharge entries plus HC. P6 and z1 only prove that their lines made no
    // duplicate.
    EXPECT_EQ(liste.Count(), 10);
    Tgpl6DataBeschichtung *hc = Besch("HC");
    ASSERT_NE(hc, nullptr);
    EXPECT_EQ(hc->GetBezeichnung(1), QStringLiteral("Hartschicht"));
    EXPECT_TRUE(hc->fMaterialSet.Contains(emKunststoff));
    EXPECT_FALSE(hc->fMaterialSet.Contains(emSilikat));

    // Material flags for Kunststoff and Trivex give prices for exactly these two.
    Tgpl6DataBeschichtungspreisListe &preise = hc->BeschichtungsPreisListe();
    for (Tgpl6Material m : {emSilikat, emKunststoff, emPolycarbonat, emTrivex}) {
        const bool erwartet = m == emKunststoff || m == emTrivex;
        EXPECT_EQ(preise.GetBeschichtungspreis(bstTorisch, bemMehrstaerken, false, {}, 1, m) != nullptr, erwartet)
            << int(m);
    }
    // Field 4 of FivePrices(800) is 803 cents, so 8.03.
    EXPECT_DOUBLE_EQ(preise.GetBeschichtungspreis(bstTorisch, bemMehrstaerken, false, {}, 4, emTrivex)->Preis(), 8.03);
    // Both are false because the general price names bstTorisch and bemMehrstaerken, not "egal".
    EXPECT_FALSE(hc->SpHTorEgal());
    EXPECT_FALSE(hc->EinMehrEgal());
    // The special price of a lens: without material flags, under "egal".
    EXPECT_EQ(hc->SonderpreisGlasEDVCodes().Strings(), QStringList{QStringLiteral("GL16")});
    // Field 2 of FivePrices(300) is 301 cents, so 3.01. The query must use emegal and the lens
    // code to reach the special price.
    EXPECT_DOUBLE_EQ(preise.GetBeschichtungspreis(bstEgal, bemEgal, false, QStringLiteral("GL16"), 2, emegal)->Preis(),
                     3.01);
    // 2 materials x 4 filled fields + 4 special prices.
    EXPECT_EQ(preise.Count(), 12);

    // Z1's flags "1000" give a Silikat price. Field 1 of FivePrices(150) is 1.50.
    const Tgpl6DataBeschichtung *z1 = Besch("Z1");
    EXPECT_DOUBLE_EQ(
        z1->BeschichtungsPreisListe().GetBeschichtungspreis(bstEgal, bemEgal, false, {}, 1, emSilikat)->Preis(), 1.50);
}

// The extra colour F09 names the unknown option NIX and is dropped. The information lines test
// line order, a trailing space, an option target, the unused type 2 and the unknown code XX99.
TEST_F(Sf6ImportTest, ColoursCombinationsAndInformationTexts)
{
    AddCatalogue();
    fPackage.Add(kOptionsColor, Sf6Line().Put(1, "F09").Put(4, "NIX").Put(10, "Ohne Tönung"))
        .Add(kInformation, InfoLine(0, "EG15", iftTechnischeProduktbeschreibung, 2, "Zweite Zeile"))
        .Add(kInformation, InfoLine(0, "EG15", iftTechnischeProduktbeschreibung, 3, "Dritte Zeile "))
        .Add(kInformation, InfoLine(1, "TINT", iftBestellinformationen, 0, "Nur Kunststoff"))
        .Add(kInformation, InfoLine(2, "EG15", iftBestellinformationen, 1, "Typ 2 gibt es nicht"))
        .Add(kInformation, InfoLine(0, "XX99", iftBestellinformationen, 1, "Unbekannt"));
    Import();

    QStringList farben;
    // Only the two TINT colours from AddCatalogue remain.
    Besch("TINT")->FarbListe().AlleFarbnamenToStrings(farben, true);
    EXPECT_EQ(farben, (QStringList{QStringLiteral("Braun"), QStringLiteral("Grau")}));

    // The rules are sorted after the import: wildcard lens codes first.
    QStringList regeln;
    for (const Tgpl6DataKombination *k : fRoot.KombinationsListe())
        regeln.append(k->GlasEDVCode() + QLatin1Char(':') + QString::number(int(k->Lieferbarkeit())));
    // The wildcard EG1* comes first although it was added last. The number after each code is the
    // Lieferbarkeit given at position 7 of the combination line.
    EXPECT_EQ(regeln, (QStringList{QStringLiteral("EG1*:1"), QStringLiteral("EG15:0"), QStringLiteral("GL16:2")}));
    EXPECT_TRUE(fRoot.KombinationsListe().EnableResort());

    EXPECT_EQ(Glas("EG15")->Info().GetInfotext(1, iftTechnischeProduktbeschreibung),
              QStringLiteral("Erste Zeile\r\nZweite Zeile\r\nDritte Zeile "));
    EXPECT_EQ(Besch("TINT")->Info().GetInfotext(1, iftBestellinformationen), QStringLiteral("Nur Kunststoff"));
    // The type 2 line named EG15 and order information, but it is not attached to the lens.
    EXPECT_TRUE(Glas("EG15")->Info().GetInfotext(1, iftBestellinformationen).isEmpty());
}

TEST_F(Sf6ImportTest, OrderOptionsNamesAndRanges)
{
    // The last argument of OrderOptionLine chooses which set an order option lands in, as the
    // checks below pair them. 1 goes to TelFaxMuss, 5 to TelFaxDFUEMuss, 6 to DFUEMuss and 8 to
    // TelFaxDFUEKann, while 3 leaves the option out of OptionsVerwendet. Type 0 lines go to a lens
    // and type 1 lines to an option.
    fPackage.Add(kLensType, LensLine("GL16", "Gleitsicht", emGleitsicht, emKunststoff))
        .Add(kOptions, OptionLine("IND", "Individuell"))
        .Add(kOrderOptions, OrderOptionLine(0, "GL16", ooftProgressionslaenge, 1))
        .Add(kOrderOptions, OrderOptionLine(0, "GL16", ooftHSAKorrektur, 5))
        .Add(kOrderOptions, OrderOptionLine(0, "GL16", ooftNormalPD, 6))
        .Add(kOrderOptions, OrderOptionLine(1, "IND", ooftKopfneigung, 8))
        .Add(kOrderOptions, OrderOptionLine(1, "IND", ooftBoxBreite, 3))
        .Add(kOrderOptionsNames,
             Sf6Line().Put(1, Sf6Code(ooftProgressionslaenge), 4).Put(5, "PL").Put(20, "Progressionslänge"))
        .Add(kOrderOptionsRange, Sf6Line()
                                     .Put(1, 0, 1)
                                     .Put(2, "GL16")
                                     .Put(8, Sf6Code(ooftProgressionslaenge), 4)
                                     .Put(12, 1400, 8)
                                     .Put(20, 2000, 8)
                                     .Put(28, 100, 8));
    Import();

    const Tgpl6DataOrderOptions &glas = Glas("GL16")->OrderOptions();
    EXPECT_TRUE(glas.OptionsTelFaxMuss().Contains(ooftProgressionslaenge));
    EXPECT_TRUE(glas.OptionsTelFaxDFUEMuss().Contains(ooftHSAKorrektur));
    EXPECT_TRUE(glas.OptionsDFUEMuss().Contains(ooftNormalPD));
    const Tgpl6DataOrderOptions &besch = Besch("IND")->OrderOptions();
    EXPECT_TRUE(besch.OptionsTelFaxDFUEKann().Contains(ooftKopfneigung));
    EXPECT_FALSE(besch.OptionsVerwendet().Contains(ooftBoxBreite));

    // The names and the range are stored under the order option's integer value.
    const int pl = int(ooftProgressionslaenge);
    EXPECT_EQ(fRoot.OrderOptionsNames().GetHerstellerbezeichnungKurz(pl, 1), QStringLiteral("PL"));
    EXPECT_EQ(fRoot.OrderOptionsNames().GetHerstellerbezeichnungLang(pl, 1), QStringLiteral("Progressionslänge"));
    const Tgpl6DataOrderOptionsRange &range = glas.OrderOptionsRange();
    EXPECT_TRUE(range.GetUseRange(pl));
    // The range values are in hundredths: 1400, 2000 and 100 become 14.0, 20.0 and 1.0.
    EXPECT_DOUBLE_EQ(range.GetMinValue(pl), 14.0);
    EXPECT_DOUBLE_EQ(range.GetMaxValue(pl), 20.0);
    EXPECT_DOUBLE_EQ(range.GetStufeValue(pl), 1.0);
}

// Group names match without regard to case, so "gl16"/"PREMIUM" joins Premium, and "basis" finds
// Basis. FREI is named by no line and ALLE only for Basis plus an empty name, yet both end up in
// both groups. The XX99 line is dropped.
TEST_F(Sf6ImportTest, ProductGroupsAreCompleted)
{
    fPackage.Add(kLensType, LensLine("EG15", "Einstärken", emEinstaerken, emKunststoff))
        .Add(kLensType, LensLine("GL16", "Gleitsicht", emGleitsicht, emKunststoff))
        .Add(kLensType, LensLine("FREI", "In keiner Gruppe", emEinstaerken, emKunststoff))
        .Add(kLensType, LensLine("ALLE", "In allen Gruppen", emEinstaerken, emKunststoff))
        .Add(kOptions, OptionLine("ET1", "Entspiegelung", "1111", eteinfachEt))
        .Add(kOptions, OptionLine("HC", "Hartschicht"))
        .Add(kProductgroup, ProductgroupLine(0, "EG15", "Basis"))
        .Add(kProductgroup, ProductgroupLine(0, "GL16", "Premium"))
        .Add(kProductgroup, ProductgroupLine(0, "gl16", "PREMIUM"))
        .Add(kProductgroup, ProductgroupLine(0, "ALLE", ""))
        .Add(kProductgroup, ProductgroupLine(0, "ALLE", "Basis"))
        .Add(kProductgroup, ProductgroupLine(1, "ET1", "Premium"))
        .Add(kProductgroup, ProductgroupLine(0, "XX99", "Basis"));
    Import();

    Tgpl6DataProduktgruppenliste &gruppen = fRoot.ProduktgruppenListe();
    ASSERT_EQ(gruppen.Count(), 2);
    const Tgpl6DataProduktgruppe *basis = gruppen.ProduktgruppeObjectByName(QStringLiteral("basis"));
    const Tgpl6DataProduktgruppe *premium = gruppen.ProduktgruppeObjectByName(QStringLiteral("Premium"));
    ASSERT_TRUE(basis && premium);

    QStringList inBasis;
    basis->LieferbareGlaeser().LieferbarGlasEdvCodesToStrings(inBasis, true);
    // The codes follow the lens list order EG15, GL16, FREI, ALLE rather than the order of the
    // group lines. That is why ALLE comes after FREI.
    EXPECT_EQ(inBasis, (QStringList{QStringLiteral("EG15"), QStringLiteral("FREI"), QStringLiteral("ALLE")}));
    QStringList inPremium;
    premium->LieferbareGlaeser().LieferbarGlasEdvCodesToStrings(inPremium, true);
    EXPECT_EQ(inPremium, (QStringList{QStringLiteral("GL16"), QStringLiteral("FREI"), QStringLiteral("ALLE")}));

    // ET1 is named for Premium only; HC for no group, so it is in every group.
    EXPECT_FALSE(basis->LieferbareBeschichtungen().IsBeschichtungsEdvCodeLieferbar(QStringLiteral("ET1")));
    EXPECT_TRUE(premium->LieferbareBeschichtungen().IsBeschichtungsEdvCodeLieferbar(QStringLiteral("ET1")));
    EXPECT_TRUE(basis->LieferbareBeschichtungen().IsBeschichtungsEdvCodeLieferbar(QStringLiteral("HC")));
    // Z1, a surcharge entry with no group line, is deliverable in Basis as well.
    EXPECT_TRUE(basis->LieferbareBeschichtungen().IsBeschichtungsEdvCodeLieferbar(QStringLiteral("Z1")));

    QStringList gruppenVonGl16;
    Glas("GL16")->GetProduktgruppen(gruppenVonGl16, true);
    // GL16 was named twice for Premium, once in other case, but gets a single group.
    EXPECT_EQ(gruppenVonGl16, QStringList{QStringLiteral("Premium")});
}

TEST_F(Sf6ImportTest, CodeSubstitutionsAndPriceListChanges)
{
    // The first digit chooses the list: 0 lens, 1 option, 2 colour. A line with 3 lands in none of
    // them. The option line carries three new codes at positions 9, 15 and 21, and
    // fBeschEdvCodeNeu3 holds the third.
    fPackage
        .Add(kCodeSubstitution,
             Sf6Line().Put(1, 0, 1).Put(2, "EG14").Put(8, Sf6Code(csaProduktvorschlag), 1).Put(9, "EG15"))
        .Add(kCodeSubstitution, Sf6Line()
                                    .Put(1, 1, 1)
                                    .Put(2, "HC")
                                    .Put(8, Sf6Code(csaCodeErsetzen), 1)
                                    .Put(9, "HC1")
                                    .Put(15, "HC2")
                                    .Put(21, "HC3"))
        .Add(kCodeSubstitution, Sf6Line().Put(1, 2, 1).Put(2, "F01").Put(8, 0, 1).Put(9, "F11"))
        .Add(kCodeSubstitution, Sf6Line().Put(1, 3, 1).Put(2, "X").Put(9, "Y"))
        .Add(QStringLiteral("Pricelistchanges.Dat"), QStringList{QStringLiteral("  Neu: GL16  "), QString()});
    Import();

    ASSERT_EQ(fRoot.CodeSubstGlasList().Count(), 1);
    EXPECT_EQ(fRoot.CodeSubstGlasList().Item(0)->fGlasEdvCodeNeu, QStringLiteral("EG15"));
    EXPECT_EQ(fRoot.CodeSubstGlasList().Item(0)->fAktion, csaProduktvorschlag);
    ASSERT_EQ(fRoot.CodeSubstBeschList().Count(), 1);
    EXPECT_EQ(fRoot.CodeSubstBeschList().Item(0)->fBeschEdvCodeNeu3, QStringLiteral("HC3"));
    ASSERT_EQ(fRoot.CodeSubstFarbeList().Count(), 1);
    EXPECT_EQ(fRoot.CodeSubstFarbeList().Item(0)->fFarbeEdvCodeAlt, QStringLiteral("F01"));
    // Price-list changes are kept line by line as delivered, with their spaces and the empty last
    // line.
    EXPECT_EQ(fRoot.PricelistChanges(), (QStringList{QStringLiteral("  Neu: GL16  "), QString()}));
}

// Records whose lens or option is missing are skipped without failing the load. The nine surcharge
// entries and the address are made in any case.
TEST_F(Sf6ImportTest, MissingMembersGiveAnEmptyCatalogueAndSkipTheirRecords)
{
    // No lenses and no options: their ranges, prices, colours and texts have nothing to go to.
    fPackage.Add(kLensRange, RangeLine("EG15", "65   ", -400, 400, 0, 200))
        .Add(kLensPrice, LensPriceLine("EG15", "65   ", 2, 1, 0, FivePrices(1000)))
        .Add(kOptionsColor, Sf6Line().Put(1, "F01").Put(4, "TINT"))
        .Add(kInformation, InfoLine(0, "EG15", iftBestellinformationen, 1, "x"))
        .Add(kProductgroup, ProductgroupLine(0, "EG15", "Basis"));
    Import();

    EXPECT_EQ(fRoot.Glasliste().Count(), 0);
    EXPECT_EQ(fRoot.Beschichtungsliste().Count(), 9);
    EXPECT_EQ(fRoot.KombinationsListe().Count(), 0);
    // The Basis group is still made from its line, though its only lens is unknown.
    ASSERT_EQ(fRoot.ProduktgruppenListe().Count(), 1);
    EXPECT_EQ(fRoot.Adressliste().Count(), 1);

    // A package without any member still gives the one address and the defaults.
    TSf6PackageBuilder leer;
    // This package has no maker head, so no price designations are made. Only delivery range 0
    // gets a name.
    leer.Empty(QStringLiteral("OeCodes.Dat"));
    Tgpl6Dataobject root;
    ASSERT_TRUE(LoadSf6Package(root, leer.Write()));
    EXPECT_EQ(root.Adressliste().Count(), 1);
    EXPECT_EQ(root.Preisbezeichnungsliste().Count(), 0);
    EXPECT_EQ(root.LieferbereichsListe().Count(), 1);
}

// A second load into a filled root must replace its content, not add to it. Both must also match a
// load into a new root.
TEST_F(Sf6ImportTest, ImportingTwiceGivesTheSameCatalogue)
{
    AddCatalogue();
    const QString file = fPackage.Write();
    ASSERT_TRUE(LoadSf6Package(fRoot, file));
    const QString einmal = Dump(fRoot);
    ASSERT_TRUE(LoadSf6Package(fRoot, file));
    EXPECT_EQ(Dump(fRoot), einmal);

    // And the same as a fresh root.
    Tgpl6Dataobject frisch;
    ASSERT_TRUE(LoadSf6Package(frisch, file));
    EXPECT_EQ(Dump(frisch), einmal);
    // The dump covers what the package holds.
    EXPECT_TRUE(einmal.contains(QStringLiteral("colour F02 Grau")));
    EXPECT_TRUE(einmal.contains(QStringLiteral("range name 1 Lieferbereich 1")));
}

TEST_F(Sf6ImportTest, UnreadablePackagesLeaveTheCatalogueAsItWas)
{
    AddCatalogue();
    const QString gut = fPackage.Write();
    ASSERT_TRUE(LoadSf6Package(fRoot, gut));
    const QString vorher = Dump(fRoot);

    // The good package's bytes are read so that its first half can serve as a truncated archive.
    const QByteArray zip = ReadFileBytes(gut);

    const QString keinZip = fPackage.TempPath(QStringLiteral("kein.zip"));
    WriteFileBytes(keinZip, "Dies ist kein ZIP-Archiv, sondern Text.\r\n");
    const QString abgeschnitten = fPackage.TempPath(QStringLiteral("abgeschnitten.zip"));
    WriteFileBytes(abgeschnitten, zip.left(zip.size() / 2));
    const QString leer = fPackage.TempPath(QStringLiteral("leer.zip"));
    WriteFileBytes(leer, QByteArray());
    // Text that is not an archive, a half archive and an empty file all throw EnxException. The
    // catalogue still dumps as before after each throw.
    for (const QString &datei : {keinZip, abgeschnitten, leer}) {
        EXPECT_THROW(LoadSf6Package(fRoot, datei), EnxException) << datei.toStdString();
        EXPECT_EQ(Dump(fRoot), vorher) << datei.toStdString();
    }

    // A file that does not exist does not throw: the load returns false and also leaves the
    // catalogue as it was.
    EXPECT_FALSE(LoadSf6Package(fRoot, fPackage.TempPath(QStringLiteral("fehlt.zip"))));
    EXPECT_EQ(Dump(fRoot), vorher);
}

#ifdef LYR_DEMO_CATALOGUE
// Runs only when the build defines LYR_DEMO_CATALOGUE as the path of a generated package. The
// expected counts are tied to that package's content.
TEST(Sf6Import, GeneratedDemoCatalogue)
{
    Tgpl6Dataobject root;
    ASSERT_TRUE(LoadSf6Package(root, QStringLiteral(LYR_DEMO_CATALOGUE)));

    EXPECT_EQ(root.Glasliste().Count(), 30);
    qsizetype wirkungen = 0;
    qsizetype preise = 0;
    // Ranges and price cells are summed over all lenses, so the counts do not depend on how they
    // are spread.
    for (const Tgpl6DataGlas *glas : root.Glasliste()) {
        wirkungen += glas->WirkungsListe().Count();
        preise += glas->GlasPreisListe().Count();
    }
    EXPECT_EQ(wirkungen, 104);
    // Five filled price fields per price line.
    EXPECT_EQ(preise, 735 * 5);
    // The package's lines less the surcharge lines, plus the nine surcharge entries.
    EXPECT_EQ(root.Beschichtungsliste().Count() - 9, 35);
    // Counted after the import's sorting of the rules, which does not change their number.
    EXPECT_EQ(root.KombinationsListe().Count(), 22);
    EXPECT_EQ(root.Preisbezeichnungsliste().Count(), 5);
    EXPECT_EQ(root.ProduktgruppenListe().Count(), 3);
    EXPECT_EQ(root.Adressliste().FirstAdresseCodeSubcodeLand(), QStringLiteral("LYR01 DE"));
    // The three substitution lists are summed, so a record that lands in the wrong list does not
    // change this count.
    EXPECT_EQ(root.CodeSubstGlasList().Count() + root.CodeSubstBeschList().Count() + root.CodeSubstFarbeList().Count(),
              5);
}
#endif
