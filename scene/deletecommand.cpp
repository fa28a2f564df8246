#include "scene/deletecommand.h"

#include <QGraphicsScene>

#include "app/mainwindow.h"
#include "elements/ctipielementi.h"

namespace {

bool isType(const QGraphicsItem* item, int code)
{
    return item && item->type() == QGraphicsItem::UserType + code;
}

} // namespace

DeleteCommand::DeleteCommand(QList<QGraphicsItem*> itemList, QUndoCommand* parent)
    : QUndoCommand(parent)
{
    myGraphicsScene = itemList.isEmpty() ? nullptr : itemList.first()->scene();
    for (QGraphicsItem* item : itemList) {
        if (isType(item, TYPE_MARKER))
            continue;
        const bool parentSelected = item->parentItem() && item->parentItem()->isSelected();
        if (parentSelected || isType(item, TYPE_LABEL))
            continue;
        list.append(item);
    }
    setText(QObject::tr("Cancella elementi"));
    markModified();
}

DeleteCommand::DeleteCommand(QGraphicsItem* item, QUndoCommand* parent)
    : QUndoCommand(parent)
{
    if (item) {
        list.append(item);
        myGraphicsScene = item->scene();
    }
    setText(QObject::tr("Cancella elementi"));
    markModified();
}

DeleteCommand::~DeleteCommand()
{
    MainWindow* win = myGraphicsScene ? qobject_cast<MainWindow*>(myGraphicsScene->parent()) : nullptr;
    if (!win)
        return;
    for (QGraphicsItem* item : qAsConst(list)) {
        auto* e = dynamic_cast<CTipiElementi*>(item);
        if (e && e->deleted() && win->myGraphicsItemValid(item)) {
            if (!win->m_garbageCollector.contains(item))
                win->m_garbageCollector.append(item);
            item->setParentItem(nullptr);
        }
    }
}

void DeleteCommand::markModified()
{
    if (myGraphicsScene) {
        if (auto* win = qobject_cast<MainWindow*>(myGraphicsScene->parent()))
            win->setWindowModified(true);
    }
}

void DeleteCommand::redo()
{
    for (QGraphicsItem* item : qAsConst(list)) {
        item->setVisible(false);
        item->setSelected(false);
        item->setEnabled(false);
        if (auto* e = dynamic_cast<CTipiElementi*>(item)) {
            e->setDeleted(true);
            e->setSelectableMovable();
        }
    }
    if (myGraphicsScene)
        myGraphicsScene->update();
    markModified();
}

void DeleteCommand::undo()
{
    for (int i = list.size() - 1; i >= 0; --i) {
        QGraphicsItem* item = list.at(i);
        item->setVisible(true);
        item->setEnabled(true);
        if (auto* e = dynamic_cast<CTipiElementi*>(item)) {
            e->setDeleted(false);
            e->setSelectableMovable();
        }
    }
    if (myGraphicsScene)
        myGraphicsScene->update();
    markModified();
}
