#include "geometry3d/corpi3d.h"

#include "core/globaliunit.h"

const RegistroTipi<Corpi3D::Corpo>& Corpi3D::corpi()
{
    static const RegistroTipi<Corpo> registro(
        {
            {TYPE_PIANI, Corpo::Piano},
            {TYPE_DXFGRAPHICITEM, Corpo::Disegno},
            {TYPE_POLYGON, Corpo::Solaio},
            {TYPE_WALL, Corpo::Muro},
            {TYPE_OGGETTI, Corpo::Oggetto},
            {TYPE_MESH, Corpo::Mesh},
            {TYPE_STAIRS, Corpo::Scala},
            {TYPE_CIRCLE, Corpo::Ellisse},
            {TYPE_RECT, Corpo::Rettangolo},
            {TYPE_CLOUD, Corpo::Nuvola},
        },
        // Frames are built below their wall's node, as the objects they
        // name.
        {TYPE_IMMAGINI, TYPE_SEGMENTI, TYPE_LABEL, TYPE_HANDLE, TYPE_ARC, TYPE_SECTOR, TYPE_POLYGON_EXT,
         TYPE_TEXT, TYPE_DIMENSION, TYPE_MARKER, TYPE_SNAP_POINT, TYPE_CAMERA, TYPE_PICT, TYPE_CAMERAHANDLE,
         TYPE_NEARFAR, TYPE_LIGHT, TYPE_OPENING, TYPE_PUNTO, TYPE_HANDLEDXF, TYPE_INFISSO});
    return registro;
}

const RegistroTipi<Corpi3D::Facce>& Corpi3D::facce()
{
    using F = Facce::Forma;
    static const RegistroTipi<Facce> registro(
        {
            {TYPE_OGGETTI, {F::Oggetto, "oggetto"}},
            {TYPE_POLYGON, {F::Solaio, "poligono"}},
            {TYPE_CIRCLE, {F::Ellisse, "ellisse"}},
            {TYPE_RECT, {F::Rettangolo, "rettangolo"}},
            {TYPE_STAIRS, {F::Scala, "scala"}},
            {TYPE_MESH, {F::Mesh, "maglia"}},
            {TYPE_WALL, {F::Muro, "muro"}},
            {TYPE_INFISSO, {F::Infisso, "infisso"}},
        },
        // Openings are holes in their wall's faces; clouds and DXF blocks
        // have none.
        {TYPE_PIANI, TYPE_IMMAGINI, TYPE_SEGMENTI, TYPE_LABEL, TYPE_HANDLE, TYPE_ARC, TYPE_SECTOR,
         TYPE_POLYGON_EXT, TYPE_TEXT, TYPE_DIMENSION, TYPE_MARKER, TYPE_SNAP_POINT, TYPE_CAMERA, TYPE_PICT,
         TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_LIGHT, TYPE_OPENING, TYPE_PUNTO, TYPE_DXFGRAPHICITEM,
         TYPE_HANDLEDXF, TYPE_CLOUD});
    return registro;
}
