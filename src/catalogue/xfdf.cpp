/*
 * Constructs the object of the printable price list's two file names with both names empty;
 * ClearData clears the base object's data and then both names.
 */
#include "catalogue/xfdf.h"

Tgpl6DataXFDF::Tgpl6DataXFDF(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataXFDF::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    fPdfFilename.clear();
    fXfdfFilename.clear();
}
