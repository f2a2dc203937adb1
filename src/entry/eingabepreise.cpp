// The purchase prices of the order entry: shown per side and for the pair, kept in the
// order per lens.

#include "entry/auftrageingabe.h"

#include "base/valuetext.h"
#include "catalogue/beschichtung.h"
#include "catalogue/gpl6dataobject.h"
#include "orders/kundenauftrag.h"

namespace {

// The labels that show the prices of the pair, with their order fields per lens.
struct TPaarPreis
{
    const char *label;
    double (TLYROrderKundenAuftrag::*rechts)() const;
    double (TLYROrderKundenAuftrag::*links)() const;
    void (TLYROrderKundenAuftrag::*setRechts)(const double &);
    void (TLYROrderKundenAuftrag::*setLinks)(const double &);
};

const TPaarPreis kPaarPreise[] = {
    {"lBeschRL", &TLYROrderKundenAuftrag::EKPreisVergR, &TLYROrderKundenAuftrag::EKPreisVergL,
     &TLYROrderKundenAuftrag::SetEKPreisVergR, &TLYROrderKundenAuftrag::SetEKPreisVergL},
    {"lfarbeRL", &TLYROrderKundenAuftrag::EKPreisFarbR, &TLYROrderKundenAuftrag::EKPreisFarbL,
     &TLYROrderKundenAuftrag::SetEKPreisFarbR, &TLYROrderKundenAuftrag::SetEKPreisFarbL},
    {"lOpt1RL", &TLYROrderKundenAuftrag::EKPreisOpt1R, &TLYROrderKundenAuftrag::EKPreisOpt1L,
     &TLYROrderKundenAuftrag::SetEKPreisOpt1R, &TLYROrderKundenAuftrag::SetEKPreisOpt1L},
    {"lOpt2RL", &TLYROrderKundenAuftrag::EKPreisOpt2R, &TLYROrderKundenAuftrag::EKPreisOpt2L,
     &TLYROrderKundenAuftrag::SetEKPreisOpt2R, &TLYROrderKundenAuftrag::SetEKPreisOpt2L},
    {"lOpt3RL", &TLYROrderKundenAuftrag::EKPreisOpt3R, &TLYROrderKundenAuftrag::EKPreisOpt3L,
     &TLYROrderKundenAuftrag::SetEKPreisOpt3R, &TLYROrderKundenAuftrag::SetEKPreisOpt3L},
};

} // namespace

double TAuftragEingabe::Beschriftungswert(const QString &aName) const
{
    // A label that holds no number yet counts as 0.
    return ParseDecimal(Text(aName));
}

void TAuftragEingabe::SetPreis(const QString &aName, double aValue)
{
    SetText(aName, FormatFixed(aValue, 2));
}

void TAuftragEingabe::ShowGlassPriceEK()
{
    const QString glasEdv = Text(QStringLiteral("EdGlasEDV"));
    if (glasEdv.isEmpty())
        return;
    const bool rechts = Checked(QStringLiteral("ChkRGlasVorhanden"));
    const bool links = Checked(QStringLiteral("ChkLGlasVorhanden"));
    const QString seite = rechts ? QStringLiteral("R") : QStringLiteral("L");

    const double cyl = Value(QStringLiteral("EdCyl") + seite);
    const double glaspreis = fAbfragen.Glaspreis(
        glasEdv, Tgpl6Durchmesser::FromDisplayText(Text(QStringLiteral("CbDM") + seite)),
        Value(QStringLiteral("EdSph") + seite), cyl, Value(QStringLiteral("EdAdd") + seite),
        Value(QStringLiteral("EdPrisma") + seite));
    const Tgpl6BeschichtungSphTor sphTor = IsZeroValue(cyl) ? bstSphaerisch : bstTorisch;
    const auto preis = [&](const QString &aCode) {
        return aCode.isEmpty() ? 0 : fAbfragen.Beschichtungspreis(aCode, glasEdv, sphTor);
    };
    const double paarPreise[] = {
        preis(Text(QStringLiteral("EdVergEDV"))),
        preis(fKatalog.Beschichtungsliste().BeschichtungsEdvFromFarbEdv_2(Text(QStringLiteral("EdFarbeEDV")))),
        preis(Text(QStringLiteral("EdOption1Edv"))),
        preis(Text(QStringLiteral("EdOption2Edv"))),
        preis(Text(QStringLiteral("EdOption3Edv"))),
    };

    // With both sides ordered each lens shows the price of the right one.
    SetPreis(QStringLiteral("PreisR"), rechts ? glaspreis : 0);
    SetPreis(QStringLiteral("PreisL"), links ? glaspreis : 0);
    const int glaeser = int(rechts) + int(links);
    if (glaeser > 0)
        for (std::size_t i = 0; i < std::size(kPaarPreise); ++i)
            SetPreis(QLatin1String(kPaarPreise[i].label), glaeser * paarPreise[i]);

    double summe = Beschriftungswert(QStringLiteral("PreisR")) + Beschriftungswert(QStringLiteral("PreisL"));
    for (const TPaarPreis &paar : kPaarPreise)
        summe += Beschriftungswert(QLatin1String(paar.label));
    SetText(QStringLiteral("labGesPreisRL"), FormatFixed(summe, 2) + QStringLiteral(" €"));
}

void TAuftragEingabe::PreiseLaden(const TLYROrderKundenAuftrag &aAuftrag)
{
    SetPreis(QStringLiteral("PreisR"), aAuftrag.EKPreisGlasR());
    SetPreis(QStringLiteral("PreisL"), aAuftrag.EKPreisGlasL());
    const bool rechts = aAuftrag.RVorhanden();
    const bool links = aAuftrag.LVorhanden();
    if (rechts || links)
        for (const TPaarPreis &paar : kPaarPreise)
            SetPreis(QLatin1String(paar.label),
                     (rechts ? (aAuftrag.*paar.rechts)() : 0) + (links ? (aAuftrag.*paar.links)() : 0));
    if (rechts || links)
        ShowGlassPriceEK();
}

void TAuftragEingabe::PreiseSpeichern(TLYROrderKundenAuftrag &aAuftrag) const
{
    if (!Text(QStringLiteral("PreisR")).isEmpty())
        aAuftrag.SetEKPreisGlasR(Beschriftungswert(QStringLiteral("PreisR")));
    if (!Text(QStringLiteral("PreisL")).isEmpty())
        aAuftrag.SetEKPreisGlasL(Beschriftungswert(QStringLiteral("PreisL")));
    const bool rechts = aAuftrag.RVorhanden();
    const bool links = aAuftrag.LVorhanden();
    for (const TPaarPreis &paar : kPaarPreise) {
        const QString label = QLatin1String(paar.label);
        if (Text(label).isEmpty() || !(rechts || links))
            continue;
        // The pair's label holds the sum of both lenses.
        const double wert = Beschriftungswert(label);
        (aAuftrag.*paar.setRechts)(rechts ? (links ? wert / 2 : wert) : 0);
        (aAuftrag.*paar.setLinks)(links ? (rechts ? wert / 2 : wert) : 0);
    }
}
