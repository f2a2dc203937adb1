#pragma once
// The kinds of cell value a list's owner reports, and the alignment of a column.

// The order is the owner's: owners may pass these on as numbers.
enum TnxListDataType { cdtInteger, cdtString, cdtFloat, cdtDate, cdtCustom, cdtBitmap };

enum TAlignment { taLeftJustify, taRightJustify };
