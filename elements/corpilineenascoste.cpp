#include "elements/corpilineenascoste.h"

#include "core/globaliunit.h"

const RegistroTipi<CorpiLineeNascoste::Corpo>& CorpiLineeNascoste::righe()
{
    static const RegistroTipi<Corpo> registro(
        {
            {TYPE_OGGETTI, Corpo::Oggetto},
            {TYPE_DXFGRAPHICITEM, Corpo::Contenitore},
            {TYPE_PIANI, Corpo::Contenitore},
            {TYPE_POLYGON, Corpo::Solido},
            {TYPE_RECT, Corpo::Solido},
            {TYPE_CIRCLE, Corpo::Solido},
            {TYPE_STAIRS, Corpo::Sempre},
            {TYPE_MESH, Corpo::Sempre},
            {TYPE_CLOUD, Corpo::Sempre},
            {TYPE_WALL, Corpo::Muro},
        },
        // Frames come with their wall; the rest has no body.
        {TYPE_IMMAGINI, TYPE_SEGMENTI, TYPE_LABEL, TYPE_HANDLE, TYPE_ARC, TYPE_SECTOR, TYPE_POLYGON_EXT,
         TYPE_TEXT, TYPE_DIMENSION, TYPE_MARKER, TYPE_SNAP_POINT, TYPE_CAMERA, TYPE_PICT, TYPE_CAMERAHANDLE,
         TYPE_NEARFAR, TYPE_LIGHT, TYPE_OPENING, TYPE_PUNTO, TYPE_HANDLEDXF, TYPE_INFISSO});
    return registro;
}
