#include "scene/changelightonoffcommand.h"

#include <QObject>

#include "app/mainwindow.h"
#include "elements/ctipolucerec.h"
#include "scene/scene.h"

ChangeLightOnOffCommand::ChangeLightOnOffCommand(QList<QGraphicsItem*> list, bool on, MainWindow* mwin,
                                                 QUndoCommand* parent)
    : QUndoCommand(parent)
    , myValue(on)
    , win(mwin)
{
    for (QGraphicsItem* item : list) {
        if (item->type() != QGraphicsItem::UserType + TYPE_LIGHT)
            continue;
        auto* record = new ElaboratedItems;
        record->myItem = item;
        record->boolValue = static_cast<CTipoLuceRec*>(item)->accesa();
        changedList.append(record);
    }
    if (win)
        defaultValue = win->defaultLight()->accesa();
    setText(QObject::tr("Luce accesa/spenta"));
}

ChangeLightOnOffCommand::~ChangeLightOnOffCommand()
{
    qDeleteAll(changedList);
}

void ChangeLightOnOffCommand::redo()
{
    if (!win)
        return;
    if (changedList.isEmpty()) {
        win->scene()->changeLightOnOffItem(win->defaultLight(), myValue);
    } else {
        for (ElaboratedItems* record : qAsConst(changedList))
            win->scene()->changeLightOnOffItem(record->myItem, myValue);
    }
    finish();
}

void ChangeLightOnOffCommand::undo()
{
    if (!win)
        return;
    if (changedList.isEmpty()) {
        win->scene()->changeLightOnOffItem(win->defaultLight(), defaultValue);
    } else {
        for (ElaboratedItems* record : qAsConst(changedList))
            win->scene()->changeLightOnOffItem(record->myItem, record->boolValue);
    }
    finish();
}

void ChangeLightOnOffCommand::finish()
{
    win->daAggiornare3D = true;
    CTipoLuceRec::fillUserFields(win);
    win->setWindowModified(true);
}
