#include "scene/changemmstraaltezzacommand.h"

#include <QGraphicsItem>
#include <QObject>

#include "app/mainwindow.h"
#include "elements/mypuntographicitem.h"
#include "scene/scene.h"

ChangemMstraAltezzaCommand::ChangemMstraAltezzaCommand(bool show, MainWindow* window)
    : win(window)
    , myValue(show)
    , defaultValue(show)
{
    if (win && win->scene()) {
        const QList<QGraphicsItem*> selected = win->scene()->selectedItems();
        for (QGraphicsItem* item : selected) {
            if (item->type() != QGraphicsItem::UserType + TYPE_PUNTO)
                continue;
            auto* point = static_cast<MyPuntoGraphicItem*>(item);
            auto* record = new ElaboratedItems;
            record->myItem = item;
            record->boolValue = point->mostraAltezza();
            changedList.append(record);
            guards.append(point);
        }
    }
    if (win)
        defaultValue = win->defaultPunto()->mostraAltezza();
    setText(QObject::tr("Mostra altezza"));
}

ChangemMstraAltezzaCommand::~ChangemMstraAltezzaCommand()
{
    qDeleteAll(changedList);
}

void ChangemMstraAltezzaCommand::redo()
{
    apply(true);
}

void ChangemMstraAltezzaCommand::undo()
{
    apply(false);
}

void ChangemMstraAltezzaCommand::apply(bool newValue)
{
    if (!win)
        return;
    if (changedList.isEmpty()) {
        win->defaultPunto()->setMostraAltezza(newValue ? myValue : defaultValue);
    } else {
        for (int i = 0; i < changedList.size(); ++i) {
            if (guards.at(i).isNull())
                continue;
            auto* point = static_cast<MyPuntoGraphicItem*>(changedList.at(i)->myItem);
            point->setMostraAltezza(newValue ? myValue : changedList.at(i)->boolValue);
            point->update();
        }
    }
    win->daAggiornare3D = true;
    MyPuntoGraphicItem::fillUserFields(win);
    win->setWindowModified(true);
}
