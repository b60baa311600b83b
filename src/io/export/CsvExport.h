#pragma once

#include <QByteArray>
#include <QChar>
#include <QPointF>
#include <QString>
#include <QVector>

// A curve as the CSV export writes it: its name and its points in data units.
struct CsvCurve {
    QString name;
    QVector<QPointF> dataPoints;
};

// The CSV export of curves (RFC 4180, UTF-8 without a byte-order mark, CR LF after every line):
// a header row naming each curve's two columns "<name> X" and "<name> Y" ("X" and "Y" for a curve
// without a name), then one X, Y column pair per curve, row by row up to the longest curve; a
// shorter curve leaves its cells empty below its last point, and so does a value that is not
// finite. Values are written at full precision, in the shortest form that reads back to the same
// double ("0.30000000000000004", "1e-300"). With '.' as decimal separator, fields are separated by
// commas; with ',' (a locale writing decimal commas), by semicolons and the values take decimal
// commas. A field holding the separator, a double quote, CR or LF is put in double quotes, its
// quotes doubled. No curves give an empty file.
QByteArray csvExportText(const QVector<CsvCurve>& curves, QChar decimalSeparator);

// Writes the same text to `path`, replacing an existing file only when the whole text is written.
// Failure throws UserError "Cannot Create file <path>", followed by ": " and the reason when one is
// known, and leaves the old file alone.
void writeCsvExport(const QVector<CsvCurve>& curves, const QString& path, QChar decimalSeparator);
