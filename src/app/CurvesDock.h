#pragma once

#include <QDockWidget>

class QTreeWidget;
class QPushButton;
class Session;

// The Curves panel: lists each curve of the session with its colour, name and number of points,
// and adds, renames, recolours, deletes and makes current the curve chosen in the list. Every
// change goes through the session; the list follows the session's signals.
class CurvesDock : public QDockWidget {
    Q_OBJECT
public:
    explicit CurvesDock(Session& session, QWidget* parent = nullptr);

private:
    void refill();
    void addCurve();
    void renameCurve();
    void recolourCurve();
    void deleteCurve();

    Session& m_session;
    QTreeWidget* m_list;
    QPushButton* m_deleteButton;
};
