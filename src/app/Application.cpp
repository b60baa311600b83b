/*
 * Sets the application's name, organisation, icon and translations, and passes every event
 * delivery through runGuarded.
 */
#include "app/Application.h"

#include "app/UserLanguage.h"
#include "widgets/ErrorReport.h"
#include "widgets/Icons.h"

KurvexApplication::KurvexApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Kurvex"));
    setOrganizationName(QStringLiteral("Kurvex"));
    setWindowIcon(applicationIcon());
    installTranslations(*this);
}

bool KurvexApplication::notify(QObject* receiver, QEvent* event) {
    bool result = false;
    // The result stays false unless the wrapped delivery returns normally.
    runGuarded([&] { result = QApplication::notify(receiver, event); });
    return result;
}
