// The setters that give one ellipse one value.
#include "scene/scene.h"

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipoellisserec.h"
#include "document/vista3d.h"

bool Scene::changeTipoSolidoCerchio(QGraphicsItem* item, tipoSolido tipo)
{
    auto* ellipse = qgraphicsitem_cast<CTipoEllisseRec*>(item);
    if (!ellipse)
        return false;
    ellipse->cambiaTipoSolido(tipo);
    return true;
}

