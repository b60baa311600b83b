#pragma once

// Starts the program's four windows for one test and records the message boxes it shows.

#include "app/Application.h"
#include "forms/About/About.h"
#include "forms/Calibrate/Calibrate.h"
#include "forms/Unit1/Unit1.h"
#include "forms/Zoom/Zoom.h"
#include "widgets/TableView.h"
#include "widgets/UserMessages.h"
#include "widgets/PictureView.h"
#include <QAction>

#include <QApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QQueue>
#include <QStringList>
#include <QTest>

struct RecordedBox {
    QString text;
    QString caption;
    int flags = 0;
};

class ProgramFixture {
public:
    ProgramFixture() {
        // Numbers are shown and read with a decimal point, whatever the machine's locale.
        QLocale::setDefault(QLocale::c());
        setMessageBoxHandler([this](const QString& text, const QString& caption, int flags) {
            boxes.append({text, caption, flags});
            return answers.isEmpty() ? (flags == ExclamationYesNo ? AnswerYes : AnswerOk)
                                     : answers.dequeue();
        });
        createForms();
        Form1->show();
        Form1->activateWindow();
        if (!QTest::qWaitForWindowActive(Form1))
            qWarning("The main window did not become active");
    }
    ~ProgramFixture() {
        destroyForms();
        setMessageBoxHandler({});
    }
    ProgramFixture(const ProgramFixture&) = delete;
    ProgramFixture& operator=(const ProgramFixture&) = delete;

    // The texts of the boxes shown since the last call, as "caption: text".
    QStringList takeBoxes() {
        QStringList result;
        for (const RecordedBox& box : boxes)
            result << box.caption + QStringLiteral(": ") + box.text;
        boxes.clear();
        return result;
    }

    void movePicture(int x, int y) {
        QMouseEvent event(QEvent::MouseMove, QPointF(x, y),
                          Form1->Image1->mapToGlobal(QPointF(x, y)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(Form1->Image1, &event);
    }

    void pressPicture(Qt::MouseButton button, int x, int y) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(x, y),
                          Form1->Image1->mapToGlobal(QPointF(x, y)), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(Form1->Image1, &event);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, y),
                            Form1->Image1->mapToGlobal(QPointF(x, y)), button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(Form1->Image1, &release);
    }

    // A move to the point and a click there, as a user does it.
    void clickPicture(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        movePicture(x, y);
        pressPicture(button, x, y);
    }

    // Puts a picture in place as an open would, without a file.
    void placePicture(const QImage& picture,
                      const QString& name = QStringLiteral("/plots/test.bmp")) {
        Form1->Image1->setPicture(picture);
        Form1->OriginalImage = picture;
        Form1->state().imageFileName = name;
    }

    // Calibrates the linear axes of the worked example: pixel (100, 400) is (0, 0), (500, 400) is
    // (10, 0) and (100, 100) is (0, 5).
    void calibrateAxes(const QStringList& dataValues = {"0", "0", "10", "0", "0", "5"}) {
        Form1->toolsCalibrate->trigger();
        const QPoint picks[] = {{100, 400}, {500, 400}, {100, 100}};
        for (int r = 1; r <= 3; ++r) {
            clickPicture(picks[r - 1].x(), picks[r - 1].y());
            CalibrateForm->CalibrateGrid->setCell(3, r, dataValues[2 * (r - 1)]);
            CalibrateForm->CalibrateGrid->setCell(4, r, dataValues[2 * (r - 1) + 1]);
        }
        CalibrateForm->CalibrateButtonClick();
    }

    QList<RecordedBox> boxes;
    QQueue<int> answers;
};
