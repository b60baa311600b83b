#include "io/export/DocxExport.h"

#include "io/AtomicFile.h"
#include "io/export/DocxDocumentXml.h"
#include "io/export/ZipPackageCheck.h"
#include "core/UserError.h"

#include <QByteArray>
#include <memory>
#include <zip.h>

namespace {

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

struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;

// A libzip failure and its reason.
struct ZipFailure {
    QString reason;
};

ZipFailure failureOf(zip_error_t* error) {
    return ZipFailure{QString::fromUtf8(zip_error_strerror(error))};
}

// Releases what zip_error_strerror may have allocated in a zip_error_t of our own.
struct ErrorGuard {
    zip_error_t error;
    ErrorGuard() { zip_error_init(&error); }
    ~ErrorGuard() { zip_error_fini(&error); }
    ErrorGuard(const ErrorGuard&) = delete;
    ErrorGuard& operator=(const ErrorGuard&) = delete;
};

// Adds a part whose bytes stay alive until the archive is closed.
void addPart(zip_t* archive, const char* name, const QByteArray& bytes) {
    zip_source_t* source =
        zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
    if (!source || zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(source);
        throw failureOf(zip_get_error(archive));
    }
}

// The package of the three parts, zipped in memory.
QByteArray docxPackage(const QByteArray& documentXml) {
    ErrorGuard guard;
    Source buffer(zip_source_buffer_create(nullptr, 0, 0, &guard.error));
    if (!buffer)
        throw failureOf(&guard.error);
    Archive archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &guard.error));
    if (!archive)
        throw failureOf(&guard.error);
    // The archive now owns one reference to the buffer; ours keeps it alive after zip_close.
    zip_source_keep(buffer.get());

    const QByteArray contentTypes =
        QByteArray::fromRawData(contentTypesXml, sizeof contentTypesXml - 1);
    const QByteArray relationships =
        QByteArray::fromRawData(packageRelationshipsXml, sizeof packageRelationshipsXml - 1);
    addPart(archive.get(), "[Content_Types].xml", contentTypes);
    addPart(archive.get(), "_rels/.rels", relationships);
    addPart(archive.get(), "word/document.xml", documentXml);
    if (zip_close(archive.get()) < 0)
        throw failureOf(zip_get_error(archive.get()));
    archive.release();

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(buffer.get(), &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE))
        throw failureOf(zip_source_error(buffer.get()));
    if (zip_source_open(buffer.get()) < 0)
        throw failureOf(zip_source_error(buffer.get()));
    QByteArray package(qsizetype(stat.size), Qt::Uninitialized);
    zip_uint64_t done = 0;
    while (done < stat.size) {
        const zip_int64_t read =
            zip_source_read(buffer.get(), package.data() + done, stat.size - done);
        if (read <= 0)
            break;
        done += zip_uint64_t(read);
    }
    const bool closed = zip_source_close(buffer.get()) == 0;
    if (done != stat.size || !closed)
        throw failureOf(zip_source_error(buffer.get()));
    return package;
}

} // namespace

void writeDocxExport(const TextTable& grid, const QString& path) {
    const QString cannotCreate = QStringLiteral("Cannot Create file ") + path;
    QByteArray package;
    try {
        package = docxPackage(docxDocumentXml(grid));
    } catch (const ZipFailure& failure) {
        throw UserError(withFailureReason(cannotCreate, failure.reason));
    }
    // Read back as a client will before it replaces anything. The parts are made here in memory,
    // so their XML is not parsed again; what libzip made of them is checked.
    const QString damage = damageInZipPackage(package, "word/document.xml");
    if (!damage.isEmpty())
        throw UserError(withFailureReason(
            cannotCreate, QStringLiteral("the document made is damaged: ") + damage));
    writeFileAtomically(path, cannotCreate, package);
}
