/*
 * Reads back a zip package from memory with libzip. damageInArchive opens it from a buffer, runs
 * every member through damageInMember, and then checks that the named part was among the members.
 * The two public overloads differ only in whether XML members are parsed and their elements
 * counted. The first damage found ends the check and is returned as text; an empty text means
 * every check passed.
 */
#include "io/export/ZipPackageCheck.h"

#include <QXmlStreamReader>
#include <memory>
#include <zip.h>

namespace {

struct ArchiveDiscard {
    // zip_discard closes the archive without writing anything back, which fits an archive opened
    // read-only.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct MemberClose {
    void operator()(zip_file_t* member) const { zip_fclose(member); }
};

QString zipErrorText(zip_error_t* error) {
    return QString::fromUtf8(zip_error_strerror(error));
}

bool isXmlName(const QByteArray& name) {
    return name.endsWith(".xml") || name.endsWith(".rels");
}

// Reads one member in pieces and, when `countedElement` is given, feeds XML members to a stream
// reader as they come; gives the reason when the member is unreadable or its XML is damaged.
QString damageInMember(zip_t* archive, zip_uint64_t index, const char* countedPart,
                       const char* countedElement, qint64 expectedCount) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Both a name and a size are needed: the name decides parsing and counting, and the size is
    // what the bytes read must add up to.
    if (zip_stat_index(archive, index, 0, &stat) < 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE))
        return QStringLiteral("member %1 of the archive cannot be read: %2")
            .arg(index)
            .arg(zipErrorText(zip_get_error(archive)));
    const QByteArray name(stat.name);
    const QString shownName = QString::fromUtf8(name);
    std::unique_ptr<zip_file_t, MemberClose> member(zip_fopen_index(archive, index, 0));
    if (!member)
        return QStringLiteral("part %1 cannot be read: %2")
            .arg(shownName, zipErrorText(zip_get_error(archive)));

    // Without a counted element no member is parsed, so the first overload only checks that each
    // member reads whole.
    const bool xml = countedElement && isXmlName(name);
    const bool counted = name == countedPart;
    QXmlStreamReader reader;
    qint64 count = 0;
    zip_uint64_t total = 0;
    char piece[64 * 1024];
    for (;;) {
        // Members are read in 64 KiB pieces, so a large part is never unpacked whole; a failed
        // read, a bad CRC included, ends the check here.
        const zip_int64_t got = zip_fread(member.get(), piece, sizeof piece);
        if (got < 0)
            return QStringLiteral("part %1 cannot be read: %2")
                .arg(shownName, zipErrorText(zip_file_get_error(member.get())));
        if (got == 0)
            break;
        total += zip_uint64_t(got);
        if (!xml)
            continue;
        reader.addData(QByteArray(piece, qsizetype(got)));
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement && counted &&
                reader.name() == QLatin1String(countedElement))
                ++count;
        }
        // A premature end is expected after each piece while the document is still arriving; only
        // other errors count as damage here.
        if (reader.error() != QXmlStreamReader::NoError &&
            reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            return QStringLiteral("part %1 is not well-formed XML: %2")
                .arg(shownName, reader.errorString());
    }
    // A member that yields fewer bytes than its recorded size was cut short.
    if (total != stat.size)
        return QStringLiteral("part %1 holds %2 of its %3 bytes")
            .arg(shownName)
            .arg(total)
            .arg(stat.size);
    if (!xml)
        return QString();
    // After the last piece, a premature end means the XML was cut short; an empty XML member is
    // reported the same way.
    if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError || total == 0)
        return QStringLiteral("part %1 ends before its XML does").arg(shownName);
    // Only the counted part is compared: 165 row elements where 20000 rows were written gives
    // "holds 165 of the 20000 rows".
    if (counted && count != expectedCount)
        return QStringLiteral("part %1 holds %2 of the %3 rows of the table")
            .arg(shownName)
            .arg(count)
            .arg(expectedCount);
    return QString();
}

QString damageInArchive(const QByteArray& package, const char* countedPart,
                        const char* countedElement, qint64 expectedCount) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(package.constData(), zip_uint64_t(package.size()), 0, &error);
    std::unique_ptr<zip_t, ArchiveDiscard> archive(
        source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr);
    if (!archive) {
        // Until the archive is open the source is ours to free.
        zip_source_free(source);
        const QString reason = zipErrorText(&error);
        zip_error_fini(&error);
        return QStringLiteral("the written archive cannot be opened: %1").arg(reason);
    }
    zip_error_fini(&error);

    const zip_int64_t members = zip_get_num_entries(archive.get(), 0);
    bool sawCountedPart = false;
    for (zip_int64_t i = 0; i < members; ++i) {
        const QString damage = damageInMember(archive.get(), zip_uint64_t(i), countedPart,
                                              countedElement, expectedCount);
        if (!damage.isEmpty())
            return damage;
        // qstrcmp also takes a null name, so a member without a name never counts as the part.
        sawCountedPart = sawCountedPart ||
                         qstrcmp(zip_get_name(archive.get(), zip_uint64_t(i), 0), countedPart) == 0;
    }
    // Every member passing is not enough: the required or counted part must also be present.
    if (!sawCountedPart)
        return QStringLiteral("the archive has no part %1").arg(QString::fromUtf8(countedPart));
    return QString();
}

} // namespace

QString damageInZipPackage(const QByteArray& package, const char* requiredPart) {
    // No counted element is passed, so members are only read whole, no XML is parsed and the count
    // of 0 goes unused.
    return damageInArchive(package, requiredPart, nullptr, 0);
}

QString damageInZipPackage(const QByteArray& package, const char* countedPart,
                           const char* countedElement, qint64 expectedCount) {
    return damageInArchive(package, countedPart, countedElement, expectedCount);
}
