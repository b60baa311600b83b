#include "io/pictures/JpegEncoder.h"

#include "io/AtomicFile.h"
#include "io/pictures/JpegErrorHandling.h"

#include "core/UserError.h"

#include <QCoreApplication>
#include <jerror.h>
#include <new>

namespace {

// The context of these messages in the translation catalogues.
struct PictureFileText {
    Q_DECLARE_TR_FUNCTIONS(PictureFile)
};

constexpr int kQuality = 90;
constexpr int kRowsPerStrip = 16;
constexpr qsizetype kFirstBufferSize = 64 * 1024;

// Collects libjpeg's output in a byte array that grows as needed. (libjpeg's own memory
// destination cannot be freed safely after a failure once it has grown its buffer.)
struct ByteArrayDestination {
    jpeg_destination_mgr library{}; // first member: libjpeg hands back a pointer to it
    QByteArray* bytes = nullptr;
};

ByteArrayDestination& destinationOf(j_compress_ptr cinfo) {
    return *reinterpret_cast<ByteArrayDestination*>(cinfo->dest);
}

// Makes the array `size` bytes long and points libjpeg past its first `used` bytes.
void growTo(j_compress_ptr cinfo, qsizetype used, qsizetype size) {
    ByteArrayDestination& destination = destinationOf(cinfo);
    bool grown = true;
    try {
        destination.bytes->resize(size);
    } catch (const std::bad_alloc&) {
        grown = false;
    }
    if (!grown)
        ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
    destination.library.next_output_byte =
        reinterpret_cast<JOCTET*>(destination.bytes->data()) + used;
    destination.library.free_in_buffer = size_t(size - used);
}

void startWriting(j_compress_ptr cinfo) {
    growTo(cinfo, 0, kFirstBufferSize);
}

boolean bufferFull(j_compress_ptr cinfo) {
    const qsizetype size = destinationOf(cinfo).bytes->size();
    growTo(cinfo, size, 2 * size);
    return TRUE;
}

void finishWriting(j_compress_ptr cinfo) {
    ByteArrayDestination& destination = destinationOf(cinfo);
    destination.bytes->resize(destination.bytes->size() -
                              qsizetype(destination.library.free_in_buffer));
}

// Everything one encoding needs. It lives in the caller of encodeSteps, the function that calls
// setjmp, so that a jump back skips no destructor.
struct Compression {
    jpeg_compress_struct cinfo{};
    JpegErrorHandler errors;
    ByteArrayDestination destination;
    QByteArray bytes;
    QImage strip; // the rows being encoded, as 24-bit RGB

    ~Compression() { jpeg_destroy_compress(&cinfo); }
};

bool encodeSteps(Compression& job, const QImage& picture) {
    jpeg_compress_struct& cinfo = job.cinfo;
    cinfo.err = useJpegErrorHandler(job.errors);
    if (setjmp(job.errors.jumpBack))
        return false;
    jpeg_create_compress(&cinfo);
    job.destination.bytes = &job.bytes;
    job.destination.library.init_destination = startWriting;
    job.destination.library.empty_output_buffer = bufferFull;
    job.destination.library.term_destination = finishWriting;
    cinfo.dest = &job.destination.library;

    cinfo.image_width = JDIMENSION(picture.width());
    cinfo.image_height = JDIMENSION(picture.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, kQuality, TRUE);
    cinfo.dct_method = JDCT_FLOAT;
    jpeg_start_compress(&cinfo, TRUE);

    JSAMPROW rows[kRowsPerStrip];
    while (cinfo.next_scanline < cinfo.image_height) {
        const int first = int(cinfo.next_scanline);
        const int count = qMin(kRowsPerStrip, picture.height() - first);
        job.strip =
            picture.copy(0, first, picture.width(), count).convertToFormat(QImage::Format_RGB888);
        for (int i = 0; i < count; ++i)
            rows[i] = job.strip.scanLine(i);
        jpeg_write_scanlines(&cinfo, rows, JDIMENSION(count));
    }
    jpeg_finish_compress(&cinfo);
    return true;
}

} // namespace

QByteArray encodeJpeg(const QImage& picture) {
    Compression job;
    if (!encodeSteps(job, picture))
        throw UserError(jpegFailureText(job.errors));
    return std::move(job.bytes);
}

void writeJpegPicture(const QImage& picture, const QString& path) {
    const QByteArray bytes = encodeJpeg(picture);
    writeFileAtomically(path, PictureFileText::tr("Cannot create file %1").arg(path), bytes);
}
