#pragma once
// Information texts of a lens or coating, per designation number and field type.

#include "catalogue/customgpl6object.h"
#include "catalogue/gpl6enums.h"

#include <QStringList>
#include <array>
#include <map>
#include <utility>

class Tgpl6DataInfo : public TCustomgpl6Object
{
public:
    static constexpr int FieldTypeCount = int(iftIntern99) + 1;

    Tgpl6DataInfo(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    // Numbers outside 1..10 read as empty and are not written.
    QString GetInfotext(int aNr, Tgpl6InformationFieldType aTyp) const;
    void SetInfotext(int aNr, Tgpl6InformationFieldType aTyp, const QString &aText);

    // Images of the catalogue editor; this program shows none.
    QStringList fImageListe;

private:
    // By number and type; only the few texts a product has, since every lens and
    // coating of a package has this object.
    std::map<std::pair<int, Tgpl6InformationFieldType>, QString> fInfotext;
};
