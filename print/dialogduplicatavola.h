#pragma once

#include <QDialog>

namespace Ui {
class DialogDuplicaTavola;
}

// Asks the name of the copy of the current sheet; the window reads it.
class DialogDuplicaTavola : public QDialog
{
    Q_OBJECT

public:
    explicit DialogDuplicaTavola(QWidget* parent);
    ~DialogDuplicaTavola() override;

    Ui::DialogDuplicaTavola* ui;
};
