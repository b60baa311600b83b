// Puts arbitrary texts into a table cell and checks that the Word document's main part stays
// well-formed XML whatever the text holds.

#include "io/export/DocxDocumentXml.h"
#include "core/DataTable.h"

#include <QString>
#include <QXmlStreamReader>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // UTF-16 so that every code unit, lone surrogates included, can occur.
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(data), qsizetype(size / 2));
    TextTable grid(1, 1);
    initDataTable(grid);
    grid.setCell(1, 1, text);
    grid.setAlignment(1, 1, CellAlignment::Right);

    QXmlStreamReader reader(docxDocumentXml(grid));
    int rows = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"tr")
            ++rows;
    }
    if (reader.hasError() || rows != grid.rowCount())
        std::abort();
    return 0;
}
