/*
 * Gives, by element kind, the function run before a grip's drag step; its result says whether the
 * step goes on. Kinds in the second list have no row.
 */
#include "elements/passimaniglia.h"

#include "core/globaliunit.h"
#include "elements/recthandle.h"

const RegistroTipi<PassiManiglia::Passo>& PassiManiglia::righe()
{
    // Built at the first call and shared by later ones. The lambdas capture nothing, as they must
    // to convert to the plain pointer Passo.
    static const RegistroTipi<Passo> registro(
        {
            {TYPE_ARC,
             [](RectHandle* grip) {
                 // While the grip stays selected, later steps of the drag skip the call.
                 if (!grip->isSelected())
                     grip->setSelected(true);
                 return true;
             }},
            // Its third grip turns the opening round at the press.
            {TYPE_OPENING, [](RectHandle* grip) { return grip->index() != 2; }},
            {TYPE_PICT, [](RectHandle*) { return false; }},
        },
        {TYPE_PIANI,   TYPE_OGGETTI,   TYPE_IMMAGINI, TYPE_SEGMENTI,       TYPE_LABEL,
         TYPE_HANDLE,  TYPE_POLYGON,   TYPE_CIRCLE,   TYPE_SECTOR,         TYPE_POLYGON_EXT,
         TYPE_TEXT,    TYPE_DIMENSION, TYPE_MARKER,   TYPE_SNAP_POINT,     TYPE_CAMERA,
         TYPE_RECT,    TYPE_STAIRS,    TYPE_MESH,     TYPE_CAMERAHANDLE,   TYPE_NEARFAR,
         TYPE_LIGHT,   TYPE_WALL,      TYPE_PUNTO,    TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF,
         TYPE_INFISSO, TYPE_CLOUD});
    return registro;
}
