#pragma once

#include <QFrame>
#include <QPixmap>
#include <QString>

class RepaintPacer;

// A sunken panel of the status bar showing one line of text, such as a pointer read-out. It
// paints its whole area itself, so a new text repaints only the panel and not the status bar under
// it, and its size never follows its text, so a new text causes no layout pass. The text is in
// force at once; the panel shows it with the next frame of its pacer.
class StatusBarPanel : public QFrame {
    Q_OBJECT
public:
    StatusBarPanel(const QString& text, RepaintPacer& pacer, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_text;
    QPixmap m_blank;
    RepaintPacer& m_pacer;
};
