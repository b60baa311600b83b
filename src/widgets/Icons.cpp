#include "widgets/Icons.h"

#include <QImageReader>
#include <QPixmap>

// The icon files are compiled into the program; a static library's resources must be named once
// so that the linker keeps them.
static void loadIconResources() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(kurvex);
        return true;
    }();
    Q_UNUSED(loaded);
}

namespace {

struct IconSource {
    const char* themeName; // the desktop theme's icon where one fits, or nullptr
    const char* file;      // the program's own icon under :/icons
};

IconSource sourceOf(CommandImage image) {
    switch (image) {
    case ImageCut:
        return {"edit-cut", "cut"};
    case ImageCopy:
        return {"edit-copy", "copy"};
    case ImagePaste:
        return {"edit-paste", "paste"};
    case ImageDelete:
        return {"edit-delete", "delete"};
    case ImageOpen:
        return {"document-open", "open"};
    case ImagePrint:
        return {"document-print", "print"};
    case ImageExit:
        return {"application-exit", "exit"};
    case ImageHelp:
        return {"help-contents", "help"};
    case ImageMagnify:
        return {"zoom-in", "magnify"};
    case ImageAscii:
        return {nullptr, "export-text"};
    case ImageWord:
        return {nullptr, "export-docx"};
    case ImageExcel:
        return {nullptr, "export-xlsx"};
    case ImageCalibrate:
        return {nullptr, "calibrate"};
    case ImageSaveCalibration:
        return {nullptr, "save-calibration"};
    }
    return {nullptr, "help"};
}

// The program's own icons are PNG files and are read as such: a reader left to find the kind of
// a file asks every image plugin first, which loads them all while the window is being built.
QPixmap ownPicture(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon ownIcon(const QString& path) {
    QIcon icon;
    icon.addPixmap(ownPicture(path));
    return icon;
}

} // namespace

QIcon commandIcon(CommandImage image) {
    loadIconResources();
    const IconSource source = sourceOf(image);
    const QIcon own = ownIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(source.file)));
    return source.themeName ? QIcon::fromTheme(QLatin1String(source.themeName), own) : own;
}

QIcon applicationIcon() {
    loadIconResources();
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(ownPicture(QStringLiteral(":/icons/kurvex-%1.png").arg(size)));
    return icon;
}
