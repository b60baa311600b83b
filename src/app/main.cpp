#include "app/Application.h"
#include "app/MainWindow.h"
#include "widgets/ErrorReport.h"

#include <QTimer>

int main(int argc, char** argv) {
    KurvexApplication app(argc, argv);
    // A file named on the command line (a picture or a calibration file) opens as File > Open
    // File would open it, once the window is up.
    const QStringList arguments = app.arguments();
    const QString fileToOpen = arguments.size() > 1 ? arguments.at(1) : QString();
    int result = 0;
    runGuarded([&] {
        MainWindow window;
        window.showMaximized();
        if (!fileToOpen.isEmpty())
            QTimer::singleShot(0, &window,
                               [&] { runGuarded([&] { window.openFile(fileToOpen); }); });
        result = app.exec();
    });
    return result;
}
