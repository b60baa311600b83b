#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <atomic>
#include <chrono>
#include <memory>

constexpr int kDefaultPdfDpi = 300;
constexpr int kMinPdfDpi = 10;
constexpr int kMaxPdfDpi = 2400;

// Stops a render from outside it: a worker thread renders while the window's Cancel sets
// `cancelled`, and a render still running after `timeLimit` stops by itself. The renderer looks
// between drawing operations, so one large image on a page can delay the stop.
struct PdfRenderControl {
    const std::atomic<bool>* cancelled = nullptr;
    std::chrono::milliseconds timeLimit{60000};
};

// A PDF file opened for choosing and rendering its pages. Pages are rendered with antialiasing
// for graphics and text into Format_RGB32 pictures on white paper, the same pixels as the command
// `pdftoppm -r <dpi>` gives. Page indexes count from 0.
//
// Everything that fails throws UserError with the user's message, and nothing is half-rendered:
// "Cannot open file <path>", "PDF document is not valid" (not a PDF, damaged beyond reading, or
// cut short: a complete file ends with an end-of-file marker that no object follows; the renderer
// would show what is left of a cut-off file), "PDF document is protected by a
// password", "PDF document has no page <n>", "PDF page <n> is not valid", "PDF page <n> is too
// large to render at <dpi> dpi (<width> x <height> pixels)", "Resolution must be from 10 to 2400
// dpi", "Rendering PDF page <n> was cancelled" and "Rendering PDF page <n> took too long"; and
// when the PDF reader module cannot be loaded (io/pictures/PdfReaderModule), "PDF pages cannot be
// read: the PDF reader of Kurvex is not installed (<where it was looked for>)."
//
// One PdfDocument is used by one thread at a time; a worker thread opens its own.
class PdfDocument {
public:
    static PdfDocument open(const QString& path);
    static PdfDocument fromBytes(const QByteArray& bytes);

    PdfDocument(PdfDocument&&) noexcept;
    PdfDocument& operator=(PdfDocument&&) noexcept;
    ~PdfDocument();

    int pageCount() const;

    // The page's size in points (1/72 inch), turned as the page is shown.
    QSizeF pageSizeInPoints(int pageIndex) const;

    // The size in pixels of the page rendered at `dpi`; a page whose picture would exceed the
    // picture size limit is refused as too large, with its size.
    QSize renderedPageSize(int pageIndex, int dpi) const;

    // The whole page at `dpi` (kMinPdfDpi to kMaxPdfDpi). A page whose picture would exceed the
    // picture size limit is refused before anything is rendered.
    QImage renderPage(int pageIndex, int dpi, const PdfRenderControl& control = {}) const;

    // The whole page scaled so that its longer side is `longestSide` pixels, for a page chooser.
    QImage renderPreview(int pageIndex, int longestSide,
                         const PdfRenderControl& control = {}) const;

private:
    struct Parts;
    explicit PdfDocument(std::unique_ptr<Parts> parts);
    QImage renderAt(int pageIndex, double dpi, const PdfRenderControl& control) const;

    std::unique_ptr<Parts> m_parts;
};
