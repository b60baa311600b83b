#pragma once

#include <QStringList>
#include <optional>

// `kurvex --export data.csv figure.kurvex`: writes the points of a project as CSV without a
// window, for scripts that digitize many figures. Returns the process's exit status (0 when the
// file was written; otherwise a message went to the standard error), or nothing when the
// arguments do not ask for an export.
std::optional<int> runCommandLineExport(const QStringList& arguments);
