#include "scene/addcommand.h"

#include <QGraphicsScene>

#include "app/mainwindow.h"
#include "elements/ctipielementi.h"

namespace {

MainWindow* windowOf(QGraphicsScene* scene)
{
    return scene ? qobject_cast<MainWindow*>(scene->parent()) : nullptr;
}

} // namespace

QString createCommandString(QGraphicsItem* item)
{
    if (item && item->type() == QGraphicsItem::UserType + TYPE_SEGMENTI)
        return QObject::tr("linea");
    return QObject::tr("elemento");
}

AddCommand::AddCommand(QGraphicsItem* item, QGraphicsScene* graphicsScene, QGraphicsItem*,
                       bool clearSelection, QUndoCommand* parent)
    : QUndoCommand(parent)
    , myCustomItem(item)
    , myGraphicsScene(graphicsScene)
    , m_clearSelection(clearSelection)
{
    setText(QObject::tr("Aggiungi %1").arg(createCommandString(item)));
}

AddCommand::~AddCommand() = default;

void AddCommand::redo()
{
    MainWindow* win = windowOf(myGraphicsScene);
    if (!myCustomItem || (win && !win->myGraphicsItemValid(myCustomItem)))
        return;
    myCustomItem->setVisible(true);
    myCustomItem->setEnabled(true);
    if (auto* e = dynamic_cast<CTipiElementi*>(myCustomItem))
        e->setDeleted(false);
    if (myGraphicsScene) {
        if (m_clearSelection)
            myGraphicsScene->clearSelection();
        myGraphicsScene->update();
    }
    if (win)
        win->setWindowModified(true);
}

void AddCommand::undo()
{
    MainWindow* win = windowOf(myGraphicsScene);
    if (!myCustomItem) {
        if (win)
            win->setWindowModified(true);
        return;
    }
    if (win && !win->myGraphicsItemValid(myCustomItem))
        return;
    myCustomItem->setVisible(false);
    myCustomItem->setEnabled(false);
    if (auto* e = dynamic_cast<CTipiElementi*>(myCustomItem))
        e->setDeleted(true);
    if (myGraphicsScene)
        myGraphicsScene->update();
    if (win)
        win->setWindowModified(true);
}
