#pragma once
// File names of the printable price list that came with the package.

#include "catalogue/customgpl6object.h"

class Tgpl6DataXFDF : public TCustomgpl6Object
{
public:
    Tgpl6DataXFDF(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    QString fPdfFilename;
    QString fXfdfFilename;
};
