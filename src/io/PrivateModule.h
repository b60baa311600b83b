#pragma once

#include <QFunctionPointer>
#include <QString>

// A module of the program's own: a shared library built with it and loaded only when first needed,
// so that the start does not load the libraries it holds. It is looked for beside the program (a
// build tree), then in the program's private library folder relative to it (an installed program,
// wherever it was installed), and never unloaded. Returns the module's function `entryName`, or
// null with `problem` saying where the module was looked for or why it did not load.
QFunctionPointer privateModuleEntry(const char* moduleName, const char* entryName,
                                    QString& problem);
