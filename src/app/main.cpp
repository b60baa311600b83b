#include "app/Application.h"
#include "app/CommandLineExport.h"
#include "app/MainWindow.h"
#include "app/UserLanguage.h"
#include "widgets/ErrorReport.h"

#include <QTimer>

#include <QCoreApplication>
#include <cstring>

int main(int argc, char** argv) {
    // An export from the command line runs without a window, and so without a display.
    if (argc > 1 && std::strcmp(argv[1], "--export") == 0) {
        QCoreApplication core(argc, argv);
        installTranslations(core);
        return *runCommandLineExport(core.arguments());
    }
    KurvexApplication app(argc, argv);
    // A file named on the command line (a picture or a calibration file) opens as File > Open
    // File would open it, once the window is up.
    const QStringList arguments = app.arguments();
    const QString fileToOpen = arguments.size() > 1 ? arguments.at(1) : QString();
    int result = 0;
    runGuarded([&] {
        MainWindow window;
        window.showMaximized();
        QTimer::singleShot(0, &window, [&] { runGuarded([&] { window.offerLeftWork(); }); });
        if (!fileToOpen.isEmpty())
            QTimer::singleShot(0, &window,
                               [&] { runGuarded([&] { window.openFile(fileToOpen); }); });
        result = app.exec();
    });
    return result;
}
