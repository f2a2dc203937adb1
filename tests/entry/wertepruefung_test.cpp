// The order entry refuses powers, axes and measures no one can make, says why, and
// saves nothing it refuses.

#include "support/eingabefixture.h"

#include "app/processobjects.h"
#include "entry/eingabefelder.h"
#include "orders/orderenums.h"
#include "support/cataloguefixtures.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

using TAuftrag = std::unique_ptr<TLYROrderKundenAuftrag>;

// The OK button, whose enabled state the checks below read through the entry.
const QString kOk = Felder::BtnOK;

// The order's lens by code (none when empty), with the right cylinder and both additions;
// a progressive lens gets the coating and the progression length it needs.
TAuftrag Auftrag(const char *aGlas, double aCyl, double aAdd)
{
    // Starts from the fixture's single-vision order and overrides only the lens code, the right
    // cylinder and both additions; the left cylinder stays as the fixture set it.
    TAuftrag a = Einstaerkenauftrag();
    a->SetGlasEDV(QLatin1String(aGlas));
    a->SetRCyl(aCyl);
    a->SetRAdd(aAdd);
    a->SetLAdd(aAdd);
    // Only an order with an addition gets the coating code and the progression length 16; the
    // "GL16" rows pass addition 2 and so take this branch.
    if (aAdd != 0) {
        a->SetVergEDV(QStringLiteral("SETA"));
        a->SetVergName(QStringLiteral("Superentspiegelung Zirkon"));
        a->SetProgression(16);
    }
    return a;
}

} // namespace

// Each row builds a fresh order, types one value into one field, leaves it and checks the mark,
// its reason and whether the order ended confirmed. For example, EK15 with right cylinder −4
// allows a sphere from −2.00 to +10.00, so typing −3 is refused with those bounds.
TEST_F(EingabeTest, PowersAndAxesAreCheckedAgainstTheLensesRanges)
{
    // Besides the fixture's quarter steps: a lens in eighths with cylinders in hundredths,
    // and one in halves.
    Paket()
        .Add(QStringLiteral("LensType.Dat"), LensTypeLine("EF15", "Einstärken fein", emEinstaerken, emKunststoff))
        .Add(QStringLiteral("LensRange.Dat"),
             LensRangeLine("EF15", "70   ", -600, 600, 0, 400).Put(113, Sf6Code(as0125), 1).Put(114, Sf6Code(as001), 1))
        .Add(QStringLiteral("LensType.Dat"), LensTypeLine("EH15", "Einstärken grob", emEinstaerken, emKunststoff))
        .Add(QStringLiteral("LensRange.Dat"),
             LensRangeLine("EH15", "70   ", -600, 600, 0, 400).Put(113, Sf6Code(as050), 1));
    // One row: the lens code (empty for no lens), right cylinder and addition for the order, then
    // the field, the typed text and the expected reason.
    const struct
    {
        const char *glas;
        double cyl, add;
        const char *feld;
        const char *getippt;
        const char *grund; // empty: not marked
    } faelle[] = {
        {"EK15", 0, 0, "EdSphR", "-2.25", ""},
        {"EK15", 0, 0, "EdSphR", "-2.3", "Sphäre −2.30: bitte nur Werte in Schritten von 0.25"},
        {"EK15", 0, 0, "EdCylR", "-0.6", "Zylinder −0.60: bitte nur Werte in Schritten von 0.25"},
        {"EK15", 0, 0, "EdSphL", "7",
         "Sphäre +7.00 liegt außerhalb des Lieferbereichs dieses Glases (−6.00 bis +6.00)"},
        {"EK15", 0, 0, "EdSphR", "-60",
         "Sphäre −60.00 liegt außerhalb des Lieferbereichs dieses Glases (−6.00 bis +6.00)"},
        // A minus cylinder is told its range in minus form, the sphere its bounds for that cylinder.
        {"EK15", 0, 0, "EdCylR", "-5",
         "Zylinder −5.00 liegt außerhalb des Lieferbereichs dieses Glases (−4.00 bis 0.00)"},
        {"EK15", 0, 0, "EdCylR", "-4", ""},
        {"EK15", -4, 0, "EdSphR", "-3",
         "Sphäre −3.00 liegt außerhalb des Lieferbereichs dieses Glases (−2.00 bis +10.00)"},
        // Eighths show as two decimals.
        {"EF15", 0, 0, "EdSphR", "-2.125", ""},
        {"EF15", 0, 0, "EdSphR", "-2.3", "Sphäre −2.30: bitte nur Werte in Schritten von 0.125"},
        {"EF15", 0, 0, "EdCylR", "-0.61", ""},
        {"EH15", 0, 0, "EdSphR", "-2.25", "Sphäre −2.25: bitte nur Werte in Schritten von 0.50"},
        {"GL16", 0, 2, "EdAddR", "2.5", ""},
        {"GL16", 0, 2, "EdAddR", "2.3", "Addition 2.30: bitte nur Werte in Schritten von 0.25"},
        {"GL16", 0, 2, "EdAddR", "4", "Addition 4.00 liegt außerhalb des Lieferbereichs dieses Glases (0.75 bis 3.50)"},
        {"EK15", 0, 0, "EdAchseR", "180", ""},
        {"EK15", 0, 0, "EdAchseL", "200", "Die Achse muss eine ganze Zahl von 0 bis 180 sein"},
        {"EK15", 0, 0, "EdAchseR", "-5", "Die Achse muss eine ganze Zahl von 0 bis 180 sein"},
        // Without a lens only the edit's own limits and the axis hold.
        {"", 0, 0, "EdSphR", "-2.3", ""},
        {"", 0, 0, "EdSphR", "-60", "Sphäre −60.00 liegt außerhalb von −50.00 bis +50.00"},
        {"", 0, 0, "EdAchseR", "181", "Die Achse muss eine ganze Zahl von 0 bis 180 sein"},
    };
    for (const auto &f : faelle) {
        // All rows share one test, so each failure is tagged with lens, field and typed text.
        SCOPED_TRACE(std::string(f.glas) + " " + f.feld + " " + f.getippt);
        const QString feld = QLatin1String(f.feld);
        const QString grund = QString::fromUtf8(f.grund);
        TAuftrag a = Auftrag(f.glas, f.cyl, f.add);
        // Bearbeiten runs the entry on the order and yields whether it ended confirmed; every
        // lambda returns true, so the expectation after it can only hold if the entry itself
        // confirms unmarked rows with a lens and holds back the rest.
        const bool bestaetigt = Bearbeiten(*a, [&](TAuftragEingabe &e) {
            // With a lens, OK must be enabled before anything is typed; for an empty lens code the
            // first character is the terminating null and the check is waived.
            EXPECT_TRUE(e.Enabled(kOk) || !*f.glas) << Zustand(e);
            EXPECT_TRUE(e.Tippen(feld, QLatin1String(f.getippt)));
            // The mark and reason are expected only after the field is left, not while typing.
            e.Verlassen();
            // A field counts as marked exactly when a reason is expected; Zustand prints the
            // entry's state on failure.
            EXPECT_EQ(e.Markiert(feld), !grund.isEmpty()) << Zustand(e);
            EXPECT_EQ(e.Feld(feld).Grund, grund);
            return true;
        });
        // Without a lens nothing can be ordered anyway.
        EXPECT_EQ(bestaetigt, grund.isEmpty() && *f.glas);
    }
}

// Each row starts from a complete frame, takes one part away or types into one field, switches
// remote edging on and expects that field's reason; the OK button and the stored remote-edging
// flag must follow it.
TEST_F(EingabeTest, RemoteEdgingNeedsAShapeABoxAndAFrameTypeOfTheList)
{
    const struct
    {
        const char *fall;
        void (*aendern)(TLYROrderKundenAuftrag &);
        const char *feld;
        const char *getippt; // typed into feld after remote edging is switched on
        const char *grund;   // of feld; empty: nothing marked
    } faelle[] = {
        {"vollständig", nullptr, "btnStartTracing", nullptr, ""},
        {"ohne Form", [](TLYROrderKundenAuftrag &a) { a.SetTracerdata128(QString()); }, "btnStartTracing", nullptr,
         "Für das Fernranden fehlt die Form der Fassung: bitte mit „Tracevorgang starten...“ "
         "die Fassung abtasten"},
        {"ohne Boxbreite", [](TLYROrderKundenAuftrag &a) { a.SetScheibenBreite(0); }, "edBoxBreite", nullptr,
         "Die Boxbreite muss für das Fernranden größer als 0 mm sein"},
        {"Boxhöhe 0", nullptr, "edBoxHoehe", "0", "Die Boxhöhe muss für das Fernranden größer als 0 mm sein"},
        {"ohne Fassung", [](TLYROrderKundenAuftrag &a) { a.SetFassungstyp(LYRoFtNichtDefiniert); }, "CbFassungstyp",
         nullptr, "Bitte für das Fernranden eine Fassung wählen: Metall, Kunststoff, Nylor oder Randlos"},
        {"Fassung nicht in der Liste", nullptr, "CbFassungstyp", "Titan",
         "Die Fassung „Titan“ ist nicht in der Liste: bitte Metall, Kunststoff, Nylor oder Randlos wählen"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        const QString feld = QLatin1String(f.feld);
        const QString grund = QString::fromUtf8(f.grund);
        TAuftrag a = Einstaerkenauftrag();
        // FassungAngeben fills shape, box and frame type so the "vollständig" row passes; each
        // aendern then removes one of them.
        FassungAngeben(*a);
        if (f.aendern)
            f.aendern(*a);
        const bool bestaetigt = Bearbeiten(*a, [&](TAuftragEingabe &e) {
            // Off, remote edging asks for nothing.
            EXPECT_TRUE(e.Enabled(kOk)) << Zustand(e);
            // Remote edging is switched on inside the entry, so its demands are checked only after
            // this click.
            EXPECT_TRUE(e.Klicken(Felder::ChkFertigrandung));
            if (f.getippt) {
                EXPECT_TRUE(e.Tippen(feld, QString::fromUtf8(f.getippt)));
            }
            e.Verlassen();
            EXPECT_EQ(e.Markiert(feld), !grund.isEmpty()) << Zustand(e);
            EXPECT_EQ(e.Feld(feld).Grund, grund);
            // Any reason on the field disables OK; with none it stays enabled.
            EXPECT_EQ(e.Enabled(kOk), grund.isEmpty()) << Zustand(e);
            return true;
        });
        EXPECT_EQ(bestaetigt, grund.isEmpty());
        // The order keeps remote edging only when the entry was confirmed; a refused entry leaves
        // the flag off.
        EXPECT_EQ(a->Fertigrandung(), bestaetigt);
    }
}

// PD must lie from 10 to 45 mm, with 0 accepted as not measured; height from 0 to 45 mm. With the
// right side not ordered, 320 in the right PD is not checked at all.
TEST_F(EingabeTest, PupilDistanceAndHeightAreCheckedWithoutRemoteEdging)
{
    const struct
    {
        const char *feld;
        const char *getippt;
        bool rechtsBestellt;
        const char *grund; // empty: not marked
    } faelle[] = {
        {"EdPdR", "320", true, "PD 320.0 liegt außerhalb von 10 bis 45 mm"},
        {"EdPdR", "-5", true, "PD −5.0 liegt außerhalb von 10 bis 45 mm"},
        {"EdPdL", "9.9", true, "PD 9.9 liegt außerhalb von 10 bis 45 mm"},
        {"EdPdL", "45", true, ""},
        {"EdPdR", "0", true, ""}, // not measured
        {"EdHoeheR", "45.1", true, "Höhe 45.1 liegt außerhalb von 0 bis 45 mm"},
        {"EdHoeheL", "-1", true, "Höhe −1.0 liegt außerhalb von 0 bis 45 mm"},
        {"EdHoeheR", "0", true, ""},
        // A side not ordered keeps none.
        {"EdPdR", "320", false, ""},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(std::string(f.feld) + " " + f.getippt + (f.rechtsBestellt ? "" : " rechts nicht bestellt"));
        const QString feld = QLatin1String(f.feld);
        const QString grund = QString::fromUtf8(f.grund);
        TAuftrag a = Einstaerkenauftrag();
        a->SetRVorhanden(f.rechtsBestellt);
        // Stored PDs of 32 and 31 let the refused rows be checked for leaving the order unchanged.
        a->SetRPd(32);
        a->SetLPd(31);
        const bool bestaetigt = Bearbeiten(*a, [&](TAuftragEingabe &e) {
            EXPECT_TRUE(e.Tippen(feld, QLatin1String(f.getippt)));
            e.Verlassen();
            EXPECT_EQ(e.Markiert(feld), !grund.isEmpty()) << Zustand(e);
            EXPECT_EQ(e.Feld(feld).Grund, grund);
            return true;
        });
        EXPECT_EQ(bestaetigt, grund.isEmpty());
        // After a refused entry the right PD must still be the 32 stored above, so a typed 320 or
        // −5 was not saved.
        if (!bestaetigt) {
            EXPECT_EQ(a->RPd(), 32);
        }
    }
}
