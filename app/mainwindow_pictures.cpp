// The picture page's edits: sizes, resolutions, linked sides and the turn,
// each one undo step over the selected pictures.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QUndoStack>

#include "core/utility.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/changeruotadialimmaginecommand.h"
#include "scene/scene.h"

namespace {

// A size or a resolution is at least a hundredth; an emptied field holds
// nothing to set and gives no message.
bool leggiCampo(MyFormatter* format, QLineEdit* field, double min, double max, double& value)
{
    if (field->text().trimmed().isEmpty())
        return false;
    return format->lineEditToReal(field, min, max, value);
}

constexpr double kMinimoImmagine = 0.01;

// The dial shows the turn a quarter back: its zero points up.
qreal angoloDelDial(int value)
{
    qreal a = value + 90;
    if (a >= 360)
        a -= 360;
    return a;
}

} // namespace

void MainWindow::on_lineEditBaseImmagine_editingFinished()
{
    double value = 0;
    if (m_scene && leggiCampo(FormatLunghezza(), ui->lineEditBaseImmagine, kMinimoImmagine, 1e99, value))
        m_scene->UpdateBaseImmagine(value);
}

void MainWindow::on_lineEditAltezzaImmagine_editingFinished()
{
    double value = 0;
    if (m_scene && leggiCampo(FormatLunghezza(), ui->lineEditAltezzaImmagine, kMinimoImmagine, 1e99, value))
        m_scene->UpdateAltezzaImmagine(value);
}

void MainWindow::on_lineEditDPIXImmagine_editingFinished()
{
    double value = 0;
    if (m_scene && leggiCampo(FormatCoefficienti(), ui->lineEditDPIXImmagine, kMinimoImmagine, 1e99, value))
        m_scene->UpdateRisoluzioneXImmagine(value);
}

void MainWindow::on_lineEditDPIYImmagine_editingFinished()
{
    double value = 0;
    if (m_scene && leggiCampo(FormatCoefficienti(), ui->lineEditDPIYImmagine, kMinimoImmagine, 1e99, value))
        m_scene->UpdateRisoluzioneYImmagine(value);
}

void MainWindow::on_checkBoxCollegatiDimensioni_clicked(bool checked)
{
    if (m_scene)
        m_scene->UpdatCollegatiImmagine(checked);
}

void MainWindow::on_lineEdit_rotazione_editingFinished()
{
    double value = 0;
    if (m_scene && leggiCampo(FormatAngle(), ui->lineEdit_rotazione, -400, 400, value))
        m_scene->UpdateRuotaImmagine(value);
}

void MainWindow::on_dial_sliderPressed()
{
    if (!m_scene)
        return;
    // The old turns are taken before anything moves.
    delete m_comandoDialImmagine;
    m_comandoDialImmagine = new ChangeRuotaDialImmagineCommand(m_scene->selectedItems(), this);
}

void MainWindow::on_dial_valueChanged(int value)
{
    if (!m_scene)
        return;
    // A step of the keys or the wheel is a whole change of its own.
    const bool alone = !m_comandoDialImmagine;
    if (alone)
        on_dial_sliderPressed();
    const qreal angle = angoloDelDial(value);
    const QSignalBlocker blocker(ui->lineEdit_rotazione);
    ui->lineEdit_rotazione->setText(FormatAngle()->formatReal(angle));
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (qgraphicsitem_cast<CTipoPixmapRec*>(item))
            m_scene->changeRuotaImmagineItem(item, angle);
    }
    if (alone)
        on_dial_sliderReleased();
}

void MainWindow::on_dial_sliderReleased()
{
    ChangeRuotaDialImmagineCommand* command = m_comandoDialImmagine;
    m_comandoDialImmagine = nullptr;
    if (!command)
        return;
    double angle = angoloDelDial(ui->dial->value());
    FormatAngle()->lineEditToReal(ui->lineEdit_rotazione, -400, 400, angle);
    command->setRotazione(angle);
    pushUndoCommand(command);
}

void MainWindow::on_actionTrasforma_immagine_prospettica_triggered()
{
    // A picture and a polygon, whatever else is selected.
    CTipoPixmapRec* picture = nullptr;
    CTipoSolSpezRec* polygon = nullptr;
    int kept = 0;
    for (CTipiElementi* e : qAsConst(m_list_currentSelection)) {
        auto* item = dynamic_cast<QGraphicsItem*>(e);
        if (!item)
            continue;
        if (item->type() == QGraphicsItem::UserType + TYPE_POLYGON) {
            polygon = static_cast<CTipoSolSpezRec*>(item);
            ++kept;
        } else if (item->type() == QGraphicsItem::UserType + TYPE_IMMAGINI) {
            picture = static_cast<CTipoPixmapRec*>(item);
            ++kept;
        }
    }
    if (kept != 2 || !picture || !polygon) {
        utility::alertMessage(tr("Seleziona un'immagine e un poligono"));
        return;
    }
    if (polygon->polygon().size() < 4) {
        utility::alertMessage(tr("Il poligono deve avere almeno 4 vertici"));
        return;
    }
    utility::deforma_Immagine_con4punti(picture, polygon);
}
