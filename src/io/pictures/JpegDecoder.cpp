#include "io/pictures/JpegDecoder.h"

#include "core/UserError.h"
#include "io/pictures/CancellableDevice.h"
#include "io/pictures/JpegErrorHandling.h"
#include "io/pictures/PictureFileAccess.h"
#include "io/pictures/PictureLimits.h"
#include "io/pictures/PictureMemory.h"

#include <QBuffer>
#include <QFile>
#include <algorithm>
#include <jerror.h>
#include <limits>

namespace {

constexpr int kGreyLevels = 236;
// libjpeg's working memory; progressive pictures keep all their coefficients in it (648 MB for a
// 12000 x 9000 picture without colour subsampling).
constexpr long kMaxJpegWorkingMemory = 1024L * 1024 * 1024;
// Real progressive pictures have about ten scans; each scan passes over the whole picture, so a
// small file with thousands of scans would take minutes.
constexpr int kMaxScans = 100;

// The most compressed data one 8 x 8 block of one component can take in one scan: 64 Huffman-coded
// coefficients of at most 16 code bits and 11 value bits (1665 bits in all), doubled for the zero
// byte stuffed after every 0xFF, with room for a restart marker after each block.
constexpr qint64 kMaxBytesPerBlock = 1024;
// Room for what else may follow the first scan's header: tables and scan headers between the scans,
// fill bytes, markers of up to 64 KiB each before the end-of-image marker.
constexpr qint64 kMarkerAllowance = qint64(16) * 1024 * 1024;

// Feeds libjpeg from a device in blocks, so a file never has to sit in memory whole, and at most
// `limit` bytes: after that the data ends, as at the end of the file.
struct DeviceSource {
    jpeg_source_mgr library{}; // first member: libjpeg hands back a pointer to it
    QIODevice* device = nullptr;
    qint64 fed = 0;
    qint64 limit = std::numeric_limits<qint64>::max();
    JOCTET buffer[64 * 1024];
};

DeviceSource& sourceOf(j_decompress_ptr cinfo) {
    return *reinterpret_cast<DeviceSource*>(cinfo->src);
}

void startReading(j_decompress_ptr) {}

boolean fillBuffer(j_decompress_ptr cinfo) {
    DeviceSource& source = sourceOf(cinfo);
    const qint64 wanted = std::min<qint64>(sizeof source.buffer, source.limit - source.fed);
    qint64 count =
        wanted > 0 ? source.device->read(reinterpret_cast<char*>(source.buffer), wanted) : 0;
    if (count > 0)
        source.fed += count;
    if (count <= 0) {
        // The error handler turns this warning into a failure; were it ever to return, libjpeg
        // sees an end-of-picture marker, as with its own sources.
        WARNMS(cinfo, JWRN_JPEG_EOF);
        source.buffer[0] = 0xFF;
        source.buffer[1] = JPEG_EOI;
        count = 2;
    }
    source.library.next_input_byte = source.buffer;
    source.library.bytes_in_buffer = size_t(count);
    return TRUE;
}

void skipBytes(j_decompress_ptr cinfo, long count) {
    if (count <= 0)
        return;
    DeviceSource& source = sourceOf(cinfo);
    while (size_t(count) > source.library.bytes_in_buffer) {
        count -= long(source.library.bytes_in_buffer);
        fillBuffer(cinfo);
    }
    source.library.next_input_byte += count;
    source.library.bytes_in_buffer -= size_t(count);
}

void finishReading(j_decompress_ptr) {}

// The most bytes the rest of the file can need once the first scan's header is read: every block
// of every component in every scan at its largest. libjpeg itself stops at the end-of-image marker;
// without one it would read whatever follows the picture to the end of the file (gigabytes of junk
// once froze the program), so the data is cut off there and the picture is refused as incomplete.
qint64 compressedDataBound(j_decompress_ptr cinfo) {
    // Blocks of a component, with the padding of interleaved scans to whole units of up to 4 x 4
    // blocks.
    const qint64 blocks =
        (qint64(cinfo->image_width) / 8 + 5) * (qint64(cinfo->image_height) / 8 + 5);
    // A sequential picture carries each component in one scan; a progressive one carries a part of
    // each block in each of its scans.
    const qint64 scans = cinfo->progressive_mode ? kMaxScans : 1;
    return blocks * cinfo->num_components * scans * kMaxBytesPerBlock + kMarkerAllowance;
}

void limitScans(j_common_ptr cinfo) {
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans)
        refuseJpeg(cinfo, "JPEG image has too many scans");
}

// Everything one decoding needs. It lives in the caller of decodeSteps, the function that calls
// setjmp, so that a jump back skips no destructor.
struct Decompression {
    jpeg_decompress_struct cinfo{};
    JpegErrorHandler errors;
    DeviceSource source;
    jpeg_progress_mgr progress{};
    QImage picture;

    ~Decompression() { jpeg_destroy_decompress(&cinfo); }
};

// Chooses the output for the file's colour space; gives the picture's pixel format.
QImage::Format chooseOutput(jpeg_decompress_struct& cinfo) {
    switch (cinfo.jpeg_color_space) {
    case JCS_GRAYSCALE:
        cinfo.out_color_space = JCS_GRAYSCALE;
        cinfo.quantize_colors = TRUE;
        cinfo.desired_number_of_colors = kGreyLevels;
        return QImage::Format_Indexed8;
    case JCS_YCbCr:
    case JCS_RGB:
        cinfo.out_color_space = JCS_RGB;
        return QImage::Format_RGB888;
    default:
        refuseJpeg(reinterpret_cast<j_common_ptr>(&cinfo),
                   "Only colour and greyscale JPEG images can be opened");
    }
}

bool decodeSteps(Decompression& job, QIODevice& device) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    cinfo.err = useJpegErrorHandler(job.errors);
    if (setjmp(job.errors.jumpBack))
        return false;
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = kMaxJpegWorkingMemory;
    job.progress.progress_monitor = limitScans;
    cinfo.progress = &job.progress;

    job.source.device = &device;
    job.source.library.init_source = startReading;
    job.source.library.fill_input_buffer = fillBuffer;
    job.source.library.skip_input_data = skipBytes;
    job.source.library.resync_to_restart = jpeg_resync_to_restart;
    job.source.library.term_source = finishReading;
    cinfo.src = &job.source.library;

    jpeg_read_header(&cinfo, TRUE);
    job.source.limit = job.source.fed + compressedDataBound(&cinfo);
    // Arithmetic-coded data may end early without any warning (the decoder then makes up zeros
    // for the rest), so a file of a few bytes could make the decoder produce a picture of a
    // gigabyte. Such files are rare; they are refused, as the library once refused them all.
    if (cinfo.arith_code)
        ERREXIT(&cinfo, JERR_ARITH_NOTIMPL);
    const QImage::Format format = chooseOutput(cinfo);
    cinfo.scale_num = 1;
    cinfo.scale_denom = 1;
    cinfo.dct_method = JDCT_FLOAT;
    cinfo.do_block_smoothing = FALSE;
    cinfo.buffered_image = FALSE;
    jpeg_calc_output_dimensions(&cinfo);
    const qint64 bytesPerPixel = format == QImage::Format_RGB888 ? 3 : 1;
    if (qint64(cinfo.output_width) * cinfo.output_height * bytesPerPixel > kMaxPictureBytes)
        refuseJpeg(reinterpret_cast<j_common_ptr>(&cinfo), "JPEG image is too large to open");

    jpeg_start_decompress(&cinfo);
    job.picture = allocatePicture(int(cinfo.output_width), int(cinfo.output_height), format);
    if (job.picture.isNull())
        refuseJpeg(reinterpret_cast<j_common_ptr>(&cinfo),
                   "Not enough memory to open the JPEG image");
    if (format == QImage::Format_Indexed8) {
        job.picture.setColorCount(cinfo.actual_number_of_colors);
        for (int i = 0; i < cinfo.actual_number_of_colors; ++i) {
            const int grey = cinfo.colormap[0][i];
            job.picture.setColor(i, qRgb(grey, grey, grey));
        }
    }
    uchar* const bits = job.picture.bits();
    const qsizetype bytesPerLine = job.picture.bytesPerLine();
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW line = bits + qsizetype(cinfo.output_scanline) * bytesPerLine;
        jpeg_read_scanlines(&cinfo, &line, 1);
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

QImage decodeJpegFrom(QIODevice& device) {
    Decompression job;
    if (!decodeSteps(job, device))
        throw UserError(jpegFailureText(job.errors));
    return std::move(job.picture);
}

} // namespace

QImage readJpegPicture(const QString& path, const std::atomic<bool>* cancelled) {
    QFile file(path);
    openPictureFile(file);
    CancellableDevice device(file, cancelled);
    try {
        return decodeJpegFrom(device);
    } catch (const UserError&) {
        if (device.isCancelled())
            throw UserError(readingCancelledText(path));
        throw;
    }
}

QImage decodeJpeg(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return decodeJpegFrom(buffer);
}
