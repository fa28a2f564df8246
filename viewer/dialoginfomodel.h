#pragma once

#include <QDialog>

class QVector3D;

namespace Ui {
class DialogInfoModel;
}

// How many points are loaded and their box, as (x, z, y).
class DialogInfoModel : public QDialog
{
    Q_OBJECT

public:
    DialogInfoModel(QWidget* parent, long punti, QVector3D* minimo, QVector3D* massimo);
    ~DialogInfoModel() override;

private:
    Ui::DialogInfoModel* ui;
};
