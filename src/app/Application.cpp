#include "app/Application.h"

#include "forms/About/About.h"
#include "forms/Calibrate/Calibrate.h"
#include "forms/Unit1/Unit1.h"
#include "forms/Zoom/Zoom.h"
#include "widgets/ErrorReport.h"
#include "widgets/Icons.h"

KurvexApplication::KurvexApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Kurvex"));
    setWindowIcon(applicationIcon());
}

bool KurvexApplication::notify(QObject* receiver, QEvent* event) {
    bool result = false;
    runGuarded([&] { result = QApplication::notify(receiver, event); });
    return result;
}

void createForms() {
    Form1 = new TForm1;
    CalibrateForm = new TCalibrateForm(Form1);
    ZoomForm = new TZoomForm(Form1);
    AboutBox = new TAboutBox(Form1);
    ZoomForm->show();
    // The command-state update after start-up makes Help, Contents available.
    Form1->HelpContents1->setEnabled(true);
}

void destroyForms() {
    delete Form1;
}
