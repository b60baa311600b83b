/*
 * Turns curves into CSV text through one layout computed once. layoutOf picks the field separator,
 * the decimal separator and the row count of the longest curve. appendHeader writes the name row,
 * and appendRow writes each data row field by field through appendField or appendNumber.
 * csvExportText builds the whole text in one array, while writeCsvExport passes the same header
 * and rows to writeFileAtomically in pieces, so both write the same bytes.
 */
#include "io/export/CsvExport.h"

#include "io/AtomicFile.h"

#include <QCoreApplication>
#include <QIODevice>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The context of these messages in the translation catalogues.
struct ExportText {
    Q_DECLARE_TR_FUNCTIONS(Export)
};

// The text of a field, quoted when it holds the separator, a quote or a line end.
void appendField(QByteArray& out, const QString& text, char separator) {
    // Only the separator in use counts: with ';' as separator, a comma in a curve name stays
    // unquoted.
    const bool quoted = std::any_of(text.begin(), text.end(), [separator](QChar c) {
        return c == QLatin1Char(separator) || c == u'"' || c == u'\r' || c == u'\n';
    });
    if (!quoted) {
        out += text.toUtf8();
        return;
    }
    out += '"';
    // Each quote is doubled inside the quotes, so a"b is written as "a""b".
    out += QString(text).replace(u'"', QLatin1String("\"\"")).toUtf8();
    out += '"';
}

// The shortest text that reads back to the same double, with the decimal separator given; nothing
// for a value that is not finite.
void appendNumber(QByteArray& out, double value, char decimalSeparator) {
    if (!std::isfinite(value))
        return;
    char text[64];
    // to_chars without a precision gives the shortest form that reads back to the same double,
    // which always fits in 64 bytes.
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    if (decimalSeparator != '.')
        std::replace(text, written.ptr, '.', decimalSeparator);
    out.append(text, written.ptr - text);
}

QString columnName(const QString& curveName, const char* axis) {
    return curveName.isEmpty() ? QString::fromLatin1(axis)
                               : curveName + QLatin1Char(' ') + QLatin1String(axis);
}

struct CsvLayout {
    char separator;
    char decimalSeparator;
    qsizetype rowCount;
};

CsvLayout layoutOf(const QVector<CsvCurve>& curves, QChar decimalSeparator) {
    // Any decimal separator other than ',' gives the comma-separated layout with decimal points.
    const bool decimalComma = decimalSeparator == u',';
    qsizetype rows = 0;
    for (const CsvCurve& curve : curves)
        rows = std::max(rows, curve.dataPoints.size());
    return {decimalComma ? ';' : ',', decimalComma ? ',' : '.', rows};
}

void appendHeader(QByteArray& out, const QVector<CsvCurve>& curves, const CsvLayout& layout) {
    for (qsizetype c = 0; c < curves.size(); ++c) {
        if (c > 0)
            out += layout.separator;
        appendField(out, columnName(curves[c].name, "X"), layout.separator);
        out += layout.separator;
        appendField(out, columnName(curves[c].name, "Y"), layout.separator);
    }
    out += "\r\n";
}

void appendRow(QByteArray& out, const QVector<CsvCurve>& curves, const CsvLayout& layout,
               qsizetype row) {
    for (qsizetype c = 0; c < curves.size(); ++c) {
        if (c > 0)
            out += layout.separator;
        const QVector<QPointF>& points = curves[c].dataPoints;
        // A curve shorter than the row still writes its separator, so later curves keep their
        // columns: with curves of 3 and 1 points, row 2 reads "x,y,,".
        if (row < points.size())
            appendNumber(out, points[row].x(), layout.decimalSeparator);
        out += layout.separator;
        if (row < points.size())
            appendNumber(out, points[row].y(), layout.decimalSeparator);
    }
    out += "\r\n";
}

} // namespace

QByteArray csvExportText(const QVector<CsvCurve>& curves, QChar decimalSeparator) {
    QByteArray out;
    if (curves.isEmpty())
        return out;
    const CsvLayout layout = layoutOf(curves, decimalSeparator);
    appendHeader(out, curves, layout);
    for (qsizetype row = 0; row < layout.rowCount; ++row)
        appendRow(out, curves, layout, row);
    return out;
}

void writeCsvExport(const QVector<CsvCurve>& curves, const QString& path, QChar decimalSeparator) {
    const CsvLayout layout = layoutOf(curves, decimalSeparator);
    // Written in pieces of about a mebibyte, so that a large export is not held whole twice.
    constexpr qsizetype pieceSize = 1 << 20;
    writeFileAtomically(path, ExportText::tr("Cannot Create file %1").arg(path),
                        [&](QIODevice& file) {
                            if (curves.isEmpty())
                                return true;
                            QByteArray piece;
                            appendHeader(piece, curves, layout);
                            // The header starts the first piece, so with no rows the loop still
                            // runs once and writes it. The loop ends when every row is written and
                            // the last piece has been flushed.
                            for (qsizetype row = 0; row < layout.rowCount || !piece.isEmpty();) {
                                while (row < layout.rowCount && piece.size() < pieceSize)
                                    appendRow(piece, curves, layout, row++);
                                // A short write stops the export by returning false, and nothing
                                // after it is written.
                                if (file.write(piece) != piece.size())
                                    return false;
                                piece.clear();
                            }
                            return true;
                        });
}
