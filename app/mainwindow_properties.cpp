// "Copia proprietà" makes one element's style the default of its kind;
// "Incolla proprietà" gives it to the selected elements of that kind, one
// undo step.
#include "mainwindow.h"

#include <QDataStream>
#include <QGraphicsItem>
#include <QUndoStack>

#include "core/utility.h"
#include "elements/ctipielementi.h"
#include "scene/incollaproprieta.h"
#include "scene/scene.h"

void MainWindow::on_actionCopia_propriet_triggered()
{
    const QList<CTipiElementi*> selected = m_scene->listSelectedItem(true, false);
    if (selected.isEmpty()) {
        utility::alertMessage(tr("Non c'è un elemento valido selezionato"));
        return;
    }
    if (selected.size() > 1) {
        utility::alertMessage(tr("Deve esserci un solo elemento selezionato"));
        return;
    }
    selected.first()->copiaProprieta();
}

void MainWindow::on_actionIncolla_propriet_triggered()
{
    QList<CTipiElementi*> kept;
    const QList<CTipiElementi*> selected = m_scene->listSelectedItem(true, false);
    for (CTipiElementi* element : selected) {
        auto* item = dynamic_cast<QGraphicsItem*>(element);
        if (item && item->type() == tipoCopiaProprieta())
            kept.append(element);
    }
    if (kept.isEmpty()) {
        utility::alertMessage(tr("Non ci sono elementi selezionati validi"));
        return;
    }
    // Each element's record before the paste: what the paste changed shows
    // there.
    const auto records = [&kept] {
        QList<QByteArray> out;
        for (CTipiElementi* element : qAsConst(kept)) {
            QByteArray bytes;
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            element->serialize(stream);
            out << bytes;
        }
        return out;
    };
    const QList<QByteArray> before = records();
    const bool modified = modificato();
    // The step keeps the current style before the paste writes the copied
    // one: its first redo changes nothing, its undo brings the kept style.
    pushUndoCommand(new IncollaProprieta(kept, this));
    for (CTipiElementi* element : qAsConst(kept))
        element->incollaProprieta();
    if (records() != before || sospendiUndoRedo() || !undoStack) {
        setModificato(true);
        return;
    }
    // A paste that changed nothing is no step.
    const_cast<QUndoCommand*>(undoStack->command(undoStack->index() - 1))->setObsolete(true);
    undoStack->undo();
    setModificato(modified);
    mostraMessaggioStato(tr("Gli elementi selezionati hanno già le proprietà copiate"));
}
