// The detail view places the texts of the order: each text on its label, the tabs
// and the status only where the order has them, and nothing left of the order before.

#include "workflow/ui/auftragsdetails.h"

#include "orders/kundenauftrag.h"
#include "print/detailtexte.h"

#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Looks up the page by object name and asks the "PageControl" tab widget whether that page's tab
// is visible; if no page has the name, indexOf gives -1.
bool TabSichtbar(TAuftragsDetails &aDetails, const char *aName)
{
    auto *tabs = aDetails.findChild<QTabWidget *>(QStringLiteral("PageControl"));
    return tabs->isTabVisible(tabs->indexOf(aDetails.findChild<QWidget *>(QLatin1String(aName))));
}

TEST(AuftragsDetailsTest, EveryTextLandsOnItsLabel)
{
    // "voll" fills both sides, a note, Fertigrandung and two prices; "rechts" has only its right
    // side, so showing it second checks that no text of "voll" is left behind.
    TLYROrderKundenAuftrag voll;
    voll.SetAuftragsNr(1001);
    voll.SetRVorhanden(true);
    voll.SetLVorhanden(true);
    voll.SetRSph(-1.5);
    voll.SetLSph(0.25);
    voll.SetNotiz(QStringLiteral("Kunde ruft an"));
    voll.SetFertigrandung(true);
    voll.SetEKPreisGlasR(30);
    voll.SetEKPreisOpt3L(1.25);
    TLYROrderKundenAuftrag rechts;
    rechts.SetAuftragsNr(1002);
    rechts.SetRVorhanden(true);

    TAuftragsDetails details;
    for (TLYROrderKundenAuftrag *a : {&voll, &rechts}) {
        SCOPED_TRACE(a->AuftragsNr());
        // Both orders are shown in the same view, one after the other.
        details.Anzeigen(a);
        // DetailTexte gives the expected text for each label object name, plus the flags for the
        // note and remote-edging tabs; the view must agree with it for every key.
        const TDetailTexte d = DetailTexte(*a);
        for (auto it = d.Texte.cbegin(); it != d.Texte.cend(); ++it) {
            auto *label = details.findChild<QLabel *>(it.key());
            ASSERT_TRUE(label) << it.key().toStdString();
            EXPECT_EQ(label->text(), it.value()) << it.key().toStdString();
        }
        EXPECT_EQ(TabSichtbar(details, "TsEigeneBemerkung"), d.NotizZeigen);
        EXPECT_EQ(TabSichtbar(details, "tsFernrandung"), d.FernrandungZeigen);
        // The Fertigrandung label follows the same flag as the remote-edging tab.
        EXPECT_EQ(details.findChild<QLabel *>(QStringLiteral("LabFertigrandung"))->isVisibleTo(&details),
                  d.FernrandungZeigen);
    }
    // These values are what "rechts" leaves: no left side, so the left addition reads "Nicht
    // vorhanden", and no prices, so the sum is "0.00".
    EXPECT_EQ(details.findChild<QLabel *>(QStringLiteral("LabAddL"))->text(), QStringLiteral("Nicht vorhanden"));
    EXPECT_EQ(details.findChild<QLabel *>(QStringLiteral("labPreisSumme"))->text(), QStringLiteral("0.00"));
}

} // namespace
