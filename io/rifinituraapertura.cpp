/*
 * Walks the elements of a floor and gives each kind the finishing its row in a table sets out. The
 * walk keeps a list of items still to visit, which a row may lengthen, so grouped elements are
 * reached without recursion. A row tells the floor's own elements from grouped ones by their
 * parent.
 */
#include "io/rifinituraapertura.h"

#include <QGraphicsItem>

#include "core/globaliunit.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"

namespace {

// Of the floor itself, and in the scene.
bool delPiano(const QGraphicsItem* item, const QGraphicsItem* floor)
{
    return item->parentItem() == floor && item->scene();
}

} // namespace

const RegistroTipi<RifinituraApertura::Rifinisci>& RifinituraApertura::righe()
{
    static const RegistroTipi<Rifinisci> registro(
        {
            {TYPE_SEGMENTI,
             [](QGraphicsItem* item, const QGraphicsItem* floor, QList<QGraphicsItem*>&) {
                 auto* seg = static_cast<CTipoSegRec*>(item);
                 // Done before the parent is looked at, so a segment inside an object gets its
                 // line type too, though no grips.
                 seg->setTratteggio(seg->tipoLineaIndex());
                 if (delPiano(seg, floor))
                     seg->addHandles();
             }},
            {TYPE_STAIRS,
             [](QGraphicsItem* item, const QGraphicsItem* floor, QList<QGraphicsItem*>&) {
                 if (delPiano(item, floor)) {
                     auto* stair = static_cast<CTipoScalaRec*>(item);
                     stair->addHandles();
                     stair->addLabels();
                 }
             }},
            {TYPE_POLYGON,
             [](QGraphicsItem* item, const QGraphicsItem* floor, QList<QGraphicsItem*>&) {
                 if (delPiano(item, floor))
                     static_cast<CTipoSolSpezRec*>(item)->addHandles();
             }},
            {TYPE_OGGETTI, [](QGraphicsItem* item, const QGraphicsItem*,
                              QList<QGraphicsItem*>& walk) { walk.append(item->childItems()); }},
        },
        {TYPE_PIANI,   TYPE_IMMAGINI,    TYPE_LABEL,   TYPE_HANDLE,    TYPE_CIRCLE,         TYPE_ARC,
         TYPE_SECTOR,  TYPE_POLYGON_EXT, TYPE_TEXT,    TYPE_DIMENSION, TYPE_MARKER,         TYPE_SNAP_POINT,
         TYPE_CAMERA,  TYPE_RECT,        TYPE_MESH,    TYPE_PICT,      TYPE_CAMERAHANDLE,   TYPE_NEARFAR,
         TYPE_LIGHT,   TYPE_WALL,        TYPE_OPENING, TYPE_PUNTO,     TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF,
         TYPE_INFISSO, TYPE_CLOUD});
    return registro;
}

void RifinituraApertura::rifinisci(QGraphicsItem* floor)
{
    // This is a copy of the child list, so children that a row adds to the floor are not visited.
    QList<QGraphicsItem*> walk = floor->childItems();
    while (!walk.isEmpty()) {
        // The item is taken off before its row runs, so the row can append freely. An object
        // holding a segment and a polygon is replaced by those two; their parent is the object, so
        // neither gets grips.
        QGraphicsItem* item = walk.takeLast();
        if (const Rifinisci* r = righe().riga(item->type() - QGraphicsItem::UserType))
            (*r)(item, floor, walk);
    }
}
