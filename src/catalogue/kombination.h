#pragma once
// A lens/coating/colour combination rule and the sorted rule list.

#include "catalogue/customgpl6object.h"
#include "catalogue/gpl6enums.h"

#include <QStringList>

class Tgpl6DataKombinationsListe;

// Codes are patterns: "*" stands for any one character.
class Tgpl6DataKombination : public TCustomgpl6Object
{
public:
    Tgpl6DataKombination(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    ~Tgpl6DataKombination() override;
    void ClearData(bool InitData) override;

    Tgpl6Kombination Lieferbarkeit() const { return fLieferbarkeit; }
    const QString &GlasEDVCode() const { return fGlasEDVCode; }
    const QString &Besch1EDVCode() const { return fBesch1EDVCode; }
    const QString &Besch2EDVCode() const { return fBesch2EDVCode; }
    const QString &Besch3EDVCode() const { return fBesch3EDVCode; }
    const QString &FarbeEdvCode() const { return fFarbeEdvCode; }
    // Slots 1-3; any other index raises EnxArgumentOutOfRangeException.
    QString GetBeschEdvCode(int aIndex) const;

    // Every setter stores the value and then lets the owning list resort.
    void SetLieferbarkeit(Tgpl6Kombination aValue);
    void SetGlasEDVCode(const QString &aValue);
    void SetBesch1EDVCode(const QString &aValue);
    void SetBesch2EDVCode(const QString &aValue);
    void SetBesch3EDVCode(const QString &aValue);
    void SetBeschEdvCode(int aIndex, const QString &aValue);
    void SetFarbeEdvCode(const QString &aValue);

    // Number of coating slots that are empty (trailing blanks ignored).
    int LeerEdvCount() const;
    // Number of coating slots that are the full wildcard "******".
    int BeschFullWildCardMenge() const;
    // The first coating slot that is not the full wildcard; empty when none.
    QString FirstBeschEdvOhneFullWildcard() const;
    bool FarbeIsWildCard() const { return fFarbeEdvCode == u"***"; }
    // Whether the rule describes exactly this set of coating codes and this colour;
    // empty slots are taken to be the last ones.
    bool MatchOK(const QStringList &aBeschEdvCodes, const QString &aFarbEdv) const;
    // Whether the rule speaks to this choice: an "only deliverable with" rule, a rule that
    // forbids every option, or one that describes exactly these codes and this colour.
    bool BetrifftAuswahl(const QStringList &aBeschEdvCodes, const QString &aFarbEdv) const;
    // The plain coating codes sorted without duplicates, padded to three, each followed
    // by a TAB, then a plain colour; TABs at the end removed.
    QString BeschEdvCodeToTabString() const;

    // Valid unless the address text is one of the rule's invalid addresses. With aCheck
    // further only when its plain lens and coating codes exist and are deliverable for
    // the address of that text.
    bool IsAdresseCodeSubcodeGueltig(const QString &aAdresse, bool aCheck = false) const;

    // Lens code (6), availability digit, the three coating codes (6 each) and the colour (3),
    // each padded with blanks and cut to its width.
    QString SortString() const;
    // The sort string with ASCII letters upper-cased: what the list sorts by.
    QString SortKey() const;

    bool fMarkiert = false;
    // Maker addresses (code/subcode/country texts) the rule does not apply to.
    QStringList fUngueltigeAdressenEdvCodes;

private:
    friend class Tgpl6DataKombinationsListe;
    void Changed();
    QString MakeSortString(bool aUpper) const;
    QString &BeschSlot(int aIndex, const QString &aContext);

    Tgpl6Kombination fLieferbarkeit = koNichtLieferbar;
    QString fGlasEDVCode;
    QString fBesch1EDVCode;
    QString fBesch2EDVCode;
    QString fBesch3EDVCode;
    QString fFarbeEdvCode;
};

// Kept sorted by the rules' sort keys whenever resorting is enabled, so that for a
// lens the wildcard rules come first and, per lens code, "not deliverable" before
// "deliverable" before "only deliverable with".
class Tgpl6DataKombinationsListe : public Tgpl6ObjectList<Tgpl6DataKombination>
{
public:
    Tgpl6DataKombinationsListe(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);

    Tgpl6DataKombination *AddKombination() { return NewItem(); }
    // Adds a rule with these values, then resorts.
    Tgpl6DataKombination *SetKombi(const QString &aGlasEdv, const QString &aBesch1Edv, Tgpl6Kombination aLieferbarkeit,
                                   const QString &aFarbEdv, const QString &aBesch3Edv, const QString &aBesch2Edv);

    bool EnableResort() const { return FEnableResort; }
    // Switching on resorts at once.
    void SetEnableResort(bool aValue);
    // Resorts when resorting is enabled or doTempEnableResort is set.
    void Resort(bool doTempEnableResort = false);

    // Every rule slot equal to the old code gets the new one.
    void ChangeGlasEDVCode(const QString &aAlt, const QString &aNeu);
    void ChangeBeschEDVCode(const QString &aAlt, const QString &aNeu);
    void ChangeFarbEDVCode(const QString &aAlt, const QString &aNeu);
    // Deletes every rule that names the plain code in a coating slot.
    void DelKombiBesch(const QString &aBeschEdv);

    // The rules, in list order, valid for the address whose lens pattern matches the lens.
    void FillKombiListFilterGlas(const QString &aGlasEdv, const QString &aAdresse,
                                 QList<Tgpl6DataKombination *> &aListe) const;
    // As above, limited to the "only deliverable with" rules, the rules that forbid every
    // option, and the rules that describe exactly these codes and this colour.
    void FillKombiListFilterGlasBesch(const QString &aGlasEdv, const QStringList &aBeschEdvCodes,
                                      QList<Tgpl6DataKombination *> &aListe, const QString &aAdresse,
                                      const QString &aFarbEdv) const;

    // The option codes for a lens, split into deliverable, outside the lens's product groups,
    // incompatible with the lens (material, kind, properties) and excluded by the rules.
    // Every output may be null. With FarbeAusnehmen a rule naming a colour does not make
    // that colour's tint deliverable.
    void LieferbareBeschichtungsEDV(const QString &aGlasEdv, const QString &aAdresse, bool FarbeAusnehmen,
                                    bool MitPrismaCylinder, QStringList *aInkompatibel,
                                    QStringList *aNichtInProduktgruppe, QStringList *aDurchRegelnAusgeschlossen,
                                    QStringList *aLieferbar) const;
    // As above; not deliverable = incompatible, outside the product groups, excluded by rules.
    void LieferbareBeschichtungsEDV_2(const QString &aGlasEdv, const QString &aAdresse, bool FarbeAusnehmen,
                                      bool MitPrismaCylinder, QStringList *aNichtLieferbar,
                                      QStringList *aLieferbar) const;
    // The colour codes for a lens, split as the tints that own them, then moved by the
    // rules that name a colour; with a colour group name only that tint's colours stay
    // deliverable.
    void LieferbareFarbEDV(const QString &aGlasEdv, const QString &aAdresse, const QString &aFarbgruppenName,
                           QStringList *aSystemAusgeschlossen, QStringList *aGruppeAusgeschlossen,
                           QStringList *aRegelAusgeschlossen, QStringList *aLieferbar) const;
    // As above with colour names.
    void LieferbareFarbNamen(const QString &aGlasEdv, const QString &aAdresse, const QString &aFarbgruppenName,
                             QStringList *aSystemAusgeschlossen, QStringList *aGruppeAusgeschlossen,
                             QStringList *aRegelAusgeschlossen, QStringList *aLieferbar) const;

    // The combination test: aFehlerCodes gets the chosen codes (and rule patterns) that are
    // not allowed, sorted and each once; the required outputs (may be null) the codes the
    // user still has to choose. Returns the number of errors and required codes.
    int TestKombi_2(const QString &aGlasEdv, const QString &aAdresse, QStringList *aPflichtFarben, bool &aFarbFehler,
                    const QString &aFarbEdv, QStringList *aPflichtBeschichtungen, QStringList &aFehlerCodes,
                    const QStringList &aBeschEdvCodes) const;
    // 0 when the lens with these options (empty ones ignored) and colour is allowed.
    int TestKombi(const QString &aGlasEdv, const QString &aBesch1, const QString &aBesch2, const QString &aBesch3,
                  const QString &aBesch4, const QString &aBesch5, const QString &aBesch6, const QString &aAdresse,
                  const QString &aFarbEdv) const;

private:
    template<class Change>
    void ChangeCode(const QString &aAlt, const QString &aNeu, Change change);

    bool FEnableResort = true;
};
