#include "scene/formeforo.h"

#include "core/globaliunit.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"

namespace {

CTipoSolSpezRec* contorno(QGraphicsItem* item, Documento* window)
{
    return utility::itemToSol(item, kNLatiPol, window->currentLayer(), true);
}

} // namespace

const RegistroTipi<FormeForo::Foro>& FormeForo::righe()
{
    static const RegistroTipi<Foro> registro(
        {
            {TYPE_POLYGON,
             [](QGraphicsItem* item, Documento*) { return static_cast<CTipoSolSpezRec*>(item); }},
            {TYPE_CIRCLE, contorno},
            {TYPE_RECT, contorno},
        },
        {TYPE_PIANI,      TYPE_OGGETTI, TYPE_IMMAGINI,    TYPE_SEGMENTI, TYPE_LABEL,     TYPE_HANDLE,
         TYPE_ARC,        TYPE_SECTOR,  TYPE_POLYGON_EXT, TYPE_TEXT,     TYPE_DIMENSION, TYPE_MARKER,
         TYPE_SNAP_POINT, TYPE_CAMERA,  TYPE_STAIRS,      TYPE_MESH,     TYPE_PICT,      TYPE_CAMERAHANDLE,
         TYPE_NEARFAR,    TYPE_LIGHT,   TYPE_WALL,        TYPE_OPENING,  TYPE_PUNTO,     TYPE_DXFGRAPHICITEM,
         TYPE_HANDLEDXF,  TYPE_INFISSO, TYPE_CLOUD});
    return registro;
}

bool FormeForo::foro(const QGraphicsItem* item)
{
    return item && righe().riga(item->type() - QGraphicsItem::UserType);
}
