#pragma once
// Per designation number (1-10) a name and a language.

#include "catalogue/customgpl6object.h"

#include <array>

class Tgpl6DataBezeichnungsvorgaben : public TCustomgpl6Object
{
public:
    Tgpl6DataBezeichnungsvorgaben(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    // Numbers outside 1-10 read as empty / 0 and are not written.
    QString GetBezeichnung(int aNr) const;
    void SetBezeichnung(int aNr, const QString &aValue);
    int GetSprache(int aNr) const;
    void SetSprache(int aNr, int aValue);

private:
    std::array<QString, 10> fBezeichnung;
    std::array<int, 10> fSprache{};
};
