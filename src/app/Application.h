#pragma once

#include <QApplication>

// The application object: its title is "Kurvex", and an exception that escapes any event handler
// is reported instead of ending the program.
class KurvexApplication : public QApplication {
public:
    KurvexApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Creates the four windows in their order (main window, calibration dialog, zoom window, About
// box), sets the global references and shows the zoom window. The main window is shown by the
// caller.
void createForms();
// Destroys the four windows and clears the global references.
void destroyForms();
