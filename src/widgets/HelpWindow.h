#pragma once

#include <QWidget>

class QTextBrowser;

// Shows the user manual, an HTML file, in a window of its own.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Opens the manual at `path`; throws UserError naming the file when it cannot be read.
    void showManual(const QString& path);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};
