// How circles, arcs, rectangles and stairs are traced, and the menu actions that
// reach their tools. Circles and arcs share one curve method on the scene.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QMetaObject>

#include "scene/scene.h"
#include "tipodamenu.h"

void MainWindow::preparaMetodiCurve()
{
    // Every method of the palette is traced by the scene.
    ui->toolButton_cerchi3punti->setEnabled(true);
}

void MainWindow::modoCurvaDueClic(Mode mode)
{
    // The previous mode too: the arrow and the pencil go back to it.
    if (m_insert2Click) {
        m_scene->sceneMode = mode;
        m_scene->previousMode = mode;
    }
}

void MainWindow::riapplicaTrePunti(QAbstractButton* method)
{
    // After the tool's own mode, so that the method has the last word.
    if (!method->isChecked())
        return;
    QMetaObject::invokeMethod(
        this,
        [method] {
            if (method->isChecked())
                method->click();
        },
        Qt::QueuedConnection);
}

void MainWindow::on_actionCentro_e_raggio_triggered()
{
    m_scene->setTipoCurve(kcurvecentroraggio);
    ui->actionCentro_e_raggio->setChecked(true);
    ui->actionTre_punti->setChecked(false);
    ui->toolButton_archiraggio->setChecked(true);
    ui->toolButton_cerchiraggio->setChecked(true);
    // The menu serves both tools: the two-click mode is the current tool's.
    if (ui->toolButton_Archi->isChecked())
        modoCurvaDueClic(kSetClickMouseArc_1);
    else if (ui->toolButton_Cerchi->isChecked())
        modoCurvaDueClic(kSetClickMouseCircle_1);
    // A setting for what is drawn next, which nothing on the plan shows.
    mostraMessaggioStato(tr("Cerchi e archi si tracciano dal centro e dal raggio"));
}

void MainWindow::on_actionTre_punti_triggered()
{
    m_scene->setTipoCurve(kcurvetrepunti);
    ui->actionCentro_e_raggio->setChecked(false);
    ui->actionTre_punti->setChecked(true);
    ui->toolButton_archi3punti->setChecked(true);
    ui->toolButton_cerchi3punti->setChecked(true);
    // Three clicked points: the tool's own mode, with no two-click variant.
    if (ui->toolButton_Archi->isChecked())
        modoCurvaDueClic(kDrawArc);
    else if (ui->toolButton_Cerchi->isChecked())
        modoCurvaDueClic(kDrawCircle);
    mostraMessaggioStato(tr("Cerchi e archi si tracciano per tre punti"));
}

void MainWindow::on_toolButton_cerchiraggio_clicked()
{
    m_scene->setTipoCurve(kcurvecentroraggio);
    ui->actionCentro_e_raggio->setChecked(true);
    ui->toolButton_archiraggio->setChecked(true);
    ui->actionTre_punti->setChecked(false);
    modoCurvaDueClic(kSetClickMouseCircle_1);
}

void MainWindow::on_toolButton_archiraggio_clicked()
{
    m_scene->setTipoCurve(kcurvecentroraggio);
    ui->actionCentro_e_raggio->setChecked(true);
    ui->actionTre_punti->setChecked(false);
    ui->toolButton_cerchiraggio->setChecked(true);
    modoCurvaDueClic(kSetClickMouseArc_1);
}

void MainWindow::on_toolButton_cerchi3punti_clicked()
{
    m_scene->setTipoCurve(kcurvetrepunti);
    ui->actionCentro_e_raggio->setChecked(false);
    ui->actionTre_punti->setChecked(true);
    ui->toolButton_archi3punti->setChecked(true);
    // Three clicked points: there is no two-click variant.
    modoCurvaDueClic(kDrawCircle);
}

void MainWindow::on_toolButton_archi3punti_clicked()
{
    m_scene->setTipoCurve(kcurvetrepunti);
    ui->actionCentro_e_raggio->setChecked(false);
    ui->actionTre_punti->setChecked(true);
    ui->toolButton_cerchi3punti->setChecked(true);
    modoCurvaDueClic(kDrawArc);
}

void MainWindow::on_toolButton_ellisserettangolo_clicked()
{
    m_scene->setTipoCurve(kcurverettangolo);
    modoCurvaDueClic(kSetClickMouseCircle_1);
}

void MainWindow::on_toolButton_ellisseraggio_clicked()
{
    m_scene->setTipoCurve(kcurvecentrorettangolo);
    modoCurvaDueClic(kSetClickMouseCircle_1);
}

// New arcs only; the palette buttons also change the selected arcs.
void MainWindow::on_actionAperto_triggered()
{
    m_scene->setTipoArco(arco);
    ui->actionAperto->setChecked(true);
    ui->actionSettore->setChecked(false);
    ui->toolButton_arcoaperto->setChecked(true);
    if (ui->toolButton_Archi->isChecked())
        modoCurvaDueClic(kSetClickMouseArc_1);
    mostraMessaggioStato(tr("I prossimi archi saranno aperti"));
}

void MainWindow::on_actionSettore_triggered()
{
    m_scene->setTipoArco(settore);
    ui->actionSettore->setChecked(true);
    ui->actionAperto->setChecked(false);
    ui->toolButton_arcoconsettore->setChecked(true);
    if (ui->toolButton_Archi->isChecked())
        modoCurvaDueClic(kSetClickMouseArc_1);
    mostraMessaggioStato(tr("I prossimi archi saranno settori"));
}

void MainWindow::on_toolButton_rettangolocentro_clicked()
{
    m_scene->setTipoRettangolo(kRettangoloCentro);
}

void MainWindow::on_toolButton_rettangolodiagonale_2_clicked()
{
    m_scene->setTipoRettangolo(kRettangoloDiagonale);
}

// As in the other menu actions: the kind at once, the tool a moment later.
void MainWindow::on_actionCerrchi_triggered()
{
    tipoDaMenu(this, ui->comboBox, 0, TYPE_CIRCLE, ui->toolButton_Cerchi);
}
void MainWindow::on_actionCilindro_triggered()
{
    tipoDaMenu(this, ui->comboBox, 1, TYPE_CIRCLE, ui->toolButton_Cerchi);
}
void MainWindow::on_actionCono_triggered()
{
    tipoDaMenu(this, ui->comboBox, 2, TYPE_CIRCLE, ui->toolButton_Cerchi);
}
void MainWindow::on_actionRettangoli_triggered()
{
    tipoDaMenu(this, ui->comboBoxRettangolo, 0, TYPE_RECT, ui->toolButton_Rettangolo);
}
void MainWindow::on_actionParallelepipedo_triggered()
{
    tipoDaMenu(this, ui->comboBoxRettangolo, 1, TYPE_RECT, ui->toolButton_Rettangolo);
}
void MainWindow::on_actionPiramide_triggered()
{
    tipoDaMenu(this, ui->comboBoxRettangolo, 2, TYPE_RECT, ui->toolButton_Rettangolo);
}
void MainWindow::on_actionArchi_triggered()
{
    ui->toolButton_Archi->animateClick(100);
}

void MainWindow::on_toolButtonScaleRettangolo_clicked()
{
    m_scene->setTipoScale(kScaleDiagonale);
}
void MainWindow::on_toolButton_ScaleVariabile_clicked()
{
    m_scene->setTipoScale(kScaleLarghezzavariabile);
}
void MainWindow::on_toolButtonScaleFissa_clicked()
{
    m_scene->setTipoScale(kScaleLarghezzafissa);
}
void MainWindow::on_actionScale_triggered()
{
    ui->toolButton_Scale->animateClick(100);
}
