#include "tipodamenu.h"

#include <algorithm>

#include <QAbstractButton>
#include <QComboBox>
#include <QGraphicsItem>
#include <QUndoStack>

#include "mainwindow.h"
#include "scene/scene.h"

void tipoDaMenu(MainWindow* window, QComboBox* combo, int index, int elementType, QAbstractButton* tool)
{
    const QList<QGraphicsItem*> selected = window->scene()->selectedItems();
    const bool nessuno = std::none_of(selected.cbegin(), selected.cend(), [elementType](const QGraphicsItem* i) {
        return i->type() == QGraphicsItem::UserType + elementType;
    });
    if (nessuno) {
        // Choosing a tool edits nothing of the drawing: the combo's command
        // gives the prototype its kind on a stack of its own, which goes
        // with the command, so nothing is left to undo for nothing.
        QUndoStack soloPrototipo;
        QUndoStack* history = window->undoStack;
        window->undoStack = &soloPrototipo;
        combo->setCurrentIndex(index);
        window->undoStack = history;
    } else {
        combo->setCurrentIndex(index);
    }
    tool->animateClick(100);
}
