#pragma once
// An owner for the list tests: rows of cells it answers from, the marks it keeps, and
// a record of what the list asked and raised.

#include "controls/nxlistgd.h"

#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

struct TListOwner
{
    // Columns titled aTitles (80 pixels wide); every cell of column c is aCell(row, c).
    TListOwner(QStringList aTitles, int aRows, std::function<QString(int aRow, int aCol)> aCell);

    // A shown, focused list of aSize answering from this owner.
    std::unique_ptr<TnxListGd> MakeList(QSize aSize);
    // The data rows the list shows, top to bottom, as a repaint asks for them.
    std::vector<int> ShownRows(TnxListGd &aList);
    // The marked data rows.
    std::vector<int> Marked() const;

    QStringList titles;
    int rows;
    std::function<QString(int aRow, int aCol)> cell;
    std::vector<TnxListDataType> types; // per column; text when missing
    std::vector<bool> marks;
    std::vector<std::pair<int, int>> asked; // (column, row) of every cell asked for
    int colNameCalls = 0;
    int clicks = 0;
    int selcountChanges = 0;
    int sizePosChanges = 0;
    // The list's Itemindex at every cell asked for.
    std::vector<int> itemindexSeen;
    TnxListGd *list = nullptr;
};
