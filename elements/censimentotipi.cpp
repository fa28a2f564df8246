#include "elements/censimentotipi.h"

#include "core/globaliunit.h"

const RegistroTipi<CensimentoTipi::Voce>& CensimentoTipi::righe()
{
    static const RegistroTipi<Voce> registro(
        {
            {TYPE_OGGETTI, Oggetti},
            {TYPE_LABEL, Label},
            {TYPE_HANDLE, Handle},
            {TYPE_CAMERAHANDLE, CameraHandle},
            {TYPE_LIGHT, Luci},
            {TYPE_CIRCLE, Ovali},
            {TYPE_DIMENSION, Quote},
            {TYPE_DXFGRAPHICITEM, DwgDxf},
            {TYPE_MESH, Mesh},
            {TYPE_RECT, Rettangoli},
            {TYPE_CAMERA, Camera},
            {TYPE_ARC, Archi},
            {TYPE_SECTOR, Settori},
            {TYPE_SEGMENTI, Segmenti},
            {TYPE_STAIRS, Scale},
            {TYPE_TEXT, Testi},
            {TYPE_MARKER, Marker},
            {TYPE_IMMAGINI, Immagini},
            {TYPE_PUNTO, Punti},
            {TYPE_NEARFAR, NearFar},
            {TYPE_POLYGON, Spezzate},
            {TYPE_WALL, Muri},
            {TYPE_OPENING, Aperture},
            {TYPE_PIANI, Piani},
        },
        // Counted with the others, each named by its type.
        {TYPE_POLYGON_EXT, TYPE_SNAP_POINT, TYPE_PICT, TYPE_HANDLEDXF, TYPE_INFISSO, TYPE_CLOUD});
    return registro;
}
