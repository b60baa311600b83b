#pragma once

#include "printing/TablePrintSettings.h"

class QImage;
class QPrinter;
class QWidget;
class TextTable;

// The print commands of the data table and the picture, on the one printer the program shares
// between all printing. Where no printer is installed, each asks for a PDF file to print into.

// Print Data: every row and column, the header row included; no print dialog.
void printWholeTable(QWidget* parent, QPrinter& printer, const TextTable& grid,
                     const TablePrintSettings& settings);
// Print Selected Rows: rows firstRow..lastRow with all their columns, without the header row;
// nothing happens for an empty range.
void printTableRows(QWidget* parent, QPrinter& printer, const TextTable& grid,
                    const TablePrintSettings& settings, int firstRow, int lastRow);
// Print Image: the print dialog first where a printer is installed (a cancel prints nothing),
// then the picture on one page.
void printPictureWithDialog(QWidget* parent, QPrinter& printer, const QImage& picture);

// The same jobs on a printer that is ready to print (a printer or a PDF file), without dialogs.
// The table's page orientation applies to this job only; the printer keeps its own afterwards.
// Return the number of pages printed.
int printTableOn(QPrinter& printer, const TextTable& grid, int firstRow, int lastRow,
                 bool includeHeaderRow, const TablePrintSettings& settings);
void printPictureOn(QPrinter& printer, const QImage& picture);
