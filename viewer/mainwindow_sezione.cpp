/*
 * Cuts a section through the cloud by moving the camera's near and far planes. The slider's slot
 * does the computing; the check box and the thickness field change their own state and then call
 * it with the slider's present value.
 */
#include "viewer/mainwindow.h"

#include <cmath>

#include "ui_fandrelmainwindow.h"
#include "viewer/glwidget.h"
#include "viewer/tracce.h"

void MainWindow::on_horizontalSlider_Section_valueChanged(int value)
{
    const QVector3D& e = m_vista->camera.posizione;
    const QVector3D& c = m_vista->camera.osservato;
    const double dx = double(c.x()) - double(e.x());
    const double dz = double(c.z()) - double(e.z());
    const double d = std::sqrt(dx * dx + dz * dz);
    // The slider is a percentage of the horizontal distance from eye to target, height left out:
    // 50 at a distance of 40 puts the near plane at 20.
    float vicino = float(value * d / 100);
    // Written as a negation so that NaN is caught along with 0; a perspective projection needs a
    // near plane above 0.
    if (!(vicino > 0))
        vicino = 0.1f;
    float lontano = m_vista->camera.lontano;
    // In section mode the far plane follows the near one: 20 with a thickness of 5 gives 25.
    // Without it the far plane moves only when the near plane has passed it.
    if (ui->checkBox_onlySez->isChecked() || vicino > lontano)
        lontano = vicino + m_spessore;
    m_vista->camera.vicino = vicino;
    m_vista->camera.lontano = lontano;
    m_vista->setProjection(m_vista->width(), m_vista->height());
    m_vista->update();
    qCDebug(lcFandrel) << "sezione" << vicino << lontano;
    fuoco();
}

void MainWindow::on_checkBox_onlySez_stateChanged(int state)
{
    if (state == Qt::Checked) {
        ui->lineEdit_spes->setEnabled(true);
    } else {
        m_vista->camera.vicino = m_vicinoSalvato;
        m_vista->camera.lontano = m_lontanoSalvato;
        ui->lineEdit_spes->setEnabled(false);
    }
    // Must run before the slider's slot, which overwrites both planes. On clearing the box it
    // merely stores the values just restored.
    m_vicinoSalvato = m_vista->camera.vicino;
    m_lontanoSalvato = m_vista->camera.lontano;
    on_horizontalSlider_Section_valueChanged(ui->horizontalSlider_Section->value());
}

void MainWindow::on_lineEdit_spes_editingFinished()
{
    qCDebug(lcFandrel) << "finish!!";
    bool ok = false;
    const float t = ui->lineEdit_spes->text().toFloat(&ok);
    // An infinite thickness would put the far plane at infinity, so being above 0 is not enough.
    if (ok && std::isfinite(t) && t > 0) {
        m_spessore = t;
        m_testoSpessore = ui->lineEdit_spes->text();
    } else {
        // A slab of no thickness shows nothing: keep the last one.
        ui->lineEdit_spes->setText(m_testoSpessore);
        ui->statusBar->showMessage(tr("Spessore non valido"));
    }
    on_horizontalSlider_Section_valueChanged(ui->horizontalSlider_Section->value());
}
