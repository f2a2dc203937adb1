#pragma once
// The text by which a list orders its rows.

#include "listcore/nxlisttypes.h"

#include <QString>
#include <QStringView>

// Replaces aKey by the sort text of a cell: a number (integer and float cells) as its
// integer part in 20 digits ("-" in place of the first for a negative value) followed by
// the digits after its separator; any other cell as its text; then a blank and the
// decimal number of the cell's background colour. Text that is no number counts as 0.
void NxListSortKey(QString &aKey, QStringView aCell, TnxListDataType aType, quint32 aColour);
