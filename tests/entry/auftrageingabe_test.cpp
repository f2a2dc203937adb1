// The order entry form without its window: the cascade, the checks, the prices,
// loading and saving, on the small catalogue of the fixture.

#include "support/eingabefixture.h"

#include "app/processobjects.h"
#include "entry/eingabefelder.h"
#include "orders/orderfilelock.h"
#include "support/cataloguefixtures.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

using TAuftrag = std::unique_ptr<TLYROrderKundenAuftrag>;

// The OK button's name; Enabled(kOk) is how every test reads whether the form would let the order
// be confirmed, and Bearbeiten is expected to report a save only when it is enabled.
const QString kOk = Felder::BtnOK;

} // namespace

// The fixture's single-vision order must come up confirmable with its values formatted to two
// decimals and every box filled from the small catalogue. The lists of colours, coatings and
// options begin with an empty entry so that nothing can be chosen.
TEST_F(EingabeTest, AValidOrderLoadsUnmarked)
{
    TAuftrag a = Einstaerkenauftrag();
    TAuftragEingabe &e = Geladen(*a);
    EXPECT_TRUE(e.Enabled(kOk)) << Zustand(e);
    EXPECT_EQ(e.Text(Felder::CbGlas), QStringLiteral("Einstärken 1.5"));
    EXPECT_EQ(e.Text(Felder::EdSphR), QStringLiteral("-2.00"));
    EXPECT_EQ(e.Feld(Felder::CbDMR).Items, QStringList({"60", "65", "65/70", "70"}));
    EXPECT_EQ(e.Feld(Felder::CbFarbe).Items, QStringList({"", "Braun", "Grau"}));
    EXPECT_EQ(e.Feld(Felder::CbVerg).Items,
              QStringList({"", "Einfachentspiegelung", "Superentspiegelung Aqua", "Superentspiegelung Zirkon"}));
    EXPECT_EQ(e.Feld(Felder::CbOption3Name).Items,
              QStringList({"", "Abweichende Durchbiegung", "Abweichender Durchmesser", "Express"}));
    // A single-vision lens needs no progression length, so its box stays hidden; a multifocal lens
    // shows it (see the required coatings test).
    EXPECT_FALSE(e.Sichtbar(Felder::edCBProgr));
}

// Both sides get the same sphere before loading. With 0 the list is wider than with -2.00, which
// drops the glass lens, while the type box keeps the order's type in both cases.
TEST_F(EingabeTest, TheRefractionDecidesTheLensList)
{
    const struct
    {
        const char *fall;
        double sph;
        QStringList glaeser;
    } faelle[] = {
        // Without refraction the type stays open: every single-vision lens but the blocked one.
        {"keine Refraktion", 0, {"", "Einstärken 1.5", "Einstärken Glas"}},
        {"Sphäre", -2, {"", "Einstärken 1.5"}},
    };
    // A fresh order and form for each case, so one case's refraction cannot narrow the next case's
    // list.
    for (const auto &f : faelle) {
        TAuftrag a = Einstaerkenauftrag();
        a->SetRSph(f.sph);
        a->SetLSph(f.sph);
        TAuftragEingabe &e = Geladen(*a);
        EXPECT_EQ(e.Feld(Felder::CbGlas).Items, f.glaeser) << f.fall;
        EXPECT_EQ(e.Text(Felder::CbTyp), QStringLiteral("Kunststoff Einstärken")) << f.fall;
    }
}

TEST_F(EingabeTest, AnAdditionOnTheRightSwitchesToMultifocalTypesAndBack)
{
    TAuftrag a = Einstaerkenauftrag();
    TAuftragEingabe &e = Geladen(*a);
    // An addition typed on the right is copied to the left and formatted there, and any addition
    // above zero turns the order multifocal.
    ASSERT_TRUE(e.Tippen(Felder::EdAddR, QStringLiteral("2")));
    EXPECT_EQ(e.Text(Felder::EdAddL), QStringLiteral("2.00"));
    EXPECT_FALSE(e.IsEinstaerken());
    EXPECT_TRUE(e.Feld(Felder::CbTyp).Items.contains(QStringLiteral("Kunststoff Gleitsicht")));
    EXPECT_FALSE(e.Feld(Felder::CbTyp).Items.contains(QStringLiteral("Kunststoff Einstärken")));
    EXPECT_EQ(e.Feld(Felder::CbGlas).Items, QStringList({"", "Gleitsicht 1.6"}));
    // The single-vision lens no longer fits.
    EXPECT_EQ(e.Text(Felder::CbGlas), QString());
    EXPECT_EQ(e.Text(Felder::EdGlasEDV), QString());

    // Back to 0, the single-vision types return, but the type box is left empty rather than chosen
    // again, and the lens list widens to all single-vision lenses.
    ASSERT_TRUE(e.Tippen(Felder::EdAddR, QStringLiteral("0")));
    EXPECT_EQ(e.Text(Felder::EdAddL), QStringLiteral("0.00"));
    EXPECT_TRUE(e.IsEinstaerken());
    EXPECT_TRUE(e.Feld(Felder::CbTyp).Items.contains(QStringLiteral("Kunststoff Einstärken")));
    EXPECT_EQ(e.Text(Felder::CbTyp), QString());
    EXPECT_EQ(e.Feld(Felder::CbGlas).Items, QStringList({"", "Einstärken 1.5", "Einstärken Glas"}));
}

// Each case types a code over the preset EG15. The code is upper-cased and kept as typed, trailing
// blank included, yet still matches its lens.
TEST_F(EingabeTest, ALensCodeDecidesTheLens)
{
    const struct
    {
        const char *getippt;
        const char *code;
        const char *name;
    } faelle[] = {
        {"ek15", "EK15", "Einstärken 1.5"},
        {"EK15 ", "EK15 ", "Einstärken 1.5"},
        // Blocked by the preset, also with a trailing blank, or unknown: no lens.
        {"EX15", "EX15", ""},
        {"ex15 ", "EX15 ", ""},
        {"XYZ", "XYZ", ""},
    };
    for (const auto &f : faelle) {
        TAuftrag a = Einstaerkenauftrag();
        a->SetGlasEDV(QStringLiteral("EG15"));
        TAuftragEingabe &e = Geladen(*a);
        ASSERT_TRUE(e.Tippen(Felder::EdGlasEDV, QLatin1String(f.getippt)));
        EXPECT_EQ(e.Text(Felder::EdGlasEDV), QLatin1String(f.code)) << f.getippt;
        EXPECT_EQ(e.Text(Felder::CbGlas), QString::fromUtf8(f.name)) << f.getippt;
        // The diameter box is shown only once a lens is found; without a lens the order can never
        // be confirmed.
        EXPECT_EQ(e.Sichtbar(Felder::CbDMR), *f.name != 0) << f.getippt;
        EXPECT_FALSE(e.Enabled(kOk) && *f.name == 0) << f.getippt;
    }
}

// Each case types into a freshly loaded form and then leaves the field, because the value is
// rewritten only on leaving. For example "-2,5" becomes -2.50 and "1.257" is cut to +1.25.
TEST_F(EingabeTest, TypingFollowsEachControlsRules)
{
    const struct
    {
        const char *feld;
        const char *getippt;
        const char *text;
    } faelle[] = {
        {"EdSphR", "-2,5", "-2.50"},  // a comma is a decimal point; leaving writes the value anew
        {"EdSphR", "1.257", "+1.25"}, // no third decimal
        {"EdSphR", "x1y", "+1.00"},   // letters are refused
        {"EdAchseR", "1234", "123"},  // three digits at most
        {"EdAchseR", "12.5", "125"},  // no decimals at all
        {"EdPdR", "32,55", "32.5"},
        {"EdGlasEDV", "ek15xyz", "EK15XY"}, // upper case, six characters
        {"EdKommission", "Müller, Anna", "Müller, Anna"},
        {"EdKommission", "", ""}, // nothing typed over the selection deletes it
        {"EdSphR", "", "0.00"},
    };
    for (const auto &f : faelle) {
        TAuftrag a = Einstaerkenauftrag();
        TAuftragEingabe &e = Geladen(*a);
        // Tippen reports whether the control accepted the input; a false here would mean the named
        // control does not exist or is hidden.
        ASSERT_TRUE(e.Tippen(QLatin1String(f.feld), QString::fromUtf8(f.getippt)));
        e.Verlassen();
        EXPECT_EQ(e.Text(QLatin1String(f.feld)), QString::fromUtf8(f.text)) << f.feld << " " << f.getippt;
    }
}

// Remote edging and polished facets are switched on first, so each frame type below can only
// change whether the facet box is enabled. Its ticked state survives every switch, and only an
// empty frame type marks the frame type box.
TEST_F(EingabeTest, NylorAndRimlessEnablePolishedFacets)
{
    TAuftrag a = Einstaerkenauftrag();
    TAuftragEingabe &e = Geladen(*a);
    ASSERT_TRUE(e.Klicken(Felder::ChkFertigrandung));
    ASSERT_TRUE(e.Klicken(Felder::ChkFacettePoliert));
    const struct
    {
        const char *typ;
        bool poliert;
    } faelle[] = {{"Nylor", true}, {"Metall", false}, {"Randlos", true}, {"Kunststoff", false}, {"", false}};
    for (const auto &f : faelle) {
        ASSERT_TRUE(e.Auswaehlen(Felder::CbFassungstyp, QLatin1String(f.typ)));
        EXPECT_EQ(e.Enabled(Felder::ChkFacettePoliert), f.poliert) << f.typ;
        EXPECT_TRUE(e.Checked(Felder::ChkFacettePoliert)) << f.typ;
        EXPECT_EQ(e.Markiert(Felder::CbFassungstyp), *f.typ == 0) << f.typ;
    }
}

// The right side has an out-of-range sphere and a PD but is not ordered. The form hides it and,
// although the sphere is marked, keeps OK enabled; saving then stores 0 and an empty diameter for
// that side while the left keeps its values.
TEST_F(EingabeTest, ASideNotOrderedIsHiddenNotCheckedAndSavedEmpty)
{
    TAuftrag a = Einstaerkenauftrag();
    a->SetRSph(-60); // beyond the range, but the side is not ordered
    a->SetRVorhanden(false);
    a->SetRPd(31);
    ASSERT_TRUE(Bearbeiten(*a, [](TAuftragEingabe &e) {
        EXPECT_FALSE(e.Sichtbar(Felder::EdSphR));
        EXPECT_FALSE(e.Sichtbar(Felder::CbDMR));
        EXPECT_TRUE(e.Markiert(Felder::EdSphR));
        EXPECT_TRUE(e.Enabled(kOk)) << Zustand(e);
        return true;
    }));
    EXPECT_FALSE(a->RVorhanden());
    EXPECT_EQ(a->RSph(), 0);
    EXPECT_EQ(a->RPd(), 0);
    EXPECT_EQ(a->RDMSlash(), QString());
    EXPECT_EQ(a->LSph(), -2);
    EXPECT_EQ(a->LDMSlash(), QStringLiteral("70"));

    // Ordered, the same sphere keeps the order from being confirmed.
    a->SetRVorhanden(true);
    a->SetRSph(-60);
    EXPECT_FALSE(Bearbeiten(*a, [](TAuftragEingabe &e) {
        EXPECT_FALSE(e.Enabled(kOk));
        return true;
    }));
    EXPECT_EQ(a->RSph(), -60);
}

// Both clicks untick an ordered side; only with neither side ordered does OK turn off.
TEST_F(EingabeTest, NeitherSideOrderedCannotBeConfirmed)
{
    TAuftrag a = Einstaerkenauftrag();
    TAuftragEingabe &e = Geladen(*a);
    ASSERT_TRUE(e.Klicken(Felder::ChkRGlasVorhanden));
    EXPECT_TRUE(e.Enabled(kOk));
    ASSERT_TRUE(e.Klicken(Felder::ChkLGlasVorhanden));
    EXPECT_FALSE(e.Enabled(kOk));
}

// Case "0": the stored 48 survives because a zero box width means no new value. Case "50": the
// typed width is saved. In both cases the lens distance typed as 0 replaces the stored 18.
TEST_F(EingabeTest, WithoutRemoteEdgingABoxMeasureOfZeroKeepsTheStoredOne)
{
    const struct
    {
        const char *breite;
        double gespeichert;
    } faelle[] = {{"0", 48}, {"50", 50}};
    // ScheibenBreite and AZG are set before loading so that the box on the first page shows 48.0
    // and the test can tell a kept value from a saved one.
    for (const auto &f : faelle) {
        TAuftrag a = Einstaerkenauftrag();
        a->SetScheibenBreite(48);
        a->SetAZG(18);
        ASSERT_TRUE(Bearbeiten(*a, [&](TAuftragEingabe &e) {
            EXPECT_EQ(e.Text(Felder::edBoxBreite1), QStringLiteral("48.0"));
            e.Tippen(Felder::edBoxBreite1, QLatin1String(f.breite));
            e.Tippen(Felder::edAZG1, QStringLiteral("0"));
            return true;
        }));
        EXPECT_EQ(a->ScheibenBreite(), f.gespeichert) << f.breite;
        // The distance between lenses is reset, and a 0 on the first page leaves it so.
        EXPECT_EQ(a->AZG(), 0) << f.breite;
        EXPECT_FALSE(a->Fertigrandung());
    }
}

// Typed as sphere -2, cylinder -1, axis 20, the refraction is transposed on saving: sphere -2 + -1
// = -3, cylinder +1, axis 20 + 90 = 110.
TEST_F(EingabeTest, AMinusCylinderIsSavedInPlusFormWithAMessage)
{
    TAuftrag a = Einstaerkenauftrag();
    ASSERT_TRUE(Bearbeiten(*a, [](TAuftragEingabe &e) {
        e.Tippen(Felder::EdCylR, QStringLiteral("-1"));
        e.Tippen(Felder::EdAchseR, QStringLiteral("20"));
        e.Verlassen();
        EXPECT_TRUE(e.Enabled(kOk)) << Zustand(e);
        return true;
    }));
    EXPECT_EQ(a->RSph(), -3);
    EXPECT_EQ(a->RCyl(), 1);
    EXPECT_EQ(a->RAchse(), 110);
    // The conversion is announced once as an Info notice, and the new order's protocol gets its
    // creation line exactly once.
    EXPECT_EQ(
        fMeldungen.Asked(),
        QList<TScriptedNoticesAndQuestions::TAsked>(
            {{TScriptedNoticesAndQuestions::Info,
              QStringLiteral("Die Refraktionswerte wurden von Minus-Zylinder nach Plus-Zylinder umgerechnet.")}}));
    EXPECT_EQ(a->Protokoll().count(QStringLiteral("Auftrag neu angelegt")), 1);
}

// With automatic commission numbers an empty commission is allowed; without them it is marked and
// blocks OK. A commission that is given is never marked.
TEST_F(EingabeTest, AnEmptyCommissionIsMarkedUnlessNumbersAreAutomatic)
{
    const struct
    {
        bool automatisch;
        const char *kommission;
        bool markiert;
    } faelle[] = {{false, "", true}, {true, "", false}, {false, "Müller", false}};
    for (const auto &f : faelle) {
        // The setting is changed before the order is loaded because the check runs when the form
        // loads.
        fEinstellungen.autoKommission = f.automatisch;
        TAuftrag a = Einstaerkenauftrag();
        a->SetKommission(QString::fromUtf8(f.kommission));
        TAuftragEingabe &e = Geladen(*a);
        EXPECT_EQ(e.Markiert(Felder::EdKommission), f.markiert) << f.automatisch << f.kommission;
        EXPECT_EQ(e.Enabled(kOk), !f.markiert) << f.automatisch << f.kommission;
    }
}

// The maker receives commission and order remark in an interchange of Windows-1252:
// a character it cannot carry is named to the user and keeps the order from being
// confirmed, rather than reaching the maker as "?". The own remarks take any.
TEST_F(EingabeTest, TextsForTheMakerRefuseCharactersTheInterchangeCannotCarry)
{
    // Each text is typed into the commission and then into the order remark. A case with a named
    // character must be refused; an empty character means the whole text must be accepted and
    // saved.
    const struct
    {
        const char *text;
        const char *zeichen;
    } faelle[] = {
        {"Łukasz Wójcik", "Ł"},
        {"Dvořák", "ř"},
        {"Anna 😀", "😀"},
        {"Müller-Lüdenscheidt", ""},
        {"Øster, Šimon Žaneta, Œuvre €", ""},
    };
    // Each field is paired with the label the refusal notice names, so the message can be checked
    // word for word.
    const struct
    {
        const char *feld;
        const char *beschriftung;
    } felder[] = {{"EdKommission", "Kommission"}, {"EdKommentar", "Bestell-Bemerkung"}};
    for (const auto &feld : felder) {
        for (const auto &f : faelle) {
            SCOPED_TRACE(std::string(feld.feld) + " " + f.text);
            const QString name = QLatin1String(feld.feld);
            const QString text = QString::fromUtf8(f.text);
            const bool abgelehnt = *f.zeichen != 0;
            // The notices are reset per case so that Asked holds only this case's notice.
            fMeldungen = TScriptedNoticesAndQuestions();
            TAuftrag a = Einstaerkenauftrag();
            const bool bestaetigt = Bearbeiten(*a, [&](TAuftragEingabe &e) {
                EXPECT_TRUE(e.Tippen(name, text));
                e.Verlassen();
                // A refused text is left in the field as typed, not stripped; the mark and the
                // disabled OK are what stop it.
                EXPECT_EQ(e.Text(name), text);
                EXPECT_EQ(e.Markiert(name), abgelehnt);
                EXPECT_EQ(e.Enabled(kOk), !abgelehnt) << Zustand(e);
                return true;
            });
            EXPECT_EQ(bestaetigt, !abgelehnt);
            if (abgelehnt) {
                EXPECT_EQ(fMeldungen.Asked(),
                          QList<TScriptedNoticesAndQuestions::TAsked>(
                              {{TScriptedNoticesAndQuestions::Info,
                                QStringLiteral("Das Zeichen \"%1\" im Feld \"%2\" kann nicht an den Hersteller "
                                               "übermittelt werden. Bitte schreiben Sie es ohne Akzent oder ersetzen "
                                               "Sie es.")
                                    .arg(QString::fromUtf8(f.zeichen), QString::fromUtf8(feld.beschriftung))}}));
            } else {
                EXPECT_EQ(fMeldungen.Asked(), QList<TScriptedNoticesAndQuestions::TAsked>());
                EXPECT_EQ(name == QLatin1String("EdKommission") ? a->Kommission() : a->Kommentar(), text);
            }
        }
    }
    // The own remarks never go to the maker, so a character refused above is taken and saved here.
    TAuftrag a = Einstaerkenauftrag();
    ASSERT_TRUE(Bearbeiten(*a, [](TAuftragEingabe &e) {
        EXPECT_TRUE(e.Tippen(Felder::MemoEigeneBemerkungen, QStringLiteral("Rückruf von Łukasz")));
        return true;
    }));
    EXPECT_EQ(a->Notiz(), QStringLiteral("Rückruf von Łukasz"));
}

// Option codes are compared regardless of case, so A01 and a01 count as the same option. Case
// three is refused on its own because XYZ is unknown and yields no name.
TEST_F(EingabeTest, OptionCodesAreCheckedTogether)
{
    const struct
    {
        const char *option1;
        const char *option3;
        bool markiert;
    } faelle[] = {
        {"A01", "a01", true}, // the same option twice marks all three
        {"A01", "EXP", false},
        {"XYZ", "", true}, // unknown: no name
    };
    for (const auto &f : faelle) {
        TAuftrag a = Einstaerkenauftrag();
        TAuftragEingabe &e = Geladen(*a);
        e.Tippen(Felder::EdOption1Edv, QLatin1String(f.option1));
        e.Tippen(Felder::EdOption3Edv, QLatin1String(f.option3));
        EXPECT_EQ(e.Markiert(Felder::EdOption1Edv), f.markiert) << f.option1 << f.option3;
        EXPECT_EQ(e.Markiert(Felder::CbOption1Name), f.markiert) << f.option1 << f.option3;
        // The second option's field is marked only in the duplicate case; an unknown first code
        // with nothing else typed leaves it alone.
        EXPECT_EQ(e.Markiert(Felder::EdOption2Edv), f.markiert && *f.option3) << f.option1 << f.option3;
        EXPECT_EQ(e.Enabled(kOk), !f.markiert) << f.option1 << f.option3;
    }
}

// The order's second option is preset with a code and a value of 1.5. Only A03, in either case,
// shows the value field and keeps 1.5 on saving; with A01 the saved value is 0.
TEST_F(EingabeTest, OptionA03InAnyCaseShowsItsValueField)
{
    const struct
    {
        const char *code;
        double gespeichert;
    } faelle[] = {{"a03", 1.5}, {"A03", 1.5}, {"A01", 0}};
    for (const auto &f : faelle) {
        TAuftrag a = Einstaerkenauftrag();
        a->SetOption2Edv(QLatin1String(f.code));
        a->SetOption2Wert(1.5);
        ASSERT_TRUE(Bearbeiten(*a, [&](TAuftragEingabe &e) {
            EXPECT_EQ(e.Sichtbar(Felder::EdOption2Wert), f.gespeichert != 0) << f.code;
            EXPECT_FALSE(e.Sichtbar(Felder::EdOption1Wert)) << f.code;
            // A code stored without its name leaves the name box empty on loading.
            EXPECT_EQ(e.Text(Felder::CbOption2Name), QString()) << f.code;
            // The box shows the name of the code once it is typed.
            e.Tippen(Felder::EdOption2Edv, QLatin1String(f.code));
            return true;
        }));
        EXPECT_EQ(a->Option2Wert(), f.gespeichert) << f.code;
        EXPECT_FALSE(a->Option2Name().isEmpty()) << f.code;
    }
}

// GL16 with an addition of 2 on both sides is a multifocal lens that needs both a coating and a
// progression length. The panel lists the acceptable coatings, each line ended by CR LF.
TEST_F(EingabeTest, RequiredCoatingsAreListedUntilOneIsChosen)
{
    TAuftrag a = Einstaerkenauftrag();
    a->SetGlasEDV(QStringLiteral("GL16"));
    a->SetRAdd(2);
    a->SetLAdd(2);
    TAuftragEingabe &e = Geladen(*a);
    EXPECT_TRUE(e.Sichtbar(Felder::LabBitteWaehlenSie));
    EXPECT_EQ(e.Text(Felder::LabBitteWaehlenSie),
              QStringLiteral("Bitte wählen Sie:\r\nSuperentspiegelung Aqua\r\nSuperentspiegelung Zirkon\r\n"));
    EXPECT_TRUE(e.Markiert(Felder::EdVergEDV));
    EXPECT_TRUE(e.Markiert(Felder::CbVerg));
    EXPECT_FALSE(e.Markiert(Felder::EdOption1Edv));
    // The lens needs a progression length too; the order has none yet.
    EXPECT_TRUE(e.Sichtbar(Felder::edCBProgr));
    EXPECT_EQ(e.Feld(Felder::edCBProgr).Items, QStringList({"14", "16", "18"}));
    EXPECT_TRUE(e.Markiert(Felder::edCBProgr));
    // Choosing a length clears that mark, but OK stays disabled because the coating is still
    // missing.
    ASSERT_TRUE(e.Auswaehlen(Felder::edCBProgr, QStringLiteral("16")));
    EXPECT_FALSE(e.Markiert(Felder::edCBProgr));
    EXPECT_FALSE(e.Enabled(kOk));

    // Choosing a listed coating fills its code, hides the panel and clears the mark, which finally
    // enables OK.
    ASSERT_TRUE(e.Auswaehlen(Felder::CbVerg, QStringLiteral("Superentspiegelung Aqua")));
    EXPECT_EQ(e.Text(Felder::EdVergEDV), QStringLiteral("SETB"));
    EXPECT_FALSE(e.Sichtbar(Felder::LabBitteWaehlenSie));
    EXPECT_FALSE(e.Markiert(Felder::EdVergEDV));
    EXPECT_TRUE(e.Enabled(kOk)) << Zustand(e);
}

// A required coating that no box offers marks nothing; the panel asking for it
// still keeps the order from being confirmed.
TEST_F(EingabeTest, TheRequiredCoatingsPanelAloneKeepsOkDisabled)
{
    // The combination line requires coating SETX for EK15.
    Paket().Add(QStringLiteral("Combination.Dat"), CombinationLine("EK15", koNurLieferbar, "SETX"));
    TAuftrag a = Einstaerkenauftrag();
    TAuftragEingabe &e = Geladen(*a);
    EXPECT_TRUE(e.Sichtbar(Felder::PanelBitteWaehlenSie));
    EXPECT_FALSE(e.Enabled(kOk)) << Zustand(e);
}

// Each case describes a multifocal lens with its own range of progression lengths; the range
// numbers are in hundredths, so 1400 to 1800 in steps of 200 gives 14, 16 and 18.
TEST_F(EingabeTest, TheProgressionLengthsFollowTheLensRange)
{
    const struct
    {
        const char *code;
        int min, max, stufe;
        QStringList laengen;
        const char *gewaehlt;
        bool markiert;
    } faelle[] = {
        // Without a range the usual lengths stay, with the order's 0 chosen.
        {"GLD", 0, 1800, 200, {"0", "12", "14", "16", "18"}, "0", true},
        {"GLA", 1400, 1800, 200, {"14", "16", "18"}, "14", false},
        // A step of 0 would never end: only the minimum is offered.
        {"GLB", 1400, 1800, 0, {"14"}, "14", false},
        // A range of one length offers that length.
        {"GLC", 1600, 1600, 200, {"16"}, "16", false},
    };
    // All four lenses are added to the package before the single form is loaded, because the
    // catalogue is read when the form loads.
    for (const auto &f : faelle) {
        Paket()
            .Add(QStringLiteral("LensType.Dat"), LensTypeLine(f.code, f.code, emGleitsicht, emTrivex))
            .Add(QStringLiteral("LensRange.Dat"), LensRangeLine(f.code, "70   ", -600, 600, 0, 400).Put(44, 300, 4))
            .Add(QStringLiteral("OrderOptions.Dat"), OrderOptionLine(0, f.code, ooftProgressionslaenge, 6))
            .Add(QStringLiteral("OrderOptionsRange.Dat"),
                 OrderOptionRangeLine(0, f.code, ooftProgressionslaenge, f.min, f.max, f.stufe));
    }
    TAuftrag a = Einstaerkenauftrag();
    // An addition on the right makes the order multifocal, so the progression box applies to the
    // lenses typed below.
    a->SetRAdd(2);
    TAuftragEingabe &e = Geladen(*a);
    // One form is reused: each typed code replaces the last lens, so each case also checks that
    // the list is rebuilt rather than appended to.
    for (const auto &f : faelle) {
        // The lens is not of the order's type, so the list does not offer it; its code chooses it.
        ASSERT_TRUE(e.Tippen(Felder::EdGlasEDV, QLatin1String(f.code)));
        EXPECT_TRUE(e.Sichtbar(Felder::edCBProgr)) << f.code;
        EXPECT_EQ(e.Feld(Felder::edCBProgr).Items, f.laengen) << f.code;
        EXPECT_EQ(e.Text(Felder::edCBProgr), QLatin1String(f.gewaehlt)) << f.code;
        EXPECT_EQ(e.Markiert(Felder::edCBProgr), f.markiert) << f.code;
    }
}

// Each case types a PD or height on the third page with remote edging on, checks that the first
// page mirrors it and whether both are marked, and then turns remote edging off to see which marks
// remain.
TEST_F(EingabeTest, RemoteEdgingLimitsPupilDistancesAndHeights)
{
    const struct
    {
        const char *feld;
        const char *wert;
        const char *ersteSeite;
        bool markiert;
        // Without remote edging the wider limits hold.
        bool ohneFernranden;
    } faelle[] = {
        {"edPDR3", "9.9", "EdPdR", true, true},         {"edPDR3", "10", "EdPdR", false, false},
        {"edPDL3", "40", "EdPdL", false, false},        {"edPDL3", "40.1", "EdPdL", true, false},
        {"edHoeheR3", "4.9", "EdHoeheR", true, false},  {"edHoeheL3", "35", "EdHoeheL", false, false},
        {"edHoeheL3", "35.1", "EdHoeheL", true, false},
    };
    for (const auto &f : faelle) {
        TAuftrag a = Einstaerkenauftrag();
        FassungAngeben(*a);
        TAuftragEingabe &e = Geladen(*a);
        // Remote edging needs a frame, which FassungAngeben supplies before loading, so the order
        // starts out confirmable.
        ASSERT_TRUE(e.Klicken(Felder::ChkFertigrandung));
        EXPECT_TRUE(e.Enabled(kOk)) << Zustand(e);
        ASSERT_TRUE(e.Tippen(QLatin1String(f.feld), QLatin1String(f.wert)));
        EXPECT_EQ(e.Value(QLatin1String(f.ersteSeite)), e.Value(QLatin1String(f.feld))) << f.feld << f.wert;
        EXPECT_EQ(e.Markiert(QLatin1String(f.feld)), f.markiert) << f.feld << f.wert;
        EXPECT_EQ(e.Markiert(QLatin1String(f.ersteSeite)), f.markiert) << f.feld << f.wert;
        EXPECT_EQ(e.Enabled(kOk), !f.markiert) << f.feld << f.wert;
        ASSERT_TRUE(e.Klicken(Felder::ChkFertigrandung));
        // Only the PD of 9.9 stays marked without remote edging; every other value is within the
        // wider limits.
        EXPECT_EQ(e.Markiert(QLatin1String(f.ersteSeite)), f.ohneFernranden) << f.feld << f.wert;
    }
}

TEST_F(EingabeTest, PricesOfAPairAndTheirSavedShares)
{
    TAuftrag a = Einstaerkenauftrag();
    ASSERT_TRUE(Bearbeiten(*a, [](TAuftragEingabe &e) {
        e.Auswaehlen(Felder::CbVerg, QStringLiteral("Einfachentspiegelung"));
        EXPECT_EQ(e.Text(Felder::PreisR), QStringLiteral("50.00"));
        EXPECT_EQ(e.Text(Felder::PreisL), QStringLiteral("50.00"));
        EXPECT_EQ(e.Text(Felder::lBeschRL), QStringLiteral("25.00"));
        EXPECT_EQ(e.Text(Felder::lOpt1RL), QStringLiteral("0.00"));
        EXPECT_EQ(e.Text(Felder::labGesPreisRL), QStringLiteral("125.00 €"));
        e.Tippen(Felder::EdFarbeEDV, QStringLiteral("GR"));
        EXPECT_EQ(e.Text(Felder::CbFarbe), QStringLiteral("Grau"));
        EXPECT_EQ(e.Text(Felder::lfarbeRL), QStringLiteral("10.00"));
        EXPECT_EQ(e.Text(Felder::labGesPreisRL), QStringLiteral("135.00 €"));
        return true;
    }));
    EXPECT_EQ(a->EKPreisGlasR(), 50);
    EXPECT_EQ(a->EKPreisGlasL(), 50);
    EXPECT_EQ(a->EKPreisVergR(), 12.5);
    EXPECT_EQ(a->EKPreisVergL(), 12.5);
    EXPECT_EQ(a->EKPreisFarbR(), 5);
    EXPECT_EQ(a->VergEDV(), QStringLiteral("ET1"));
    EXPECT_EQ(a->FarbEDV(), QStringLiteral("GR"));
}

// With only the left side ordered, the right lens shows 0.00. The left lens at diameter 65/70
// costs 55.00 and the coating for one lens is 12.50, so the total is 55 + 12.50 = 67.50.
TEST_F(EingabeTest, OnlyTheLeftSideOrderedPricesTheLeftLens)
{
    TAuftrag a = Einstaerkenauftrag();
    a->SetRVorhanden(false);
    a->SetLDMSlash(QStringLiteral("65/70"));
    a->SetVergEDV(QStringLiteral("ET1"));
    a->SetVergName(QStringLiteral("Einfachentspiegelung"));
    // Stored prices are shown first and then computed anew.
    a->SetEKPreisVergL(99);
    ASSERT_TRUE(Bearbeiten(*a, [](TAuftragEingabe &e) {
        EXPECT_EQ(e.Text(Felder::PreisR), QStringLiteral("0.00"));
        EXPECT_EQ(e.Text(Felder::PreisL), QStringLiteral("55.00"));
        EXPECT_EQ(e.Text(Felder::lBeschRL), QStringLiteral("12.50"));
        EXPECT_EQ(e.Text(Felder::labGesPreisRL), QStringLiteral("67.50 €"));
        return true;
    }));
    EXPECT_EQ(a->EKPreisGlasL(), 55);
    EXPECT_EQ(a->EKPreisVergL(), 12.5);
    EXPECT_EQ(a->EKPreisVergR(), 0);
}

// Each lens is priced from its own side's powers, as is the spherical or toric price of
// what is ordered with it; the pair's labels add both lenses and each lens keeps its own
// prices in the order.
TEST_F(EingabeTest, EachLensIsPricedFromItsOwnSide)
{
    // The right lens at -2.00 is spherical and the left at -5.50 is toric. EK15 at diameter 70
    // gets a price of 6500, shown as 65.00, and the option EXP gets 300 spherical and 700 toric.
    Paket()
        .Add(QStringLiteral("LensPrice.Dat"), LensPriceLine("EK15", "70   ", 6, 2, 0, {6500}))
        .Add(QStringLiteral("OptionsPrice.Dat"), OptionPriceLine("EXP", "", bstSphaerisch, bemEgal, "1111", {300}))
        .Add(QStringLiteral("OptionsPrice.Dat"), OptionPriceLine("EXP", "", bstTorisch, bemEgal, "1111", {700}));
    const struct
    {
        const char *fall;
        bool rechts;
        bool links;
        const char *preisR;
        const char *preisL;
        const char *option;
        const char *summe;
        double glasR;
        double glasL;
        double optionR;
        double optionL;
    } faelle[] = {
        // Right -2.00 spherical, left -5.50 toric.
        {"beide", true, true, "50.00", "65.00", "10.00", "125.00 €", 50, 65, 3, 7},
        {"nur rechts", true, false, "50.00", "0.00", "3.00", "53.00 €", 50, 0, 3, 0},
        {"nur links", false, true, "0.00", "65.00", "7.00", "72.00 €", 0, 65, 0, 7},
    };
    for (const auto &f : faelle) {
        TAuftrag a = Einstaerkenauftrag();
        a->SetRVorhanden(f.rechts);
        a->SetLVorhanden(f.links);
        a->SetLSph(-5.5);
        a->SetLCyl(1);
        a->SetLAchse(90);
        ASSERT_TRUE(Bearbeiten(*a, [&](TAuftragEingabe &e) {
            EXPECT_TRUE(e.Tippen(Felder::EdOption1Edv, QStringLiteral("EXP")));
            EXPECT_EQ(e.Text(Felder::PreisR), QLatin1String(f.preisR)) << f.fall;
            EXPECT_EQ(e.Text(Felder::PreisL), QLatin1String(f.preisL)) << f.fall;
            EXPECT_EQ(e.Text(Felder::lOpt1RL), QLatin1String(f.option)) << f.fall;
            EXPECT_EQ(e.Text(Felder::labGesPreisRL), QString::fromUtf8(f.summe)) << f.fall;
            EXPECT_TRUE(e.Enabled(kOk)) << f.fall << Zustand(e);
            return true;
        })) << f.fall;
        EXPECT_EQ(a->EKPreisGlasR(), f.glasR) << f.fall;
        EXPECT_EQ(a->EKPreisGlasL(), f.glasL) << f.fall;
        EXPECT_EQ(a->EKPreisOpt1R(), f.optionR) << f.fall;
        EXPECT_EQ(a->EKPreisOpt1L(), f.optionL) << f.fall;
    }
}

// Opened where nothing is priced anew (no lens), each lens keeps its own stored prices.
TEST_F(EingabeTest, EachLensKeepsItsOwnStoredPrices)
{
    TAuftrag a = Einstaerkenauftrag();
    a->SetGlasEDV(QString());
    a->SetEKPreisVergR(3);
    a->SetEKPreisVergL(7);
    a->SetEKPreisOpt2R(0.5);
    TAuftragEingabe &e = Geladen(*a);
    EXPECT_EQ(e.Text(Felder::lBeschRL), QStringLiteral("10.00"));
    EXPECT_EQ(e.Text(Felder::lOpt2RL), QStringLiteral("0.50"));
    e.SaveData(*a);
    EXPECT_EQ(a->EKPreisVergR(), 3);
    EXPECT_EQ(a->EKPreisVergL(), 7);
    EXPECT_EQ(a->EKPreisOpt2R(), 0.5);
    EXPECT_EQ(a->EKPreisOpt2L(), 0);
}

// 0.00 is a price. What the catalogue holds no price for says so, adds nothing to the
// total, which says it is incomplete, and is saved as 0 as before.
TEST_F(EingabeTest, WhatTheCatalogueHoldsNoPriceForIsShownAsSuch)
{
    Paket()
        .Add(QStringLiteral("OptionsPrice.Dat"), OptionPriceLine("A03", "", bstEgal, bemEgal, "1111", {0}))
        .Add(QStringLiteral("LensType.Dat"), LensTypeLine("EK16", "Einstärken 1.6", emEinstaerken, emKunststoff))
        .Add(QStringLiteral("LensRange.Dat"), LensRangeLine("EK16", "70   ", -600, 600, 0, 400));
    const struct
    {
        const char *fall;
        const char *feld;
        const char *code;
        const char *label;
        const char *text;
        const char *summe;
        // A member pointer chooses which stored price the case reads back after saving, since each
        // case concerns a different item and side.
        double (TLYROrderKundenAuftrag::*gespeichert)() const;
    } faelle[] = {
        {"Preis 0.00", "EdOption1Edv", "A03", "lOpt1RL", "0.00", "100.00 €", &TLYROrderKundenAuftrag::EKPreisOpt1R},
        {"Option ohne Preis", "EdOption1Edv", "A01", "lOpt1RL", "kein Preis", "100.00 € – unvollständig",
         &TLYROrderKundenAuftrag::EKPreisOpt1L},
        {"Vergütung ohne Preis", "EdVergEDV", "SETA", "lBeschRL", "kein Preis", "100.00 € – unvollständig",
         &TLYROrderKundenAuftrag::EKPreisVergR},
        {"Glas ohne Preis", "EdGlasEDV", "EK16", "PreisR", "kein Preis", "0.00 € – unvollständig",
         &TLYROrderKundenAuftrag::EKPreisGlasR},
    };
    for (const auto &f : faelle) {
        TAuftrag a = Einstaerkenauftrag();
        // Every price the cases read back starts at 99, so the saved 0 can only have come from the
        // form.
        for (auto setze : {&TLYROrderKundenAuftrag::SetEKPreisGlasR, &TLYROrderKundenAuftrag::SetEKPreisVergR,
                           &TLYROrderKundenAuftrag::SetEKPreisOpt1R, &TLYROrderKundenAuftrag::SetEKPreisOpt1L})
            (a.get()->*setze)(99);
        TAuftragEingabe &e = Geladen(*a);
        ASSERT_TRUE(e.Tippen(QLatin1String(f.feld), QLatin1String(f.code))) << f.fall;
        e.Verlassen();
        EXPECT_EQ(e.Text(QLatin1String(f.label)), QLatin1String(f.text)) << f.fall;
        // A price of 0.00 keeps the total complete at 100.00. A missing price marks it incomplete:
        // without a lens price, nothing else is added and the total is 0.00.
        EXPECT_EQ(e.Text(Felder::labGesPreisRL), QString::fromUtf8(f.summe)) << f.fall;
        e.SaveData(*a);
        EXPECT_EQ((a.get()->*f.gespeichert)(), 0) << f.fall;
    }
}

// Each side saves the diameter of its own box.
TEST_F(EingabeTest, EachSideSavesItsOwnDiameter)
{
    // Only the left diameter is changed before loading, so a save that copied one side to the
    // other would show here.
    TAuftrag a = Einstaerkenauftrag();
    a->SetLDMSlash(QStringLiteral("65"));
    ASSERT_TRUE(Bearbeiten(*a, [](TAuftragEingabe &e) {
        EXPECT_EQ(e.Text(Felder::CbDMR), QStringLiteral("70"));
        EXPECT_EQ(e.Text(Felder::CbDML), QStringLiteral("65"));
        return true;
    }));
    EXPECT_EQ(a->RDMSlash(), QStringLiteral("70"));
    EXPECT_EQ(a->LDMSlash(), QStringLiteral("65"));
}

TEST_F(EingabeTest, LoadingKeepsTheStoredLeftDiameter)
{
    TAuftrag a = Einstaerkenauftrag();
    a->SetLDMSlash(QStringLiteral("65/70"));
    TAuftragEingabe &e = Geladen(*a);
    EXPECT_EQ(e.Text(Felder::CbDMR), QStringLiteral("70"));
    EXPECT_EQ(e.Text(Felder::CbDML), QStringLiteral("65/70"));
    // A diameter chosen on the right is taken over on the left.
    ASSERT_TRUE(e.Auswaehlen(Felder::CbDMR, QStringLiteral("65")));
    EXPECT_EQ(e.Text(Felder::CbDML), QStringLiteral("65"));
}

// A second order object loaded from the same file holds the lock, as another user would. The form
// must then not open; the callback is never run, and a single Info notice names the lock.
TEST_F(EingabeTest, ALockedOrderIsNotOpened)
{
    SaveOrder(1001);
    TLYROrderKundenAuftrag anderer;
    ASSERT_TRUE(anderer.LYRXmlLoadFromFile(1001));
    ASSERT_TRUE(anderer.LYRXmlLockFile());

    TLYROrderKundenAuftrag a;
    ASSERT_TRUE(a.LYRXmlLoadFromFile(1001));
    bool gezeigt = false;
    EXPECT_FALSE(Bearbeiten(a, [&](TAuftragEingabe &) { return gezeigt = true; }));
    EXPECT_FALSE(gezeigt);
    EXPECT_EQ(fMeldungen.Asked(), QList<TScriptedNoticesAndQuestions::TAsked>(
                                      {{TScriptedNoticesAndQuestions::Info,
                                        QStringLiteral("Der Auftrag wurde von einem anderen Benutzer gesperrt.")}}));
    // The protocol gets exactly one line break, so a refused opening leaves one line in it.
    EXPECT_EQ(a.Protokoll().count(u'\n'), 1);

    // Released, it opens; it is locked while the form is shown and released afterwards.
    anderer.LYRXmlUnlockfile();
    // The callback returns false, so nothing is saved; inside, the order holds its own lock, and
    // afterwards it has released it.
    EXPECT_FALSE(Bearbeiten(a, [&](TAuftragEingabe &) {
        EXPECT_TRUE(a.LYRXmlSelfLocked());
        return false;
    }));
    EXPECT_FALSE(a.LYRXmlSelfLocked());
}

// An order that has never been saved has no file to lock, so it opens, gets its creation line and,
// once confirmed, is set to be ordered.
TEST_F(EingabeTest, ANewOrderIsNeverLocked)
{
    TAuftrag a = Einstaerkenauftrag();
    EXPECT_TRUE(Bearbeiten(*a, [](TAuftragEingabe &) { return true; }));
    EXPECT_TRUE(a->Protokoll().contains(QStringLiteral("Auftrag neu angelegt")));
    EXPECT_EQ(a->BestellStatus(), LYROrderKaBsWirdBestellt);
}

// Codes that the catalogue no longer knows leave the lens empty and OK disabled. The order keeps
// its old codes and its protocol stays empty because nothing was saved.
TEST_F(EingabeTest, AnOrderWhoseCodesTheCatalogueNoLongerKnowsIsNeverSaved)
{
    TAuftrag a = Einstaerkenauftrag();
    a->SetGlasEDV(QStringLiteral("ALT1"));
    a->SetGlasName(QStringLiteral("Ausgelaufen"));
    a->SetVergEDV(QStringLiteral("ALT"));
    a->SetFarbEDV(QStringLiteral("XX"));
    EXPECT_FALSE(Bearbeiten(*a, [](TAuftragEingabe &e) {
        EXPECT_EQ(e.Text(Felder::CbGlas), QString());
        EXPECT_FALSE(e.Sichtbar(Felder::CbDMR));
        EXPECT_FALSE(e.Enabled(kOk));
        return true;
    }));
    EXPECT_EQ(a->GlasEDV(), QStringLiteral("ALT1"));
    EXPECT_EQ(a->VergEDV(), QStringLiteral("ALT"));
    EXPECT_TRUE(a->Protokoll().isEmpty());
}

// The reason the form shows follows the focus to a marked control, falls back to the
// first one marked, and without marks names what keeps OK disabled.
TEST_F(EingabeTest, TheFormSaysWhyItCannotBeConfirmed)
{
    // A valid loaded order gives no reason.
    TAuftrag a = Einstaerkenauftrag();
    TAuftragEingabe &e = Geladen(*a);
    EXPECT_EQ(e.Begruendung(), QString());

    // Axis and PD are both made invalid. The focus, left on the PD, picks its reason; on the
    // unmarked commission it falls back to the first marked control, the axis.
    ASSERT_TRUE(e.Tippen(Felder::EdAchseR, QStringLiteral("200")));
    ASSERT_TRUE(e.Tippen(Felder::EdPdR, QStringLiteral("320")));
    EXPECT_EQ(e.Begruendung(), e.Feld(Felder::EdPdR).Grund);
    ASSERT_TRUE(e.Fokussieren(Felder::EdKommission));
    EXPECT_EQ(e.Begruendung(), QStringLiteral("Die Achse muss eine ganze Zahl von 0 bis 180 sein"));
    ASSERT_TRUE(e.Tippen(Felder::EdAchseR, QStringLiteral("90")));
    ASSERT_TRUE(e.Tippen(Felder::EdPdR, QStringLiteral("32")));
    EXPECT_EQ(e.Begruendung(), QString());
    EXPECT_TRUE(e.Enabled(kOk)) << Zustand(e);

    // An empty lens marks no control, yet OK is disabled and a reason is still given; with neither
    // side ordered the reason is the request to order a lens.
    ASSERT_TRUE(e.Eingeben(Felder::CbGlas, QString()));
    EXPECT_FALSE(e.Enabled(kOk));
    EXPECT_FALSE(e.Begruendung().isEmpty()) << Zustand(e);
    ASSERT_TRUE(e.Klicken(Felder::ChkRGlasVorhanden));
    ASSERT_TRUE(e.Klicken(Felder::ChkLGlasVorhanden));
    EXPECT_EQ(e.Begruendung(), QStringLiteral("Bitte bestellen Sie mindestens ein Glas, rechts oder links"));
}

// An item the check refuses adds nothing to the total until it is mended.
TEST_F(EingabeTest, ARefusedItemAddsNothingToTheTotal)
{
    // One price line of 300 for EXP on both spherical lenses gives 6.00 for the pair: 100.00 +
    // 6.00 = 106.00.
    Paket().Add(QStringLiteral("OptionsPrice.Dat"), OptionPriceLine("EXP", "", bstEgal, bemEgal, "1111", {300}));
    TAuftrag a = Einstaerkenauftrag();
    TAuftragEingabe &e = Geladen(*a);
    ASSERT_TRUE(e.Tippen(Felder::EdOption1Edv, QStringLiteral("EXP")));
    EXPECT_EQ(e.Text(Felder::labGesPreisRL), QStringLiteral("106.00 €"));
    // The same option twice: both are refused.
    ASSERT_TRUE(e.Tippen(Felder::EdOption2Edv, QStringLiteral("EXP")));
    ASSERT_TRUE(e.Markiert(Felder::EdOption2Edv));
    EXPECT_EQ(e.Text(Felder::lOpt2RL), QStringLiteral("6.00"));
    EXPECT_EQ(e.Text(Felder::labGesPreisRL), QStringLiteral("100.00 € – unvollständig"));
    ASSERT_TRUE(e.Tippen(Felder::EdOption2Edv, QString()));
    EXPECT_EQ(e.Text(Felder::labGesPreisRL), QStringLiteral("106.00 €"));
}

// Geaendert compares the form with the loaded order, not with the history of keystrokes; the
// fixture's commission and its sphere of -2, typed again, therefore count as no change.
TEST_F(EingabeTest, OnlyWhatDiffersFromTheLoadedOrderCountsAsAChange)
{
    using TSchritt = std::function<void(TAuftragEingabe &)>;
    const struct
    {
        const char *fall;
        TSchritt schritte;
        bool geaendert;
    } faelle[] = {
        {"focus only",
         [](TAuftragEingabe &e) {
             e.Fokussieren(Felder::EdSphR);
             e.Fokussieren(Felder::CbGlas);
             e.Verlassen();
         },
         false},
        {"same value retyped",
         [](TAuftragEingabe &e) {
             e.Tippen(Felder::EdKommission, QStringLiteral("Schneider"));
             e.Tippen(Felder::EdSphR, QStringLiteral("-2"));
             e.Verlassen();
         },
         false},
        {"typed and typed back",
         [](TAuftragEingabe &e) {
             e.Tippen(Felder::EdCylR, QStringLiteral("-1"));
             e.Tippen(Felder::EdCylR, QStringLiteral("0"));
             e.Verlassen();
         },
         false},
        {"commission", [](TAuftragEingabe &e) { e.Tippen(Felder::EdKommission, QStringLiteral("Müller")); }, true},
        {"side not ordered", [](TAuftragEingabe &e) { e.Klicken(Felder::ChkLGlasVorhanden); }, true},
        {"coating chosen",
         [](TAuftragEingabe &e) { e.Auswaehlen(Felder::CbVerg, QStringLiteral("Einfachentspiegelung")); }, true},
        {"own note", [](TAuftragEingabe &e) { e.Tippen(Felder::MemoEigeneBemerkungen, QStringLiteral("Rückruf")); },
         true},
    };
    // Each case loads a fresh order and first checks that a freshly loaded form is unchanged.
    for (const auto &f : faelle) {
        TAuftrag a = Einstaerkenauftrag();
        TAuftragEingabe &e = Geladen(*a);
        EXPECT_FALSE(e.Geaendert()) << f.fall;
        f.schritte(e);
        EXPECT_EQ(e.Geaendert(), f.geaendert) << f.fall;
    }
}

// With no changes, VerwerfenBestaetigt agrees without asking. After a change it asks each time and
// returns the scripted answer, and two calls record the same Yes/No question twice.
TEST_F(EingabeTest, DiscardingChangesIsAskedOnlyWhenThereAreSome)
{
    using TFrage = TScriptedNoticesAndQuestions::TAsked;
    const TFrage frage{TScriptedNoticesAndQuestions::YesNo, QStringLiteral("Änderungen verwerfen?")};
    TAuftrag a = Einstaerkenauftrag();
    TAuftragEingabe &e = Geladen(*a);
    EXPECT_TRUE(e.VerwerfenBestaetigt());
    EXPECT_TRUE(fMeldungen.Asked().isEmpty());

    e.Tippen(Felder::EdKommission, QStringLiteral("Müller"));
    // Answer scripts the reply to the next question, so it is set before each call that asks.
    fMeldungen.Answer(false);
    EXPECT_FALSE(e.VerwerfenBestaetigt());
    fMeldungen.Answer(true);
    EXPECT_TRUE(e.VerwerfenBestaetigt());
    EXPECT_EQ(fMeldungen.Asked(), QList<TFrage>({frage, frage}));
    // The question leaves the entry as it was.
    EXPECT_EQ(e.Text(Felder::EdKommission), QStringLiteral("Müller"));
}
