/*
 * Answers which sphere and cylinder price groups are set: how many, the k-th in ascending order,
 * and the nearest set group below a given one. Sphere counts and ranks cover groups 0-50; cylinder
 * counts and ranks cover only 0-10.
 */
#include "catalogue/preisgruppen.h"

#include <algorithm>

Tgpl6DataPreisgruppen::Tgpl6DataPreisgruppen(Tgpl6Dataobject *aRootgpl6Dataobject, TCustomgpl6Node *aParent)
    : TCustomgpl6Object(aRootgpl6Dataobject, aParent)
{
    ClearData(false);
}

void Tgpl6DataPreisgruppen::ClearData(bool InitData)
{
    TCustomgpl6Object::ClearData(InitData);
    sphArr.fill(false);
    CylArr.fill(false);
}

template<std::size_t N>
static int CountSet(const std::array<bool, N> &arr, int maxGruppe)
{
    return int(std::count(arr.begin(), arr.begin() + maxGruppe + 1, true));
}

template<std::size_t N>
static int NthSet(const std::array<bool, N> &arr, int maxGruppe, int k)
{
    // k counts down at each set group, and the group where it reaches zero is returned. With
    // groups 2, 5 and 9 set, k = 2 gives 5; a k of 0 or less never reaches zero and gives -1.
    for (int g = 0; g <= maxGruppe; ++g)
        if (arr[g] && --k == 0)
            return g;
    return -1;
}

template<std::size_t N>
static int LargestBelow(const std::array<bool, N> &arr, int aGruppe)
{
    // Clamped to the array, so a group above 50 searches from 50 down; a group of 0 or less gives
    // -1.
    for (int g = std::min(aGruppe - 1, int(N) - 1); g >= 0; --g)
        if (arr[g])
            return g;
    return -1;
}

int Tgpl6DataPreisgruppen::SphMenge() const
{
    return CountSet(sphArr, MaxGruppe);
}
int Tgpl6DataPreisgruppen::SphByIndex(int k) const
{
    return NthSet(sphArr, MaxGruppe, k);
}
int Tgpl6DataPreisgruppen::CylMenge() const
{
    return CountSet(CylArr, MaxCylGruppe);
}
int Tgpl6DataPreisgruppen::CylByIndex(int k) const
{
    return NthSet(CylArr, MaxCylGruppe, k);
}
int Tgpl6DataPreisgruppen::NaechstKleinereSph(int aGruppe) const
{
    return LargestBelow(sphArr, aGruppe);
}
int Tgpl6DataPreisgruppen::NaechstKleinererCyl(int aGruppe) const
{
    return LargestBelow(CylArr, aGruppe);
}
