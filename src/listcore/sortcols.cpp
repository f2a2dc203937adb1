/*
 * Keeps a priority list of the data indices 0 to kMaxIndex and a sort type for each index. Each
 * accepted write calls Changed, which raises OnSortColChanged only when a handler is set.
 */
#include "listcore/sortcols.h"

TSortCols::TSortCols()
{
    for (int i = 0; i <= kMaxIndex; ++i)
        FSortColList.append(i);
    FSortTypeList.fill(0, kMaxIndex + 1);
}

void TSortCols::SetFirstSortCol(int aIndex)
{
    const qsizetype at = FSortColList.indexOf(aIndex);
    if (at < 0)
        return;
    FSortColList.move(at, 0);
    Changed();
}

int TSortCols::SortType(int aIndex) const
{
    return aIndex >= 0 && aIndex <= kMaxIndex ? FSortTypeList[aIndex] : 0;
}

void TSortCols::SetSortType(int aIndex, int aType)
{
    if (aIndex < 0 || aIndex > kMaxIndex)
        return;
    FSortTypeList[aIndex] = aType;
    Changed();
}

void TSortCols::Changed()
{
    if (OnSortColChanged)
        OnSortColChanged();
}
