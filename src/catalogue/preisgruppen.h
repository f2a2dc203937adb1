#pragma once
// The sphere and cylinder price groups a lens's price table uses.

#include "catalogue/customgpl6object.h"

#include <array>

class Tgpl6DataPreisgruppen : public TCustomgpl6Object
{
public:
    static constexpr int MaxGruppe = 50;
    // Cylinder groups above this are never used by the price lookup.
    static constexpr int MaxCylGruppe = 10;

    Tgpl6DataPreisgruppen(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent);
    void ClearData(bool InitData) override;

    // Groups outside 0-50 are ignored on writing and read as false. Inline: an import
    // sets and tests them for every price line.
    void SetSph(int aGruppe, bool aValue)
    {
        if (InGruppenRange(aGruppe))
            sphArr[std::size_t(aGruppe)] = aValue;
    }
    void SetCyl(int aGruppe, bool aValue)
    {
        if (InGruppenRange(aGruppe))
            CylArr[std::size_t(aGruppe)] = aValue;
    }
    bool GetSph(int aGruppe) const { return InGruppenRange(aGruppe) && sphArr[std::size_t(aGruppe)]; }
    bool GetCyl(int aGruppe) const { return InGruppenRange(aGruppe) && CylArr[std::size_t(aGruppe)]; }

    int SphMenge() const;
    // The k-th set sphere group in ascending order (k from 1), -1 when there are fewer.
    int SphByIndex(int k) const;
    // As above over the cylinder groups 0-10 only.
    int CylMenge() const;
    int CylByIndex(int k) const;
    // The largest set group below aGruppe, -1 when none.
    int NaechstKleinereSph(int aGruppe) const;
    int NaechstKleinererCyl(int aGruppe) const;

    std::array<bool, MaxGruppe + 1> sphArr{};
    std::array<bool, MaxGruppe + 1> CylArr{};

private:
    static bool InGruppenRange(int aGruppe) { return aGruppe >= 0 && aGruppe <= MaxGruppe; }
};
