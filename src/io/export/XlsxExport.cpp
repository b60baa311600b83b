#include "io/export/XlsxExport.h"

#include "core/NumberFormat.h"
#include "core/UserError.h"
#include "io/AtomicFile.h"
#include "io/export/ZipPackageCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <xlsxwriter.h>

namespace {

// The context of these messages in the translation catalogues.
struct ExportText {
    Q_DECLARE_TR_FUNCTIONS(Export)
};

struct WorkbookFree {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};

std::optional<double> numberIn(const QString& text, QChar decimalSeparator) {
    try {
        return parseFloat(text, decimalSeparator);
    } catch (const UserError&) {
        return std::nullopt;
    }
}

// A cell text as the workbook must hold it: without CRs (a worksheet cell breaks lines at LF
// alone). Text of the form _xHHHH_ is how a workbook writes characters XML cannot carry (the
// library does so for control characters), so such text typed by the user gets its underscore
// written that way too, to read back unchanged. U+FFFE and U+FFFF cannot be stored at all.
QString worksheetText(QString text) {
    text.remove(u'\r');
    text.remove(QChar(0xFFFE));
    text.remove(QChar(0xFFFF));
    if (text.contains(QLatin1String("_x"), Qt::CaseInsensitive)) {
        static const QRegularExpression escapeLike(QStringLiteral("_(?=[xX][0-9A-Fa-f]{4}_)"));
        text.replace(escapeLike, QStringLiteral("_x005F_"));
    }
    return text;
}

QString cellName(int col, int row) {
    char name[LXW_MAX_CELL_NAME_LENGTH];
    lxw_rowcol_to_cell(name, lxw_row_t(row), lxw_col_t(col));
    return QString::fromLatin1(name);
}

// Fills the worksheet row by row and counts the rows written (those with a cell that is not
// empty); gives the reason when a cell cannot be written.
QString writeCells(lxw_worksheet* sheet, const TextTable& grid, QChar decimalSeparator,
                   qint64& rowsWritten) {
    rowsWritten = 0;
    for (int r = 0; r < grid.rowCount(); ++r) {
        bool rowWritten = false;
        for (int c = 0; c < grid.colCount(); ++c) {
            const QString text = worksheetText(grid.cell(c, r));
            if (text.isEmpty())
                continue;
            const std::optional<double> number = numberIn(text, decimalSeparator);
            const lxw_error error =
                number ? worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), *number, nullptr)
                       : worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c),
                                                text.toUtf8().constData(), nullptr);
            if (error == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
                return QStringLiteral("the text of cell %1 is longer than a worksheet cell holds")
                    .arg(cellName(c, r));
            if (error != LXW_NO_ERROR)
                return QString::fromUtf8(lxw_strerror(error));
            rowWritten = true;
        }
        rowsWritten += rowWritten ? 1 : 0;
    }
    return QString();
}

// Why workbook_close failed: the system's reason when the failure was a file operation that set
// one (a full disk), else the library's words.
QString closeFailureText(lxw_error error, int systemError) {
    switch (error) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        if (systemError != 0)
            return QString::fromLocal8Bit(std::strerror(systemError));
        break;
    default:
        break;
    }
    return QString::fromUtf8(lxw_strerror(error));
}

} // namespace

void writeXlsxExport(const TextTable& grid, const QString& path, QChar decimalSeparator) {
    const QString cannotCreate = ExportText::tr("Cannot Create file %1").arg(path);
    const auto failure = [&cannotCreate](const QString& reason) {
        return UserError(withFailureReason(cannotCreate, reason));
    };
    if (grid.rowCount() > LXW_ROW_MAX || grid.colCount() > LXW_COL_MAX)
        throw failure(QStringLiteral("the table has more than %1 rows or %2 columns, more than a "
                                     "worksheet holds")
                          .arg(LXW_ROW_MAX)
                          .arg(LXW_COL_MAX));

    // The library writes the workbook to a file name of its own choosing and its parts to
    // temporary files first, without noticing when those are cut short (a full temporary folder
    // once gave a workbook of 165 of 20,000 rows). So all of them go to a private folder beside
    // the target, on the target's own disk, and the workbook is read back and checked before it
    // replaces anything.
    QTemporaryDir folder(QFileInfo(path).absolutePath() + QStringLiteral("/.kurvex-export-XXXXXX"));
    if (!folder.isValid())
        throw failure(folder.errorString());
    QByteArray tmpdir = QFile::encodeName(folder.path());
    const QString workbookPath = folder.filePath(QStringLiteral("export.xlsx"));
    lxw_workbook_options options = {};
    options.tmpdir = tmpdir.data();
    std::unique_ptr<lxw_workbook, WorkbookFree> workbook(
        workbook_new_opt(QFile::encodeName(workbookPath).constData(), &options));
    lxw_worksheet* sheet = workbook ? workbook_add_worksheet(workbook.get(), nullptr) : nullptr;
    if (!sheet)
        throw failure(QStringLiteral("out of memory"));

    qint64 rowsWritten = 0;
    const QString reason = writeCells(sheet, grid, decimalSeparator, rowsWritten);
    if (!reason.isEmpty())
        throw failure(reason);
    // workbook_close frees the workbook whether or not it succeeds.
    errno = 0;
    const lxw_error error = workbook_close(workbook.release());
    if (error != LXW_NO_ERROR)
        throw failure(closeFailureText(error, errno));

    QFile written(workbookPath);
    if (!written.open(QIODevice::ReadOnly))
        throw failure(written.errorString());
    const QByteArray contents = written.readAll();
    if (written.error() != QFileDevice::NoError)
        throw failure(written.errorString());
    const QString damage =
        damageInZipPackage(contents, "xl/worksheets/sheet1.xml", "row", rowsWritten);
    if (!damage.isEmpty())
        throw failure(QStringLiteral("the workbook written is damaged: ") + damage);
    writeFileAtomically(path, cannotCreate, contents);
}
