#include "io/export/DocxExport.h"

#include "core/UserError.h"
#include "io/AtomicFile.h"
#include "io/ZipWriter.h"
#include "io/export/DocxDocumentXml.h"
#include "io/export/ZipPackageCheck.h"

#include <QByteArray>
#include <QCoreApplication>

namespace {

// The context of these messages in the translation catalogues.
struct ExportText {
    Q_DECLARE_TR_FUNCTIONS(Export)
};

const char contentTypesXml[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" "
    "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
    "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "</Types>";

const char packageRelationshipsXml[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/>"
    "</Relationships>";

// The package of the three parts, zipped in memory.
QByteArray docxPackage(const QByteArray& documentXml) {
    const QByteArray contentTypes =
        QByteArray::fromRawData(contentTypesXml, sizeof contentTypesXml - 1);
    const QByteArray relationships =
        QByteArray::fromRawData(packageRelationshipsXml, sizeof packageRelationshipsXml - 1);
    return zipArchive({{"[Content_Types].xml", contentTypes},
                       {"_rels/.rels", relationships},
                       {"word/document.xml", documentXml}});
}

} // namespace

void writeDocxExport(const TextTable& grid, const QString& path) {
    const QString cannotCreate = ExportText::tr("Cannot Create file %1").arg(path);
    QByteArray package;
    try {
        package = docxPackage(docxDocumentXml(grid));
    } catch (const UserError& failure) {
        throw UserError(withFailureReason(cannotCreate, failure.text()));
    }
    // Read back as a client will before it replaces anything. The parts are made here in memory,
    // so their XML is not parsed again; what libzip made of them is checked.
    const QString damage = damageInZipPackage(package, "word/document.xml");
    if (!damage.isEmpty())
        throw UserError(withFailureReason(
            cannotCreate, ExportText::tr("the document made is damaged: %1").arg(damage)));
    writeFileAtomically(path, cannotCreate, package);
}
