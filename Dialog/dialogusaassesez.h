#pragma once

#include <QDialog>

namespace Ui {
class DialogUsaAsseSez;
}

// The side a section along a segment looks to: ends with 2 for down or
// left, 3 for up or right (the segment then runs the other way), 0 when
// cancelled.
class DialogUsaAsseSez : public QDialog
{
    Q_OBJECT

public:
    enum Verso { kAnnullato = 0, kVersoBasso = 2, kVersoAlto = 3 };

    explicit DialogUsaAsseSez(QWidget* parent = nullptr);
    ~DialogUsaAsseSez() override;

private slots:
    void on_pushButton_VersoBasso_clicked();
    void on_pushButton_VersoAlto_clicked();

private:
    Ui::DialogUsaAsseSez* ui = nullptr;
};
