#pragma once

// Starts the program's main window (with its calibration dialog, zoom window and About box) for
// one test, records the message boxes it shows, and drives it as a user does: actions by their
// object names, mouse events at picture pixels, the session read back.

#include "app/MainWindow.h"
#include "app/ZoomWindow.h"
#include "core/MissingPicture.h"
#include "core/Session.h"
#include "widgets/TableView.h"
#include "widgets/UserMessages.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QQueue>
#include <QScrollArea>
#include <QStringList>
#include <QTest>
#include <memory>

// Every cell's text of a table, row by row.
inline QStringList tableTexts(const TextTable& table) {
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        for (int col = 0; col < table.colCount(); ++col)
            texts << table.cell(col, row);
    return texts;
}

struct RecordedBox {
    QString text;
    QString caption;
    UserMessages::Kind kind = UserMessages::Kind::Information;
};

class ProgramFixture {
public:
    ProgramFixture() {
        // Numbers are shown and read with a decimal point, whatever the machine's locale.
        QLocale::setDefault(QLocale::c());
        UserMessages::setHandler(
            [this](const QString& text, const QString& caption, UserMessages::Kind kind) {
                boxes.append({text, caption, kind});
                return answers.isEmpty() ? true : answers.dequeue();
            });
        UserMessages::setSaveHandler([this](const QString& text, const QString&) {
            saveQuestions.append(text);
            return saveAnswers.isEmpty() ? UserMessages::SaveAnswer::Discard
                                         : saveAnswers.dequeue();
        });
        current() = this;
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        m_window->activateWindow();
        if (!QTest::qWaitForWindowActive(m_window.get()))
            qWarning("The main window did not become active");
    }
    ~ProgramFixture() {
        m_window.reset();
        // A fixture made while this one lived answers the boxes now.
        if (current() == this) {
            UserMessages::setHandler({});
            UserMessages::setSaveHandler({});
        }
    }
    ProgramFixture(const ProgramFixture&) = delete;
    ProgramFixture& operator=(const ProgramFixture&) = delete;

    MainWindow& window() { return *m_window; }
    Session& session() { return m_window->session(); }

    // A window part by its object name.
    template <typename T = QWidget> T* find(const QString& name) {
        T* found = m_window->findChild<T*>(name);
        if (!found)
            qWarning("No %s named %s", T::staticMetaObject.className(), qPrintable(name));
        return found;
    }
    QAction* action(const QString& name) { return find<QAction>(name); }
    void trigger(const QString& name) { action(name)->trigger(); }

    QWidget* pictureView() { return find("pictureView"); }
    TableView* dataView() { return find<TableView>("dataTable"); }
    QWidget* calibrationDialog() { return find("calibrationDialog"); }
    TableView* referenceView() { return find<TableView>("referenceTable"); }
    QWidget* zoomWindow() { return find("zoomWindow"); }
    QString statusText(int panel) { return m_window->statusText(MainWindow::StatusPanel(panel)); }
    QString labelText(const char* name) { return find<QLabel>(name)->text(); }
    void clickButton(const char* name) {
        QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton);
    }

    const TextTable& dataTable() { return session().dataTable(); }
    const TextTable& referenceTable() { return session().referenceTable(); }

    // The texts of the boxes shown since the last call, as "caption: text".
    QStringList takeBoxes() {
        QStringList result;
        for (const RecordedBox& box : boxes)
            result << box.caption + QStringLiteral(": ") + box.text;
        boxes.clear();
        return result;
    }

    void movePicture(int x, int y) {
        QWidget* view = pictureView();
        QMouseEvent event(QEvent::MouseMove, QPointF(x, y), view->mapToGlobal(QPointF(x, y)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }

    void pressPicture(Qt::MouseButton button, int x, int y) {
        QWidget* view = pictureView();
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(x, y), view->mapToGlobal(QPointF(x, y)),
                          button, button, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, y),
                            view->mapToGlobal(QPointF(x, y)), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &release);
    }

    // A move to the point and a click there, as a user does it.
    void clickPicture(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        movePicture(x, y);
        pressPicture(button, x, y);
    }

    // Puts a picture in place as an open would, without a file.
    void placePicture(const QImage& picture,
                      const QString& name = QStringLiteral("/plots/test.bmp")) {
        session().setPicture(picture, name);
    }

    // Calibrates the linear axes of the worked example: pixel (100, 400) is (0, 0), (500, 400) is
    // (10, 0) and (100, 100) is (0, 5).
    void calibrateAxes(const QStringList& dataValues = {"0", "0", "10", "0", "0", "5"}) {
        trigger("tools_calibrate");
        const QPoint picks[] = {{100, 400}, {500, 400}, {100, 100}};
        for (int r = 1; r <= 3; ++r) {
            clickPicture(picks[r - 1].x(), picks[r - 1].y());
            session().setReferenceCell(3, r, dataValues[2 * (r - 1)]);
            session().setReferenceCell(4, r, dataValues[2 * (r - 1) + 1]);
        }
        clickButton("calibrateButton");
    }

    QList<RecordedBox> boxes;
    // The questions whether to save unsaved work, and their answers (Discard when none is left).
    QStringList saveQuestions;
    QQueue<UserMessages::SaveAnswer> saveAnswers;
    // The answers to the next questions, true for Yes; a question with none left gets Yes.
    QQueue<bool> answers;

private:
    static ProgramFixture*& current() {
        static ProgramFixture* fixture = nullptr;
        return fixture;
    }
    std::unique_ptr<MainWindow> m_window;
};
