/*
 * Decides which selected items a deletion skips. The parent is looked at first, its row and then
 * its selection, and the item's own row last, so a child can stay out because of its parent
 * whatever its own kind says.
 */
#include "scene/esclusicancellazione.h"

#include <QGraphicsItem>

#include "core/globaliunit.h"
#include "elements/elementkinds.h"

namespace {

const EsclusiCancellazione::Riga* rigaDi(const QGraphicsItem* item)
{
    // Null gives no row, which is what a top-level item's parent comes to.
    return item ? EsclusiCancellazione::righe().riga(item->type() - QGraphicsItem::UserType) : nullptr;
}

bool sempre(const QGraphicsItem*)
{
    return true;
}

// Deleting a grip alone of a kind whose grips stand for no vertex deletes
// nothing.
bool manigliaSenzaVertice(const QGraphicsItem* item)
{
    return ElementKinds::hasTrait(item->parentItem(), ElementKinds::GripsWithoutVertices);
}

} // namespace

const RegistroTipi<EsclusiCancellazione::Riga>& EsclusiCancellazione::righe()
{
    // Each row sets a test, which fuori calls without checking it for null.
    static const RegistroTipi<Riga> registro(
        {
            {TYPE_CAMERA, {sempre, true}},
            {TYPE_NEARFAR, {sempre, false}},
            {TYPE_HANDLE, {manigliaSenzaVertice, false}},
            {TYPE_LABEL, {sempre, false}},
        },
        {TYPE_PIANI,     TYPE_OGGETTI, TYPE_IMMAGINI,       TYPE_SEGMENTI,    TYPE_POLYGON,
         TYPE_CIRCLE,    TYPE_ARC,     TYPE_SECTOR,         TYPE_POLYGON_EXT, TYPE_TEXT,
         TYPE_DIMENSION, TYPE_MARKER,  TYPE_SNAP_POINT,     TYPE_RECT,        TYPE_STAIRS,
         TYPE_MESH,      TYPE_PICT,    TYPE_CAMERAHANDLE,   TYPE_LIGHT,       TYPE_WALL,
         TYPE_OPENING,   TYPE_PUNTO,   TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF,   TYPE_INFISSO,
         TYPE_CLOUD});
    return registro;
}

bool EsclusiCancellazione::fuori(const QGraphicsItem* item)
{
    QGraphicsItem* parent = item->parentItem();
    // A selected child of a TYPE_CAMERA item stops here, even one whose own kind has no row and
    // would otherwise be deleted.
    if (const Riga* p = rigaDi(parent); p && p->figliFuori)
        return true;
    // The parent goes as a whole and hides its children with it.
    if (parent && parent->isSelected())
        return true;
    const Riga* r = rigaDi(item);
    return r && r->fuori(item);
}
