/*
 * Hands out one shared, constant list of element kinds, built on the first call and kept until the
 * program ends, so a caller may hold on to the reference.
 */
#include "elements/areechiuse.h"

#include "core/globaliunit.h"

const std::vector<int>& AreeChiuse::altriTipi()
{
    static const std::vector<int> tipi{
        TYPE_PIANI,      TYPE_OGGETTI, TYPE_IMMAGINI,    TYPE_SEGMENTI, TYPE_LABEL,     TYPE_HANDLE,
        TYPE_ARC,        TYPE_SECTOR,  TYPE_POLYGON_EXT, TYPE_TEXT,     TYPE_DIMENSION, TYPE_MARKER,
        TYPE_SNAP_POINT, TYPE_CAMERA,  TYPE_STAIRS,      TYPE_MESH,     TYPE_PICT,      TYPE_CAMERAHANDLE,
        TYPE_NEARFAR,    TYPE_LIGHT,   TYPE_WALL,        TYPE_OPENING,  TYPE_PUNTO,     TYPE_DXFGRAPHICITEM,
        TYPE_HANDLEDXF,  TYPE_INFISSO, TYPE_CLOUD};
    return tipi;
}
