#pragma once
// Names of the delivery ranges; id 0 is the standard range.

#include "catalogue/customgpl6object.h"

class Tgpl6DataLieferbereichsbezeichnung : public TCustomgpl6Object
{
public:
    Tgpl6DataLieferbereichsbezeichnung(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    QString fBezeichnung;
    qint32 fId = 0;
};

class Tgpl6DataLieferbereichsbezeichnungsliste : public Tgpl6ObjectList<Tgpl6DataLieferbereichsbezeichnung>
{
public:
    using Tgpl6ObjectList<Tgpl6DataLieferbereichsbezeichnung>::Tgpl6ObjectList;

    // With InitData the standard range (id 0) is created.
    void ClearData(bool InitData) override;
    // A new entry with the next free id.
    Tgpl6DataLieferbereichsbezeichnung *AddLieferbereichsbezeichnung();
    // The largest id in the list, at least 0, plus 1.
    qint32 NextFreeId() const;
    Tgpl6DataLieferbereichsbezeichnung *ObjectById(qint32 aId) const;
    Tgpl6DataLieferbereichsbezeichnung *ObjectByName(const QString &aBezeichnung) const;
};
