#pragma once
// The designations of the five price columns.

#include "catalogue/customgpl6object.h"
#include "catalogue/gpl6enums.h"

class Tgpl6DataPreisbezeichnung : public TCustomgpl6Object
{
public:
    Tgpl6DataPreisbezeichnung(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    QString fBezeichnung;
    QString fWaehrungNK;
    QString fWaehrungVK;
    QString FBeschreibung;
    qint32 fId = 0;
    Tgpl6PreisFeldTyp fPreisfeldtyp = pftNichtGefuellt;
};

class Tgpl6DataPreisbezeichnungsliste : public Tgpl6ObjectList<Tgpl6DataPreisbezeichnung>
{
public:
    using Tgpl6ObjectList<Tgpl6DataPreisbezeichnung>::Tgpl6ObjectList;

    // With InitData the two standard columns (list purchase price, recommended retail price).
    void ClearData(bool InitData) override;
    // A new designation with the smallest positive id not yet used.
    Tgpl6DataPreisbezeichnung *AddPreisbezeichnung();
    // The last designation with that id, or null.
    Tgpl6DataPreisbezeichnung *PreisbezeichnungObjectById(qint32 aId) const;
    Tgpl6PreisFeldTyp PreisbezeichnungPreisFeldtypById(qint32 aId) const;
    // The id of the last designation of that type; 0 when none.
    qint32 PreisbezeichnungIdByPreisFeldtyp(Tgpl6PreisFeldTyp aTyp) const;
    void DeleteNichtVerwendetePreisbezeichnungen();
    // Deletes every lens and coating price of the designation's column in the whole
    // catalogue, then the designation.
    void Delete(qsizetype aIndex) override;
};

// The standard name of a price field type ("Listen EK", "empf. VK" ...).
QString PreisFeldTypText(Tgpl6PreisFeldTyp aTyp);
