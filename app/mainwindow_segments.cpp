#include "mainwindow.h"

#include <QDebug>
#include <QGraphicsItem>

#include <functional>

#include <QUndoStack>

#include "app/campodigitato.h"
#include "app/panels/pannellielementi.h"
#include "core/myformatter.h"
#include "elements/ctiposegrec.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"

// Row 0 of a terminator box is no terminator; row r stands for the marker
// of row r - 1 of the dimension marker box, which lists the same kinds.
static MarkerType terminatoreDellaRiga(const Ui::MainWindow* ui, int row)
{
    if (row <= 0)
        return nessuno;
    bool ok = false;
    const int kind = ui->markercomboBox->itemData(row - 1, Qt::UserRole).toInt(&ok);
    return ok ? MarkerType(kind) : nessuno;
}

void MainWindow::on_comboBox_terminatore1_activated(int index)
{
    const MarkerType marker = terminatoreDellaRiga(ui, index);
    if (m_scene && !m_scene->selectedItems().isEmpty())
        m_scene->applicaProprieta(0 == 0 ? Proprieta::Terminatore1 : Proprieta::Terminatore2, int(marker));
    else
        defaultSegment()->setTerminatore1(marker);
}

void MainWindow::on_comboBox_terminatore2_activated(int index)
{
    const MarkerType marker = terminatoreDellaRiga(ui, index);
    if (m_scene && !m_scene->selectedItems().isEmpty())
        m_scene->applicaProprieta(1 == 0 ? Proprieta::Terminatore1 : Proprieta::Terminatore2, int(marker));
    else
        defaultSegment()->setTerminatore2(marker);
}

void MainWindow::on_lineEditDimensioneTerminatore_editingFinished()
{
    // Emptied for a selection of several: nothing to set, nothing to report.
    if (ui->lineEditDimensioneTerminatore->text().trimmed().isEmpty())
        return;
    double value = 0;
    if (!FormatLunghezza()->lineEditToReal(ui->lineEditDimensioneTerminatore, 0.001, 1e99, value))
        return;
    if (m_scene && !m_scene->selectedItems().isEmpty())
        m_scene->applicaProprieta(Proprieta::DimensioneTerminatore, value);
    else
        defaultSegment()->setTerminatoreSize(value);
}

namespace {

QList<CTipoSegRec*> segmentiSelezionati(Scene* scene)
{
    QList<CTipoSegRec*> out;
    if (!scene)
        return out;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(item))
            out.append(seg);
    }
    return out;
}

} // namespace

// Each selected segment is replaced by a copy whose ends (in the scene)
// nuovaLinea gives, all in one undo step named text. With no segment
// selected nothing is pushed.
static void sostituisciSegmenti(MainWindow* win, const QString& text,
                                const std::function<QLineF(const QLineF&)>& nuovaLinea)
{
    Scene* scene = win->scene();
    const QList<CTipoSegRec*> segments = segmentiSelezionati(scene);
    if (segments.isEmpty())
        return;
    QUndoStack* stack = win->getUndoStack();
    stack->beginMacro(text);
    for (CTipoSegRec* seg : segments) {
        const QLineF line = seg->getLineaScene();
        // Without a length the segment has no direction to keep.
        if (line.length() <= 0)
            continue;
        auto* copy = new CTipoSegRec(seg, seg->parentItem());
        const QLineF wanted = nuovaLinea(line);
        copy->setLine(QLineF(copy->mapFromScene(wanted.p1()), copy->mapFromScene(wanted.p2())));
        copy->updateMarkers();
        copy->addLabels();
        copy->addHandles();
        copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
        copy->setFlag(QGraphicsItem::ItemIsMovable, true);
        stack->push(new DeleteCommand(seg));
        stack->push(new AddCommand(copy, scene, copy->parentItem(), false));
        {
            const QSignalBlocker blocker(scene);
            copy->setSelected(true);
        }
    }
    stack->endMacro();
    PannelliElementi::riempiSegmento(win);
}

void MainWindow::on_lineEdit_lunghezzasegmento_editingFinished()
{
    double length = 0;
    if (!CampoDigitato::positivo(ui->lineEdit_lunghezzasegmento, FormatLunghezza(), 1e99, length))
        return;
    const int end = ui->comboBox_modificaestremo->currentIndex();
    sostituisciSegmenti(this, tr("Modifica lunghezza"), [length, end](const QLineF& line) {
        const QPointF u = (line.p2() - line.p1()) / line.length();
        if (end == 0) // "Estremo 1": end 2 stays
            return QLineF(line.p2() - length * u, line.p2());
        if (end == 1) // "Estremo 2": end 1 stays
            return QLineF(line.p1(), line.p1() + length * u);
        // "Entrambi": both ends move alike about the middle.
        const QPointF start = line.p1() + ((line.length() - length) / 2) * u;
        return QLineF(start, start + length * u);
    });
}

// The angle is the toolkit's (counter-clockwise on screen). For "Estremo 1"
// the page shows the direction from end 2 to end 1, and end 2 stays.
void MainWindow::on_lineEdit_angolosegmento_editingFinished()
{
    double angle = 0;
    if (!CampoDigitato::reale(ui->lineEdit_angolosegmento, FormatAngle(), -1e99, 1e99, angle))
        return;
    const int end = ui->comboBox_modificaestremo->currentIndex();
    sostituisciSegmenti(this, tr("Modifica angolo"), [angle, end](const QLineF& line) {
        if (end == 0) {
            QLineF back(line.p2(), line.p1());
            back.setAngle(angle);
            return QLineF(back.p2(), line.p2());
        }
        QLineF turned = line;
        turned.setAngle(angle);
        return turned;
    });
}

void MainWindow::on_comboBox_modificaestremo_activated(int)
{
    PannelliElementi::riempiSegmento(this);
}
