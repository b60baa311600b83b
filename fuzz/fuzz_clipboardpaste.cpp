// Pastes arbitrary clipboard texts into the data table. Besides crashes, it checks that a paste
// keeps the table within its limits and that copying the pasted block and pasting it back at the
// same place changes nothing.

#include "io/export/ClipboardText.h"
#include "core/DataTable.h"
#include "core/UserError.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

namespace {

bool sameCells(const TextTable& a, const TextTable& b) {
    if (a.colCount() != b.colCount() || a.rowCount() != b.rowCount())
        return false;
    for (int r = 0; r < a.rowCount(); ++r)
        for (int c = 0; c < a.colCount(); ++c)
            if (a.cell(c, r) != b.cell(c, r))
                return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    // The first two bytes choose where the block starts; the rest is the text, as UTF-16 so that
    // every code unit, lone surrogates included, can occur.
    const int col = 1 + data[0] % 4;
    const int row = 1 + data[1] % 128;
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(data + 2), qsizetype((size - 2) / 2));
    TextTable grid(1, 1);
    initDataTable(grid);
    try {
        pasteClipboardText(grid, col, row, text);
    } catch (const UserError&) {
        return 0;
    }
    if (grid.rowCount() > pasteRowLimit || grid.colCount() > pasteColLimit)
        std::abort();

    const QString copied =
        clipboardTextOf(grid, QRect(col, row, grid.colCount() - col, grid.rowCount() - row));
    TextTable again(1, 1);
    again.assign(grid);
    pasteClipboardText(again, col, row, copied);
    if (!sameCells(grid, again))
        std::abort();
    return 0;
}
