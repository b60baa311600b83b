#include "io/export/AsciiExport.h"

#include "io/AtomicFile.h"

#include <QStringView>
#include <QVector>
#include <algorithm>

namespace {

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

QVector<qsizetype> columnWidths(const TextTable& grid) {
    QVector<qsizetype> widths(grid.colCount(), 0);
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.colCount(); ++c)
            widths[c] = std::max(widths[c], codePointLength(grid.cell(c, r)));
    return widths;
}

void appendLine(QByteArray& out, const TextTable& grid, const QVector<qsizetype>& widths,
                int row) {
    for (int c = 0; c < grid.colCount(); ++c)
        appendField(out, grid.cell(c, row), grid.alignment(c, row), widths[c]);
    out += "\r\n";
}

} // namespace

QByteArray asciiExportText(const TextTable& grid) {
    const QVector<qsizetype> widths = columnWidths(grid);
    QByteArray out;
    for (int r = 0; r < grid.rowCount(); ++r)
        appendLine(out, grid, widths, r);
    return out;
}

void writeAsciiExport(const TextTable& grid, const QString& path) {
    // Written in pieces of about a mebibyte: one long text in a column of many rows makes a file
    // far larger than the table.
    constexpr qsizetype pieceSize = 1 << 20;
    const QVector<qsizetype> widths = columnWidths(grid);
    int row = 0;
    writeFileAtomically(path, QStringLiteral("Cannot Create file ") + path, [&](QIODevice& file) {
        QByteArray piece;
        while (row < grid.rowCount()) {
            piece.clear();
            while (row < grid.rowCount() && piece.size() < pieceSize)
                appendLine(piece, grid, widths, row++);
            if (file.write(piece) != piece.size())
                return false;
        }
        return true;
    });
}
