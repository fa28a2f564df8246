/*
 * Holds one table from element kind to the function that gives its drag line. The functions all
 * take the same arguments, though only the polygon's uses the start point and the vertex.
 */
#include "scene/assitrascinamento.h"

#include "core/globaliunit.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"

const RegistroTipi<AssiTrascinamento::Asse>& AssiTrascinamento::righe()
{
    // Built at the first call and shared by all later ones. The second list names the kinds
    // without a line.
    static const RegistroTipi<Asse> registro(
        {
            {TYPE_SEGMENTI,
             [](QGraphicsItem* item, QPointF, int, QLineF& line) {
                 line = static_cast<CTipoSegRec*>(item)->getLineaScene();
                 return true;
             }},
            {TYPE_WALL,
             [](QGraphicsItem* item, QPointF, int, QLineF& line) {
                 line = static_cast<CTipoMurRec*>(item)->getAxeScene();
                 return true;
             }},
            {TYPE_POLYGON,
             [](QGraphicsItem* item, QPointF start, int vertex, QLineF& line) {
                 const QPolygonF vertices = static_cast<CTipoSolSpezRec*>(item)->getScenePolygon();
                 // An index outside the polygon gives no line and leaves the caller's untouched:
                 // with 4 vertices, 0 to 3 are accepted.
                 if (vertex < 0 || vertex >= vertices.size())
                     return false;
                 line = QLineF(start, vertices.at(vertex));
                 return true;
             }},
        },
        {TYPE_PIANI,        TYPE_OGGETTI, TYPE_IMMAGINI,    TYPE_LABEL,   TYPE_HANDLE,    TYPE_CIRCLE,
         TYPE_ARC,          TYPE_SECTOR,  TYPE_POLYGON_EXT, TYPE_TEXT,    TYPE_DIMENSION, TYPE_MARKER,
         TYPE_SNAP_POINT,   TYPE_CAMERA,  TYPE_RECT,        TYPE_STAIRS,  TYPE_MESH,      TYPE_PICT,
         TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_LIGHT,       TYPE_OPENING, TYPE_PUNTO,     TYPE_DXFGRAPHICITEM,
         TYPE_HANDLEDXF,    TYPE_INFISSO, TYPE_CLOUD});
    return registro;
}
