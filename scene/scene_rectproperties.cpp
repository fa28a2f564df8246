// The setters that give one rectangle one value.
#include "scene/scene.h"

#include <QCoreApplication>

#include "document/documento.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "document/vista3d.h"

bool Scene::changeBaseRecItem(QGraphicsItem* item, qreal base)
{
    auto* r = qgraphicsitem_cast<CTipoRetRec*>(item);
    return r && r->setBaseScena(base);
}

bool Scene::changeAltezzaRecItem(QGraphicsItem* item, qreal altezza)
{
    auto* r = qgraphicsitem_cast<CTipoRetRec*>(item);
    return r && r->setAltezzaScena(altezza);
}

bool Scene::changeTipoSolidoRettangolo(QGraphicsItem* item, tipoSolido tipo)
{
    auto* r = qgraphicsitem_cast<CTipoRetRec*>(item);
    if (!r)
        return false;
    r->setTipo3D(tipo);
    r->update();
    if (m_mainWin)
        m_mainWin->aggiornaSubito3D = true;
    r->update3D();
    switch (r->tipoSolidoRet()) {
    case prisma: r->setToolTip(QCoreApplication::translate("QGraphicsScene", "Parallelepipedo")); break;
    case piramide: r->setToolTip(QCoreApplication::translate("QGraphicsScene", "Piramide")); break;
    default: r->setToolTip(QCoreApplication::translate("QGraphicsScene", "Retangolo")); break;
    }
    return true;
}

bool Scene::changeMaterialeRectItem(QGraphicsItem* item, CTipoMateriale* materiale)
{
    auto* r = qgraphicsitem_cast<CTipoRetRec*>(item);
    if (!r)
        return false;
    r->setMateriale(materiale);
    // Grouped in an object, the 3D body keeps the object's material name; a
    // solid left without a material shows the neutral one, not the last.
    QGraphicsItem* parent = r->parentItem();
    if (parent && !qgraphicsitem_cast<CTipoObjRec*>(parent) && vista3D()->presente() && r->get3DOgreModel())
        r->applicaMeteriali(materiale);
    return vista3D()->presente();
}
