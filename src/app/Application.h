#pragma once

#include <QApplication>

// The application object: its title is "Kurvex", and an exception that escapes any event handler
// is reported instead of ending the program.
class KurvexApplication : public QApplication {
public:
    KurvexApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
