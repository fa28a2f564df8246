// Automatic dimensions and the conversions of measures, opening attributes
// and dimensions into text elements.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QSet>
#include <QUndoStack>

#include "elements/ctipielementi.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoquoterec.h"
#include "scene/addcommand.h"
#include "scene/scene.h"

namespace {

// Closes a macro; one that gathered no command leaves no step behind.
void chiudiMacro(QUndoStack* stack, int indexBefore)
{
    stack->endMacro();
    const int last = stack->index() - 1;
    if (stack->index() == indexBefore + 1 && stack->command(last)->childCount() == 0) {
        const_cast<QUndoCommand*>(stack->command(last))->setObsolete(true);
        stack->undo();
    }
}

// The attributes of each selected T made texts, in one undo step named
// etichetta; false, and no step, when none is selected.
template <class T>
bool attributiInTesti(const QGraphicsScene* scene, QUndoStack* stack, const QString& etichetta)
{
    QList<T*> elements;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (auto* element = qgraphicsitem_cast<T*>(item))
            elements << element;
    }
    if (elements.isEmpty())
        return false;
    const int at = stack->index();
    stack->beginMacro(etichetta);
    for (T* element : qAsConst(elements))
        element->convertAttrToTextGen();
    chiudiMacro(stack, at);
    return true;
}

} // namespace

void MainWindow::on_actionQuote_automatiche_triggered()
{
    // The dimension tool at once, and the button pressed as the user sees it.
    on_toolButton_Dimension_clicked();
    ui->toolButton_Dimension->animateClick(100);
}

void MainWindow::on_actionConverti_geometria_in_testo_triggered()
{
    const QList<CTipiElementi*> elements = m_scene->listSelectedItem(true, false);
    if (elements.isEmpty()) {
        mostraMessaggioStato(tr("Non ci sono elementi selezionati da convertire in testo"));
        return;
    }
    // Most kinds put their text on the sheet with no step: each is made with
    // undo held off and the texts that appeared are added in one step, so
    // that undo takes them away and closing asks to save them.
    const QList<QGraphicsItem*> old = m_scene->items();
    const QSet<QGraphicsItem*> before(old.begin(), old.end());
    const bool suspended = sospendiUndoRedo();
    setSospendiUndoRedo(true);
    for (CTipiElementi* element : elements)
        element->convertAttrToText();
    setSospendiUndoRedo(suspended);
    QList<QGraphicsItem*> made;
    const QList<QGraphicsItem*> now = m_scene->items(Qt::AscendingOrder);
    for (QGraphicsItem* item : now) {
        if (before.contains(item) || !dynamic_cast<CTipiElementi*>(item))
            continue;
        if (item->parentItem() && !before.contains(item->parentItem()))
            continue;
        made << item;
    }
    if (made.isEmpty()) {
        mostraMessaggioStato(tr("Gli elementi selezionati non hanno misure da scrivere in un testo"));
        return;
    }
    if (suspended)
        return;
    undoStack->beginMacro(tr("Converti geometria in testo"));
    for (QGraphicsItem* item : qAsConst(made))
        undoStack->push(new AddCommand(item, m_scene, item->parentItem(), true));
    undoStack->endMacro();
}

void MainWindow::on_actionConverti_Attributi_aperture_in_testi_triggered()
{
    // One step for all the texts, not one for each.
    if (!attributiInTesti<CTipoAperturaRec>(m_scene, undoStack, tr("Converti Attributi aperture in testi")))
        mostraMessaggioStato(tr("Non ci sono aperture selezionate"));
}

void MainWindow::on_actionConverti_quote_in_testo_triggered()
{
    if (!attributiInTesti<CTipoQuoteRec>(m_scene, undoStack, tr("Scomponi le quote")))
        mostraMessaggioStato(tr("Non ci sono quote selezionate"));
}
