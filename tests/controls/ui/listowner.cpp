/*
 * Stands in for the owner of a TnxListGd in the list tests. MakeList connects the list's callbacks
 * to this object's titles, row count, cell function, types and marks, and records each cell
 * request and counts each event the list raises. Every callback captures this, so the owner must
 * outlive the list. ShownRows and Marked turn the recorded requests and the marks back into data
 * rows for the checks.
 */
#include "listowner.h"

#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>

// marks starts with one false entry per row, and OnSelected indexes it by data row.
TListOwner::TListOwner(QStringList aTitles, int aRows, std::function<QString(int, int)> aCell)
    : titles(std::move(aTitles)), rows(aRows), cell(std::move(aCell)), marks(size_t(aRows), false)
{
}

std::unique_ptr<TnxListGd> TListOwner::MakeList(QSize aSize)
{
    auto made = std::make_unique<TnxListGd>();
    // list is a non-owning pointer that OnGetItemData reads; the caller owns the widget through
    // the returned unique_ptr.
    list = made.get();
    made->SetMultiselect(true);
    made->SetExtendedSelect(true);
    made->OnGetItemCount = [this](QObject *, int &aCount) { aCount = rows; };
    made->OnGetColNames = [this](QObject *, int aIndex, QString &aText, int &aWidth, TAlignment &) {
        ++colNameCalls;
        // Column names are asked 1-based, so index 1 takes titles[0]; an index past the titles
        // leaves the text as it was.
        if (aIndex <= titles.size())
            aText = titles[aIndex - 1];
        aWidth = 80;
    };
    made->OnGetItemData = [this](QObject *, QString &aText, TnxListDataType &aType, int aCol, int aRow) {
        asked.emplace_back(aCol, aRow);
        aText = cell(aRow, aCol);
        if (size_t(aCol) < types.size())
            aType = types[size_t(aCol)];
        itemindexSeen.push_back(list->Itemindex());
    };
    made->OnSelected = [this](QObject *, bool &aSelected, int aRow, bool aSet) {
        if (aSet)
            marks[size_t(aRow)] = aSelected;
        else
            aSelected = marks[size_t(aRow)];
    };
    made->OnClick = [this](QObject *) { ++clicks; };
    made->FSelcountChange = [this](QObject *) { ++selcountChanges; };
    made->OnColSizePosChanged = [this](QObject *) { ++sizePosChanges; };
    made->resize(aSize);
    made->show();
    made->activateWindow();
    made->setFocus();
    EXPECT_TRUE(QTest::qWaitForWindowActive(made.get()));
    return made;
}

std::vector<int> TListOwner::ShownRows(TnxListGd &aList)
{
    aList.ItemCount(); // a re-sort asks too, in data order
    // Cleared after ItemCount so that only the repaint's requests remain; a row asked for in
    // several columns is kept once, at its first request.
    asked.clear();
    aList.repaint();
    std::vector<int> shown;
    for (const auto &[column, row] : asked)
        if (std::find(shown.begin(), shown.end(), row) == shown.end())
            shown.push_back(row);
    return shown;
}

std::vector<int> TListOwner::Marked() const
{
    std::vector<int> marked;
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i])
            marked.push_back(int(i));
    return marked;
}
