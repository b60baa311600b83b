#include "app/Application.h"
#include "forms/Unit1/Unit1.h"
#include "widgets/ErrorReport.h"

int main(int argc, char** argv) {
    KurvexApplication app(argc, argv);
    int result = 0;
    runGuarded([&] {
        createForms();
        Form1->showMaximized();
        result = app.exec();
        destroyForms();
    });
    return result;
}
