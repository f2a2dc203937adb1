// Product groups, deliverable sets and the maker address key.

#include "catalogue/produktgruppe.h"

#include "catalogue/adresse.h"
#include "catalogue/exportgruppe.h"
#include "catalogue/glas.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/lieferbare.h"

#include <gtest/gtest.h>

namespace {
class ProduktgruppeTest : public ::testing::Test
{
protected:
    Tgpl6DataProduktgruppenliste &Gruppen() { return fRoot.ProduktgruppenListe(); }

    // Appends a group with the given name and returns it.
    Tgpl6DataProduktgruppe *AddGruppe(const QString &aName)
    {
        Tgpl6DataProduktgruppe *gruppe = Gruppen().AddProduktgruppe();
        gruppe->fBezeichnung = aName;
        return gruppe;
    }

    Tgpl6Dataobject fRoot;
};
} // namespace

TEST_F(ProduktgruppeTest, IdsFillTheFirstGap)
{
    AddGruppe(QStringLiteral("A"));
    AddGruppe(QStringLiteral("B"));
    AddGruppe(QStringLiteral("C"));
    // Ids 1, 2 and 3 are given. Delete(1) removes index 1 (id 2), so D gets 2 and E goes on with
    // 4.
    Gruppen().Delete(1);
    EXPECT_EQ(AddGruppe(QStringLiteral("D"))->fId, 2);
    EXPECT_EQ(AddGruppe(QStringLiteral("E"))->fId, 4);
}

TEST_F(ProduktgruppeTest, LookupsByNameIdAndIndex)
{
    Tgpl6DataProduktgruppe *a = AddGruppe(QStringLiteral("Basis"));
    Tgpl6DataProduktgruppe *b = AddGruppe(QStringLiteral("BASIS"));
    // Name lookup ignores case.
    EXPECT_EQ(Gruppen().ProduktgruppeObjectByName(QStringLiteral("basis")), b); // the last match wins
    EXPECT_EQ(Gruppen().ProduktgruppeObjectByName(QStringLiteral("Premium")), nullptr);
    EXPECT_EQ(Gruppen().ProduktgruppeObjectById(a->fId), a);
    EXPECT_EQ(Gruppen().ProduktgruppeObjectById(9), nullptr);
    // Index lookup counts from 0, and index 2 lies past the two groups.
    EXPECT_EQ(Gruppen().ProduktgruppeObjectByIndex(1), b);
    EXPECT_EQ(Gruppen().ProduktgruppeObjectByIndex(2), nullptr);
}

TEST_F(ProduktgruppeTest, LensSetHoldsTheNotDeliverableCodes)
{
    Tgpl6DataLieferbareGlaeser &set = AddGruppe(QStringLiteral("A"))->LieferbareGlaeser();
    // The set stores exclusions only, so any code is deliverable until excluded.
    EXPECT_TRUE(set.IsGlasEdvCodeLieferbar(QStringLiteral("ANY")));
    set.SetGlasEDVCodeLieferbar(QStringLiteral("abc"), false);
    // "ABC" matches the stored "abc" ignoring case, so the first spelling is kept once. The empty
    // code is not stored.
    set.SetGlasEDVCodeLieferbar(QStringLiteral("ABC"), false);
    set.SetGlasEDVCodeLieferbar(QString(), false);
    EXPECT_FALSE(set.IsGlasEdvCodeLieferbar(QStringLiteral("ABC")));
    QStringList nicht;
    set.LieferbarGlasEdvCodesToStrings(nicht, false);
    EXPECT_EQ(nicht, QStringList({"abc"}));

    // Marking a code deliverable that never was excluded changes nothing.
    set.SetGlasEDVCodeLieferbar(QStringLiteral("XYZ"), true);
    set.LieferbarGlasEdvCodesToStrings(nicht, false);
    EXPECT_EQ(nicht, QStringList({"abc"}));

    // Renaming moves the exclusion, so abc becomes deliverable and neu does not.
    set.ChangeGlasEDVCode(QStringLiteral("ABC"), QStringLiteral("NEU"));
    EXPECT_TRUE(set.IsGlasEdvCodeLieferbar(QStringLiteral("abc")));
    EXPECT_FALSE(set.IsGlasEdvCodeLieferbar(QStringLiteral("neu")));
    // Renaming to an empty code drops the exclusion.
    set.ChangeGlasEDVCode(QStringLiteral("NEU"), QString());
    EXPECT_TRUE(set.IsGlasEdvCodeLieferbar(QStringLiteral("NEU")));

    set.SetGlasEDVCodeLieferbar(QStringList{"B", "A", "C"}, false);
    // "c" re-enables C ignoring case. The rest come out as A, B although they were added as B, A.
    set.SetGlasEDVCodeLieferbar(QStringList{"c"}, true);
    set.LieferbarGlasEdvCodesToStrings(nicht, false);
    EXPECT_EQ(nicht, QStringList({"A", "B"}));
}

TEST_F(ProduktgruppeTest, DeliverableLensesInListOrder)
{
    for (const char *edv : {"Z1", "A1", "M1"})
        fRoot.Glasliste().AddGlas()->SetEdvCode(1, QString::fromLatin1(edv));
    Tgpl6DataLieferbareGlaeser &set = AddGruppe(QStringLiteral("A"))->LieferbareGlaeser();
    set.SetGlasEDVCodeLieferbar(QStringLiteral("a1"), false);
    QStringList codes;
    // With true, the deliverable lenses are listed from the lens list in its order (Z1, M1), with
    // a1 skipped ignoring case.
    set.LieferbarGlasEdvCodesToStrings(codes, true);
    EXPECT_EQ(codes, QStringList({"Z1", "M1"}));
}

TEST_F(ProduktgruppeTest, CoatingSetsAndGroupUnion)
{
    const QStringList alle{"ET1", "ET2", "ET3", "FA1"};
    Tgpl6DataProduktgruppe *a = AddGruppe(QStringLiteral("A"));
    Tgpl6DataProduktgruppe *b = AddGruppe(QStringLiteral("B"));
    // Every code is excluded first. The _2 variant then re-enables one code ignoring case.
    a->LieferbareBeschichtungen().SetAlleBeschichtungenLieferbar(false, alle);
    a->LieferbareBeschichtungen().SetBeschichtungsEDVCodeLieferbar_2(QStringLiteral("et2"), true);
    b->LieferbareBeschichtungen().SetAlleBeschichtungenLieferbar(false, alle);
    b->LieferbareBeschichtungen().SetBeschichtungsEDVCodeLieferbar(QStringList{"FA1", "ET2", ""}, true);

    QStringList codes;
    a->LieferbareBeschichtungen().LieferbarBeschichtungsEdvCodesToStrings(codes, true, alle);
    EXPECT_EQ(codes, QStringList({"ET2"}));
    a->LieferbareBeschichtungen().LieferbarBeschichtungsEdvCodesToStrings(codes, false, alle);
    EXPECT_EQ(codes, QStringList({"ET1", "ET3", "FA1"}));

    // The union over the named groups matches names ignoring case and skips Unknown: A gives ET2,
    // B gives FA1 and ET2, so the result is ET2, FA1.
    Gruppen().LieferbarBeschichtungsEdvCodesInProduktgruppenToStrings(QStringList{"b", "A", "Unbekannt"}, alle, codes);
    EXPECT_EQ(codes, QStringList({"ET2", "FA1"}));

    // The rename reaches every group. a's exclusion of ET1 moves to ET9, and b's exclusion moves
    // likewise.
    Gruppen().ChangeBeschEDVCode(QStringLiteral("ET1"), QStringLiteral("ET9"));
    EXPECT_TRUE(a->LieferbareBeschichtungen().IsBeschichtungsEdvCodeLieferbar(QStringLiteral("ET1")));
    EXPECT_FALSE(b->LieferbareBeschichtungen().IsBeschichtungsEdvCodeLieferbar(QStringLiteral("et9")));
}

TEST_F(ProduktgruppeTest, LensRenameReachesExportGroups)
{
    Tgpl6DataGlas *glas = fRoot.Glasliste().AddGlas();
    glas->SetEdvCode(1, QStringLiteral("ALT"));
    Tgpl6DataExportgruppe *export_ = fRoot.ExportgruppenListe().NewItem();
    export_->LieferbareGlaeser().SetGlasEDVCodeLieferbar(QStringLiteral("ALT"), false);
    // A change that differs only in case keeps the export group's exclusion under ALT.
    glas->SetEdvCode(1, QStringLiteral("alt")); // only the case differs: nothing to rename
    EXPECT_FALSE(export_->LieferbareGlaeser().IsGlasEdvCodeLieferbar(QStringLiteral("ALT")));
    // A real rename carries the exclusion over to NEU and frees ALT.
    glas->SetEdvCode(1, QStringLiteral("NEU"));
    EXPECT_FALSE(export_->LieferbareGlaeser().IsGlasEdvCodeLieferbar(QStringLiteral("NEU")));
    EXPECT_TRUE(export_->LieferbareGlaeser().IsGlasEdvCodeLieferbar(QStringLiteral("ALT")));
}

TEST_F(ProduktgruppeTest, AddressKey)
{
    // Without an address the key is empty and there is no first address.
    EXPECT_EQ(fRoot.Adressliste().FirstAdresseCodeSubcodeLand(), QString());
    EXPECT_EQ(fRoot.Adressliste().FirstAdresseObject(), nullptr);

    Tgpl6DataAdresse *adresse = fRoot.Adressliste().AddAdresse();
    EXPECT_TRUE(adresse->fPreisdefinitionCylinderPlus);
    EXPECT_EQ(adresse->fBezeichnungsNr, 1);
    EXPECT_EQ(adresse->fSf6Version, sf_6_10_2);
    // The plain key pads or cuts code and subcode to three characters and the country to two: "LY
    // A  D " and "LYRABCDE". With a separator the parts are joined uncut, and the first case shows
    // an empty subcode giving the code alone.
    const struct
    {
        const char *code, *subCode, *land, *key, *keyMitTrenner;
    } cases[] = {
        {"LYR", "", "DE", "LYR   DE", "LYR"},
        {"LY", "A", "D", "LY A  D ", "LY-A-D"},
        {"LYRX", "ABCD", "DEU", "LYRABCDE", "LYRX-ABCD-DEU"},
    };
    for (const auto &c : cases) {
        adresse->fHerstellerCode = QString::fromLatin1(c.code);
        adresse->fHerstellerSubCode = QString::fromLatin1(c.subCode);
        adresse->fLand = QString::fromLatin1(c.land);
        EXPECT_EQ(fRoot.Adressliste().FirstAdresseCodeSubcodeLand(), QString::fromLatin1(c.key));
        EXPECT_EQ(adresse->HerstellerCodeSubCodeLand(QStringLiteral("-")), QString::fromLatin1(c.keyMitTrenner));
    }
}

TEST_F(ProduktgruppeTest, MakerNameWithSubName)
{
    Tgpl6DataAdresse *adresse = fRoot.Adressliste().AddAdresse();
    adresse->fHerstellername = QStringLiteral("LYR Optik");
    // Name and subname are joined with the separator, and an empty part is left out together with
    // its separator.
    EXPECT_EQ(adresse->HerstellerNameSubName(QStringLiteral(", ")), QStringLiteral("LYR Optik"));
    adresse->fHerstellerSubname = QStringLiteral("Werk Süd");
    EXPECT_EQ(adresse->HerstellerNameSubName(QStringLiteral(", ")), QStringLiteral("LYR Optik, Werk Süd"));
    adresse->fHerstellername.clear();
    EXPECT_EQ(adresse->HerstellerNameSubName(QStringLiteral(", ")), QStringLiteral("Werk Süd"));
}
