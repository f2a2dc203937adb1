#include "catalogue/info.h"

Tgpl6DataInfo::Tgpl6DataInfo(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataInfo::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    for (auto &texte : fInfotext)
        for (QString &text : texte)
            text.clear();
    fImageListe.clear();
}

QString Tgpl6DataInfo::GetInfotext(int aNr, Tgpl6InformationFieldType aTyp) const
{
    if (aNr < 1 || aNr > 10 || int(aTyp) >= FieldTypeCount)
        return {};
    return fInfotext[aNr - 1][aTyp];
}

void Tgpl6DataInfo::SetInfotext(int aNr, Tgpl6InformationFieldType aTyp, const QString &aText)
{
    if (aNr < 1 || aNr > 10 || int(aTyp) >= FieldTypeCount)
        return;
    fInfotext[aNr - 1][aTyp] = aText;
}
