#pragma once
// Price formula members; the SF6 import fills none of them.

#include "catalogue/customgpl6object.h"

#include <QStringList>

// Which formula prices which price column of a lens or coating.
class Tgpl6DataFormelZuweisung : public TCustomgpl6Object
{
public:
    Tgpl6DataFormelZuweisung(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    QStringList fZuweisungsliste;
};

// A price entry's own formula; no formula is ever evaluated here, so an entry
// priced by formula has no price.
class Tgpl6DataFormelLokalGlas : public TCustomgpl6Object
{
public:
    Tgpl6DataFormelLokalGlas(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    QString fFormel;
};

class Tgpl6DataFormelLokalBeschichtung : public TCustomgpl6Object
{
public:
    Tgpl6DataFormelLokalBeschichtung(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    QString fFormel;
};

class Tgpl6DataFormelGruppeListe : public TCustomgpl6ObjectList
{
public:
    using TCustomgpl6ObjectList::TCustomgpl6ObjectList;
};

class Tgpl6DataVariableliste : public TCustomgpl6ObjectList
{
public:
    using TCustomgpl6ObjectList::TCustomgpl6ObjectList;
};

class Tgpl6DataFormelHKKB : public TCustomgpl6Object
{
public:
    Tgpl6DataFormelHKKB(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};

class Tgpl6DataFormelHkkbSimple : public TCustomgpl6Object
{
public:
    Tgpl6DataFormelHkkbSimple(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;
};
