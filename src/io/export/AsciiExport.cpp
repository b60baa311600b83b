/*
 * Turns a TextTable into fixed-width text lines. columnWidths measures each column in code points,
 * exportTooLarge checks the padded size against asciiExportSizeLimit before anything is built, and
 * appendLine pads every cell through appendField. asciiExportText builds the whole text in memory,
 * while writeAsciiExport passes the same lines to writeFileAtomically in pieces.
 */
#include "io/export/AsciiExport.h"

#include "core/UserError.h"
#include "io/AtomicFile.h"

#include <QCoreApplication>
#include <QStringView>
#include <QVector>
#include <algorithm>

namespace {

// The context of these messages in the translation catalogues.
struct ExportText {
    Q_DECLARE_TR_FUNCTIONS(Export)
};

// A surrogate pair counts once: "a" followed by an emoji is 3 UTF-16 units but length 2.
qsizetype codePointLength(QStringView text) {
    qsizetype length = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) {
            --length;
            ++i;
        }
    }
    return length;
}

void appendUtf8(QByteArray& out, QStringView text) {
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) {
        out += text.toUtf8();
        return;
    }
    for (const QChar c : text)
        out += char(c.unicode());
}

void appendField(QByteArray& out, QStringView text, CellAlignment alignment, qsizetype width) {
    // For width 5 and "abc", space is 2. Center puts 1 space before and 2 after, Right puts 2
    // before and 1 after, and Left puts none before and 3 after. The extra 1 keeps the columns
    // apart.
    const qsizetype space = width - codePointLength(text);
    qsizetype before = 0;
    switch (alignment) {
    case CellAlignment::Left:
        break;
    case CellAlignment::Center:
        before = (space + 1) / 2;
        break;
    case CellAlignment::Right:
        before = space;
        break;
    }
    out.append(before, ' ');
    appendUtf8(out, text);
    out.append(space - before + 1, ' ');
}

// The longest text of each column, and where the longest of all is.
struct ColumnWidths {
    QVector<qsizetype> widths;
    // Starting at -1 lets the first cell, even an empty one, record a position. Later cells
    // replace it only when strictly longer, so a tie keeps the earliest cell in row order.
    qsizetype longest = -1;
    int longestCol = 0;
    int longestRow = 0;
};

ColumnWidths columnWidths(const TextTable& grid) {
    ColumnWidths result;
    result.widths.fill(0, grid.colCount());
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.colCount(); ++c) {
            const qsizetype length = codePointLength(grid.cell(c, r));
            result.widths[c] = std::max(result.widths[c], length);
            if (length > result.longest) {
                result.longest = length;
                result.longestCol = c;
                result.longestRow = r;
            }
        }
    return result;
}

// Why the padded export of the table is refused, or an empty text when it is within the limit.
QString exportTooLarge(const TextTable& grid, const ColumnWidths& columns) {
    // Counts characters, not bytes: widths 3 and 5 give 2 + 4 + 6 = 12 per line, so 1000 rows make
    // 12000.
    qint64 lineLength = 2; // CR LF
    for (const qsizetype width : columns.widths)
        lineLength += width + 1;
    const qint64 size = lineLength * grid.rowCount();
    if (size <= asciiExportSizeLimit)
        return QString();
    constexpr qint64 mebibyte = 1 << 20;
    // The message starts in lower case so it can follow "Cannot Create file ...: ". The size is
    // rounded up to whole MiB.
    return ExportText::tr("the export would take %1 MiB, more than the %2 MiB an export may take, "
                          "because every row is padded to the longest text of each column; the "
                          "longest text, %3 characters, is in row %4, column %5 (counted from the "
                          "top-left cell as 1, 1)")
        .arg((size + mebibyte - 1) / mebibyte)
        .arg(asciiExportSizeLimit / mebibyte)
        .arg(columns.longest)
        .arg(columns.longestRow + 1)
        .arg(columns.longestCol + 1);
}

void appendLine(QByteArray& out, const TextTable& grid, const QVector<qsizetype>& widths, int row) {
    for (int c = 0; c < grid.colCount(); ++c)
        appendField(out, grid.cell(c, row), grid.alignment(c, row), widths[c]);
    out += "\r\n";
}

} // namespace

QByteArray asciiExportText(const TextTable& grid) {
    const ColumnWidths columns = columnWidths(grid);
    const QString tooLarge = exportTooLarge(grid, columns);
    // Here the reason stands alone, so its first letter is capitalised.
    if (!tooLarge.isEmpty())
        throw UserError(tooLarge.at(0).toUpper() + tooLarge.mid(1));
    QByteArray out;
    for (int r = 0; r < grid.rowCount(); ++r)
        appendLine(out, grid, columns.widths, r);
    return out;
}

void writeAsciiExport(const TextTable& grid, const QString& path) {
    const QString cannotCreate = ExportText::tr("Cannot Create file %1").arg(path);
    const ColumnWidths columns = columnWidths(grid);
    const QString tooLarge = exportTooLarge(grid, columns);
    if (!tooLarge.isEmpty())
        throw UserError(withFailureReason(cannotCreate, tooLarge));
    // Written in pieces of about a mebibyte: one long text in a column of many rows makes a file
    // far larger than the table.
    constexpr qsizetype pieceSize = 1 << 20;
    int row = 0;
    // row is kept outside the callback so each piece continues where the last one stopped. A piece
    // may pass a mebibyte by one line, and a short write returns false.
    writeFileAtomically(path, cannotCreate, [&](QIODevice& file) {
        QByteArray piece;
        while (row < grid.rowCount()) {
            piece.clear();
            while (row < grid.rowCount() && piece.size() < pieceSize)
                appendLine(piece, grid, columns.widths, row++);
            if (file.write(piece) != piece.size())
                return false;
        }
        return true;
    });
}
