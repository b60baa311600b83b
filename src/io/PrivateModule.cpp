#include "io/PrivateModule.h"

#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace {

// The program's path is read from the system, as a process without a QCoreApplication (a
// benchmark) needs it too.
QStringList moduleFolders() {
    const QString programFolder =
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
    return {programFolder,
            QFileInfo(programFolder + QStringLiteral("/" KURVEX_MODULE_RELATIVE_DIR))
                .absoluteFilePath()};
}

} // namespace

QFunctionPointer privateModuleEntry(const char* moduleName, const char* entryName,
                                    QString& problem) {
    QStringList looked;
    for (const QString& folder : moduleFolders()) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(moduleName);
        if (!QFileInfo::exists(path)) {
            looked.append(path);
            continue;
        }
        // Never unloaded: what the module made may live until the program ends.
        QLibrary module(path);
        if (const QFunctionPointer entry = module.resolve(entryName))
            return entry;
        problem = module.errorString();
        return nullptr;
    }
    problem = looked.join(QStringLiteral(", "));
    return nullptr;
}
