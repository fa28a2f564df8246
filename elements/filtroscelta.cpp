/*
 * Holds one shared table from a filter's kind code to a predicate that accepts further elements
 * for that filter. The arc and picture predicates judge the owner, while the dimension's judges
 * the item and its direct parent and ignores the owner. The second list given to the registry
 * names the kinds that have no predicate.
 */
#include "elements/filtroscelta.h"

#include <QGraphicsItem>

#include "core/globaliunit.h"

namespace {

// A null item gives 0, so a top-level item's missing parent needs no test before the call.
int codiceDi(const QGraphicsItem* item)
{
    return item ? item->type() - QGraphicsItem::UserType : 0;
}

} // namespace

const RegistroTipi<FiltroScelta::Prende>& FiltroScelta::righe()
{
    static const RegistroTipi<Prende> registro(
        {
            {TYPE_ARC,
             [](const QGraphicsItem*, const QGraphicsItem* owner) {
                 const int code = codiceDi(owner);
                 return code == TYPE_ARC || code == TYPE_SECTOR;
             }},
            // Openings take dimensions too, and so do their parts.
            {TYPE_DIMENSION,
             [](const QGraphicsItem* item, const QGraphicsItem*) {
                 const int code = codiceDi(item);
                 // The item itself is dereferenced here and must not be null.
                 const int parent = codiceDi(item->parentItem());
                 return code == TYPE_DIMENSION || code == TYPE_OPENING || parent == TYPE_DIMENSION
                        || parent == TYPE_OPENING;
             }},
            {TYPE_IMMAGINI,
             [](const QGraphicsItem*, const QGraphicsItem* owner) {
                 const int code = codiceDi(owner);
                 return code == TYPE_IMMAGINI || code == TYPE_PICT;
             }},
        },
        {TYPE_PIANI,     TYPE_OGGETTI, TYPE_SEGMENTI,    TYPE_LABEL,   TYPE_HANDLE, TYPE_POLYGON,
         TYPE_CIRCLE,    TYPE_SECTOR,  TYPE_POLYGON_EXT, TYPE_TEXT,    TYPE_MARKER, TYPE_SNAP_POINT,
         TYPE_CAMERA,    TYPE_RECT,    TYPE_STAIRS,      TYPE_MESH,    TYPE_PICT,   TYPE_CAMERAHANDLE,
         TYPE_NEARFAR,   TYPE_LIGHT,   TYPE_WALL,        TYPE_OPENING, TYPE_PUNTO,  TYPE_DXFGRAPHICITEM,
         TYPE_HANDLEDXF, TYPE_INFISSO, TYPE_CLOUD});
    return registro;
}
