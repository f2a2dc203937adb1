#pragma once
// One column of a list header: its title, width, alignment and the owner's column it shows.

#include "listcore/nxlisttypes.h"

#include <QString>

class TnxListHeaderColumn
{
public:
    QString ColumnText;
    int width = 50;
    // 1 for the owner's first column, 2 for the second, ...
    int DataIndex = 0;
    TAlignment align = taLeftJustify;
};
