/*
 * Draws stairs, meshes and walls on the plan as separate line segments, and provides the helpers
 * that fill mesh entities with vertices and face records. Each element is turned into coloured
 * lines and given a pen width, then scriviContorno writes the lines to the block on the layer in
 * m_exportLayerId, which must be set beforehand. The append helpers attach a new part to its mesh
 * first and fill it in afterwards through a plain pointer.
 */
#include "dbfiller.h"

#include "core/qlinefex.h"
#include "document/documento.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposcalarec.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"

void DbFiller::scriviContorno(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block,
                              const QList<QLineFEx>& lines, double millimetres)
{
    const auto* linetypes = OdDbSymbolTable::safeCast(db->getLinetypeTableId().safeOpenObject());
    // Looked up once: all lines of the outline share linetype index 0.
    const OdDbObjectId continua = LinePulvak2DXF(window, linetypes, 0);
    for (const QLineFEx& line : lines) {
        // The colour belongs to the line, so one element can come out in several colours.
        const QRgb rgb = line.getRGBColor();
        const OdCmColor colore(OdCmEntityColor::fromRgb(quint8(qRed(rgb)), quint8(qGreen(rgb)), quint8(qBlue(rgb))));
        ScriviLineaDWG(puntoEsportato(window, line.p1()), puntoEsportato(window, line.p2()), m_exportLayerId, colore,
                       continua, millimetres, block);
    }
}

// Stairs and meshes are drawn with the second pen, whatever their own.
void DbFiller::ScriviScalaDWG(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block, CTipoScalaRec* stairs)
{
    scriviContorno(window, db, block, stairs->convertToLines(), larghezzaReale(window, 1));
}

void DbFiller::ScriviMeshDWG(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block, CTipoMeshRec* mesh)
{
    scriviContorno(window, db, block, mesh->convertToLines(), larghezzaReale(window, 1));
}

void DbFiller::ScriviMuroDWG(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block, CTipoMurRec* wall)
{
    // Unlike stairs and meshes, a wall keeps its own pen.
    scriviContorno(window, db, block, wall->convertToLines(), larghezzaReale(window, wall->spessore()));
}

void DbFiller::appendPgMeshVertex(OdDbPolygonMesh* mesh, const OdGePoint3d& position)
{
    auto vertex = OdDbPolygonMeshVertex::createObject();
    OdDbPolygonMeshVertex* v = vertex.get();
    mesh->appendVertex(std::move(vertex));
    v->setPosition(position);
}

void DbFiller::appendPfMeshVertex(OdDbPolyFaceMesh* mesh, double x, double y, double z)
{
    auto vertex = OdDbPolyFaceMeshVertex::createObject();
    OdDbPolyFaceMeshVertex* v = vertex.get();
    mesh->appendVertex(std::move(vertex));
    v->setPosition(OdGePoint3d(x, y, z));
}

// Vertex numbers count from 1, in the order of appending; 0 as the fourth marks a triangle.
void DbFiller::appendFaceRecord(OdDbPolyFaceMesh* mesh, qint16 i1, qint16 i2, qint16 i3, qint16 i4)
{
    auto record = OdDbFaceRecord::createObject();
    OdDbFaceRecord* face = record.get();
    mesh->appendFaceRecord(std::move(record));
    face->setVertexAt(0, i1);
    face->setVertexAt(1, i2);
    face->setVertexAt(2, i3);
    face->setVertexAt(3, i4);
}
