/*
 * Builds a zip archive entirely in memory with libzip. An empty growable buffer source is opened
 * as an archive, and each member is added from its own bytes without a copy. zip_close then writes
 * the whole archive into the buffer, whose contents are read back into a QByteArray. Owning
 * wrappers free the source or discard the archive on any throw, and every failure becomes a
 * UserError carrying libzip's message.
 */
#include "io/ZipWriter.h"

#include "core/UserError.h"

#include <memory>
#include <zip.h>

namespace {

struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;

UserError failureOf(zip_error_t* error) {
    return UserError(QString::fromUtf8(zip_error_strerror(error)));
}

// Releases what zip_error_strerror may have allocated in a zip_error_t of our own.
struct ErrorGuard {
    zip_error_t error;
    ErrorGuard() { zip_error_init(&error); }
    ~ErrorGuard() { zip_error_fini(&error); }
    ErrorGuard(const ErrorGuard&) = delete;
    ErrorGuard& operator=(const ErrorGuard&) = delete;
};

// Adds a member whose bytes stay alive until the archive is closed.
void addMember(zip_t* archive, const ZipMember& member) {
    // The final 0 tells libzip not to free the data, so member.bytes must stay alive until
    // zip_close has written the archive.
    zip_source_t* source =
        zip_source_buffer(archive, member.bytes.constData(), zip_uint64_t(member.bytes.size()), 0);
    const zip_int64_t index =
        source ? zip_file_add(archive, member.name, source, ZIP_FL_ENC_UTF_8) : -1;
    // zip_file_add takes ownership of the source only on success, so on failure the source is
    // freed here before throwing.
    if (index < 0) {
        zip_source_free(source);
        throw failureOf(zip_get_error(archive));
    }
    if (member.packing == ZipPacking::Default)
        return;
    const bool store = member.packing == ZipPacking::Store;
    // Fast means deflate at level 1; Store keeps the bytes as they are, and its level argument of
    // 0 is not used for compression.
    if (zip_set_file_compression(archive, zip_uint64_t(index),
                                 store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, store ? 0 : 1) < 0)
        throw failureOf(zip_get_error(archive));
}

} // namespace

QByteArray zipArchive(const QVector<ZipMember>& members) {
    ErrorGuard guard;
    Source buffer(zip_source_buffer_create(nullptr, 0, 0, &guard.error));
    if (!buffer)
        throw failureOf(&guard.error);
    Archive archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &guard.error));
    if (!archive)
        throw failureOf(&guard.error);
    // The archive now owns one reference to the buffer; ours keeps it alive after zip_close.
    zip_source_keep(buffer.get());

    for (const ZipMember& member : members)
        addMember(archive.get(), member);
    if (zip_close(archive.get()) < 0)
        throw failureOf(zip_get_error(archive.get()));
    // zip_close succeeded and has already freed the archive, so the wrapper must let go of it
    // rather than discard it a second time.
    archive.release();

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(buffer.get(), &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE))
        throw failureOf(zip_source_error(buffer.get()));
    if (zip_source_open(buffer.get()) < 0)
        throw failureOf(zip_source_error(buffer.get()));
    // stat.size is the archive's length in the buffer. The loop reads until all of it has arrived
    // or a read returns zero or an error.
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    zip_uint64_t done = 0;
    while (done < stat.size) {
        const zip_int64_t read =
            zip_source_read(buffer.get(), bytes.data() + done, stat.size - done);
        if (read <= 0)
            break;
        done += zip_uint64_t(read);
    }
    const bool closed = zip_source_close(buffer.get()) == 0;
    // A short read or a failed close throws, so a truncated archive is never returned.
    if (done != stat.size || !closed)
        throw failureOf(zip_source_error(buffer.get()));
    return bytes;
}
