#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: the program's name, version and credits.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

    QPushButton* OKButton;
    QLabel* ProductName;
    QLabel* Version;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TAboutBox* AboutBox;
