/*
 * Recognises lights by their graphics item type; a null item gives false.
 */
#include "scene/scene.h"

#include "elements/ctipolucerec.h"

bool Scene::isLight(const QGraphicsItem* item)
{
    return qgraphicsitem_cast<const CTipoLuceRec*>(item);
}
