#pragma once

#include <QDialog>

class MainWindow;

namespace Ui {
class DialogVeltoCadAbout2;
}

// The about box: the program's name, version and build, and its maker.
class DialogVeltoCadAbout2 : public QDialog
{
    Q_OBJECT

public:
    explicit DialogVeltoCadAbout2(MainWindow* parent);
    ~DialogVeltoCadAbout2() override;

private slots:
    void on_pushButton_2_clicked();

private:
    Ui::DialogVeltoCadAbout2* ui = nullptr;
};
