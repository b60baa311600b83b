#include "io/pictures/PdfReaderModule.h"

#include "core/UserError.h"
#include "io/pictures/PdfReader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#ifdef KURVEX_PDF_READER_LINKED_IN
extern "C" const PdfReader* kurvexPdfReader();
#endif

namespace {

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

// The folders the module may be in: the program's own (a build tree), then the private library
// folder relative to it (an installed program, wherever it was installed). The program's path is
// read from the system, as a process without a QCoreApplication (a benchmark) needs it too.
QStringList moduleFolders() {
    const QString programFolder =
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
    return {programFolder,
            QFileInfo(programFolder + QStringLiteral("/" KURVEX_PDF_MODULE_RELATIVE_DIR))
                .absoluteFilePath()};
}

LoadedReader loadReader() {
    QStringList looked;
    for (const QString& folder : moduleFolders()) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(kPdfReaderModuleName);
        if (!QFileInfo::exists(path)) {
            looked.append(path);
            continue;
        }
        // Never unloaded: pages and pictures made by it may live until the program ends.
        QLibrary module(path);
        const auto entry = reinterpret_cast<PdfReaderEntry>(module.resolve(kPdfReaderEntryName));
        if (!entry)
            return {nullptr, module.errorString()};
        return {entry(), QString()};
    }
    return {nullptr, looked.join(QStringLiteral(", "))};
}

#endif

} // namespace

const PdfReader& pdfReader() {
    static const LoadedReader loaded = loadReader();
    if (!loaded.reader)
        throw UserError(PdfReaderText::tr("PDF pages cannot be read: the PDF reader of Kurvex is "
                                          "not installed (%1).")
                            .arg(loaded.problem));
    return *loaded.reader;
}
