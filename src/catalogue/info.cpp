/*
 * Stores up to ten numbered information texts per field type in a sparse map. Reads and writes
 * outside the valid ranges are ignored, and writing an empty text removes the entry.
 */
#include "catalogue/info.h"

Tgpl6DataInfo::Tgpl6DataInfo(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataInfo::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fInfotext.clear();
    fImageListe.clear();
}

QString Tgpl6DataInfo::GetInfotext(int aNr, Tgpl6InformationFieldType aTyp) const
{
    // Both the number range and the field type are checked, so a type value past iftIntern99 also
    // reads as empty.
    if (aNr < 1 || aNr > 10 || int(aTyp) >= FieldTypeCount)
        return {};
    const auto it = fInfotext.find({aNr, aTyp});
    return it == fInfotext.end() ? QString() : it->second;
}

void Tgpl6DataInfo::SetInfotext(int aNr, Tgpl6InformationFieldType aTyp, const QString &aText)
{
    if (aNr < 1 || aNr > 10 || int(aTyp) >= FieldTypeCount)
        return;
    // Empty texts are erased rather than stored, so the map only holds texts that exist.
    if (aText.isEmpty())
        fInfotext.erase({aNr, aTyp});
    else
        fInfotext[{aNr, aTyp}] = aText;
}
