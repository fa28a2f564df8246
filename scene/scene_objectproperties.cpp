// The sizes of objects: the builders of their undo steps and the setters
// that give one object one value. The object page shows the result when the
// step refills it.
#include "scene/scene.h"

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipoobjrec.h"
#include "scene/tabellaproprieta.h"

namespace {

// Base (0-1) and length (1-2) of the frame as the plan shows it.
void misure(const CTipoObjRec* object, qreal& base, qreal& length)
{
    const QPolygonF p = object->mapToScene(object->boundingRect());
    base = QLineF(p.at(0), p.at(1)).length();
    length = QLineF(p.at(1), p.at(2)).length();
}

// Scales the object along its own axes; with linked sides both ways.
void scala(CTipoObjRec* object, qreal f, bool alongBase)
{
    QTransform t = object->transform();
    if (object->collegati())
        t.scale(f, f);
    else if (alongBase)
        t.scale(f, 1);
    else
        t.scale(1, f);
    object->setTransform(t);
    object->updateLabels();
    object->update3D();
}

} // namespace

bool Scene::changeBaseOggettoItem(QGraphicsItem* item, qreal base)
{
    auto* object = qgraphicsitem_cast<CTipoObjRec*>(item);
    if (!object)
        return false;
    qreal b = 0;
    qreal l = 0;
    misure(object, b, l);
    // An object with no extent has nothing to scale from.
    if (b > 0)
        scala(object, base / b, true);
    if (m_mainWin)
        m_mainWin->finestra()->usaRenderOneFrame();
    return true;
}

bool Scene::changeLunghezzaOggettoItem(QGraphicsItem* item, qreal lunghezza)
{
    auto* object = qgraphicsitem_cast<CTipoObjRec*>(item);
    if (!object)
        return false;
    qreal b = 0;
    qreal l = 0;
    misure(object, b, l);
    if (l > 0)
        scala(object, lunghezza / l, false);
    if (m_mainWin)
        m_mainWin->finestra()->usaRenderOneFrame();
    return true;
}

bool Scene::changeAltezzaOggettoItem(QGraphicsItem* item, qreal altezza)
{
    auto* object = qgraphicsitem_cast<CTipoObjRec*>(item);
    if (!object)
        return false;
    // A flat object has no height to stretch from: it only takes the value.
    if (object->altezza() != 0)
        object->deformaZeta(altezza / object->altezza());
    object->setAltezza(altezza);
    object->update3D();
    if (m_mainWin)
        m_mainWin->finestra()->usaRenderOneFrame();
    return true;
}

bool Scene::changeCollegatiOggettoItem(QGraphicsItem* item, bool collegati)
{
    auto* object = qgraphicsitem_cast<CTipoObjRec*>(item);
    if (!object)
        return false;
    object->setCollegati(collegati);
    return true;
}
