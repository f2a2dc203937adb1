// The search over every order of the store: which texts it looks through, letter case
// and umlaut spelling, literal text, and hits that follow changed orders and reloads.

#include "app/processobjects.h"
#include "base/stringhelpers.h"
#include "orders/auftragsspeicher.h"
#include "support/tempbasedir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class AuftragssucheTest : public TempBaseDirTest
{
protected:
    QStringList Treffer(const QString &aText)
    {
        fStore.Suchen(aText);
        return Liste();
    }

    QStringList Liste() const
    {
        QStringList treffer;
        for (int i = 0; i < fStore.AuftragListeSuchen.Count(); ++i)
            treffer << fStore.AuftragListeSuchen.Auftrag(i)->AuftragsNrText();
        return treffer;
    }

    TLYROrderAuftragsspeicher fStore;
};

} // namespace

TEST_F(AuftragssucheTest, FindsEveryFieldInAnyCaseAndUmlautSpellingLiterally)
{
    SaveOrder(1001, LYROrderKaBsWirdBestellt, [](TLYROrderKundenAuftrag &a) {
        a.SetKommission(QStringLiteral("Mueller, Hans"));
        a.SetGlasName(QStringLiteral("Gleitsicht Komfort"));
        a.SetGlasEDV(QStringLiteral("GK16"));
        a.SetVergName(QStringLiteral("Superentspiegelung"));
        a.SetVergEDV(QStringLiteral("SET"));
        a.SetFarbName(QStringLiteral("Braun 85%"));
        a.SetFarbEDV(QStringLiteral("BR85"));
        a.SetOption1Name(QStringLiteral("Prisma (Dünnschliff)"));
        a.SetOption1Edv(QStringLiteral("A03"));
        a.SetOption1Wert(2.5);
        a.SetOption2Name(QStringLiteral("Formrand"));
        a.SetKommentar(QStringLiteral("Bitte bis Freitag [dringend]"));
        a.SetNotiz(QStringLiteral("Kunde ruft an"));
    });
    SaveOrder(1002, LYROrderKaBsIstBestelltDFUE, [](TLYROrderKundenAuftrag &a) {
        a.SetKommission(QStringLiteral("Müller-Lüdenscheidt"));
        a.SetKommentar(QStringLiteral("Straße 5, a.b"));
    });
    SaveOrder(1003, LYROrderKaBsVorhanden, [](TLYROrderKundenAuftrag &a) {
        a.SetKommission(QStringLiteral("STRASSER"));
        a.AddToProtokoll(QStringLiteral("Gläser sind eingetroffen."), 2);
        // As some systems write it: "u" and a combining diaeresis.
        a.SetNotiz(QStringLiteral("Ru\u0308ckruf erbeten"));
    });
    // Damaged, though it names a commission before it breaks off.
    WriteFile(QStringLiteral("order/kaputt.nio"),
              "<LYROrder><order-id>9</order-id><orderdetails><kommision>Geheimkunde</kommision>");
    fStore.LoadAlleAuftraege();

    const struct
    {
        const char *Text;
        QStringList Treffer;
    } faelle[] = {
        {"Müller", {"1001", "1002"}},
        {"MUELLER", {"1001", "1002"}},
        {"luedenscheidt", {"1002"}},
        {"Straße", {"1002", "1003"}},
        {"strasse", {"1002", "1003"}},
        {"GLÄSER", {"1003"}},
        {"glaeser", {"1003"}},
        {"a.b", {"1002"}},
        {"a?b", {}},
        {".*", {}},
        {"[dringend]", {"1001"}},
        {"(dünnschliff)", {"1001"}},
        {"85%", {"1001"}},
        {"^kunde", {}},
        {"", {}},
        {"   ", {}},
        {"\t", {}},
        {"1003", {"1003"}},
        {"komfort", {"1001"}},
        {"gk16", {"1001"}},
        {"e15", {"1002", "1003"}},
        {"entspiegel", {"1001"}},
        {"set", {"1001"}},
        {"braun", {"1001"}},
        {"br85", {"1001"}},
        {"a03", {"1001"}},
        {"2.5", {"1001"}},
        {"formrand", {"1001"}},
        // An option without a value has none to find.
        {"0.0", {}},
        {"freitag", {"1001"}},
        {"ruft an", {"1001"}},
        {"neu angelegt", {"1001", "1002", "1003"}},
        {"eingetroffen", {"1003"}},
        // A damaged file by its name only.
        {"kaputt", {"kaputt.nio"}},
        {"geheim", {}},
        // No hit across two fields.
        {"hans gleit", {}},
        {"hans\ngleit", {}},
        {"hans\x1f"
         "gleit",
         {}},
        {"hans\x1f", {"1001"}},
        // Composed and decomposed umlauts find each other.
        {"Mu\xcc\x88ller", {"1001", "1002"}},
        {"rückruf", {"1003"}},
        {"rueckruf", {"1003"}},
    };
    for (const auto &fall : faelle) {
        const QString text = QString::fromUtf8(fall.Text);
        SCOPED_TRACE(fall.Text);
        EXPECT_EQ(Treffer(text), fall.Treffer);
        EXPECT_EQ(fStore.SuchenCaption(), QStringLiteral("Suche (%1)").arg(fall.Treffer.size()));
        EXPECT_EQ(fStore.SucheAktiv(), !text.trimmed().isEmpty());
    }
}

// The hits follow what the files hold: an order read again or saved, and a reload,
// without the search being started again.
TEST_F(AuftragssucheTest, HitsFollowChangedOrdersAndReloads)
{
    SaveOrder(1001);
    SaveOrder(1002);
    fStore.LoadAlleAuftraege();
    EXPECT_EQ(Treffer(QStringLiteral("kunde")), (QStringList{"1001", "1002"}));
    EXPECT_EQ(Treffer(QStringLiteral("anna")), QStringList());

    // Another workstation changed it; the order is read again.
    SaveOrder(1001, LYROrderKaBsWirdBestellt,
              [](TLYROrderKundenAuftrag &a) { a.SetKommission(QStringLiteral("Anna")); });
    fStore.Auftrag(1001)->LYRXmlRefresh();
    EXPECT_EQ(Treffer(QStringLiteral("anna")), QStringList{"1001"});

    TLYROrderKundenAuftrag *auftrag = fStore.Auftrag(1002);
    auftrag->SetNotiz(QStringLiteral("Rückruf"));
    ASSERT_TRUE(auftrag->LYRXmlSaveToFile());
    EXPECT_EQ(Treffer(QStringLiteral("rueckruf")), QStringList{"1002"});

    SaveOrder(1003, LYROrderKaBsVorhanden, [](TLYROrderKundenAuftrag &a) { a.SetNotiz(QStringLiteral("Rückruf")); });
    ASSERT_TRUE(QFile::remove(Path(QStringLiteral("order/1002.nio"))));
    fStore.LoadAlleAuftraege();
    EXPECT_EQ(Liste(), QStringList{"1003"});
    EXPECT_EQ(fStore.SuchenCaption(), QStringLiteral("Suche (1)"));

    fStore.Suchen(QStringLiteral(" "));
    fStore.LoadAlleAuftraege();
    EXPECT_FALSE(fStore.SucheAktiv());
    EXPECT_EQ(Liste(), QStringList());
}

// Where a search text lies in a text, for marking it: each character of the search
// form names the character it stems from; control characters give none.
TEST(SearchForm, FoldsCaseAndUmlautsAndNamesTheOrigins)
{
    const struct
    {
        const char *Text;
        const char *Form;
        QList<qsizetype> Origins;
    } faelle[] = {
        {"Müller", "mueller", {0, 1, 1, 2, 3, 4, 5}},
        {"ÄÖÜ", "aeoeue", {0, 0, 1, 1, 2, 2}},
        {"STRAẞE", "strasse", {0, 1, 2, 3, 4, 4, 5}},
        {"Grüße [a.*]", "gruesse [a.*]", {0, 1, 2, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"Éclair", "éclair", {0, 1, 2, 3, 4, 5}},
        {"Mu\xcc\x88ller", "mueller", {0, 1, 1, 3, 4, 5, 6}},
        {"E\xcc\x81", "é", {0}},
        {"a\x1f"
         "b\r\nc",
         "abc",
         {0, 2, 5}},
    };
    for (const auto &fall : faelle) {
        QList<qsizetype> origins;
        EXPECT_EQ(SearchForm(QString::fromUtf8(fall.Text), &origins), QString::fromUtf8(fall.Form)) << fall.Text;
        EXPECT_EQ(origins, fall.Origins) << fall.Text;
    }
}
