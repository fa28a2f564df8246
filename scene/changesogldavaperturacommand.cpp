/*
 * Reads sill and threshold alike through the single getter getDavSoglia, and writes both through
 * one Scene method, so one command serves doors and windows.
 */
#include "scene/changesogldavaperturacommand.h"

#include "scene/propertykinds.h"

ChangeSoglDavAperturaCommand::ChangeSoglDavAperturaCommand(QList<QGraphicsItem*> list, qreal value,
                                                           Documento* mwin, QUndoCommand* parent)
    : PropertyCommand<qreal>(
        openingKind<qreal, &CTipoAperturaRec::getDavSoglia, &Scene::changeSoglDavAperturaItem>(), list, value,
        mwin, QObject::tr("Davanzale/Soglia apertura"), parent)
{
}
