#pragma once
// Export groups; the import creates none, they take part only in code renaming.

#include "catalogue/customgpl6object.h"

#include <memory>

class Tgpl6DataLieferbareBeschichtungen;
class Tgpl6DataLieferbareGlaeser;

class Tgpl6DataExportgruppe : public TCustomgpl6Object
{
public:
    Tgpl6DataExportgruppe(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    ~Tgpl6DataExportgruppe() override;
    void ClearData(bool InitData) override;

    Tgpl6DataLieferbareGlaeser &LieferbareGlaeser() const { return *fLieferbareGlaeser; }
    Tgpl6DataLieferbareBeschichtungen &LieferbareBeschichtungen() const { return *fLieferbareBeschichtungen; }

    QString fBezeichnung;
    QString FBeschreibung;
    qint32 fId = 0;

private:
    std::unique_ptr<Tgpl6DataLieferbareBeschichtungen> fLieferbareBeschichtungen;
    std::unique_ptr<Tgpl6DataLieferbareGlaeser> fLieferbareGlaeser;
};

class Tgpl6DataExportgruppenliste : public Tgpl6ObjectList<Tgpl6DataExportgruppe>
{
public:
    using Tgpl6ObjectList<Tgpl6DataExportgruppe>::Tgpl6ObjectList;

    void ChangeGlasEDVCode(const QString &aAlt, const QString &aNeu);
    void ChangeBeschEDVCode(const QString &aAlt, const QString &aNeu);
};
