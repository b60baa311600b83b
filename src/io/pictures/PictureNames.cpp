/*
 * Tells a file's kind from its name's suffix through one table, and asks Qt's image reader which
 * kinds this system can decode, so the dialog patterns and message names list only kinds that can
 * be read.
 */
#include "io/pictures/PictureNames.h"

#include <QFileInfo>
#include <QImageReader>
#include <array>
#include <utility>

namespace {

struct KindSuffix {
    const char* suffix;
    PictureKind kind;
};

// The kind test and the pattern list walk this table in order; each suffix appears once, so the
// order does not affect the kind, but it does set the order of the patterns, with "*.jpg" before
// "*.jpeg".
constexpr std::array<KindSuffix, 9> kSuffixes{{
    {"bmp", PictureKind::Bitmap},
    {"jpg", PictureKind::Jpeg},
    {"jpeg", PictureKind::Jpeg},
    {"png", PictureKind::Png},
    {"tif", PictureKind::Tiff},
    {"tiff", PictureKind::Tiff},
    {"gif", PictureKind::Gif},
    {"webp", PictureKind::WebP},
    {"pdf", PictureKind::Pdf},
}};

// QFileInfo::suffix takes the text after the last dot of the file name only, so "plot.tar.bmp"
// gives "bmp"; a name without a dot matches no entry.
bool hasSuffix(const QString& path, const char* suffix) {
    return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

// PNG and GIF are built into Qt; TIFF and WebP come with its image format plugins.
bool systemReads(PictureKind kind) {
    // Every kind other than TIFF, WebP and Unknown, PDF included, counts as readable; TIFF and
    // WebP are looked up in Qt's list of formats at each call.
    switch (kind) {
    case PictureKind::Tiff:
        return QImageReader::supportedImageFormats().contains("tiff");
    case PictureKind::WebP:
        return QImageReader::supportedImageFormats().contains("webp");
    case PictureKind::Unknown:
        return false;
    default:
        return true;
    }
}

} // namespace

PictureKind pictureKindOfName(const QString& path) {
    for (const KindSuffix& entry : kSuffixes)
        if (hasSuffix(path, entry.suffix))
            return entry.kind;
    return PictureKind::Unknown;
}

bool isBitmapName(const QString& path) {
    return pictureKindOfName(path) == PictureKind::Bitmap;
}

bool isJpegName(const QString& path) {
    return pictureKindOfName(path) == PictureKind::Jpeg;
}

bool isPdfName(const QString& path) {
    return pictureKindOfName(path) == PictureKind::Pdf;
}

bool isCalibrationName(const QString& path) {
    return hasSuffix(path, "cal");
}

bool isProjectName(const QString& path) {
    return hasSuffix(path, "kurvex");
}

bool isReadablePictureName(const QString& path) {
    return systemReads(pictureKindOfName(path));
}

// Kinds with two suffixes give two patterns, e.g. "*.tif" and "*.tiff", but only where Qt reads
// TIFF.
QStringList readablePicturePatterns() {
    QStringList patterns;
    for (const KindSuffix& entry : kSuffixes)
        if (systemReads(entry.kind))
            patterns << QStringLiteral("*.") + QLatin1String(entry.suffix);
    return patterns;
}

QStringList readablePictureKindNames() {
    static const std::array<std::pair<PictureKind, const char*>, 7> kNames{{
        {PictureKind::Bitmap, "BMP"},
        {PictureKind::Jpeg, "JPEG"},
        {PictureKind::Png, "PNG"},
        {PictureKind::Tiff, "TIFF"},
        {PictureKind::Gif, "GIF"},
        {PictureKind::WebP, "WebP"},
        {PictureKind::Pdf, "PDF"},
    }};
    QStringList names;
    for (const auto& [kind, name] : kNames)
        if (systemReads(kind))
            names << QLatin1String(name);
    return names;
}
