// Arranging the selection without a dialog: the alignment to the box that
// holds it, the rotation dial with its angle field, and the locks.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDial>
#include <QGraphicsItem>
#include <QIcon>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>

#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "elements/ctipielementi.h"
#include "scene/movecommand.h"
#include "scene/sbloccacommand.h"
#include "scene/scene.h"
#include "scene/tabellaproprieta.h"

namespace {

// Starts inside out, so the first point added sets all four sides.
struct Estremi
{
    qreal minX = 1e99, minY = 1e99, maxX = -1e99, maxY = -1e99;
    void aggiungi(QPointF p)
    {
        minX = qMin(minX, p.x());
        maxX = qMax(maxX, p.x());
        minY = qMin(minY, p.y());
        maxY = qMax(maxY, p.y());
    }
};

// The element's two mapped corners only: a turned element is measured by
// them, not by its whole scene box.
Estremi estremiDi(const QGraphicsItem* item)
{
    // A 100 by 20 box turned by 45 degrees is about 56.6 wide by this measure, where its whole
    // scene box would be about 84.9. After a turn either corner can be the leftmost or the upper
    // one; aggiungi sorts that out.
    const QRectF own = item->boundingRect();
    Estremi e;
    e.aggiungi(item->mapToScene(own.topLeft()));
    e.aggiungi(item->mapToScene(own.topLeft() + QPointF(own.width(), own.height())));
    return e;
}

// The angle the field shows for the dial's value.
qreal angoloDelDial(int value)
{
    // Dial 0 gives -90 and so 270; dial 180 gives -270 and so 90.
    // on_lineEditAngoloRotazione_editingFinished does the reverse and must change together with
    // this.
    qreal a = -90 - value;
    if (a < 0)
        a += 360;
    return a;
}

} // namespace

void MainWindow::on_actionSinistra_triggered()
{
    allineaSelezione(0);
}

void MainWindow::on_actionCentra_Oriz_triggered()
{
    allineaSelezione(1);
}

void MainWindow::on_actionDestra_triggered()
{
    allineaSelezione(2);
}

void MainWindow::on_actionSopra_2_triggered()
{
    allineaSelezione(3);
}

void MainWindow::on_actionCentra_Vert_triggered()
{
    allineaSelezione(4);
}

void MainWindow::on_actionSotto_2_triggered()
{
    allineaSelezione(5);
}

// Codes 0 to 2 align along x (left edges, centres, right edges), 3 to 5 along y (smallest y,
// centres, largest y). All shifts are worked out before anything moves, so an unknown code or an
// aligned selection leaves without a change.
void MainWindow::allineaSelezione(int tipoAllineamento)
{
    if (selezioneAssente())
        return;
    QList<QGraphicsItem*> items;
    const QList<QGraphicsItem*> selected = m_scene->listSelectedItemPrincipali();
    for (QGraphicsItem* item : selected) {
        // A door or window follows its wall; moved alone it would leave it.
        if (item->type() != QGraphicsItem::UserType + TYPE_OPENING)
            items.append(item);
    }
    if (items.isEmpty())
        return;

    // box spans only the items that will move, without the openings left out above. A single item
    // is its own box, so its shifts are zero and it ends at the message below.
    Estremi box;
    QVector<Estremi> own;
    own.reserve(items.size());
    for (QGraphicsItem* item : qAsConst(items)) {
        own.append(estremiDi(item));
        box.aggiungi({own.last().minX, own.last().minY});
        box.aggiungi({own.last().maxX, own.last().maxY});
    }
    const QPointF centre((box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2);
    QVector<QPointF> shifts;
    shifts.reserve(items.size());
    bool moves = false;
    for (int i = 0; i < items.size(); ++i) {
        const Estremi& e = own.at(i);
        qreal dx = 0, dy = 0;
        switch (tipoAllineamento) {
        case 0: dx = box.minX - e.minX; break;
        case 1: dx = centre.x() - (e.minX + e.maxX) / 2; break;
        case 2: dx = box.maxX - e.maxX; break;
        case 3: dy = box.minY - e.minY; break;
        case 4: dy = centre.y() - (e.minY + e.maxY) / 2; break;
        case 5: dy = box.maxY - e.maxY; break;
        default: return;
        }
        shifts.append(QPointF(dx, dy));
        moves = moves || dx != 0 || dy != 0;
    }
    // Already in line: a step would undo nothing.
    if (!moves) {
        mostraMessaggioStato(tr("Gli elementi selezionati sono già allineati"));
        return;
    }
    // push runs the command's redo at once, while the items still stand at their old places. With
    // undo suspended there is no step, and the document is marked by hand after the move.
    if (!sospendiUndoRedo())
        undoStack->push(new MoveCommand(m_scene, nullptr, true));
    for (int i = 0; i < items.size(); ++i) {
        if (!shifts.at(i).isNull())
            items.at(i)->setPos(items.at(i)->pos() + shifts.at(i));
    }
    if (sospendiUndoRedo())
        setModificato(true);
}

void MainWindow::on_dial_Rotazione_valueChanged(int value)
{
    const qreal a = angoloDelDial(value);
    // setText clears the field's modified flag, so an angle written by the dial is not taken for
    // typed input when the field loses focus.
    ui->lineEditAngoloRotazione->setText(FormatAngle()->formatReal(a));
    bool turned = false;
    const QList<QGraphicsItem*> selected = m_scene->listSelectedItemPrincipali();
    for (QGraphicsItem* item : selected) {
        // dai stands before the ||, so it is called for each element even after one has answered
        // true.
        if (dynamic_cast<CTipiElementi*>(item))
            turned = TabellaProprieta::dai(Proprieta::RuotaImmagine, this, item, -a) || turned;
    }
    // No undo step for the dial, but the turn is saved with the drawing.
    if (turned)
        setModificato(true);
}

void MainWindow::on_lineEditAngoloRotazione_editingFinished()
{
    QLineEdit* field = ui->lineEditAngoloRotazione;
    // editingFinished comes on Enter and again when focus leaves; clearing the flag after an
    // accepted value keeps it from being applied twice.
    if (field->text().isEmpty() || !field->isModified())
        return;
    double a = 0;
    if (!FormatAngle()->lineEditToReal(field, -400, 400, a))
        return;
    field->setModified(false);
    m_scene->applicaProprieta(Proprieta::RuotaImmagine, -a);
    qreal dial = -a - 90;
    if (dial < 0)
        dial += 360;
    // With signals on, setValue would run the dial's slot with a truncated value: 45.5 gives
    // 224.5, the dial takes 224, and the slot would turn the selection to 46 and overwrite the
    // field.
    const QSignalBlocker blocker(ui->dial_Rotazione);
    ui->dial_Rotazione->setValue(int(dial));
}

// The click itself can toggle the button, so both states are set outright and checked is ignored.
// The pair changes even when nothing is selected.
void MainWindow::on_toolButton_lock_clicked(bool /*checked*/)
{
    const QSignalBlocker lock(ui->toolButton_lock);
    const QSignalBlocker unlock(ui->toolButton_unlock);
    ui->toolButton_lock->setChecked(true);
    ui->toolButton_lock->setIcon(QIcon(QStringLiteral(":/icons/strip/lucchetto_chiuso.svg")));
    ui->toolButton_unlock->setChecked(false);
    ui->toolButton_unlock->setIcon(QIcon(QStringLiteral(":/icons/strip/lucchetto_aperto_off.svg")));
    const QList<CTipiElementi*> selected = m_scene->listSelectedItem();
    for (CTipiElementi* element : selected) {
        element->setBloccato(true);
        element->setMovable(false);
    }
    // No undo step, but the lock is saved with each element.
    if (!selected.isEmpty())
        setModificato(true);
}

void MainWindow::on_toolButton_unlock_clicked(bool /*checked*/)
{
    const QSignalBlocker lock(ui->toolButton_lock);
    const QSignalBlocker unlock(ui->toolButton_unlock);
    ui->toolButton_unlock->setChecked(true);
    ui->toolButton_unlock->setIcon(QIcon(QStringLiteral(":/icons/strip/lucchetto_aperto.svg")));
    ui->toolButton_lock->setChecked(false);
    ui->toolButton_lock->setIcon(QIcon(QStringLiteral(":/icons/strip/lucchetto_chiuso_off.svg")));
    const QList<CTipiElementi*> selected = m_scene->listSelectedItem();
    // Both settings made by the lock are reversed together.
    for (CTipiElementi* element : selected) {
        element->setBloccato(false);
        element->setMovable(true);
    }
    if (!selected.isEmpty())
        setModificato(true);
}

void MainWindow::on_actionSblocca_tutto_triggered()
{
    // The command gathers the elements itself, so it has to exist before it can be asked for them.
    // Until it is handed to pushUndoCommand it belongs to this function, hence the delete.
    auto* command = new SbloccaCommand(m_scene);
    // Nothing to unlock: said, and no step that would undo nothing.
    if (command->elementi().isEmpty()) {
        delete command;
        utility::alertMessage(QObject::tr("Non ci sono elementi bloccati"));
        return;
    }
    pushUndoCommand(command);
}

void MainWindow::on_actionAbilita_tutti_gli_elementi_triggered()
{
    // items() returns child items too, so these flags also reach the parts of compound elements.
    // setBloccato is not called here, and there is no undo step.
    const QList<QGraphicsItem*> items = m_scene->items();
    for (QGraphicsItem* item : items) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        item->setAcceptedMouseButtons(Qt::AllButtons);
    }
}
