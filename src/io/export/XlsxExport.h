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
// Failure throws UserError "Cannot Create file <path>", followed by the reason when the workbook
// itself could not be made (a table larger than a worksheet, a text longer than a cell holds).
void writeXlsxExport(const TextTable& grid, const QString& path, QChar decimalSeparator);
