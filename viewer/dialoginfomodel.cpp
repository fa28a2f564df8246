/*
 * Shows the point count and the box corners once, at construction. The two vectors are read there
 * and not kept, so they must be non-null but need not outlive the call.
 */
#include "viewer/dialoginfomodel.h"

#include <QVector3D>

#include "ui_dialoginfomodel.h"

namespace {

QString punto(const QVector3D& v)
{
    const auto n = [](float f) { return QString::number(double(f), 'g', 6); };
    // Swaps the last two coordinates: (1, 2, 3) is shown as (1,3,2).
    return QStringLiteral("(%1,%2,%3)").arg(n(v.x()), n(v.z()), n(v.y()));
}

} // namespace

DialogInfoModel::DialogInfoModel(QWidget* parent, long punti, QVector3D* minimo, QVector3D* massimo)
    : QDialog(parent)
    , ui(new Ui::DialogInfoModel)
{
    ui->setupUi(this);
    ui->label_npunti->setText(QStringLiteral("%1").arg(punti));
    ui->label_min->setText(punto(*minimo));
    ui->label_max->setText(punto(*massimo));
}

DialogInfoModel::~DialogInfoModel()
{
    delete ui;
}
