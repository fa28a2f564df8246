/*
 * Turns the shells an IFC import draws into triangle meshes of the current floor. The base
 * simplifier breaks a shell into faces and hands them back through polygonOut and contoursOut;
 * both end in triangolo, which converts the units, drops triangles out of range and fills the mesh
 * that m_mesh points to. shellProc raises m_newMesh before the faces arrive and calls finisci
 * after them, so the material and the 3D body are made once the triangles are in.
 */
#include "exchange/odgiconveyorgeometrydumper.h"

#include <QLoggingCategory>

#include "core/streamio.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "geometry3d/tessellatoreglu.h"

namespace {
// Kit metres to plan centimetres; the plan's y runs against the file's.
QPointF inPianta(const OdGePoint3d& p)
{
    // Only x and y are turned here and the height is left to the caller: the point (1.5, 2, 3)
    // gives (150, -200), and triangolo works out its height of 300.
    return QPointF(100 * p.x, -100 * p.y);
}
} // namespace

void OdGiConveyorGeometryDumper::shellProc(qint32 numVertices, const OdGePoint3d* vertices, qint32 faceListSize,
                                           const qint32* faceList)
{
    m_newMesh = true;
    OdGiGeometrySimplifier::shellProc(numVertices, vertices, faceListSize, faceList);
    finisci();
}

void OdGiConveyorGeometryDumper::nurbsProc(int degree, const std::vector<OdGePoint3d>& controlPoints,
                                           const std::vector<double>& knots, const std::vector<double>& weights)
{
    OdGiGeometrySimplifier::nurbsProc(degree, controlPoints, knots, weights);
    qCDebug(lcTraccia) << "End nurbsProc";
}

void OdGiConveyorGeometryDumper::polygonOut(qint32 numPoints, const OdGePoint3d* points)
{
    if (numPoints == 3) {
        triangolo(points[0], points[1], points[2]);
        return;
    }
    if (numPoints < 3 || !points)
        return;
    // A face of more than three points goes as a single contour, so it takes the same path through
    // the tessellator as an area with holes.
    contoursOut({std::vector<OdGePoint3d>(points, points + numPoints)});
}

void OdGiConveyorGeometryDumper::contoursOut(const std::vector<std::vector<OdGePoint3d>>& contours)
{
    TessellatoreGlu tessellatore;
    for (const std::vector<OdGePoint3d>& punti : contours) {
        QPolygonF contorno;
        QVector<double> quote;
        for (const OdGePoint3d& p : punti) {
            // Contours stay in metres with z kept apart; triangolo does the scaling, so converting
            // here too would apply it twice.
            contorno.append(QPointF(p.x, p.y));
            quote.append(p.z);
        }
        tessellatore.aggiungiContorno(contorno, quote);
    }
    QVector<TessellatoreGlu::Triangolo> triangoli;
    if (!tessellatore.triangola(triangoli))
        return;
    for (const TessellatoreGlu::Triangolo& t : triangoli)
        triangolo(OdGePoint3d(t[0].x, t[0].y, t[0].z), OdGePoint3d(t[1].x, t[1].y, t[1].z),
                  OdGePoint3d(t[2].x, t[2].y, t[2].z));
}

void OdGiConveyorGeometryDumper::triangolo(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3)
{
    const QPointF a = inPianta(p1), b = inPianta(p2), c = inPianta(p3);
    // A point beyond any drawing would break its painting and its file.
    if (!StreamIO::misureValide(QVector<QPointF>{a, b, c}) ||
        !StreamIO::misureValide(QVector<double>{100 * p1.z, 100 * p2.z, 100 * p3.z}))
        return;
    if (m_newMesh) {
        CTipoLucRec* floor = m_document ? m_document->currentLayer() : nullptr;
        // The flag stays raised without a floor, so the next triangle looks for one again.
        if (!floor)
            return;
        m_mesh = new CTipoMeshRec(floor, m_document, kTriMesh);
        m_mesh->setColorItem(m_document->coloreAttuale);
        m_newMesh = false;
    }
    if (m_mesh)
        m_mesh->addTriangToMesh(m_mesh, a, b, c, 100 * p1.z, 100 * p2.z, 100 * p3.z, a, b, c, false);
}

void OdGiConveyorGeometryDumper::finisci()
{
    if (!m_mesh)
        return;
    // The colour goes first: the material below is looked up from the mesh's own colour.
    m_mesh->setColorItem(m_document->coloreAttuale);
    // Black is the plan's pen for a shell of no style, no material: in 3D it
    // is a surface without material, not a black one.
    m_mesh->setMateriale(m_senzaColore ? nullptr
                                       : utility::addMaterialIfNotExist(m_document, m_mesh->getColorItem(), nullptr));
    m_mesh->setBordiVisibili(false);
    m_mesh->setReticoloVisibile(true);
    m_mesh->aggiornaPos();
    m_mesh->setSelectableMovable();
    m_mesh->createSelectionPolygon();
    m_mesh->addLabels();
    m_mesh->add3D();
}
