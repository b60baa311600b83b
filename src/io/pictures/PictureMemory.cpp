#include "io/pictures/PictureMemory.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <sys/mman.h>
#include <system_error>
#include <thread>

namespace {

// Below this the reader's own page faults cost a few milliseconds: not worth a thread.
constexpr qsizetype kPrefaultFrom = 16 * 1024 * 1024;
constexpr size_t kPrefaultStep = 2 * 1024 * 1024;

// The pixel memory of a large picture, shared by the picture and the thread that faults it in.
struct PixelMapping {
    void* pixels = nullptr;
    size_t size = 0;
    std::atomic<bool> pictureAlive{true};

    ~PixelMapping() {
        if (pixels)
            munmap(pixels, size);
    }
};

void releasePicture(void* owner) {
    auto* mapping = static_cast<std::shared_ptr<PixelMapping>*>(owner);
    (*mapping)->pictureAlive = false;
    delete mapping;
}

// Asks the system for the mapping's pages from its start on, while the reader fills it: the pages
// are then cleared on another core instead of one by one as the reader first writes them. Asking
// for a page changes none of its contents, so it does not matter who reaches a page first. Kernels
// before 5.14 refuse the request; then the reader faults the pages in itself.
void prefault(std::shared_ptr<PixelMapping> mapping) {
    auto* bytes = static_cast<char*>(mapping->pixels);
    for (size_t offset = 0; offset < mapping->size && mapping->pictureAlive;
         offset += kPrefaultStep) {
        if (madvise(bytes + offset, std::min(kPrefaultStep, mapping->size - offset),
                    MADV_POPULATE_WRITE) != 0)
            return;
    }
}

} // namespace

QImage allocatePicture(int width, int height, QImage::Format format) {
    if (width <= 0 || height <= 0)
        return QImage();
    const qsizetype bitsPerPixel = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype bytesPerLine = (qsizetype(width) * bitsPerPixel + 31) / 32 * 4;
    const qsizetype size = bytesPerLine * height;
    if (size < kPrefaultFrom || std::thread::hardware_concurrency() < 2)
        return QImage(width, height, format);
    auto mapping = std::make_shared<PixelMapping>();
    void* pixels =
        mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pixels == MAP_FAILED)
        return QImage();
    mapping->pixels = pixels;
    mapping->size = size_t(size);
    try {
        std::thread(prefault, mapping).detach();
    } catch (const std::system_error&) {
        // Without a thread the reader faults the pages in itself.
    }
    return QImage(static_cast<uchar*>(pixels), width, height, bytesPerLine, format, releasePicture,
                  new std::shared_ptr<PixelMapping>(std::move(mapping)));
}
