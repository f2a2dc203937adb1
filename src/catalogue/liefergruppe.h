#pragma once
// A named group of deliverable lenses and options: the shape product and export groups share.

#include "catalogue/customgpl6object.h"

#include <memory>

class Tgpl6DataLieferbareBeschichtungen;
class Tgpl6DataLieferbareGlaeser;

class Tgpl6DataLiefergruppe : public TCustomgpl6Object
{
public:
    Tgpl6DataLiefergruppe(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    ~Tgpl6DataLiefergruppe() override;
    void ClearData(bool InitData) override;

    Tgpl6DataLieferbareGlaeser &LieferbareGlaeser() const { return *fLieferbareGlaeser; }
    Tgpl6DataLieferbareBeschichtungen &LieferbareBeschichtungen() const { return *fLieferbareBeschichtungen; }
    // A lens or option code renamed in the catalogue is renamed in the group's sets.
    void ChangeGlasEDVCode(const QString &aAlt, const QString &aNeu);
    void ChangeBeschEDVCode(const QString &aAlt, const QString &aNeu);

    QString fBezeichnung;
    QString FBeschreibung;
    qint32 fId = 0;

private:
    std::unique_ptr<Tgpl6DataLieferbareBeschichtungen> fLieferbareBeschichtungen;
    std::unique_ptr<Tgpl6DataLieferbareGlaeser> fLieferbareGlaeser;
};

// A list of such groups; a changed code is changed in every group's deliverable sets.
template<class T>
class Tgpl6LiefergruppenListe : public Tgpl6ObjectList<T>
{
public:
    using Tgpl6ObjectList<T>::Tgpl6ObjectList;

    void ChangeGlasEDVCode(const QString &aAlt, const QString &aNeu)
    {
        for (T *gruppe : *this)
            gruppe->ChangeGlasEDVCode(aAlt, aNeu);
    }
    void ChangeBeschEDVCode(const QString &aAlt, const QString &aNeu)
    {
        for (T *gruppe : *this)
            gruppe->ChangeBeschEDVCode(aAlt, aNeu);
    }
};
