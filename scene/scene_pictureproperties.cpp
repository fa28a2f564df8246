// The properties of pictures: the builders of their undo steps and the
// setters that give one picture one value, and the turn of any element.
#include "scene/scene.h"

#include <cmath>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/tabellaproprieta.h"

namespace {

// One axis of the picture takes scale centimetres a pixel; with linked
// sides the other axis keeps its ratio to it. The scaling acts along the
// picture's own axes, so that its turn stays.
bool scalaAsse(CTipoPixmapRec* picture, bool vertical, qreal scale)
{
    if (!std::isfinite(scale) || scale <= 0)
        return false;
    QTransform t = picture->transform();
    const qreal now = vertical ? CTipoPixmapRec::scalaYDi(t) : CTipoPixmapRec::scalaXDi(t);
    if (now <= 0)
        return false;
    const qreal f = scale / now;
    if (picture->collegati())
        t.scale(f, f);
    else if (vertical)
        t.scale(1, f);
    else
        t.scale(f, 1);
    picture->setTransform(t);
    picture->derivaDaTrasformazione();
    picture->updateHandles();
    picture->updateLabels();
    return true;
}

} // namespace

bool Scene::changeBaseImmagineItem(QGraphicsItem* item, qreal base)
{
    auto* picture = qgraphicsitem_cast<CTipoPixmapRec*>(item);
    if (!picture || picture->pixmap().width() <= 0)
        return false;
    return scalaAsse(picture, false, base / picture->pixmap().width());
}

bool Scene::changeAltezzaImmagineItem(QGraphicsItem* item, qreal altezza)
{
    auto* picture = qgraphicsitem_cast<CTipoPixmapRec*>(item);
    if (!picture || picture->pixmap().height() <= 0)
        return false;
    return scalaAsse(picture, true, altezza / picture->pixmap().height());
}

bool Scene::changeCollegatiImmagineItem(QGraphicsItem* item, bool collegati)
{
    auto* picture = qgraphicsitem_cast<CTipoPixmapRec*>(item);
    if (!picture)
        return false;
    picture->setCollegati(collegati);
    return true;
}

bool Scene::changeRisoluzioneXImmagineItem(QGraphicsItem* item, qreal dpi)
{
    auto* picture = qgraphicsitem_cast<CTipoPixmapRec*>(item);
    Documento* w = picture ? picture->myDocument() : nullptr;
    if (!picture || !w || dpi <= 0)
        return false;
    return scalaAsse(picture, false, 2.54 / dpi * w->gPOF.scalaNaturale);
}

bool Scene::changeRisoluzioneYImmagineItem(QGraphicsItem* item, qreal dpi)
{
    auto* picture = qgraphicsitem_cast<CTipoPixmapRec*>(item);
    Documento* w = picture ? picture->myDocument() : nullptr;
    if (!picture || !w || dpi <= 0)
        return false;
    return scalaAsse(picture, true, 2.54 / dpi * w->gPOF.scalaNaturale);
}

bool Scene::changeRuotaImmagineItem(QGraphicsItem* item, qreal angle)
{
    auto* element = dynamic_cast<CTipiElementi*>(item);
    if (!element)
        return false;
    QPointF point(0, 0);
    if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item)) {
        const QPolygonF vertices = polygon->polygon();
        if (!vertices.isEmpty())
            point = vertices.first();
    } else if (auto* arc = qgraphicsitem_cast<CTipoArcoRec*>(item)) {
        point = arc->center();
    } else if (item->type() == QGraphicsItem::UserType + TYPE_DXFGRAPHICITEM) {
        point = item->boundingRect().center();
    }
    element->ruota(point, angle, true, false);
    if (auto* picture = qgraphicsitem_cast<CTipoPixmapRec*>(item))
        picture->derivaDaTrasformazione();
    item->update();
    if (m_mainWin && m_mainWin->aggiornaSubito3D)
        m_mainWin->finestra()->usaRenderOneFrame();
    return true;
}

bool Scene::changeOpacityItem(QGraphicsItem* item, qreal value)
{
    if (!item)
        return false;
    const bool printOnly = !(value > 0.05);
    item->setOpacity(printOnly ? 0.049 : value);
    if (auto* element = dynamic_cast<CTipiElementi*>(item))
        element->setVisibileSoloInStampa(printOnly);
    return true;
}
