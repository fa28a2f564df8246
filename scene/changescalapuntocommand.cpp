#include "scene/changescalapuntocommand.h"

#include <QGraphicsItem>
#include <QObject>

#include "app/mainwindow.h"
#include "elements/mypuntographicitem.h"
#include "scene/scene.h"

ChangeScalaPuntoCommand::ChangeScalaPuntoCommand(qreal scale, MainWindow* window)
    : win(window)
    , myValue(scale)
    , defaultValue(scale)
{
    if (win && win->scene()) {
        const QList<QGraphicsItem*> selected = win->scene()->selectedItems();
        for (QGraphicsItem* item : selected) {
            if (item->type() != QGraphicsItem::UserType + TYPE_PUNTO)
                continue;
            auto* point = static_cast<MyPuntoGraphicItem*>(item);
            auto* record = new ElaboratedItems;
            record->myItem = item;
            record->realValue = point->scala();
            changedList.append(record);
            guards.append(point);
        }
    }
    if (win)
        defaultValue = win->defaultPunto()->scala();
    setText(QObject::tr("Scala marker"));
}

ChangeScalaPuntoCommand::~ChangeScalaPuntoCommand()
{
    qDeleteAll(changedList);
}

void ChangeScalaPuntoCommand::redo()
{
    apply(true);
}

void ChangeScalaPuntoCommand::undo()
{
    apply(false);
}

void ChangeScalaPuntoCommand::apply(bool newValue)
{
    if (!win)
        return;
    if (changedList.isEmpty()) {
        win->defaultPunto()->setScala(newValue ? myValue : defaultValue);
    } else {
        for (int i = 0; i < changedList.size(); ++i) {
            if (guards.at(i).isNull())
                continue;
            auto* point = static_cast<MyPuntoGraphicItem*>(changedList.at(i)->myItem);
            point->setScala(newValue ? myValue : changedList.at(i)->realValue);
            point->update();
        }
    }
    win->daAggiornare3D = true;
    MyPuntoGraphicItem::fillUserFields(win);
    win->setWindowModified(true);
}
