#include "catalogue/kombination.h"

#include "base/exceptions.h"
#include "catalogue/adresse.h"
#include "catalogue/beschichtung.h"
#include "catalogue/edvcode.h"
#include "catalogue/farbe.h"
#include "catalogue/glas.h"
#include "catalogue/gpl6dataobject.h"
#include "catalogue/lieferbare.h"

#include <QHash>
#include <algorithm>
#include <utility>

static const QString kBeschWildcard = QStringLiteral("******");
static const QString kFarbWildcard = QStringLiteral("***");

Tgpl6DataKombination::Tgpl6DataKombination(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent),
      fAdressGueltigkeit(std::make_unique<Tgpl6DataAdressGueltigkeit>(aRootgpl6Dataobject, this))
{
    fAdressGueltigkeit->SetUngueltigeAdressenEdvCodes(&fUngueltigeAdressenEdvCodes);
    ClearData(false);
}

Tgpl6DataKombination::~Tgpl6DataKombination() = default;

void Tgpl6DataKombination::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fLieferbarkeit = koNichtLieferbar;
    fGlasEDVCode = kBeschWildcard;
    fBesch1EDVCode = kBeschWildcard;
    fBesch2EDVCode = kBeschWildcard;
    fBesch3EDVCode = kBeschWildcard;
    fFarbeEdvCode = kFarbWildcard;
    fMarkiert = false;
    fUngueltigeAdressenEdvCodes.clear();
    fAdressGueltigkeit->ClearData(InitData);
}

QString &Tgpl6DataKombination::BeschSlot(int aIndex, const QString &aContext)
{
    switch (aIndex) {
    case 1: return fBesch1EDVCode;
    case 2: return fBesch2EDVCode;
    case 3: return fBesch3EDVCode;
    default: RaiseIndexError(aIndex, aContext, QStringLiteral("aIndex"));
    }
}

QString Tgpl6DataKombination::GetBeschEdvCode(int aIndex) const
{
    return const_cast<Tgpl6DataKombination *>(this)->BeschSlot(
        aIndex, QStringLiteral("Tgpl6DataKombination.GetBeschEdvCode"));
}

void Tgpl6DataKombination::Changed()
{
    if (auto *liste = dynamic_cast<Tgpl6DataKombinationsListe *>(Parent()))
        liste->Resort();
}

void Tgpl6DataKombination::SetLieferbarkeit(Tgpl6Kombination aValue)
{
    fLieferbarkeit = aValue;
    Changed();
}

void Tgpl6DataKombination::SetGlasEDVCode(const QString &aValue)
{
    fGlasEDVCode = aValue;
    Changed();
}

void Tgpl6DataKombination::SetBesch1EDVCode(const QString &aValue) { SetBeschEdvCode(1, aValue); }
void Tgpl6DataKombination::SetBesch2EDVCode(const QString &aValue) { SetBeschEdvCode(2, aValue); }
void Tgpl6DataKombination::SetBesch3EDVCode(const QString &aValue) { SetBeschEdvCode(3, aValue); }

void Tgpl6DataKombination::SetBeschEdvCode(int aIndex, const QString &aValue)
{
    BeschSlot(aIndex, QStringLiteral("Tgpl6DataKombination.SetBeschEdvCode")) = aValue;
    Changed();
}

void Tgpl6DataKombination::SetFarbeEdvCode(const QString &aValue)
{
    fFarbeEdvCode = aValue;
    Changed();
}

static QString WithoutTrailingBlanks(const QString &aText)
{
    qsizetype n = aText.size();
    while (n > 0 && aText.at(n - 1) == u' ')
        --n;
    return aText.left(n);
}

int Tgpl6DataKombination::LeerEdvCount() const
{
    int n = 0;
    for (const QString *slot : {&fBesch1EDVCode, &fBesch2EDVCode, &fBesch3EDVCode})
        n += WithoutTrailingBlanks(*slot).isEmpty() ? 1 : 0;
    return n;
}

int Tgpl6DataKombination::BeschFullWildCardMenge() const
{
    int n = 0;
    for (const QString *slot : {&fBesch1EDVCode, &fBesch2EDVCode, &fBesch3EDVCode})
        n += *slot == kBeschWildcard ? 1 : 0;
    return n;
}

QString Tgpl6DataKombination::FirstBeschEdvOhneFullWildcard() const
{
    for (const QString *slot : {&fBesch1EDVCode, &fBesch2EDVCode, &fBesch3EDVCode})
        if (*slot != kBeschWildcard)
            return *slot;
    return QString();
}

bool Tgpl6DataKombination::MatchOK(const QStringList &aBeschEdvCodes, const QString &aFarbEdv) const
{
    const int leer = LeerEdvCount();
    const qsizetype anzahl = aBeschEdvCodes.size();
    if ((leer == 1 && anzahl > 2) || (leer == 2 && anzahl > 1) || (leer == 3 && anzahl > 0))
        return false;
    const QString *slotCodes[] = {&fBesch1EDVCode, &fBesch2EDVCode, &fBesch3EDVCode};
    for (int i = 0; i < 3; ++i) {
        // The last `leer` beschCodes are the empty ones and need no code.
        if (i >= 3 - leer)
            continue;
        bool satisfied = false;
        for (const QString &code : aBeschEdvCodes)
            satisfied = satisfied || EdvPatternMatches(*slotCodes[i], code);
        if (!satisfied)
            return false;
    }
    return EdvPatternMatches(fFarbeEdvCode, aFarbEdv);
}

QString Tgpl6DataKombination::BeschEdvCodeToTabString() const
{
    QStringList codes;
    for (const QString *slot : {&fBesch1EDVCode, &fBesch2EDVCode, &fBesch3EDVCode})
        if (!slot->isEmpty() && !slot->contains(u'*') && !ContainsEdvCode(codes, *slot))
            codes.append(*slot);
    std::sort(codes.begin(), codes.end(), TCodeLessNoCase());
    while (codes.size() < 3)
        codes.append(QString());
    QString text;
    for (const QString &code : codes)
        text += code + QLatin1Char('\t');
    if (!fFarbeEdvCode.contains(u'*'))
        text += fFarbeEdvCode;
    while (text.endsWith(u'\t'))
        text.chop(1);
    return text;
}

// A slot that names one code: not empty and without wildcard.
static bool IsPlainCode(const QString &aSlot)
{
    return !aSlot.isEmpty() && !aSlot.contains(u'*');
}

// A colour that names one colour: no wildcard and not blank.
static bool IsPlainFarbe(const QString &aFarbe)
{
    return !aFarbe.contains(u'*') && !aFarbe.trimmed().isEmpty();
}

bool Tgpl6DataKombination::IsAdresseCodeSubcodeGueltig(const QString &aAdresse, bool aCheck) const
{
    if (aAdresse.isEmpty())
        return true;
    if (!fAdressGueltigkeit->IsAdresseGueltig(aAdresse))
        return false;
    const Tgpl6Dataobject *root = Rootgpl6Dataobject();
    if (!aCheck || !root)
        return true;
    const Tgpl6DataAdresse *adresse = nullptr;
    for (const Tgpl6DataAdresse *kandidat : root->Adressliste())
        if (kandidat->HerstellerCodeSubCodeLand(QString()) == aAdresse)
            adresse = kandidat;
    if (IsPlainCode(fGlasEDVCode)
        && (!root->Glasliste().GlasObjectByEdvCode(fGlasEDVCode, 1)
            || (adresse && !adresse->LieferbareGlaeser().IsGlasEdvCodeLieferbar(fGlasEDVCode))))
        return false;
    for (const QString *slot : {&fBesch1EDVCode, &fBesch2EDVCode, &fBesch3EDVCode})
        if (IsPlainCode(*slot)
            && (!root->Beschichtungsliste().BeschichtungsObjectByEdvCode(*slot)
                || (adresse && !adresse->LieferbareBeschichtungen().IsBeschichtungsEdvCodeLieferbar(*slot))))
            return false;
    return true;
}

static QString Fixed(const QString &aText, int aWidth)
{
    return aText.leftJustified(aWidth, u' ', true);
}

QString Tgpl6DataKombination::SortString() const
{
    return Fixed(fGlasEDVCode, 6) + QString::number(int(fLieferbarkeit)) + Fixed(fBesch1EDVCode, 6)
           + Fixed(fBesch2EDVCode, 6) + Fixed(fBesch3EDVCode, 6) + Fixed(fFarbeEdvCode, 3);
}

Tgpl6DataKombinationsListe::Tgpl6DataKombinationsListe(Tgpl6Dataobject *aRootgpl6Dataobject,
                                                       TCustomgpl6Node *aParent)
    : Tgpl6ObjectList(aRootgpl6Dataobject, aParent)
{
}

Tgpl6DataKombination *Tgpl6DataKombinationsListe::SetKombi(const QString &aGlasEdv, const QString &aBesch1Edv,
                                                           Tgpl6Kombination aLieferbarkeit,
                                                           const QString &aFarbEdv, const QString &aBesch3Edv,
                                                           const QString &aBesch2Edv)
{
    Tgpl6DataKombination *kombi = AddKombination();
    kombi->fGlasEDVCode = aGlasEdv;
    kombi->fBesch1EDVCode = aBesch1Edv;
    kombi->fBesch2EDVCode = aBesch2Edv;
    kombi->fBesch3EDVCode = aBesch3Edv;
    kombi->fFarbeEdvCode = aFarbEdv;
    kombi->fLieferbarkeit = aLieferbarkeit;
    Resort();
    return kombi;
}

void Tgpl6DataKombinationsListe::SetEnableResort(bool aValue)
{
    FEnableResort = aValue;
    if (aValue)
        Resort();
}

void Tgpl6DataKombinationsListe::Resort(bool doTempEnableResort)
{
    if ((!FEnableResort && !doTempEnableResort) || Count() == 0)
        return;
    // Keys computed once, upper-cased, so the comparison is a plain one.
    QHash<const TCustomgpl6Object *, QString> keys;
    keys.reserve(Count());
    for (const Tgpl6DataKombination *kombi : *this)
        keys.insert(kombi, EdvUpper(kombi->SortString()));
    Sort([&keys](const TCustomgpl6Object *a, const TCustomgpl6Object *b) {
        return keys.value(a) < keys.value(b);
    });
}

template<class Change>
void Tgpl6DataKombinationsListe::ChangeCode(const QString &aAlt, const QString &aNeu, Change change)
{
    if (SameEdvCode(aAlt, aNeu))
        return;
    const bool enableResort = FEnableResort;
    FEnableResort = false;
    for (Tgpl6DataKombination *kombi : *this)
        change(kombi);
    SetEnableResort(enableResort);
}

void Tgpl6DataKombinationsListe::ChangeGlasEDVCode(const QString &aAlt, const QString &aNeu)
{
    ChangeCode(aAlt, aNeu, [&](Tgpl6DataKombination *kombi) {
        if (SameEdvCode(kombi->fGlasEDVCode, aAlt))
            kombi->fGlasEDVCode = aNeu;
    });
}

void Tgpl6DataKombinationsListe::ChangeBeschEDVCode(const QString &aAlt, const QString &aNeu)
{
    ChangeCode(aAlt, aNeu, [&](Tgpl6DataKombination *kombi) {
        for (QString *slot : {&kombi->fBesch1EDVCode, &kombi->fBesch2EDVCode, &kombi->fBesch3EDVCode})
            if (SameEdvCode(*slot, aAlt))
                *slot = aNeu;
    });
}

void Tgpl6DataKombinationsListe::ChangeFarbEDVCode(const QString &aAlt, const QString &aNeu)
{
    ChangeCode(aAlt, aNeu, [&](Tgpl6DataKombination *kombi) {
        if (SameEdvCode(kombi->fFarbeEdvCode, aAlt))
            kombi->fFarbeEdvCode = aNeu;
    });
}

void Tgpl6DataKombinationsListe::DelKombiBesch(const QString &aBeschEdv)
{
    if (aBeschEdv.isEmpty() || aBeschEdv.contains(u'*'))
        return;
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        const Tgpl6DataKombination *kombi = Item(i);
        if (SameEdvCode(kombi->Besch1EDVCode(), aBeschEdv) || SameEdvCode(kombi->Besch2EDVCode(), aBeschEdv)
            || SameEdvCode(kombi->Besch3EDVCode(), aBeschEdv))
            Delete(i);
    }
}

namespace {

// An ordered code list with a key set, so membership tests stay constant-time.
class TCodeListe
{
public:
    TCodeListe() = default;
    explicit TCodeListe(const QStringList &aCodes)
    {
        for (const QString &code : aCodes)
            Add(code);
    }
    bool Contains(const QString &aCode) const { return fKeys.Contains(aCode); }
    // Appends a code not yet in the list.
    void Add(const QString &aCode)
    {
        if (!Contains(aCode)) {
            fCodes.append(aCode);
            fKeys.Insert(aCode);
        }
    }
    template<class Pred>
    void RemoveIf(Pred aPred)
    {
        fCodes.removeIf([&](const QString &code) {
            if (!aPred(code))
                return false;
            fKeys.Remove(code);
            return true;
        });
    }
    void Remove(const QString &aCode)
    {
        if (!Contains(aCode))
            return;
        // Each code is held once.
        fCodes.removeAt(std::find_if(fCodes.cbegin(), fCodes.cend(), [&aCode](const QString &code) {
                            return TEdvCodeEqual()(code, aCode);
                        }) - fCodes.cbegin());
        fKeys.Remove(aCode);
    }
    void Clear() { *this = TCodeListe(); }
    const QStringList &Codes() const { return fCodes; }

private:
    QStringList fCodes;
    TEdvCodeSet fKeys;
};

QStringList Ohne(const QStringList &aCodes, std::initializer_list<const TEdvCodeSet *> aSets)
{
    QStringList result;
    for (const QString &code : aCodes)
        if (std::none_of(aSets.begin(), aSets.end(), [&code](const TEdvCodeSet *set) { return set->Contains(code); }))
            result.append(code);
    return result;
}

void Setze(QStringList *aAusgabe, const QStringList &aCodes)
{
    if (aAusgabe)
        *aAusgabe = aCodes;
}

} // namespace

void Tgpl6DataKombinationsListe::FillKombiListFilterGlas(const QString &aGlasEdv, const QString &aAdresse,
                                                        QList<Tgpl6DataKombination *> &aListe) const
{
    aListe.clear();
    for (Tgpl6DataKombination *kombi : *this)
        if (EdvPatternMatches(kombi->fGlasEDVCode, aGlasEdv) && kombi->IsAdresseCodeSubcodeGueltig(aAdresse))
            aListe.append(kombi);
}

void Tgpl6DataKombinationsListe::FillKombiListFilterGlasBesch(const QString &aGlasEdv,
                                                             const QStringList &aBeschEdvCodes,
                                                             QList<Tgpl6DataKombination *> &aListe,
                                                             const QString &aAdresse, const QString &aFarbEdv) const
{
    FillKombiListFilterGlas(aGlasEdv, aAdresse, aListe);
    aListe.removeIf([&](const Tgpl6DataKombination *kombi) {
        const bool alleVerboten = kombi->fLieferbarkeit == koNichtLieferbar && kombi->BeschFullWildCardMenge() == 3
                                  && kombi->FarbeIsWildCard();
        return !(kombi->fLieferbarkeit == koNurLieferbar || alleVerboten || kombi->MatchOK(aBeschEdvCodes, aFarbEdv));
    });
}

void Tgpl6DataKombinationsListe::LieferbareBeschichtungsEDV(const QString &aGlasEdv, const QString &aAdresse,
                                                           bool FarbeAusnehmen, bool MitPrismaCylinder,
                                                           QStringList *aInkompatibel,
                                                           QStringList *aNichtInProduktgruppe,
                                                           QStringList *aDurchRegelnAusgeschlossen,
                                                           QStringList *aLieferbar) const
{
    const Tgpl6Dataobject *root = Rootgpl6Dataobject();
    const Tgpl6DataGlas *glas = root ? root->Glasliste().GlasObjectByEdvCode(aGlasEdv, 1) : nullptr;
    if (!glas) {
        for (QStringList *ausgabe : {aInkompatibel, aNichtInProduktgruppe, aDurchRegelnAusgeschlossen, aLieferbar})
            Setze(ausgabe, {});
        return;
    }
    const Tgpl6DataBeschichtungsliste &beschichtungen = root->Beschichtungsliste();
    Tgpl6FormelBeschichtungsTypSet typen{btEt, btFarbe, BtSonstiges};
    if (MitPrismaCylinder)
        typen.Include(btPrismaCylinder);
    QList<Tgpl6DataKombination *> regeln;
    FillKombiListFilterGlas(aGlasEdv, aAdresse, regeln);

    // Candidates: offered for the lens's material and free of property conflicts.
    QStringList kandidaten;
    beschichtungen.AlleBeschichtungsEdvCodesToStrings(kandidaten, false, QString(), 0, typen,
                                                      Tgpl6MaterialSet{glas->GetMaterial()});
    kandidaten.removeIf([&](const QString &code) {
        return GlasBeschichtungKonflikt(glas, beschichtungen.BeschichtungsObjectByEdvCode(code));
    });
    const TEdvCodeSet kandidatenSet(kandidaten);
    QStringList alle;
    beschichtungen.AlleBeschichtungsEdvCodesToStrings(alle);
    const QStringList inkompatibel = Ohne(alle, {&kandidatenSet});
    const TEdvCodeSet inkompatibelSet(inkompatibel);
    QStringList ausserhalb;
    glas->BeschichtungenNichtInGleicherProduktgruppeEdvCodesToStrings(ausserhalb, alle);
    ausserhalb = Ohne(ausserhalb, {&inkompatibelSet});
    const TEdvCodeSet ausserhalbSet(ausserhalb);

    TCodeListe lieferbar(kandidaten);
    for (const Tgpl6DataKombination *kombi : std::as_const(regeln)) {
        const QString beschCodes[] = {kombi->fBesch1EDVCode, kombi->fBesch2EDVCode, kombi->fBesch3EDVCode};
        if (kombi->fLieferbarkeit == koNichtLieferbar) {
            if (!kombi->FarbeIsWildCard())
                continue;
            if (kombi->BeschFullWildCardMenge() == 3) {
                lieferbar.Clear();
            } else if (kombi->BeschFullWildCardMenge() == 2) {
                const QString muster = kombi->FirstBeschEdvOhneFullWildcard();
                if (muster.contains(u'*'))
                    lieferbar.RemoveIf([&muster](const QString &code) { return EdvPatternMatches(muster, code); });
                else
                    lieferbar.Remove(muster);
            }
            continue;
        }
        const bool zaehlt = std::none_of(std::begin(beschCodes), std::end(beschCodes), [&](const QString &slot) {
            return IsPlainCode(slot) && (ausserhalbSet.Contains(slot) || inkompatibelSet.Contains(slot));
        });
        if (!zaehlt)
            continue;
        // A rule naming a colour speaks for that colour, not for its whole tint.
        const QString tint = FarbeAusnehmen && IsPlainFarbe(kombi->fFarbeEdvCode)
                                 ? beschichtungen.BeschichtungsEdvFromFarbEdv_2(kombi->fFarbeEdvCode)
                                 : QString();
        for (const QString &slot : beschCodes)
            if (IsPlainCode(slot) && !(!tint.isEmpty() && SameEdvCode(slot, tint)))
                lieferbar.Add(slot);
    }

    const TEdvCodeSet lieferbarSet(lieferbar.Codes());
    Setze(aLieferbar, Ohne(lieferbar.Codes(), {&ausserhalbSet}));
    Setze(aNichtInProduktgruppe, ausserhalb);
    Setze(aInkompatibel, inkompatibel);
    if (aDurchRegelnAusgeschlossen) {
        QStringList art;
        beschichtungen.AlleBeschichtungsEdvCodesToStrings(art, false, QString(), 0, typen);
        *aDurchRegelnAusgeschlossen = Ohne(art, {&lieferbarSet, &ausserhalbSet, &inkompatibelSet});
    }
}

void Tgpl6DataKombinationsListe::LieferbareBeschichtungsEDV_2(const QString &aGlasEdv, const QString &aAdresse,
                                                             bool FarbeAusnehmen, bool MitPrismaCylinder,
                                                             QStringList *aNichtLieferbar,
                                                             QStringList *aLieferbar) const
{
    QStringList inkompatibel, ausserhalb, ausgeschlossen;
    LieferbareBeschichtungsEDV(aGlasEdv, aAdresse, FarbeAusnehmen, MitPrismaCylinder, &inkompatibel, &ausserhalb,
                               &ausgeschlossen, aLieferbar);
    Setze(aNichtLieferbar, inkompatibel + ausserhalb + ausgeschlossen);
}

void Tgpl6DataKombinationsListe::LieferbareFarbEDV(const QString &aGlasEdv, const QString &aAdresse,
                                                  const QString &aFarbgruppenName, QStringList *aSystemAusgeschlossen,
                                                  QStringList *aGruppeAusgeschlossen,
                                                  QStringList *aRegelAusgeschlossen, QStringList *aLieferbar) const
{
    const Tgpl6Dataobject *root = Rootgpl6Dataobject();
    if (!root) {
        for (QStringList *ausgabe : {aSystemAusgeschlossen, aGruppeAusgeschlossen, aRegelAusgeschlossen, aLieferbar})
            Setze(ausgabe, {});
        return;
    }
    const Tgpl6DataBeschichtungsliste &beschichtungen = root->Beschichtungsliste();
    QStringList inkompatibel, ausserhalb, ausgeschlossen, lieferbar;
    LieferbareBeschichtungsEDV(aGlasEdv, aAdresse, true, false, &inkompatibel, &ausserhalb, &ausgeschlossen,
                               &lieferbar);
    QStringList tints;
    beschichtungen.AlleBeschichtungsEdvCodesToStrings(tints, false, QString(), 0, {btFarbe});
    const TEdvCodeSet tintSet(tints);
    const auto farben = [&](const QStringList &aCodes) {
        QStringList nurTints = aCodes;
        nurTints.removeIf([&tintSet](const QString &code) { return !tintSet.Contains(code); });
        QStringList result;
        beschichtungen.FarbEDVCodesFromBeschichtungsEDVCodes(nurTints, result);
        return result;
    };
    QStringList f = farben(lieferbar);
    QStringList e = farben(ausgeschlossen);
    const QStringList fg = farben(ausserhalb);
    const QStringList fs = farben(inkompatibel);

    const auto verschiebe = [](QStringList &aVon, QStringList &aNach, const QString &aFarbe) {
        if (!ContainsEdvCode(aVon, aFarbe))
            return;
        aVon.removeIf([&aFarbe](const QString &code) { return SameEdvCode(code, aFarbe); });
        if (!ContainsEdvCode(aNach, aFarbe))
            aNach.append(aFarbe);
    };
    QList<Tgpl6DataKombination *> regeln;
    FillKombiListFilterGlas(aGlasEdv, aAdresse, regeln);
    for (const Tgpl6DataKombination *kombi : std::as_const(regeln)) {
        const QString &farbe = kombi->fFarbeEdvCode;
        if (kombi->FarbeIsWildCard() || farbe.trimmed().isEmpty())
            continue;
        if (kombi->fLieferbarkeit == koLieferbar || kombi->fLieferbarkeit == koNurLieferbar)
            verschiebe(e, f, farbe);
        else if (kombi->BeschFullWildCardMenge() == 3)
            verschiebe(f, e, farbe);
    }
    if (!aFarbgruppenName.isEmpty()) {
        QStringList gruppe;
        if (const Tgpl6DataBeschichtung *tint = beschichtungen.BeschichtungsObjectByName(aFarbgruppenName, 1, aGlasEdv))
            tint->FarbListe().AlleFarbEdvCodesToStrings(gruppe, true);
        const TEdvCodeSet gruppeSet(gruppe);
        for (const QString &farbe : QStringList(f))
            if (!gruppeSet.Contains(farbe))
                verschiebe(f, e, farbe);
    }
    Setze(aLieferbar, f);
    Setze(aRegelAusgeschlossen, e);
    Setze(aGruppeAusgeschlossen, fg);
    Setze(aSystemAusgeschlossen, fs);
}

void Tgpl6DataKombinationsListe::LieferbareFarbNamen(const QString &aGlasEdv, const QString &aAdresse,
                                                    const QString &aFarbgruppenName,
                                                    QStringList *aSystemAusgeschlossen,
                                                    QStringList *aGruppeAusgeschlossen,
                                                    QStringList *aRegelAusgeschlossen, QStringList *aLieferbar) const
{
    LieferbareFarbEDV(aGlasEdv, aAdresse, aFarbgruppenName, aSystemAusgeschlossen, aGruppeAusgeschlossen,
                      aRegelAusgeschlossen, aLieferbar);
    const Tgpl6Dataobject *root = Rootgpl6Dataobject();
    if (!root)
        return;
    for (QStringList *ausgabe : {aSystemAusgeschlossen, aGruppeAusgeschlossen, aRegelAusgeschlossen, aLieferbar})
        if (ausgabe)
            root->Beschichtungsliste().FarbFarbnamenFromFarbEdvCodes(*ausgabe, *ausgabe);
}

int Tgpl6DataKombinationsListe::TestKombi_2(const QString &aGlasEdv, const QString &aAdresse,
                                           QStringList *aPflichtFarben, bool &aFarbFehler, const QString &aFarbEdv,
                                           QStringList *aPflichtBeschichtungen, QStringList &aFehlerCodes,
                                           const QStringList &aBeschEdvCodes) const
{
    aFarbFehler = false;
    aFehlerCodes.clear();
    if (aPflichtFarben)
        aPflichtFarben->clear();
    if (aPflichtBeschichtungen)
        aPflichtBeschichtungen->clear();
    const Tgpl6Dataobject *root = Rootgpl6Dataobject();
    if (!root)
        return 0;
    const Tgpl6DataBeschichtungsliste &beschichtungen = root->Beschichtungsliste();

    TCodeSetNoCase gewaehlt;
    for (const QString &code : aBeschEdvCodes)
        if (!code.isEmpty())
            gewaehlt.insert(code);
    QStringList nichtLieferbarHeute;
    beschichtungen.AlleBeschichtungsEdvCodesAusserhalbLieferdatumToStrings(nichtLieferbarHeute, NowDays());
    const bool mitFarbe = !aFarbEdv.isEmpty();
    const bool farbeNichtLeer = !aFarbEdv.trimmed().isEmpty();
    if (mitFarbe)
        if (const QString tint = beschichtungen.BeschichtungsEdvFromFarbEdv_2(aFarbEdv); !tint.isEmpty())
            gewaehlt.insert(tint);
    const QStringList codes(gewaehlt.begin(), gewaehlt.end());

    TCodeSetNoCase fehler;
    QStringList nichtLieferbar;
    LieferbareBeschichtungsEDV_2(aGlasEdv, aAdresse, false, true, &nichtLieferbar, nullptr);
    const TEdvCodeSet nichtLieferbarSet(nichtLieferbar);
    for (const QString &code : codes)
        if (nichtLieferbarSet.Contains(code))
            fehler.insert(code);
    if (mitFarbe) {
        QStringList farben;
        LieferbareFarbEDV(aGlasEdv, aAdresse, QString(), nullptr, nullptr, nullptr, &farben);
        if (!ContainsEdvCode(farben, aFarbEdv))
            aFarbFehler = true;
    }

    QList<Tgpl6DataKombination *> regeln;
    FillKombiListFilterGlasBesch(aGlasEdv, codes, regeln, aAdresse, aFarbEdv);
    bool pflichtGefunden = false;
    TCodeSetNoCase pflicht;
    TCodeSetNoCase pflichtFarben;
    TCodeSetNoCase verboteneTexte;
    for (const Tgpl6DataKombination *kombi : std::as_const(regeln)) {
        const QString beschCodes[] = {kombi->fBesch1EDVCode, kombi->fBesch2EDVCode, kombi->fBesch3EDVCode};
        const bool passt = kombi->MatchOK(codes, aFarbEdv);
        if (kombi->fLieferbarkeit == koNurLieferbar && aPflichtBeschichtungen) {
            if (passt) {
                pflichtGefunden = true;
                for (const QString &slot : beschCodes)
                    if (IsPlainCode(slot))
                        fehler.erase(slot);
                if (IsPlainFarbe(kombi->fFarbeEdvCode))
                    pflichtFarben.insert(kombi->fFarbeEdvCode);
            }
            for (const QString &slot : beschCodes)
                if (IsPlainCode(slot) && !nichtLieferbarSet.Contains(slot))
                    pflicht.insert(slot);
        } else if (passt && kombi->fLieferbarkeit == koNichtLieferbar) {
            for (const QString &slot : beschCodes) {
                if (slot == kBeschWildcard)
                    continue;
                for (const QString &code : codes) {
                    if (!EdvPatternMatches(slot, code))
                        continue;
                    fehler.insert(slot);
                    std::erase_if(pflicht, [&slot](const QString &p) { return EdvPatternMatches(slot, p); });
                }
            }
            if (!kombi->fFarbeEdvCode.contains(u'*') && farbeNichtLeer) {
                aFarbFehler = true;
                pflichtFarben.erase(kombi->fFarbeEdvCode);
            }
            verboteneTexte.insert(kombi->BeschEdvCodeToTabString());
        } else if (passt && kombi->fLieferbarkeit == koLieferbar) {
            // An explicit permission after a prohibition for the same lens lifts its errors.
            for (const QString &slot : beschCodes)
                for (const QString &code : codes)
                    if (SameEdvCode(code, slot)) {
                        fehler.erase(code);
                        verboteneTexte.erase(slot + QStringLiteral("\t\t\t"));
                    }
            verboteneTexte.erase(kombi->BeschEdvCodeToTabString());
            if (!kombi->fFarbeEdvCode.contains(u'*') && farbeNichtLeer)
                aFarbFehler = false;
        }
    }
    for (const QString &text : verboteneTexte) {
        if (text.isEmpty())
            continue;
        QStringList felder = text.split(u'\t');
        while (felder.size() < 4)
            felder.append(QString());
        if (felder[0].isEmpty() || (felder[1].isEmpty() && felder[3].isEmpty()))
            continue;
        for (int i = 0; i < 3; ++i)
            if (!felder[i].isEmpty())
                fehler.insert(felder[i]);
        if (!felder[3].isEmpty())
            aFarbFehler = true;
    }
    if (codes.size() >= 2) {
        QList<const Tgpl6DataBeschichtung *> eintraege;
        for (const QString &code : codes)
            eintraege.append(beschichtungen.BeschichtungsObjectByEdvCode(code));
        for (qsizetype i = 0; i < codes.size(); ++i)
            for (qsizetype j = i + 1; j < codes.size(); ++j)
                if (eintraege[i] && eintraege[j] && !eintraege[i]->ZusammenLieferbar(*eintraege[j])) {
                    fehler.insert(codes[i]);
                    fehler.insert(codes[j]);
                }
    }
    for (const QString &code : std::as_const(nichtLieferbarHeute))
        pflicht.erase(code);

    aFehlerCodes = QStringList(fehler.begin(), fehler.end());
    int anzahl = int(fehler.size());
    if (!pflichtGefunden && aPflichtBeschichtungen && !pflicht.empty()) {
        *aPflichtBeschichtungen = QStringList(pflicht.begin(), pflicht.end());
        anzahl += int(pflicht.size());
    }
    // Required colours are only ever noted for a matched required rule, so, as the
    // maker's data has it, this output stays empty.
    if (!pflichtGefunden && aPflichtFarben && !pflicht.empty()) {
        *aPflichtFarben = QStringList(pflichtFarben.begin(), pflichtFarben.end());
        anzahl += int(pflichtFarben.size());
    }
    return anzahl;
}

int Tgpl6DataKombinationsListe::TestKombi(const QString &aGlasEdv, const QString &aBesch1, const QString &aBesch2,
                                         const QString &aBesch3, const QString &aBesch4, const QString &aBesch5,
                                         const QString &aBesch6, const QString &aAdresse,
                                         const QString &aFarbEdv) const
{
    QStringList codes;
    for (const QString *code : {&aBesch1, &aBesch2, &aBesch3, &aBesch4, &aBesch5, &aBesch6})
        if (!code->isEmpty())
            codes.append(*code);
    QStringList fehler;
    bool farbFehler = false;
    return TestKombi_2(aGlasEdv, aAdresse, nullptr, farbFehler, aFarbEdv, nullptr, fehler, codes);
}
