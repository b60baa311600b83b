/*
 * Builds the WordprocessingML main part as one UTF-8 byte array. docxDocumentXml writes the
 * document frame and the page settings. For a grid with rows and columns, it also writes a
 * fixed-layout table: the column widths come from gridColumnWidths, and each cell goes through
 * appendCell and appendRun. appendRun escapes and filters the cell text itself, encoding
 * characters above ASCII with appendUtf8 rather than converting the whole text at once.
 */
#include "io/export/DocxDocumentXml.h"

#include <QStringView>
#include <QVector>
#include <algorithm>

namespace {

// A4 portrait with margins of one inch, in twentieths of a point.
constexpr int pageWidth = 11906;
constexpr int pageHeight = 16838;
constexpr int pageMargin = 1440;
// 9026 twentieths of a point: the page width less both margins, which the columns share.
constexpr int textWidth = pageWidth - 2 * pageMargin;

// xml:space="preserve" keeps a cell's leading, trailing and repeated spaces.
const char textStart[] = "<w:t xml:space=\"preserve\">";

// Encodes one code point of at least U+0080 as two to four UTF-8 bytes; ASCII never reaches it.
// For U+00E9 it writes 0xC3, then 0xA9 from the final line.
void appendUtf8(QByteArray& xml, char32_t code) {
    if (code < 0x800) {
        xml += char(0xC0 | (code >> 6));
    } else if (code < 0x10000) {
        xml += char(0xE0 | (code >> 12));
        xml += char(0x80 | ((code >> 6) & 0x3F));
    } else {
        xml += char(0xF0 | (code >> 18));
        xml += char(0x80 | ((code >> 12) & 0x3F));
        xml += char(0x80 | ((code >> 6) & 0x3F));
    }
    xml += char(0x80 | (code & 0x3F));
}

// The text of one cell as a run. Characters XML 1.0 cannot carry (control characters, U+FFFE,
// U+FFFF, unpaired surrogates) are left out so that the document always opens.
void appendRun(QByteArray& xml, QStringView text) {
    xml += "<w:r>";
    xml += textStart;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Printable ASCII is copied, with &, < and > escaped. Control characters other than TAB,
        // CR and LF match no branch and are dropped.
        if (c >= 0x20 && c < 0x80) {
            switch (c) {
            case u'&':
                xml += "&amp;";
                break;
            case u'<':
                xml += "&lt;";
                break;
            case u'>':
                xml += "&gt;";
                break;
            default:
                xml += char(c);
            }
        } else if (c == u'\t') {
            // A tab or break closes the open text element and opens a new one, so the run always
            // ends inside a w:t that the closing tags match.
            xml += "</w:t><w:tab/>";
            xml += textStart;
        } else if (c == u'\r' || c == u'\n') {
            // CR LF makes one break, not two: "a\r\nb" gives a, a break, then b.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            xml += "</w:t><w:br/>";
            xml += textStart;
        } else if (QChar::isHighSurrogate(c)) {
            // A high surrogate with no low one after it is dropped; a lone low surrogate fails the
            // last branch and is dropped too.
            if (i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                appendUtf8(xml, QChar::surrogateToUcs4(c, text[i + 1].unicode()));
                ++i;
            }
        } else if (c >= 0x80 && !QChar::isLowSurrogate(c) && c != 0xFFFE && c != 0xFFFF) {
            appendUtf8(xml, c);
        }
    }
    xml += "</w:t></w:r>";
}

void appendCell(QByteArray& xml, QStringView text, CellAlignment alignment) {
    xml += "<w:tc><w:p>";
    if (alignment == CellAlignment::Center)
        xml += "<w:pPr><w:jc w:val=\"center\"/></w:pPr>";
    else if (alignment == CellAlignment::Right)
        xml += "<w:pPr><w:jc w:val=\"right\"/></w:pPr>";
    // An empty cell still gets its paragraph, only without a run.
    if (!text.isEmpty())
        appendRun(xml, text);
    xml += "</w:p></w:tc>";
}

// The column widths in twentieths of a point: the text width shared in proportion to the table's
// column widths, at least 1 each.
QVector<int> gridColumnWidths(const TextTable& grid) {
    qint64 total = 0;
    for (int c = 0; c < grid.colCount(); ++c)
        total += std::max(grid.colWidth(c), 1);
    QVector<int> widths;
    for (int c = 0; c < grid.colCount(); ++c)
        widths.append(int(std::max<qint64>(textWidth * std::max(grid.colWidth(c), 1) / total, 1)));
    return widths;
}

void appendTableProperties(QByteArray& xml, const QVector<int>& widths) {
    qint64 tableWidth = 0;
    for (const int width : widths)
        tableWidth += width;
    // The table width is the sum of the grid widths in dxa (twentieths of a point), matching the
    // fixed layout below, which keeps the columns at these widths instead of fitting them to their
    // contents.
    xml += "<w:tblPr><w:tblW w:w=\"" + QByteArray::number(tableWidth) + "\" w:type=\"dxa\"/>";
    xml += "<w:tblBorders>";
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        xml += QByteArray("<w:") + side +
               " w:val=\"single\" w:sz=\"4\" w:space=\"0\" "
               "w:color=\"auto\"/>";
    xml += "</w:tblBorders><w:tblLayout w:type=\"fixed\"/></w:tblPr><w:tblGrid>";
    for (const int width : widths)
        xml += "<w:gridCol w:w=\"" + QByteArray::number(width) + "\"/>";
    xml += "</w:tblGrid>";
}

} // namespace

QByteArray docxDocumentXml(const TextTable& grid) {
    QByteArray xml;
    // About what a row of short numbers takes; longer texts let the array grow.
    xml.reserve(qsizetype(grid.rowCount()) * (16 + qsizetype(grid.colCount()) * 64) + 4096);
    xml += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
           "<w:body>";
    // A grid without rows or columns gives a document with no table, only the closing paragraph
    // and the section properties.
    if (grid.rowCount() > 0 && grid.colCount() > 0) {
        xml += "<w:tbl>";
        appendTableProperties(xml, gridColumnWidths(grid));
        for (int r = 0; r < grid.rowCount(); ++r) {
            xml += "<w:tr>";
            // Cells go out row by row; cell and alignment take the column first.
            for (int c = 0; c < grid.colCount(); ++c)
                appendCell(xml, grid.cell(c, r), grid.alignment(c, r));
            xml += "</w:tr>";
        }
        xml += "</w:tbl>";
    }
    // A document ends with a paragraph, also after a table.
    xml += "<w:p/><w:sectPr><w:pgSz w:w=\"" + QByteArray::number(pageWidth) + "\" w:h=\"" +
           QByteArray::number(pageHeight) + "\"/><w:pgMar";
    for (const char* side : {"top", "right", "bottom", "left"})
        xml += QByteArray(" w:") + side + "=\"" + QByteArray::number(pageMargin) + "\"";
    xml += " w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>";
    return xml;
}
