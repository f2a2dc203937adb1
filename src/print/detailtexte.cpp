/*
 * Collects the detail view's texts for one order into a hash keyed by label name, plus three flags
 * for which parts of the view are shown. DetailTexte sets the order's own values, lens texts and
 * prices directly, and SeiteSetzen adds the per-eye refraction and diameter rows twice, once with
 * suffix R and once with L, so the two eyes never share a key. Every text is computed afresh on
 * each call; nothing is kept between calls.
 */
#include "print/detailtexte.h"

#include "base/valuetext.h"
#include "orders/glasangaben.h"
#include "orders/kundenauftrag.h"
#include "print/auftragsanzeige.h"

#include <iterator>
#include <tuple>

namespace {

QString F(double aWert, int aStellen)
{
    return FormatFixed(aWert, aStellen);
}

// Fills one eye's rows: each stem gets the eye's suffix, so the right sphere lands under LabSphR
// and the left under LabSphL. Stems and RefraktionsTexte's list are paired by index, so their
// order must match.
void SeiteSetzen(QHash<QString, QString> &aTexte, const TLYROrderKundenAuftrag &a, bool aRechts)
{
    const QString s = QString::fromLatin1(aRechts ? "R" : "L");
    const char *staemme[] = {"LabSph",       "Labcyl",      "LabAchse", "LabAdd",
                             "LabPridezRes", "LabBasisRes", "LabPd",    "LabHoehe"};
    const QStringList texte = RefraktionsTexte(a, aRechts);
    // A list shorter than eight leaves the missing rows empty, since QList::value gives an empty
    // string past the end.
    for (int i = 0; i < int(std::size(staemme)); ++i)
        aTexte.insert(QString::fromLatin1(staemme[i]) + s, texte.value(i));
    // QHash::insert replaces an existing key, so this must follow the loop to override the empty
    // addition row with the not-available text.
    if (texte.isEmpty())
        aTexte.insert(QStringLiteral("LabAdd") + s, NichtVorhandenText());
    aTexte.insert(QStringLiteral("LabDM") + s, DurchmesserText(a, aRechts));
}

} // namespace

TDetailTexte DetailTexte(TLYROrderKundenAuftrag &a)
{
    TDetailTexte d;
    QHash<QString, QString> &t = d.Texte;
    const auto setze = [&t](const char *aName, const QString &aText) { t.insert(QString::fromLatin1(aName), aText); };
    setze("LabAuftragsNr", a.AuftragsNrText());
    setze("LabKommission", a.Kommission());
    setze("LabStatus", a.AuftragsFehlerString());
    SeiteSetzen(t, a, true);
    SeiteSetzen(t, a, false);
    setze("LabGlastyp", GlasTypNameZu(a, a.Katalog()));
    setze("LabGlasName", GlasnameAusKatalog(a, a.Katalog()));
    setze("labGlasEdv", a.GlasEDV());
    setze("labFarbName", a.FarbName());
    setze("labFarbEDV", a.FarbEDV());
    setze("LabVergName", VeredelungName(a));
    setze("LabVergEDV", VeredelungCode(a));
    setze("LabOption1Name", a.Option1Name());
    setze("labOption1EDV", a.Option1Edv());
    setze("LabOption2Name", a.Option2Name());
    setze("labOption2EDV", a.Option2Edv());
    setze("LabOption3Name", a.Option3Name());
    setze("labOption3EDV", a.Option3Edv());
    // Coating, colour and options are bought per pair and shown as one price.
    setze("labGlasPreisR", F(a.EKPreisGlasR(), 2));
    setze("labGlasPreisL", F(a.EKPreisGlasL(), 2));
    // Both eyes' purchase prices are added before formatting with two places, e.g. 12.5 for each
    // eye gives 25.
    setze("labPreisBeschRL", F(a.EKPreisVergR() + a.EKPreisVergL(), 2));
    setze("labPreisFarbeRL", F(a.EKPreisFarbR() + a.EKPreisFarbL(), 2));
    setze("labPreisOpt1RL", F(a.EKPreisOpt1R() + a.EKPreisOpt1L(), 2));
    setze("labPreisOpt2RL", F(a.EKPreisOpt2R() + a.EKPreisOpt2L(), 2));
    setze("labPreisOpt3RL", F(a.EKPreisOpt3R() + a.EKPreisOpt3L(), 2));
    setze("labPreisSumme", F(PreisSumme(a), 2));
    setze("LabFassungscheibenwinkel", a.FassungsscheibenwinkelStr());
    setze("LabFassungsvorneigung", a.FassungsvorneigungStr());
    setze("LabHSA", a.HSAStr());
    setze("labProgWert", QString::number(a.Progression()));
    setze("labDesigntypWert", a.Designtyp());
    setze("labGravurWert", a.Gravur());
    setze("labRDWert", LeseabstandText(a));
    setze("labKommentarWert", a.Kommentar());
    setze("LabNotiz", a.Notiz());
    setze("LabProtokoll", a.Protokoll());
    // The frame's size shows on the "Glas" tab and again on the remote edging tab.
    for (const auto &[glas, fern, wert] : {std::tuple{"labBoxBreite1Wert", "LabBoxBreite", a.ScheibenBreite()},
                                           std::tuple{"labBoxHoehe1Wert", "LabBoxHoehe", a.ScheibenHoehe()},
                                           std::tuple{"labAzg1Wert", "LabAzg", a.AZG()}}) {
        // Each value goes under both labels, formatted with one decimal place for each.
        setze(glas, F(wert, 1));
        setze(fern, F(wert, 1));
    }
    setze("labPDR3", F(a.RPd(), 1));
    setze("labPDL3", F(a.LPd(), 1));
    setze("labEHR3", F(a.RHoehe(), 1));
    setze("labEHL3", F(a.LHoehe(), 1));
    setze("LabFassung", a.FassungstypStr());
    setze("LabPoliert", JaOderNein(a.GlasPoliert()));
    setze("LabMindestranddicke", F(a.Mindestranddicke(), 1));
    // The status and note parts show only when their text is non-empty; the remote edging part
    // follows the order's Fertigrandung flag.
    d.StatusZeigen = !a.AuftragsFehlerString().isEmpty();
    d.NotizZeigen = !a.Notiz().isEmpty();
    d.FernrandungZeigen = a.Fertigrandung();
    return d;
}
