/*
 * Converts between a rectangle of table cells and tab-separated text. clipboardTextOf joins cells
 * with tabs and rows with CR LF, and pasteClipboardText splits text with pastedLines and tabs,
 * then writes it into the table starting at a given cell. A paste checks every field's length and
 * the resulting table size before it changes anything, so a refused paste leaves the table as it
 * was.
 */
#include "io/export/ClipboardText.h"

#include "core/UserError.h"

#include <QCoreApplication>
#include <QList>
#include <QStringView>
#include <algorithm>

namespace {

// The context of these messages in the translation catalogues.
struct ClipboardTextText {
    Q_DECLARE_TR_FUNCTIONS(ClipboardText)
};

// Cuts a pasted text into lines: each ends at CR LF, at a CR or at an LF alone (the line end of
// most programs on Linux). Text after the last line end makes one more line.
QList<QStringView> pastedLines(QStringView text) {
    // For example, "a\r\nb\n" gives "a" and "b", with no empty line after the final LF, and
    // "a\r\r" gives "a" and an empty line. An empty text gives no lines.
    QList<QStringView> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines.append(text.mid(start, end - start));
        if (end == text.size())
            break;
        start = end + 1;
        if (text[end] == u'\r' && start < text.size() && text[start] == u'\n')
            ++start;
    }
    return lines;
}

} // namespace

QString clipboardTextOf(const TextTable& grid, const QRect& cells) {
    const QRect block = cells.intersected(QRect(0, 0, grid.colCount(), grid.rowCount()));
    if (block.isEmpty())
        return QString();
    // A single row gets no line end, so one copied cell is just its text.
    const bool lineEnds = block.height() > 1;

    // Reserves the exact size: each cell's length plus one, then per row +1 when CR LF ends it (n
    // − 1 tabs + 2) or −1 when nothing does (n − 1 tabs).
    qsizetype length = 0;
    for (int r = block.top(); r <= block.bottom(); ++r) {
        for (int c = block.left(); c <= block.right(); ++c)
            length += grid.cell(c, r).size() + 1;
        length += lineEnds ? 1 : -1;
    }

    QString text;
    text.reserve(length);
    for (int r = block.top(); r <= block.bottom(); ++r) {
        for (int c = block.left(); c <= block.right(); ++c) {
            if (c > block.left())
                text += u'\t';
            text += grid.cell(c, r);
        }
        if (lineEnds)
            text += QLatin1String("\r\n");
    }
    return text;
}

void pasteClipboardText(TextTable& grid, int col0, int row0, const QString& text) {
    const QList<QStringView> lines = pastedLines(text);
    if (lines.isEmpty())
        return;

    qsizetype fieldCount = 1;
    for (qsizetype m = 0; m < lines.size(); ++m) {
        const QStringView line = lines[m];
        qsizetype fields = 0;
        // fields counts the tabs passed, so the line holds fields + 1 fields.
        for (qsizetype start = 0;; ++fields) {
            const qsizetype tab = line.indexOf(u'\t', start);
            const qsizetype end = tab < 0 ? line.size() : tab;
            if (end - start > pasteCellTextLimit)
                throw UserError(
                    ClipboardTextText::tr("The pasted text does not fit: field %1 of line %2 "
                                          "is %3 characters long, and a cell holds at most "
                                          "%4 characters")
                        .arg(fields + 1)
                        .arg(m + 1)
                        .arg(end - start)
                        .arg(pasteCellTextLimit));
            if (tab < 0)
                break;
            start = tab + 1;
        }
        fieldCount = std::max(fieldCount, fields + 1);
    }
    // Computed in 64 bits so that row0 plus the line count cannot overflow. The table only grows,
    // keeping its size when the paste fits inside it.
    const qint64 rowCount = std::max<qint64>(grid.rowCount(), qint64(row0) + lines.size());
    const qint64 colCount = std::max<qint64>(grid.colCount(), qint64(col0) + fieldCount);
    if (rowCount > pasteRowLimit || colCount > pasteColLimit ||
        rowCount * colCount > pasteCellLimit)
        throw UserError(ClipboardTextText::tr(
                            "The pasted text does not fit: it would make the table %1 rows by %2 "
                            "columns, and the table holds at most %3 rows, %4 columns and %5 cells")
                            .arg(rowCount)
                            .arg(colCount)
                            .arg(pasteRowLimit)
                            .arg(pasteColLimit)
                            .arg(pasteCellLimit));

    TextTable::BatchUpdate batch(grid);
    grid.resize(int(colCount), int(rowCount));
    // A short line leaves the cells to the right of its fields untouched. For example, "1\t2\n3"
    // pasted at (0,0) into a 1x1 table resizes it to 2x2 and leaves (1,1) as it was. Empty fields
    // store a null text.
    for (qsizetype m = 0; m < lines.size(); ++m) {
        const QStringView line = lines[m];
        const int row = row0 + int(m);
        int col = col0;
        qsizetype start = 0;
        for (;;) {
            const qsizetype tab = line.indexOf(u'\t', start);
            const qsizetype end = tab < 0 ? line.size() : tab;
            const QStringView field = line.mid(start, end - start);
            grid.setCell(col, row, field.isEmpty() ? QString() : field.toString());
            if (tab < 0)
                break;
            start = tab + 1;
            ++col;
        }
    }
}
