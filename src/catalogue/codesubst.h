#pragma once
// Code substitutions (old code to new code) for lenses, coatings and colours.

#include "catalogue/customgpl6object.h"

class Tgpl6DataCodeSubstGlas : public TCustomgpl6Object
{
public:
    Tgpl6DataCodeSubstGlas(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class Tgpl6DataCodeSubstGlasListe : public Tgpl6ObjectList<Tgpl6DataCodeSubstGlas>
{
public:
    using Tgpl6ObjectList<Tgpl6DataCodeSubstGlas>::Tgpl6ObjectList;
};

class Tgpl6DataCodeSubstBesch : public TCustomgpl6Object
{
public:
    Tgpl6DataCodeSubstBesch(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class Tgpl6DataCodeSubstBeschListe : public Tgpl6ObjectList<Tgpl6DataCodeSubstBesch>
{
public:
    using Tgpl6ObjectList<Tgpl6DataCodeSubstBesch>::Tgpl6ObjectList;
};

class Tgpl6DataCodeSubstFarbe : public TCustomgpl6Object
{
public:
    Tgpl6DataCodeSubstFarbe(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class Tgpl6DataCodeSubstFarbeListe : public Tgpl6ObjectList<Tgpl6DataCodeSubstFarbe>
{
public:
    using Tgpl6ObjectList<Tgpl6DataCodeSubstFarbe>::Tgpl6ObjectList;
};
