/*
 * Loads the PDF reader once per process, either from a linked-in entry function or by looking up
 * the private module's entry function, and keeps the reason a lookup failed for the user's
 * message.
 */
#include "io/pictures/PdfReaderModule.h"

#include "core/UserError.h"
#include "io/PrivateModule.h"
#include "io/pictures/PdfReader.h"

#include <QCoreApplication>

#ifdef KURVEX_PDF_READER_LINKED_IN
extern "C" const PdfReader* kurvexPdfReader();
#endif

namespace {

// Gives these messages the translation context of PdfDocument.
struct PdfReaderText {
    Q_DECLARE_TR_FUNCTIONS(PdfDocument)
};

struct LoadedReader {
    const PdfReader* reader = nullptr;
    QString problem; // why there is no reader
};

#ifdef KURVEX_PDF_READER_LINKED_IN

LoadedReader loadReader() {
    return {kurvexPdfReader(), QString()};
}

#else

LoadedReader loadReader() {
    QString problem;
    const auto entry = reinterpret_cast<PdfReaderEntry>(
        privateModuleEntry(kPdfReaderModuleName, kPdfReaderEntryName, problem));
    if (!entry)
        return {nullptr, problem};
    return {entry(), QString()};
}

#endif

} // namespace

const PdfReader& pdfReader() {
    // This static is initialised once, safely across threads, and a failed load is kept, so every
    // later call throws again.
    static const LoadedReader loaded = loadReader();
    if (!loaded.reader)
        throw UserError(PdfReaderText::tr("PDF pages cannot be read: the PDF reader of Kurvex is "
                                          "not installed (%1).")
                            .arg(loaded.problem));
    return *loaded.reader;
}
