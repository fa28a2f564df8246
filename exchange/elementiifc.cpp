// The kinds of the IFC export: walls, 3D polygons, solid circles and
// rectangles and meshes each as an element of its own class in the storey;
// objects through their children.
#include "exchange/elementiifc.h"

#include "core/globaliunit.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "exchange/exportifc.h"
#include "geometry3d/cspliface.h"

const RegistroTipi<ElementiIFC::Esporta>& ElementiIFC::righe()
{
    static const RegistroTipi<Esporta> registro(
        {
            {TYPE_WALL,
             [](ExportIFC& e, CTipiElementi* element, double quota, unsigned int& counter) {
                 e.esportaMuro(static_cast<CTipoMurRec*>(element), e.m_context, e.m_contextId, quota, counter);
             }},
            {TYPE_POLYGON,
             [](ExportIFC& e, CTipiElementi* element, double quota, unsigned int& counter) {
                 if (element->tipo3D() != dueDim)
                     e.esportaPoligono(element, e.m_contextId, quota, counter);
             }},
            {TYPE_CIRCLE,
             [](ExportIFC& e, CTipiElementi* element, double quota, unsigned int& counter) {
                 auto* circle = static_cast<CTipoEllisseRec*>(element);
                 const tipoSolido solid = circle->tipo3D();
                 // Both solids' faces run from the base up: both stand on
                 // the floor.
                 if (solid == cono || solid == cilindro)
                     e.esportaSolidoForma(element, circle->altezza(), circle->materiale(),
                                          solid == cono ? &CSpliFace::splitConeToFace
                                                        : &CSpliFace::splitCylinderToFace,
                                          e.m_contextId, quota, counter);
             }},
            {TYPE_RECT,
             [](ExportIFC& e, CTipiElementi* element, double quota, unsigned int& counter) {
                 auto* rect = static_cast<CTipoRetRec*>(element);
                 const tipoSolido solid = rect->tipo3D();
                 if (solid == piramide || solid == prisma)
                     e.esportaSolidoForma(element, rect->altezza(), rect->materiale(),
                                          solid == piramide ? &CSpliFace::splitPyramidToFace
                                                            : &CSpliFace::splitCubeToFace,
                                          e.m_contextId, quota, counter);
             }},
            {TYPE_MESH,
             [](ExportIFC& e, CTipiElementi* element, double quota, unsigned int& counter) {
                 OdDAIObjectId id;
                 const OdIfc::OdIfcEntityPtr entity = e.testaElemento(element, "mesh_%1", counter, id);
                 if (!entity)
                     return;
                 CSpliFace builder(0, false);
                 e.corpoFaccette(builder.splitMeshToFace(element), e.m_contextId, e.m_lengthFactor * quota, entity);
             }},
            {TYPE_OGGETTI,
             [](ExportIFC& e, CTipiElementi* element, double quota, unsigned int& counter) {
                 if (!static_cast<CTipoObjRec*>(element)->visible3D())
                     return;
                 const QList<CTipiElementi*> children = static_cast<CTipoObjRec*>(element)->createChild();
                 for (CTipiElementi* child : children)
                     e.exportIFCElement(child, quota, counter);
             }},
        },
        // Segments, texts, dimensions, pictures and the helpers have no body;
        // frames go with their wall; stairs, clouds and drawings stay out.
        {TYPE_PIANI,  TYPE_IMMAGINI,       TYPE_SEGMENTI,     TYPE_LABEL,     TYPE_HANDLE, TYPE_ARC,
         TYPE_SECTOR, TYPE_POLYGON_EXT,    TYPE_TEXT,         TYPE_DIMENSION, TYPE_MARKER, TYPE_SNAP_POINT,
         TYPE_CAMERA, TYPE_PICT,           TYPE_CAMERAHANDLE, TYPE_NEARFAR,   TYPE_LIGHT,  TYPE_OPENING,
         TYPE_PUNTO,  TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF,    TYPE_INFISSO,   TYPE_CLOUD,  TYPE_STAIRS});
    return registro;
}
