#pragma once

#include "core/TextTable.h"

#include <QByteArray>
#include <QString>

// The ASCII export of a whole table, fixed rows and columns included: one line per row, ended by
// CR LF, made of one field per column. A column's fields are all one character wider than its
// longest text. Left-aligned texts are padded with spaces on the right. Centred texts get spaces on
// both sides: as many on each side when the column width minus the text length is odd, one more on
// the right when it is even (zero included). Right-aligned texts are padded on the left and keep
// one space after them, so that the next column stays apart.
//
// The text is UTF-8 without a byte-order mark. Lengths are counted in Unicode code points, so a
// character outside the Basic Multilingual Plane counts once and an accented letter written as a
// letter plus a combining mark counts twice.
// The text is built whole in memory; writeAsciiExport below writes it without doing so.
//
// Every row is padded to the longest text of each column, so one long text in a column of many
// rows makes the text far larger than the table. An export whose padded text would pass
// asciiExportSizeLimit (counted in characters, one byte each unless they are not ASCII) is
// refused with UserError naming the longest text's row and column, before anything is built.
QByteArray asciiExportText(const TextTable& grid);

// Writes the same text to `path`, a piece at a time, replacing an existing file only when the whole
// text is written. Failure throws UserError "Cannot Create file <path>", followed by ": " and the
// reason when one is known, and leaves the old file alone.
void writeAsciiExport(const TextTable& grid, const QString& path);

constexpr qint64 asciiExportSizeLimit = qint64(1) << 30;
