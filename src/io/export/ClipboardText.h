#pragma once

#include "core/TextTable.h"

#include <QRect>
#include <QString>

// The clipboard text of a block of cells: its rows from top to bottom, the cells of a row joined by
// TAB. A block of several rows has CR LF after every row, the last one included; a single row has
// no line end at all. The parts of `cells` outside the grid are left out.
QString clipboardTextOf(const TextTable& grid, const QRect& cells);

// Pastes a clipboard text with its top-left field at (col0, row0). Lines end at CR LF, at a CR or
// at an LF alone (a line end at the very end starts no further line); fields are split at TAB.
// Field k of line m replaces cell (col0 + k, row0 + m), an empty field empties its cell, and cells
// outside the block keep their texts. The grid grows by the rows and columns the block needs, with
// empty cells. An empty text changes nothing. A text that would make the grid larger than
// pasteRowLimit rows, pasteColLimit columns or pasteCellLimit cells, or that has a field longer
// than pasteCellTextLimit characters (UTF-16 code units), throws UserError and changes nothing.
void pasteClipboardText(TextTable& grid, int col0, int row0, const QString& text);

// The largest table a paste may make: the rows and columns a worksheet holds, so that every table
// can still be exported, and a cell count that keeps the table's memory within bounds.
constexpr qint64 pasteRowLimit = 1048576;
constexpr qint64 pasteColLimit = tableColLimit;
constexpr qint64 pasteCellLimit = 10000000;
// The longest text a paste puts in one cell: what a worksheet cell holds. One pasted line of
// millions of characters would otherwise freeze the table's window.
constexpr qint64 pasteCellTextLimit = 32767;
