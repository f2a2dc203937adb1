#pragma once
// The sort order of a list: data indices by priority and a sort type per data index.

#include <QList>
#include <functional>

class TSortCols
{
public:
    static constexpr int kMaxIndex = 1000;

    TSortCols();

    int FirstSortCol() const { return FSortColList.first(); }
    // Moves the index to the front, the others keeping their order; an index outside
    // 0 to 1000 changes nothing.
    void SetFirstSortCol(int aIndex);
    // Indices above 1000 read as 0 and are not written.
    int SortType(int aIndex) const;
    void SetSortType(int aIndex, int aType);

    // Raised after the first index or a sort type was written.
    std::function<void()> OnSortColChanged;

private:
    void Changed();

    QList<int> FSortColList;
    QList<int> FSortTypeList;
};
