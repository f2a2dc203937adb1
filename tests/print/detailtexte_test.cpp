// The detail view's texts of an order, without a window: a table of orders from a
// full one to one without a lens, and the price sum over all twelve prices.

#include "print/detailtexte.h"

#include "orders/kundenauftrag.h"
#include "print/auftragsanzeige.h"
#include "support/auftragsfixtures.h"

#include <QMap>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Fills every field the detail view shows, as order 1042 with a right side, on top of
// AllesAusgefuellt.
void Alles(TLYROrderKundenAuftrag &a)
{
    a.SetAuftragsNr(1042);
    a.SetRVorhanden(true);
    AllesAusgefuellt(a);
    // Powers of two: the sum shows each price counted once.
    a.SetEKPreisGlasR(1);
    a.SetEKPreisGlasL(2);
    // Pair labels add R and L: Verg 4 + 8 = 12.00, Farb 16 + 32 = 48.00, up to Opt3 1024 + 2048 =
    // 3072.00. Glass shows R 1.00 and L 2.00 apart, and all twelve add to 4095.00.
    a.SetEKPreisVergR(4);
    a.SetEKPreisVergL(8);
    a.SetEKPreisFarbR(16);
    a.SetEKPreisFarbL(32);
    a.SetEKPreisOpt1R(64);
    a.SetEKPreisOpt1L(128);
    a.SetEKPreisOpt2R(256);
    a.SetEKPreisOpt2L(512);
    a.SetEKPreisOpt3R(1024);
    a.SetEKPreisOpt3L(2048);
    a.SetProgression(16);
    a.SetGravur(QStringLiteral("JM"));
    // ReadDistance 40 shows as "40.0 cm"; the unset order of the last case shows "0.0 cm".
    a.SetReadDistance(40);
    a.SetNotiz(QStringLiteral("Kunde ruft an"));
    a.SetProtokoll(QStringLiteral("Auftrag erstellt"));
}

using TTexte = QMap<QString, QString>;

// Each case builds an order and checks only the label texts it lists, the note and remote-edging
// flags, and PreisSumme. All other labels are checked only to exist in every case.
TEST(DetailTexteTest, TextsOfTheOrder)
{
    const struct
    {
        const char *Fall;
        std::function<void(TLYROrderKundenAuftrag &)> Auftrag;
        TTexte Texte;
        bool Notiz, Fernrandung;
        double Summe;
    } faelle[] = {
        {"everything",
         Alles,
         {{"LabAuftragsNr", "1042"},
          {"LabKommission", "Müller, Jürgen"},
          {"LabStatus", ""},
          {"LabSphR", "-2.25"},
          {"LabcylR", "+0.75"},
          {"LabAchseR", "+90"},
          {"LabAddR", "+2.00"},
          {"LabPridezResR", "1.50"},
          {"LabBasisResR", "270"},
          {"LabPdR", "32.5"},
          {"LabHoeheR", "22.0"},
          {"LabDMR", "Ø 65"},
          {"LabSphL", "-1.75"},
          {"LabcylL", ""},
          {"LabAddL", ""},
          {"LabDML", "Ø 60/65"},
          {"LabGlasName", "Gleitsicht Komfort 1.6"},
          {"labGlasEdv", "G16"},
          {"labFarbName", "Braun 85%"},
          {"LabVergName", "Superentspiegelung Lo2"},
          {"LabVergEDV", "SET - B04"},
          {"LabOption1Name", "Abweichende Durchbiegung"},
          {"labOption1EDV", "A03"},
          {"LabOption2Name", ""},
          {"labGlasPreisR", "1.00"},
          {"labGlasPreisL", "2.00"},
          {"labPreisBeschRL", "12.00"},
          {"labPreisFarbeRL", "48.00"},
          {"labPreisOpt1RL", "192.00"},
          {"labPreisOpt2RL", "768.00"},
          {"labPreisOpt3RL", "3072.00"},
          {"labPreisSumme", "4095.00"},
          {"LabFassungsvorneigung", "8.0"},
          {"LabHSA", "12.0"},
          {"labBoxBreite1Wert", "50.0"},
          {"labBoxHoehe1Wert", "40.0"},
          {"labAzg1Wert", "18.0"},
          {"labProgWert", "16"},
          {"labDesigntypWert", "Nah"},
          {"labGravurWert", "JM"},
          {"labRDWert", "40.0 cm"},
          {"labKommentarWert", "Bitte sorgsam verpacken"},
          {"LabNotiz", "Kunde ruft an"},
          {"LabProtokoll", "Auftrag erstellt"}},
         true,
         false,
         4095},
        {"right side only",
         [](TLYROrderKundenAuftrag &a) {
             // Only the right side is present, so the left fields stay blank and LabAddL says
             // "Nicht vorhanden"; yet LPd 31 still shows as labPDL3 "31.0".
             a.SetRVorhanden(true);
             a.SetRSph(0.5);
             a.SetLPd(31);
             a.SetGlasEDV(QStringLiteral("E15"));
             // Lo2 alone, with no coating chosen, names the coating "Lo2" with code "B04".
             a.SetLo2(true);
             // 49.99 + 12.5 = 62.49; the coating pair label shows 12.50 since only its right price
             // is set.
             a.SetEKPreisGlasR(49.99);
             a.SetEKPreisVergR(12.5);
         },
         {{"LabSphR", "+0.50"},
          {"LabcylR", ""},
          {"LabAchseR", ""},
          {"LabAddR", ""},
          {"LabPridezResR", ""},
          {"LabBasisResR", ""},
          {"LabSphL", ""},
          {"LabcylL", ""},
          {"LabAchseL", ""},
          {"LabAddL", "Nicht vorhanden"},
          {"LabPridezResL", ""},
          {"LabBasisResL", ""},
          {"LabPdL", ""},
          {"LabHoeheL", ""},
          {"LabVergName", "Lo2"},
          {"LabVergEDV", "B04"},
          {"labGlasPreisR", "49.99"},
          {"labGlasPreisL", "0.00"},
          {"labPreisBeschRL", "12.50"},
          {"labPreisSumme", "62.49"},
          {"labPDL3", "31.0"},
          {"LabNotiz", ""}},
         false,
         false,
         62.49},
        {"remote edging",
         [](TLYROrderKundenAuftrag &a) {
             Alles(a);
             // Fertigrandung turns the remote-edging flag on, with Poliert shown as "Ja" and
             // Mindestranddicke as "2.5".
             a.SetFertigrandung(true);
             a.SetGlasPoliert(true);
             a.SetMindestranddicke(2.5);
             // 40.25 is printed with one decimal as "40.3", in the box label and the remote-edging
             // label alike.
             a.SetScheibenHoehe(40.25);
         },
         {{"LabBoxBreite", "50.0"},
          {"labBoxBreite1Wert", "50.0"},
          {"LabBoxHoehe", "40.3"},
          {"labBoxHoehe1Wert", "40.3"},
          {"LabAzg", "18.0"},
          {"labPDR3", "32.5"},
          {"labPDL3", "31.0"},
          {"labEHR3", "22.0"},
          {"labEHL3", "21.5"},
          {"LabPoliert", "Ja"},
          {"LabMindestranddicke", "2.5"}},
         true,
         true,
         4095},
        {"no lens",
         [](TLYROrderKundenAuftrag &a) { a.SetRVorhanden(true); },
         {{"LabGlasName", ""},
          {"labGlasEdv", ""},
          {"labFarbName", ""},
          {"LabVergName", ""},
          {"LabVergEDV", ""},
          {"LabOption1Name", ""},
          {"labGlasPreisR", "0.00"},
          {"labPreisSumme", "0.00"},
          {"LabPoliert", "Nein"},
          {"labRDWert", "0.0 cm"}},
         false,
         false,
         0},
    };
    // Sorted label names of the first case, against which every later case is compared.
    QList<QString> namen;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        TLYROrderKundenAuftrag a;
        // A fresh order per case, so no value carries over from the case before.
        fall.Auftrag(a);
        const TDetailTexte d = DetailTexte(a);
        for (auto it = fall.Texte.cbegin(); it != fall.Texte.cend(); ++it) {
            // ASSERT, so a missing label ends the case before its value is compared.
            ASSERT_TRUE(d.Texte.contains(it.key())) << it.key().toStdString();
            EXPECT_EQ(d.Texte.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
        }
        // No order here is damaged, so the status line stays hidden; the last test shows the
        // opposite.
        EXPECT_FALSE(d.StatusZeigen);
        EXPECT_EQ(d.NotizZeigen, fall.Notiz);
        EXPECT_EQ(d.FernrandungZeigen, fall.Fernrandung);
        // EXPECT_DOUBLE_EQ allows a few units of rounding, so 62.49 matches the double sum of
        // 49.99 and 12.5.
        EXPECT_DOUBLE_EQ(PreisSumme(a), fall.Summe);
        // Every label gets a text for every order: none keeps the one of the order shown before.
        QList<QString> hier = d.Texte.keys();
        std::sort(hier.begin(), hier.end());
        if (namen.isEmpty())
            namen = hier;
        EXPECT_EQ(hier, namen);
    }
}

TEST(DetailTexteTest, DamagedOrderShowsItsStatus)
{
    TLYROrderKundenAuftrag a;
    // Bytes that are no order XML leave the order marked damaged; the load's own result is not
    // used.
    a.LYRXmlLoadFromBytes(QByteArrayLiteral("kein Auftrag"));
    ASSERT_TRUE(a.Beschaedigt());
    const TDetailTexte d = DetailTexte(a);
    EXPECT_TRUE(d.StatusZeigen);
    EXPECT_EQ(d.Texte.value(QStringLiteral("LabStatus")), QStringLiteral("Datei beschädigt"));
}

} // namespace
