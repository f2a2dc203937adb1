#pragma once
// Sets of deliverable lenses, coatings and export groups. The lens and coating
// sets hold the codes that are NOT deliverable, so an empty set allows everything.

#include "catalogue/customgpl6object.h"
#include "catalogue/edvcode.h"

#include <QStringList>

class Tgpl6DataLieferbareBeschichtungen : public TCustomgpl6Object
{
public:
    Tgpl6DataLieferbareBeschichtungen(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    bool IsBeschichtungsEdvCodeLieferbar(const QString &aEdv) const;
    // Deliverable removes a non-empty code from the not-deliverable list, otherwise adds it.
    void SetBeschichtungsEDVCodeLieferbar_2(const QString &aEdv, bool aLieferbar);
    void SetBeschichtungsEDVCodeLieferbar(const QStringList &aEdvCodes, bool aLieferbar);
    // Replaces every occurrence of the old code; a blank new code just removes it.
    void ChangeBeschEDVCode(const QString &aAlt, const QString &aNeu);
    // Empties the list; not deliverable then fills it with all option codes of the
    // catalogue (aAlleBeschichtungsEdvCodes, as the option list lists them).
    void SetAlleBeschichtungenLieferbar(bool aLieferbar, const QStringList &aAlleBeschichtungsEdvCodes);
    // Deliverable: the catalogue's option codes without the excluded ones; otherwise
    // the not-deliverable list. Sorted either way.
    void LieferbarBeschichtungsEdvCodesToStrings(QStringList &aStrings, bool aLieferbar,
                                                 const QStringList &aAlleBeschichtungsEdvCodes) const;
    // As above, with all option codes of the catalogue's option list.
    void SetAlleBeschichtungenLieferbar(bool aLieferbar);
    void LieferbarBeschichtungsEdvCodesToStrings(QStringList &aStrings, bool aLieferbar) const;

private:
    TCodeSetNoCase fNichtLieferbarBeschichtungEDVListe;
};

class Tgpl6DataLieferbareGlaeser : public TCustomgpl6Object
{
public:
    Tgpl6DataLieferbareGlaeser(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    // The code is taken as given (no trimming), compared without regard to case.
    bool IsGlasEdvCodeLieferbar(const QString &aEdv) const;
    // An empty code is ignored.
    void SetGlasEDVCodeLieferbar(const QString &aEdv, bool aLieferbar);
    void SetGlasEDVCodeLieferbar(const QStringList &aEdvCodes, bool aLieferbar);
    void ChangeGlasEDVCode(const QString &aAlt, const QString &aNeu);
    // Deliverable: the codes of the catalogue's lenses in list order that are not
    // excluded; otherwise the not-deliverable list itself.
    void LieferbarGlasEdvCodesToStrings(QStringList &aStrings, bool aLieferbar) const;

private:
    TCodeSetNoCase fNichtLieferbarGlasEDVListe;
};

// A set of export-group ids; the import fills none.
class Tgpl6DataLieferbareExportgruppen : public TCustomgpl6Object
{
public:
    Tgpl6DataLieferbareExportgruppen(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    QList<qint32> fIds;
};
