#include "app/finituraincollati.h"

#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"

const RegistroTipi<FinituraIncollati::Finitura>& FinituraIncollati::righe()
{
    static const RegistroTipi<Finitura> registro(
        {
            {TYPE_SEGMENTI, [](QGraphicsItem* item) { static_cast<CTipoSegRec*>(item)->updateMarkers(); }},
            {TYPE_TEXT,
             [](QGraphicsItem* item) {
                 auto* text = static_cast<CTipoTxtRec*>(item);
                 text->addHandles();
                 text->setTextInteractionFlags(Qt::NoTextInteraction);
             }},
            {TYPE_OPENING, [](QGraphicsItem* item) { static_cast<CTipoAperturaRec*>(item)->addHandles(); }},
        },
        {TYPE_PIANI,        TYPE_OGGETTI,   TYPE_IMMAGINI,    TYPE_LABEL,  TYPE_HANDLE,    TYPE_CIRCLE,
         TYPE_ARC,          TYPE_SECTOR,    TYPE_POLYGON,     TYPE_POLYGON_EXT, TYPE_DIMENSION, TYPE_MARKER,
         TYPE_SNAP_POINT,   TYPE_CAMERA,    TYPE_RECT,        TYPE_STAIRS, TYPE_MESH,      TYPE_PICT,
         TYPE_CAMERAHANDLE, TYPE_NEARFAR,   TYPE_LIGHT,       TYPE_WALL,   TYPE_PUNTO,     TYPE_DXFGRAPHICITEM,
         TYPE_HANDLEDXF,    TYPE_INFISSO,   TYPE_CLOUD});
    return registro;
}
