// The PDF reader module: the PDF renderer behind the PdfReader interface. The program loads it
// when it opens its first PDF, so that a start without one does not load the renderer.

#include "io/pictures/PdfReader.h"

#include <QIODevice>
#include <QVariant>
#include <poppler-qt6.h>

namespace {

// The renderer reports damage it works around as messages; the outcome is what counts here, so
// the messages are dropped rather than printed.
void dropRendererMessage(const QString&, const QVariant&) {}

void skipPartialUpdate(const QImage&, const QVariant&) {}
bool wantsNoPartialUpdate(const QVariant&) {
    return false;
}

bool shouldStopRendering(const QVariant& payload) {
    return (*static_cast<const std::function<bool()>*>(payload.value<void*>()))();
}

class PopplerPages final : public PdfPages {
public:
    explicit PopplerPages(std::unique_ptr<Poppler::Document> document)
        : m_document(std::move(document)) {}

    int pageCount() const override { return m_document->numPages(); }

    std::optional<QSizeF> pageSizeInPoints(int pageIndex) const override {
        const std::unique_ptr<Poppler::Page> page = m_document->page(pageIndex);
        if (!page)
            return std::nullopt;
        return page->pageSizeF();
    }

    QImage render(int pageIndex, double dpi,
                  const std::function<bool()>& shouldStop) const override {
        const std::unique_ptr<Poppler::Page> page = m_document->page(pageIndex);
        if (!page)
            return QImage();
        return page->renderToImage(
            dpi, dpi, -1, -1, -1, -1, Poppler::Page::Rotate0, skipPartialUpdate,
            wantsNoPartialUpdate, shouldStopRendering,
            QVariant::fromValue(const_cast<void*>(static_cast<const void*>(&shouldStop))));
    }

private:
    std::unique_ptr<Poppler::Document> m_document;
};

// Checks what the renderer made of the file and sets up rendering.
PdfLoad accept(std::unique_ptr<Poppler::Document> document) {
    PdfLoad load;
    if (!document)
        return load;
    // A locked document must not be asked anything else: the renderer then fails inside.
    if (document->isLocked()) {
        load.status = PdfLoadStatus::Locked;
        return load;
    }
    if (document->numPages() < 1)
        return load;
    document->setRenderBackend(Poppler::Document::SplashBackend);
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    load.status = PdfLoadStatus::Loaded;
    load.pages = std::make_unique<PopplerPages>(std::move(document));
    return load;
}

class PopplerReader final : public PdfReader {
public:
    PopplerReader() { Poppler::setDebugErrorFunction(dropRendererMessage, QVariant()); }

    PdfLoad load(QIODevice* file) const override { return accept(Poppler::Document::load(file)); }
    PdfLoad load(const QByteArray& bytes) const override {
        return accept(Poppler::Document::loadFromData(bytes));
    }
};

} // namespace

extern "C" Q_DECL_EXPORT const PdfReader* kurvexPdfReader() {
    static const PopplerReader reader;
    return &reader;
}
