#pragma once

#include "core/TextTable.h"

#include <QChar>
#include <QString>

// Exports a whole table, fixed rows and columns included, as an Excel workbook (.xlsx) of one
// worksheet: cell (c, r) goes to the worksheet cell in column c and row r counted from A1, with
// every CR removed from its text (and U+FFFE and U+FFFF, which a workbook cannot hold). A text
// that reads as a number with the given decimal separator
// becomes a numeric cell, any other text a text cell; empty cells are left out. An existing file is
// replaced only when the workbook is complete.
//
// The library's temporary files are kept beside the target, on its disk, and the workbook is read
// back (every part readable, the worksheet well-formed XML with every row) before it replaces any
// file. Failure throws UserError "Cannot Create file <path>", followed by ": " and the reason when
// one is known (the system's, a table larger than a worksheet, a text longer than a cell holds, a
// damaged workbook).
void writeXlsxExport(const TextTable& grid, const QString& path, QChar decimalSeparator);
