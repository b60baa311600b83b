#pragma once

#include "printing/TablePrintSettings.h"

#include <QString>

class QDate;
class QPagedPaintDevice;
class QPainter;
class TextTable;

// Gives the device the page orientation of the settings; call it before painting starts.
void applyTablePageSettings(QPagedPaintDevice& device, const TablePrintSettings& settings);

// Prints rows firstRow..lastRow of the grid, every column, on the device that `painter` is
// active on, breaking pages where they fill. With includeHeaderRow the fixed rows are printed
// first (and head every page when the settings repeat them). Column widths and row heights are
// the grid's screen sizes scaled to the device. Returns the number of pages printed.
int printTable(QPainter& painter, QPagedPaintDevice& device, const TextTable& grid, int firstRow,
               int lastRow, bool includeHeaderRow, const TablePrintSettings& settings);

// A date in the print settings' format: d, dd (day), m, mm, mmm, mmmm (month), yy, yyyy (year);
// any other character stands for itself.
QString formatPrintDate(const QDate& date, const QString& format);
