#pragma once

#include "core/TextTable.h"

#include <QString>

// Exports a whole table, fixed rows and columns included, as a Word document (.docx) holding one
// bordered table of the same rows and columns: each cell carries its text, centred or right-aligned
// as the table cell is, and the columns share the page's text width in proportion to the table's
// column widths. In a text, TAB becomes a tab and a line break (LF, CR or CR LF) a break within the
// cell; control characters a document cannot hold are left out. An existing file is replaced only
// when the document is complete.
//
// The package is read back (every part there and readable) before it replaces any file. Failure
// throws UserError "Cannot Create file <path>", followed by ": " and the reason when one is known.
void writeDocxExport(const TextTable& grid, const QString& path);
