// Times the data table's bulk texts and exports on a table of 500,000 pasted rows. Prints
// `name: seconds` lines, then the peak memory of the run.

#include "io/export/DocxExport.h"
#include "io/export/XlsxExport.h"
#include "io/export/AsciiExport.h"
#include "io/export/ClipboardText.h"
#include "core/DataTable.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

constexpr int rowCount = 500000;

void report(const char* name, const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    std::printf("%s: %.3f\n", name, double(timer.nsecsElapsed()) / 1e9);
    std::fflush(stdout);
}

// The largest resident size of the process so far, in MiB.
double peakMemoryMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

} // namespace

int main() {
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    TextTable grid(1, 1);
    initDataTable(grid);

    QString text;
    text.reserve(qsizetype(rowCount) * 14);
    for (int i = 0; i < rowCount; ++i)
        text += QLatin1String("1.2345\t6.789\r\n");

    report("paste_500k_s", [&] { pasteClipboardText(grid, 1, 1, text); });
    QString copied;
    report("copy_500k_s", [&] { copied = clipboardTextOf(grid, QRect(1, 1, 2, rowCount)); });
    if (copied != text)
        return 1;
    report("ascii_500k_s",
           [&] { writeAsciiExport(grid, folder.filePath(QStringLiteral("table.txt"))); });
    report("docx_500k_s",
           [&] { writeDocxExport(grid, folder.filePath(QStringLiteral("table.docx"))); });
    report("xlsx_500k_s",
           [&] { writeXlsxExport(grid, folder.filePath(QStringLiteral("table.xlsx")), u'.'); });
    std::printf("peak_memory_mib: %.0f\n", peakMemoryMiB());
    return 0;
}
