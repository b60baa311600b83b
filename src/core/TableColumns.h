#pragma once

#include "core/TextTable.h"

// Column moves of a whole table, each announced as one reset: the texts, cell properties and
// widths of the columns right of the change move with their columns.

// Adds `count` empty columns without properties before column `at`, of the table's default width.
void insertColumns(TextTable& table, int at, int count);

// Drops `count` columns from column `at` on.
void removeColumns(TextTable& table, int at, int count);
