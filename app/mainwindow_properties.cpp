// "Copia proprietà" makes one element's style the default of its kind;
// "Incolla proprietà" gives it to the selected elements of that kind, one
// undo step.
#include "mainwindow.h"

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
    // The step keeps the current style before the paste writes the copied
    // one: its first redo changes nothing, its undo brings the kept style.
    pushUndoCommand(new IncollaProprieta(kept, this));
    for (CTipiElementi* element : qAsConst(kept))
        element->incollaProprieta();
    setModificato(true);
}
