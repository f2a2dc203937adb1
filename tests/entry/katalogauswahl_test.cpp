// The order entry takes only names its lists offer and codes the catalogue holds, in
// the catalogue's spelling, and says why it refuses the others.

#include "support/eingabefixture.h"

#include "app/processobjects.h"
#include "entry/eingabefelder.h"
#include "support/cataloguefixtures.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

using TAuftrag = std::unique_ptr<TLYROrderKundenAuftrag>;
using A = TLYROrderKundenAuftrag;

// The OK button's field name, which is checked for being enabled in several tests below.
const QString kOk = Felder::BtnOK;

// Name and code of a choice as the order holds them.
QString Verg(A &a)
{
    // Name and code are joined with a bar, so one comparison with name|code checks both parts.
    return a.VergName() + u'|' + a.VergEDV();
}
QString Farbe(A &a)
{
    return a.FarbName() + u'|' + a.FarbEDV();
}
QString Option2(A &a)
{
    return a.Option2Name() + u'|' + a.Option2Edv();
}
QString Glas(A &a)
{
    return a.GetGlasName() + u'|' + a.GlasEDV();
}

} // namespace

TEST_F(EingabeTest, ANameTheListDoesNotOfferIsNotTakenAsOrdered)
{
    // Two colours that one name begins.
    Paket()
        .Add(QStringLiteral("OptionsColor.Dat"), ColourLine("BL2", "TF", "Blau 25%"))
        .Add(QStringLiteral("OptionsColor.Dat"), ColourLine("BL8", "TF", "Blau 85%"));
    // The cases show the rules: "Blau" begins both blue names and is refused, "blau 85%" matches
    // one name regardless of case, " express" is taken despite its leading blank, and "Expresss"
    // is refused.
    const struct
    {
        QString box;
        const char *eingabe;
        QString codeFeld;
        // The code the name gives, the name and code saved; none when it is refused.
        const char *code;
        const char *name;
        // The name and the code as the order holds them.
        QString (*gespeichert)(A &);
    } faelle[] = {
        {Felder::CbVerg, "Super", Felder::EdVergEDV, nullptr, nullptr, Verg},
        {Felder::CbVerg, "einfachentspiegelung", Felder::EdVergEDV, "ET1", "Einfachentspiegelung", Verg},
        // Pasted with a line break at its end, and one within.
        {Felder::CbVerg, "Einfachentspiegelung\r\n", Felder::EdVergEDV, "ET1", "Einfachentspiegelung", Verg},
        {Felder::CbVerg, "Einfach\nentspiegelung", Felder::EdVergEDV, nullptr, nullptr, Verg},
        // Blanks only choose nothing.
        {Felder::CbVerg, "   ", Felder::EdVergEDV, "", "", Verg},
        {Felder::CbFarbe, "Braun", Felder::EdFarbeEDV, "BR", "Braun", Farbe},
        // The beginning of two names is neither of them.
        {Felder::CbFarbe, "Blau", Felder::EdFarbeEDV, nullptr, nullptr, Farbe},
        {Felder::CbFarbe, "blau 85%", Felder::EdFarbeEDV, "BL8", "Blau 85%", Farbe},
        {Felder::CbOption2Name, "Expresss", Felder::EdOption2Edv, nullptr, nullptr, Option2},
        {Felder::CbOption2Name, " express", Felder::EdOption2Edv, "EXP", "Express", Option2},
        // A lens of the catalogue that the list does not offer: another type, blocked.
        {Felder::CbGlas, "Einstärken Glas", Felder::EdGlasEDV, nullptr, nullptr, Glas},
        {Felder::CbGlas, "Einstärken gesperrt", Felder::EdGlasEDV, nullptr, nullptr, Glas},
        {Felder::CbGlas, "EINSTÄRKEN 1.5", Felder::EdGlasEDV, "EK15", "Einstärken 1.5", Glas},
    };
    // Each case starts from a new single-vision order, so no input carries over from the previous
    // case.
    for (const auto &f : faelle) {
        const QString &box = f.box;
        const QString &codeFeld = f.codeFeld;
        const std::string fall = box.toStdString() + " " + f.eingabe;
        TAuftrag a = Einstaerkenauftrag();
        // The case expects Bearbeiten to report a save only when its input gives a code.
        const bool gespeichert = Bearbeiten(*a, [&](TAuftragEingabe &e) {
            EXPECT_TRUE(e.Eingeben(box, QString::fromUtf8(f.eingabe))) << fall;
            // All expectations below are checked after Verlassen, once the field has been left.
            e.Verlassen();
            // !f.code is true only for refused input, so the box and its code field must both be
            // marked then and only then, and the box must carry a reason only then.
            EXPECT_EQ(e.Markiert(box), !f.code) << fall;
            EXPECT_EQ(e.Markiert(codeFeld), !f.code) << fall;
            EXPECT_EQ(e.Feld(box).Grund.isEmpty(), f.code != nullptr) << fall;
            // A refused name leaves the code field empty. The blanks case also expects an empty
            // code, but it stays unmarked with OK enabled, because its code is "" rather than
            // null.
            EXPECT_EQ(e.Text(codeFeld), QLatin1String(f.code ? f.code : "")) << fall;
            EXPECT_EQ(e.Enabled(kOk), f.code != nullptr) << fall << "\n" << Zustand(e);
            return true;
        });
        EXPECT_EQ(gespeichert, f.code != nullptr) << fall;
        if (f.code) {
            // The saved pair is in the catalogue's spelling: for example, "einfachentspiegelung"
            // is saved as Einfachentspiegelung|ET1.
            EXPECT_EQ(f.gespeichert(*a), QString::fromUtf8(f.name) + u'|' + QLatin1String(f.code)) << fall;
        }
    }
}

TEST_F(EingabeTest, AFrameTypeMustBeOneOfTheList)
{
    const struct
    {
        const char *eingabe;
        bool markiert;
        bool facette;
    } faelle[] = {{"Plastik", true, false}, {"nylor", false, true}, {"", false, false}};
    for (const auto &f : faelle) {
        TAuftrag a = Einstaerkenauftrag();
        // Edging and a metal frame are set before loading, so every case starts from a frame type
        // other than the one typed.
        a->SetFertigrandung(true);
        a->SetFassungstyp(LYRoFtMetall);
        TAuftragEingabe &e = Geladen(*a);
        ASSERT_TRUE(e.Eingeben(Felder::CbFassungstyp, QLatin1String(f.eingabe))) << f.eingabe;
        const bool markiert = e.Markiert(Felder::CbFassungstyp);
        // The mark counts only together with a reason that quotes the typed frame, so a mark given
        // for another reason does not pass.
        EXPECT_EQ(markiert
                      && e.Feld(Felder::CbFassungstyp)
                             .Grund.startsWith(QStringLiteral("Die Fassung \u201E%1\u201C ist nicht in der Liste")
                                                   .arg(QLatin1String(f.eingabe))),
                  f.markiert)
            << f.eingabe;
        // The polished facet box is expected to be enabled only for "nylor"; neither the refused
        // name nor the empty one enables it.
        EXPECT_EQ(e.Enabled(Felder::ChkFacettePoliert), f.facette) << f.eingabe;
        if (f.markiert) {
            EXPECT_FALSE(e.Enabled(kOk)) << f.eingabe;
        }
    }
}

TEST_F(EingabeTest, AnOrderHoldingANameOrCodeTheCatalogueDoesNotOfferLoadsMarked)
{
    // The cases show where the mark lands: a name without a code and an unknown code both mark the
    // code field, while a known code paired with another option's name marks the name box.
    const struct
    {
        const char *fall;
        std::function<void(A &)> setzen;
        const char *feld;
        const char *grund;
    } faelle[] = {
        {"Name ohne Code", [](A &a) { a.SetVergName(QStringLiteral("Super")); }, "EdVergEDV",
         "Bitte wählen Sie eine Veredelung aus der Liste"},
        {"Name der Liste ohne Code", [](A &a) { a.SetFarbName(QStringLiteral("Grau")); }, "EdFarbeEDV",
         "Bitte wählen Sie eine Farbe aus der Liste"},
        {"unbekannter Code mit Name",
         [](A &a) {
             a.SetVergName(QStringLiteral("Einfachentspiegelung"));
             a.SetVergEDV(QStringLiteral("FAN"));
         },
         "EdVergEDV", "Der Code FAN ist im Katalog nicht enthalten"},
        {"unbekannte Option mit Name",
         [](A &a) {
             a.SetOption3Name(QStringLiteral("Folie"));
             a.SetOption3Edv(QStringLiteral("FOP"));
         },
         "EdOption3Edv", "Der Code FOP ist im Katalog nicht enthalten"},
        {"Code und Name passen nicht",
         [](A &a) {
             a.SetOption1Name(QStringLiteral("Express"));
             a.SetOption1Edv(QStringLiteral("A01"));
         },
         "CbOption1Name", "Name und Code der Option passen nicht zusammen"},
        {"unbekannte Farbe", [](A &a) { a.SetFarbEDV(QStringLiteral("B25")); }, "EdFarbeEDV",
         "Der Code B25 ist im Katalog nicht enthalten"},
    };
    // Nothing is typed in these cases, so each mark comes from the state the order was loaded
    // with.
    for (const auto &f : faelle) {
        TAuftrag a = Einstaerkenauftrag();
        f.setzen(*a);
        // Bearbeiten must report no save in every case, because OK stays disabled.
        EXPECT_FALSE(Bearbeiten(*a, [&](TAuftragEingabe &e) {
            EXPECT_TRUE(e.Markiert(QLatin1String(f.feld))) << f.fall << "\n" << Zustand(e);
            EXPECT_EQ(e.Feld(QLatin1String(f.feld)).Grund, QString::fromUtf8(f.grund)) << f.fall;
            EXPECT_FALSE(e.Enabled(kOk)) << f.fall;
            return true;
        })) << f.fall;
        // a->Protokoll() must still be empty after the entry closes without saving.
        EXPECT_TRUE(a->Protokoll().isEmpty()) << f.fall;
    }
}

TEST_F(EingabeTest, AColourIsCheckedWithTheLensAndTheOptions)
{
    // Grey not with the simple coating, brown not with this lens at all.
    const QString kombination = QStringLiteral("Combination.Dat");
    Paket()
        .Add(kombination, CombinationLine("EK15", koNichtLieferbar, "ET1", "******", "******", "GR"))
        .Add(kombination, CombinationLine("EK15", koNichtLieferbar, "******", "******", "******", "BR"));
    // The lower-case pair "gr" and "et1" is expected to be marked just like "GR" and "ET1", so the
    // codes match the rule regardless of case.
    const struct
    {
        const char *farbe;
        const char *verg;
        bool markiert;
    } faelle[] = {
        {"GR", "ET1", true},
        {"GR", "", false},
        {"gr", "et1", true},
        {"BR", "", true},
    };
    for (const auto &f : faelle) {
        TAuftrag a = Einstaerkenauftrag();
        TAuftragEingabe &e = Geladen(*a);
        // The coating code is typed before the colour, so the colour is checked with the coating
        // already in the order.
        ASSERT_TRUE(e.Tippen(Felder::EdVergEDV, QLatin1String(f.verg)));
        ASSERT_TRUE(e.Tippen(Felder::EdFarbeEDV, QLatin1String(f.farbe)));
        const std::string fall = std::string(f.farbe) + "+" + f.verg;
        EXPECT_EQ(e.Markiert(Felder::EdFarbeEDV), f.markiert) << fall << "\n" << Zustand(e);
        EXPECT_EQ(e.Markiert(Felder::CbFarbe), f.markiert) << fall;
        // In these cases OK depends on the colour alone: it is enabled exactly when the colour is
        // not marked.
        EXPECT_EQ(e.Enabled(kOk), !f.markiert) << fall;
        if (f.markiert) {
            EXPECT_FALSE(e.Feld(Felder::EdFarbeEDV).Grund.isEmpty()) << fall;
        }
    }
}

TEST_F(EingabeTest, ALensNotDeliverableTodayIsNotOfferedAndMarkedWhenOrdered)
{
    // The two dated lenses differ only in code, name and the value Put writes; each also gets a
    // range at diameter 70.
    Paket()
        .Add(QStringLiteral("LensType.Dat"),
             LensTypeLine("EA15", "Einstärken alt", emEinstaerken, emKunststoff).Put(55, "20201231"))
        .Add(QStringLiteral("LensType.Dat"),
             LensTypeLine("EZ15", "Einstärken neu", emEinstaerken, emKunststoff).Put(47, "20990101"))
        .Add(QStringLiteral("LensRange.Dat"), LensRangeLine("EA15", "70   ", -600, 600, 0, 400))
        .Add(QStringLiteral("LensRange.Dat"), LensRangeLine("EZ15", "70   ", -600, 600, 0, 400));
    const struct
    {
        const char *code;
        const char *name;
        const char *grund;
    } faelle[] = {
        {"EA15", "Einstärken alt", "Das Glas „Einstärken alt“ ist nur bis 31.12.2020 lieferbar"},
        {"EZ15", "Einstärken neu", "Das Glas „Einstärken neu“ ist erst ab 01.01.2099 lieferbar"},
        // No longer in the catalogue, or blocked by the maker's preset.
        {"ALT1", "", "Das Glas mit dem Code ALT1 ist im Katalog nicht enthalten"},
        {"EX15", "", "Das Glas EX15 ist für Bestellungen gesperrt"},
    };
    // For every lens, the name box still shows the name, if the lens has one, and both the box and
    // the code field carry the same reason.
    for (const auto &f : faelle) {
        TAuftrag a = Einstaerkenauftrag();
        a->SetGlasEDV(QLatin1String(f.code));
        EXPECT_FALSE(Bearbeiten(*a, [&](TAuftragEingabe &e) {
            EXPECT_EQ(e.Text(Felder::CbGlas), QString::fromUtf8(f.name)) << f.code;
            EXPECT_EQ(e.Text(Felder::EdGlasEDV), QLatin1String(f.code)) << f.code;
            for (const QString &feld : {Felder::CbGlas, Felder::EdGlasEDV})
                EXPECT_EQ(e.Feld(feld).Grund, QString::fromUtf8(f.grund)) << f.code << qPrintable(feld);
            EXPECT_FALSE(e.Enabled(kOk)) << f.code;
            return true;
        })) << f.code;
    }
    // Neither is offered in the list of its type.
    TAuftrag a = Einstaerkenauftrag();
    // The single-vision list offers only the empty entry and Einstärken 1.5, so none of the
    // refused lenses appears in it.
    EXPECT_EQ(Geladen(*a).Feld(Felder::CbGlas).Items, QStringList({"", "Einstärken 1.5"}));
}

TEST_F(EingabeTest, AStoredProgressionTheLensDoesNotOfferStaysMarked)
{
    const struct
    {
        int progression;
        const char *text;
        const char *grund;
    } faelle[] = {
        {13, "13", "Progressionslänge 13 wird für dieses Glas nicht angeboten"},
        {16, "16", ""},
        {0, "", "Bitte wählen Sie eine Progressionslänge"},
    };
    // Every case uses GL16 with addition 2 on both sides and coating SETA, so only the stored
    // progression varies.
    for (const auto &f : faelle) {
        TAuftrag a = Einstaerkenauftrag();
        a->SetGlasEDV(QStringLiteral("GL16"));
        a->SetRAdd(2);
        a->SetLAdd(2);
        a->SetVergEDV(QStringLiteral("SETA"));
        a->SetVergName(QStringLiteral("Superentspiegelung Zirkon"));
        a->SetProgression(f.progression);
        const bool gespeichert = Bearbeiten(*a, [&](TAuftragEingabe &e) {
            EXPECT_EQ(e.Text(Felder::edCBProgr), QLatin1String(f.text)) << f.progression;
            EXPECT_EQ(e.Feld(Felder::edCBProgr).Grund, QString::fromUtf8(f.grund)) << f.progression;
            return true;
        });
        // *f.grund == 0 means the reason is empty, so only progression 16 is saved.
        EXPECT_EQ(gespeichert, *f.grund == 0) << f.progression;
        // The stored progression stays unchanged in every case, including the refused 13 and 0.
        EXPECT_EQ(a->Progression(), f.progression) << f.progression;
    }
}

// Codes and names stored or typed in lower case are saved as the catalogue spells them: ek15
// becomes EK15, grau becomes Grau, and the typed option code exp fills in the name Express.
TEST_F(EingabeTest, CodesAreSavedInTheCataloguesSpelling)
{
    TAuftrag a = Einstaerkenauftrag();
    a->SetGlasEDV(QStringLiteral("ek15"));
    a->SetVergName(QStringLiteral("einfachentspiegelung"));
    a->SetVergEDV(QStringLiteral("et1"));
    a->SetFarbName(QStringLiteral("grau"));
    a->SetFarbEDV(QStringLiteral("gr"));
    ASSERT_TRUE(Bearbeiten(*a, [](TAuftragEingabe &e) {
        EXPECT_TRUE(e.Tippen(Felder::EdOption1Edv, QStringLiteral("exp")));
        EXPECT_TRUE(e.Enabled(kOk)) << Zustand(e);
        return true;
    }));
    EXPECT_EQ(a->GlasEDV(), QStringLiteral("EK15"));
    EXPECT_EQ(a->VergEDV(), QStringLiteral("ET1"));
    EXPECT_EQ(a->VergName(), QStringLiteral("Einfachentspiegelung"));
    EXPECT_EQ(a->FarbEDV(), QStringLiteral("GR"));
    EXPECT_EQ(a->FarbName(), QStringLiteral("Grau"));
    EXPECT_EQ(a->Option1Edv(), QStringLiteral("EXP"));
    EXPECT_EQ(a->Option1Name(), QStringLiteral("Express"));
}
