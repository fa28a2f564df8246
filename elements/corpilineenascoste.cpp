/*
 * Gathers, from a list of plan items, the elements that have a body in 3D. A recursive walk skips
 * deleted items and hands each remaining one to the function its type has in the table, which adds
 * the item, descends into its children, or both adds it and picks out related parts. Containers
 * are never added themselves, and results keep the order of the walk.
 */
#include "elements/corpilineenascoste.h"

#include <QGraphicsItem>

#include "core/globaliunit.h"
#include "elements/ctipielementi.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"

namespace {

bool vivo(QGraphicsItem* item)
{
    // An item that is not a CTipiElementi counts as not alive, so plain Qt items are dropped too.
    const CTipiElementi* element = CTipiElementi::di(item);
    return element && !element->deleted();
}

void raccogli(const QList<QGraphicsItem*>& items, QList<QGraphicsItem*>& out)
{
    for (QGraphicsItem* item : items) {
        // The test comes before the lookup, so a deleted container hides all it holds: its
        // children are not visited. Nothing removes duplicates, so listing both a floor and one of
        // its meshes adds the mesh twice.
        if (!item || !vivo(item))
            continue;
        if (const CorpiLineeNascoste::Raccogli* r =
                CorpiLineeNascoste::righe().riga(item->type() - QGraphicsItem::UserType))
            (*r)(item, out);
    }
}

// What it holds: floors and blocks.
void contenuto(QGraphicsItem* item, QList<QGraphicsItem*>& out)
{
    // Going back through raccogli applies the same tests at each depth, so a block on a floor is
    // opened in turn.
    raccogli(item->childItems(), out);
}

// Itself, unless it is a flat shape: a flat shape has no body.
void solido(QGraphicsItem* item, QList<QGraphicsItem*>& out)
{
    // The result of di() is used without a null test because raccogli has already checked it
    // through vivo().
    if (CTipiElementi::di(item)->tipo3D() != dueDim)
        out << item;
}

void semplice(QGraphicsItem* item, QList<QGraphicsItem*>& out)
{
    out << item;
}

} // namespace

const RegistroTipi<CorpiLineeNascoste::Raccogli>& CorpiLineeNascoste::righe()
{
    static const RegistroTipi<Raccogli> registro(
        {
            // What it holds, while it shows in 3D.
            {TYPE_OGGETTI,
             [](QGraphicsItem* item, QList<QGraphicsItem*>& out) {
                 // A hidden object takes its whole content with it.
                 if (auto* object = qgraphicsitem_cast<CTipoObjRec*>(item); object && object->visible3D())
                     raccogli(item->childItems(), out);
             }},
            {TYPE_DXFGRAPHICITEM, contenuto},
            {TYPE_PIANI, contenuto},
            {TYPE_POLYGON, solido},
            {TYPE_RECT, solido},
            {TYPE_CIRCLE, solido},
            {TYPE_STAIRS, semplice},
            {TYPE_MESH, semplice},
            {TYPE_CLOUD, semplice},
            // Itself and the frames of its openings, which stand for the
            // openings: those are holes.
            {TYPE_WALL,
             [](QGraphicsItem* item, QList<QGraphicsItem*>& out) {
                 out << item;
                 auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item);
                 if (!wall)
                     return;
                 for (CTipoAperturaRec* opening : wall->getListOpening()) {
                     // A deleted opening is passed over with its frames. A wall with two openings
                     // of one live frame each, one opening deleted, gives the wall and one frame.
                     if (!opening || opening->deleted())
                         continue;
                     // Frames are picked here by type because neither openings nor frames have a
                     // row of their own; a row for either could add them a second time.
                     for (QGraphicsItem* child : opening->childItems())
                         if (child->type() == QGraphicsItem::UserType + TYPE_INFISSO && vivo(child))
                             out << child;
                 }
             }},
        },
        // Frames come with their wall; the rest has no body.
        {TYPE_IMMAGINI, TYPE_SEGMENTI, TYPE_LABEL, TYPE_HANDLE, TYPE_ARC, TYPE_SECTOR, TYPE_POLYGON_EXT,
         TYPE_TEXT, TYPE_DIMENSION, TYPE_MARKER, TYPE_SNAP_POINT, TYPE_CAMERA, TYPE_PICT, TYPE_CAMERAHANDLE,
         TYPE_NEARFAR, TYPE_LIGHT, TYPE_OPENING, TYPE_PUNTO, TYPE_HANDLEDXF, TYPE_INFISSO});
    return registro;
}

QList<QGraphicsItem*> CorpiLineeNascoste::di(const QList<QGraphicsItem*>& items)
{
    QList<QGraphicsItem*> out;
    raccogli(items, out);
    return out;
}
