#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;

// The boundary between the program and its PDF reader module (kurvex_pdf), which holds the PDF
// renderer and the libraries it needs, so that the program loads them only when the first PDF is
// opened (io/pictures/PdfReaderModule). The module is built from these sources with the same
// compiler, so C++ types cross the boundary; errors do not: the module reports what it met as
// results, and PdfDocument turns them into the user's messages.

// The pages of a loaded document; page indexes count from 0 and are checked by the caller.
class PdfPages {
public:
    virtual ~PdfPages() = default;

    virtual int pageCount() const = 0;

    // The page's size in points (1/72 inch), turned as the page is shown; nothing when the
    // renderer cannot read the page.
    virtual std::optional<QSizeF> pageSizeInPoints(int pageIndex) const = 0;

    // The whole page at `dpi`, antialiased, on white paper, in Format_RGB32. `shouldStop` is asked
    // between drawing operations; after a stop the part drawn so far comes back. A null picture
    // when the renderer fails.
    virtual QImage render(int pageIndex, double dpi,
                          const std::function<bool()>& shouldStop) const = 0;
};

enum class PdfLoadStatus { Loaded, NotValid, Locked };

struct PdfLoad {
    PdfLoadStatus status = PdfLoadStatus::NotValid;
    std::unique_ptr<PdfPages> pages; // set when Loaded; a loaded document has at least one page
};

class PdfReader {
public:
    virtual ~PdfReader() = default;

    // Reads from `file` while the returned pages live.
    virtual PdfLoad load(QIODevice* file) const = 0;
    virtual PdfLoad load(const QByteArray& bytes) const = 0;
};

// The module's one exported function, without C++ name mangling: its reader, which lives as long
// as the module stays loaded.
using PdfReaderEntry = const PdfReader* (*)();
inline constexpr char kPdfReaderEntryName[] = "kurvexPdfReader";
inline constexpr char kPdfReaderModuleName[] = "kurvex_pdf.so";
