#include "elements/taglitipo.h"

#include "core/globaliunit.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/conversionielementi.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"

namespace {

using Taglio = TagliTipo::Taglio;

// The kinds whose own cut takes the two sides and the line.
template <class T>
bool tagliaLinea(QGraphicsItem* item, const Taglio& t)
{
    return static_cast<T*>(item)->Taglia(t.lato1, t.lato2, t.linea);
}

QPolygonF lineaChiusa(QGraphicsItem* item)
{
    const QLineF l = static_cast<CTipoSegRec*>(item)->getLineaScene();
    return QPolygonF({l.p1(), l.p2(), l.p1()});
}

// A curve or a rectangle by its own outline: an arc's pick band would count
// its crossings twice.
QPolygonF contornoProprio(QGraphicsItem* item)
{
    return ConversioniElementi::itemToPolygon(item, 40, true);
}

} // namespace

const RegistroTipi<TagliTipo::Riga>& TagliTipo::righe()
{
    static const RegistroTipi<Riga> registro(
        {
            {TYPE_SEGMENTI, {tagliaLinea<CTipoSegRec>, false, lineaChiusa}},
            // Walls, curves and rectangles are cut on a floor, the curves
            // and rectangles as the polygons of their outlines; inside an
            // object the cut object keeps its own for undo.
            {TYPE_WALL,
             {[](QGraphicsItem* item, const Taglio& t) {
                  return static_cast<CTipoMurRec*>(item)->Taglia(t.lato1, t.lato2, t.linea) > 0;
              },
              true}},
            {TYPE_ARC, {tagliaLinea<CTipoArcoRec>, true, contornoProprio}},
            {TYPE_CIRCLE, {tagliaLinea<CTipoEllisseRec>, true, contornoProprio}},
            {TYPE_RECT, {tagliaLinea<CTipoRetRec>, true, contornoProprio}},
            {TYPE_MESH, {[](QGraphicsItem* item, const Taglio& t) {
                 auto* mesh = static_cast<CTipoMeshRec*>(item);
                 const QPointF at = mesh->pos();
                 const QTransform placed = mesh->transform();
                 const bool cut = mesh->Taglia(t.lato1, t.lato2, t.linea);
                 // A mesh left whole goes to its side by itself; the cut
                 // object must keep it for undo, so a copy goes instead.
                 if (!cut && t.inOggetti && mesh->parentItem() != t.origine) {
                     mesh->setParentItem(t.origine);
                     mesh->setPos(at);
                     mesh->setTransform(placed);
                 }
                 return cut;
             }}},
            {TYPE_POLYGON, {[](QGraphicsItem* item, const Taglio& t) {
                 auto* polygon = static_cast<CTipoSolSpezRec*>(item);
                 // A rounded outline is cut as the polygon it shows.
                 if (polygon->arrotonda() && !t.inOggetti)
                     polygon = ConversioniElementi::itemToSol(polygon, 40, t.window->currentLayer(), true);
                 return polygon && polygon->Taglia(t.lato1, t.lato2, t.linea);
             }}},
            {TYPE_OGGETTI, {[](QGraphicsItem* item, const Taglio& t) {
                 return static_cast<CTipoObjRec*>(item)->Taglia(t.lato1, t.lato2, t.segmento);
             }}},
        },
        {TYPE_PIANI,       TYPE_IMMAGINI, TYPE_LABEL,     TYPE_HANDLE,         TYPE_SECTOR,
         TYPE_POLYGON_EXT, TYPE_TEXT,     TYPE_DIMENSION, TYPE_MARKER,         TYPE_SNAP_POINT,
         TYPE_CAMERA,      TYPE_STAIRS,   TYPE_PICT,      TYPE_CAMERAHANDLE,   TYPE_NEARFAR,
         TYPE_LIGHT,       TYPE_OPENING,  TYPE_PUNTO,     TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF,
         TYPE_INFISSO,     TYPE_CLOUD});
    return registro;
}

bool TagliTipo::taglia(QGraphicsItem* item, const Taglio& taglio)
{
    const Riga* riga = righe().riga(item->type() - QGraphicsItem::UserType);
    if (!riga || (riga->soloInPianta && taglio.inOggetti))
        return false;
    return riga->taglia(item, taglio);
}

QPolygonF TagliTipo::contorno(QGraphicsItem* item)
{
    const Riga* riga = righe().riga(item->type() - QGraphicsItem::UserType);
    QPolygonF outline = riga && riga->contorno ? riga->contorno(item) : QPolygonF();
    if (outline.isEmpty())
        outline = item->mapToScene(item->shape()).toFillPolygon();
    if (!outline.isEmpty() && outline.first() != outline.last())
        outline.append(outline.first());
    return outline;
}
