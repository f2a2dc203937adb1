// The purchase prices of the order entry: shown per side and for the pair, kept in the
// order per lens.

#include "entry/auftrageingabe.h"

#include "base/valuetext.h"
#include "catalogue/beschichtung.h"
#include "catalogue/gpl6dataobject.h"
#include "entry/eingabefelder.h"
#include "orders/kundenauftrag.h"

namespace {

// The labels that show the prices of the pair, with their order fields per lens.
struct TPaarPreis
{
    const QString &label;
    // The code of the item; while it is marked the item is refused.
    const QString &codeFeld;
    double (TLYROrderKundenAuftrag::*rechts)() const;
    double (TLYROrderKundenAuftrag::*links)() const;
    void (TLYROrderKundenAuftrag::*setRechts)(double);
    void (TLYROrderKundenAuftrag::*setLinks)(double);
};

const TPaarPreis kPaarPreise[] = {
    {Felder::lBeschRL, Felder::EdVergEDV, &TLYROrderKundenAuftrag::EKPreisVergR, &TLYROrderKundenAuftrag::EKPreisVergL,
     &TLYROrderKundenAuftrag::SetEKPreisVergR, &TLYROrderKundenAuftrag::SetEKPreisVergL},
    {Felder::lfarbeRL, Felder::EdFarbeEDV, &TLYROrderKundenAuftrag::EKPreisFarbR, &TLYROrderKundenAuftrag::EKPreisFarbL,
     &TLYROrderKundenAuftrag::SetEKPreisFarbR, &TLYROrderKundenAuftrag::SetEKPreisFarbL},
    {Felder::lOpt1RL, Felder::EdOption1Edv, &TLYROrderKundenAuftrag::EKPreisOpt1R,
     &TLYROrderKundenAuftrag::EKPreisOpt1L, &TLYROrderKundenAuftrag::SetEKPreisOpt1R,
     &TLYROrderKundenAuftrag::SetEKPreisOpt1L},
    {Felder::lOpt2RL, Felder::EdOption2Edv, &TLYROrderKundenAuftrag::EKPreisOpt2R,
     &TLYROrderKundenAuftrag::EKPreisOpt2L, &TLYROrderKundenAuftrag::SetEKPreisOpt2R,
     &TLYROrderKundenAuftrag::SetEKPreisOpt2L},
    {Felder::lOpt3RL, Felder::EdOption3Edv, &TLYROrderKundenAuftrag::EKPreisOpt3R,
     &TLYROrderKundenAuftrag::EKPreisOpt3L, &TLYROrderKundenAuftrag::SetEKPreisOpt3R,
     &TLYROrderKundenAuftrag::SetEKPreisOpt3L},
};

// A price, or none where the catalogue holds none.
using TPreis = std::optional<double>;

const QString kKeinPreis = QStringLiteral("kein Preis");

TPreis PreisWennVorhanden(double aWert, bool aVorhanden)
{
    return aVorhanden ? TPreis(aWert) : std::nullopt;
}

// The pair has a price only when both of its lenses have one.
TPreis Summe(const TPreis &aErster, const TPreis &aZweiter)
{
    return aErster && aZweiter ? TPreis(*aErster + *aZweiter) : std::nullopt;
}

} // namespace

double TAuftragEingabe::Beschriftungswert(const QString &aName) const
{
    // A label that holds no number yet counts as 0, as does "kein Preis".
    return ParseDecimal(Text(aName));
}

void TAuftragEingabe::SetPreis(const QString &aName, std::optional<double> aValue)
{
    SetText(aName, aValue ? FormatFixed(*aValue, 2) : kKeinPreis);
}

void TAuftragEingabe::ShowGlassPriceEK()
{
    const QString glasEdv = Text(Felder::EdGlasEDV);
    if (glasEdv.isEmpty())
        return;
    const QString farbe = Text(Felder::EdFarbeEDV);
    // In the order of kPaarPreise; a colour is priced by its tint.
    const QString codes[] = {
        Text(Felder::EdVergEDV),    fKatalog.Beschichtungsliste().BeschichtungsEdvFromFarbEdv_2(farbe),
        Text(Felder::EdOption1Edv), Text(Felder::EdOption2Edv),
        Text(Felder::EdOption3Edv),
    };
    const bool gewaehlt[] = {!codes[0].isEmpty(), !farbe.isEmpty(), !codes[2].isEmpty(), !codes[3].isEmpty(),
                             !codes[4].isEmpty()};
    const bool bestellt[] = {Checked(Felder::ChkRGlasVorhanden), Checked(Felder::ChkLGlasVorhanden)};

    // Each lens is priced from its own side's values, as is the spherical or toric
    // price of what is ordered with it.
    static_assert(std::tuple_size_v<decltype(fPostenpreise)::value_type> == std::size(kPaarPreise));
    std::array<TPreis, std::size(kPaarPreise)> paar;
    paar.fill(0.0);
    for (int s = 0; s < 2; ++s) {
        const Felder::TSeite &seite = Felder::Seiten[s];
        if (!bestellt[s]) {
            SetPreis(seite.Preis, 0.0);
            continue;
        }
        const double cyl = Value(seite.Cyl);
        bool vorhanden = false;
        const double glaspreis = fAbfragen.Glaspreis(glasEdv, Tgpl6Durchmesser::FromDisplayText(Text(seite.DM)),
                                                     Value(seite.Sph), cyl, Value(seite.Add), Value(seite.Prisma),
                                                     &vorhanden);
        SetPreis(seite.Preis, PreisWennVorhanden(glaspreis, vorhanden));
        const Tgpl6BeschichtungSphTor sphTor = IsZeroValue(cyl) ? bstSphaerisch : bstTorisch;
        for (std::size_t i = 0; i < std::size(kPaarPreise); ++i) {
            TPreis preis = 0.0;
            if (gewaehlt[i]) {
                // A colour without a tint has no price either.
                bool bepreist = false;
                const double wert = codes[i].isEmpty()
                                        ? 0
                                        : fAbfragen.Beschichtungspreis(codes[i], glasEdv, sphTor, &bepreist);
                preis = PreisWennVorhanden(wert, bepreist);
            }
            fPostenpreise[s][i] = preis.value_or(0);
            paar[i] = Summe(paar[i], preis);
        }
    }
    if (bestellt[0] || bestellt[1])
        for (std::size_t i = 0; i < std::size(kPaarPreise); ++i)
            SetPreis(kPaarPreise[i].label, paar[i]);

    GesamtpreisZeigen();
}

void TAuftragEingabe::GesamtpreisZeigen()
{
    // Each label with the control that refuses its item while marked.
    const bool glasFalsch = Markiert(Felder::CbGlas) || Markiert(Felder::EdGlasEDV);
    QList<std::pair<QString, bool>> posten{{Felder::PreisR, glasFalsch || Markiert(Felder::CbDMR)},
                                           {Felder::PreisL, glasFalsch || Markiert(Felder::CbDML)}};
    for (const TPaarPreis &p : kPaarPreise)
        posten.append({p.label, Markiert(p.codeFeld)});
    // What has no price or is refused adds nothing, and the total says it lacks something.
    double summe = 0;
    bool unvollstaendig = false;
    for (const auto &[label, abgelehnt] : posten) {
        const bool fehlt = abgelehnt || Text(label) == kKeinPreis;
        if (!fehlt)
            summe += Beschriftungswert(label);
        unvollstaendig = unvollstaendig || fehlt;
    }
    SetText(Felder::labGesPreisRL, FormatFixed(summe, 2) + QStringLiteral(" €")
                                       + (unvollstaendig ? QStringLiteral(" – unvollständig") : QString()));
}

void TAuftragEingabe::PreiseLaden(const TLYROrderKundenAuftrag &aAuftrag)
{
    SetPreis(Felder::PreisR, aAuftrag.EKPreisGlasR());
    SetPreis(Felder::PreisL, aAuftrag.EKPreisGlasL());
    const bool rechts = aAuftrag.RVorhanden();
    const bool links = aAuftrag.LVorhanden();
    for (std::size_t i = 0; i < std::size(kPaarPreise); ++i) {
        const TPaarPreis &paar = kPaarPreise[i];
        fPostenpreise[0][i] = (aAuftrag.*paar.rechts)();
        fPostenpreise[1][i] = (aAuftrag.*paar.links)();
        if (rechts || links)
            SetPreis(paar.label, (rechts ? fPostenpreise[0][i] : 0) + (links ? fPostenpreise[1][i] : 0));
    }
    if (rechts || links)
        ShowGlassPriceEK();
}

void TAuftragEingabe::PreiseSpeichern(TLYROrderKundenAuftrag &aAuftrag) const
{
    if (!Text(Felder::PreisR).isEmpty())
        aAuftrag.SetEKPreisGlasR(Beschriftungswert(Felder::PreisR));
    if (!Text(Felder::PreisL).isEmpty())
        aAuftrag.SetEKPreisGlasL(Beschriftungswert(Felder::PreisL));
    const bool rechts = aAuftrag.RVorhanden();
    const bool links = aAuftrag.LVorhanden();
    for (std::size_t i = 0; i < std::size(kPaarPreise); ++i) {
        const TPaarPreis &paar = kPaarPreise[i];
        if (Text(paar.label).isEmpty() || !(rechts || links))
            continue;
        // Each lens keeps its own price; the pair's label shows only their sum.
        (aAuftrag.*paar.setRechts)(rechts ? fPostenpreise[0][i] : 0);
        (aAuftrag.*paar.setLinks)(links ? fPostenpreise[1][i] : 0);
    }
}
