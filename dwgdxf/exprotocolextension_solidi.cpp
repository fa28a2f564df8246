// The polygons and meshes of 2D solids, 3D faces, polygon meshes and
// polyface meshes, which the proxy and solid converters make too.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

#include "contestoconversione.h"
#include "core/streamio.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "exprotocolextension.h"
#include "pennaentita.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipofillbitmap.h"

namespace {
QPointF piano(const OdGePoint3d& p, const ContestoConversione& contesto)
{
    return QPointF(p.x * contesto.scala, -(p.y * contesto.scala));
}

// The four-cornered 3D polygon a solid and a face share: top face only,
// in the material of its pen's colour.
CTipoSolSpezRec* poligono3d(OdDbEntity* entity, const OdGePoint3d (&corners)[4], CTipiElementi* parent,
                            const ContestoConversione& contesto)
{
    QPolygonF points;
    QVector<double> heights;
    for (const OdGePoint3d& c : corners) {
        points << piano(c, contesto);
        heights << c.z * contesto.scala;
    }
    if (!StreamIO::misureValide(points) || !StreamIO::misureValide(heights)) {
        qCDebug(lcTraccia) << "DXF solid or face out of range";
        return nullptr;
    }
    Documento* window = parent->myDocument();
    auto* p = new CTipoSolSpezRec(PennaEntita::genitore(parent), window);
    p->setMyDocument(window);
    p->setTipo3D(treDim);
    p->setPolygon(points);
    p->setArrayQuote(heights);
    p->setChiuso(true);
    QPen pen;
    const int spessore = setPenFromLineWeight(entity, OdDb::LineWeight(contesto.spessoreCorrente), window);
    setPenFromColor(entity, &pen, contesto.coloreCorrente);
    p->setSolaioMat(0, window ? utility::addMaterialIfNotExist(window, pen.color(), nullptr) : nullptr);
    p->setParteVisibile(0, true);
    p->setParteVisibile(1, false);
    p->setParteVisibile(2, false);
    p->aggiornaPos();
    p->createSelectionPolygon();
    // What its first label would have computed.
    p->areaPerimetro();
    p->setPen(pen);
    p->setPenSpessore(spessore);
    p->setSelectableMovable();
    p->setZValue(contesto.zval);
    return p;
}

// The width of a mesh's pen: the table's second thickness, as the
// exporter reads it when the table is shorter (its last, or 0.25 mm).
double larghezzaMesh(Documento* window)
{
    if (!window)
        return 0;
    const QVector<CSpessoreLinee*>& lista = window->m_listSpessorePenne;
    if (lista.isEmpty())
        return 0.025 * window->pixelCm();
    const CSpessoreLinee* voce = lista.size() >= 2 ? lista.at(1) : lista.last();
    return voce->spessorePixel() * window->pixelCm() / 28.0;
}

QGraphicsItem* genitoreMesh(CTipiElementi* parent)
{
    if (QGraphicsItem* sheet = PennaEntita::genitore(parent))
        return sheet;
    return dynamic_cast<CTipoObjRec*>(parent);
}

void finisciMesh(CTipoMeshRec* mesh, const QPen& pen, const ContestoConversione& contesto)
{
    mesh->aggiornaPos();
    mesh->createSelectionPolygon();
    mesh->setPen(pen);
    mesh->setSelectableMovable();
    mesh->setZValue(contesto.zval);
}
} // namespace

void faiSolid(OdDbSolid* solid, OdDbEntity*, CTipiElementi* parent, const ContestoConversione& contesto)
{
    OdGePoint3d p[4];
    for (int i = 0; i < 4; ++i)
        solid->getPointAt(i, p[i]);
    // The corners run in a Z: the third and the fourth swap to go round.
    std::swap(p[2], p[3]);
    // Off +Z the corners lie in the solid's own plane.
    const OdGeVector3d n = solid->normal();
    if (!(n == OdGeVector3d::kZAxis)) {
        const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(n);
        for (OdGePoint3d& c : p)
            c = toWorld.map(c);
    }
    CTipoSolSpezRec* polygon = poligono3d(solid, p, parent, contesto);
    if (!polygon)
        return;
    Documento* window = parent->myDocument();
    if (window && !window->bitmapFill.isEmpty())
        polygon->setFill(window->bitmapFill.first());
    polygon->setColoreArea(polygon->pen().color());
}

void creaFaccia3D(OdDbFace* face, CTipiElementi* parent, const ContestoConversione& contesto)
{
    OdGePoint3d p[4];
    for (int i = 0; i < 4; ++i)
        face->getVertexAt(i, p[i]);
    poligono3d(face, p, parent, contesto);
}

void faiPolygonMesh(OdDbPolygonMesh* mesh, OdDbEntity* source, CTipiElementi* parent,
                    const ContestoConversione& contesto)
{
    if (source->visibility() != OdDb::kVisible)
        return;
    const int n = mesh->nSize(), m = mesh->mSize();
    // A row of fewer than two points has no division to split it by.
    if (n < 2 || m < 1)
        return;
    const double s = contesto.scala;
    QVector<RigaGridQObject*> rows;
    auto riga = std::make_unique<RigaGridQObject>();
    for (const OdDbObjectId& id : mesh->vertexIterator()) {
        auto* v = OdDbPolygonMeshVertex::cast(id.openObject());
        if (!v)
            continue;
        riga->poly << piano(v->position(), contesto);
        riga->zgrid << v->position().z * s;
        if (riga->poly.size() == n) {
            rows.append(riga.release());
            riga = std::make_unique<RigaGridQObject>();
        }
    }
    bool valide = !rows.isEmpty();
    for (const RigaGridQObject* r : qAsConst(rows))
        valide = valide && StreamIO::misureValide(r->poly) && StreamIO::misureValide(r->zgrid);
    if (!valide) {
        qDeleteAll(rows);
        return;
    }
    if (mesh->isNClosed()) {
        for (RigaGridQObject* r : qAsConst(rows)) {
            r->poly << r->poly.first();
            r->zgrid << r->zgrid.first();
        }
    }
    // A copy, not the first row again: the mesh frees each row it holds.
    if (mesh->isMClosed()) {
        auto* copia = new RigaGridQObject;
        copia->poly = rows.first()->poly;
        copia->zgrid = rows.first()->zgrid;
        rows.append(copia);
    }
    Documento* window = parent->myDocument();
    auto* grid = new CTipoMeshRec(PennaEntita::genitore(parent), window, kGridMesh);
    grid->setMyDocument(window);
    grid->setNumPartiX(n - 1);
    grid->setNumPartiY(m - 1);
    grid->m_rigaGrid = rows;
    QPen pen;
    pen.setWidthF(larghezzaMesh(window));
    setPenFromColor(source, &pen, contesto.coloreCorrente);
    grid->setMateriale(window ? utility::addMaterialIfNotExist(window, pen.color(), nullptr) : nullptr);
    finisciMesh(grid, pen, contesto);
}

void creaTriMesh(OdDbEntity* entity, CTipiElementi* parent, const ContestoConversione& contesto)
{
    auto* mesh = OdDbPolyFaceMesh::safeCast(entity);
    if (entity->visibility() != OdDb::kVisible)
        return;
    const double s = contesto.scala;
    QVector<QPointF> vertici;
    QVector<double> ztry;
    QVector<std::array<int, 3>> triangoli;
    QColor faccia;
    for (const OdDbObjectId& id : mesh->vertexIterator()) {
        if (auto* v = OdDbPolyFaceMeshVertex::cast(id.openObject())) {
            vertici << piano(v->position(), contesto);
            ztry << v->position().z * s;
        }
    }
    // A vertex number from 1 as an index; -1 for none, or for one beyond
    // the vertices, which a damaged file may give.
    const auto indice = [&vertici](int numero) {
        const int i = std::abs(numero) - 1;
        return i >= 0 && i < vertici.size() ? i : -1;
    };
    const auto triangolo = [&triangoli](int a, int b, int c) {
        if (a >= 0 && b >= 0 && c >= 0 && a != b && b != c && a != c)
            triangoli.append({a, b, c});
    };
    for (const OdDbObjectId& id : mesh->vertexIterator()) {
        auto* record = OdDbFaceRecord::cast(id.openObject());
        if (!record)
            continue;
        const int a = indice(record->getVertexAt(0)), b = indice(record->getVertexAt(1));
        const int c = indice(record->getVertexAt(2)), d = indice(record->getVertexAt(3));
        triangolo(a, b, c);
        if (d >= 0)
            triangolo(a, c, d);
        // By block the record has no colour of its own: the block's.
        if (record->color().isByBlock())
            setQColor(faccia, contesto.coloreCorrente);
        else
            faccia = getOdCmColor(record);
    }
    if (triangoli.isEmpty())
        return;
    if (!StreamIO::misureValide(vertici) || !StreamIO::misureValide(ztry)) {
        qCDebug(lcTraccia) << "DXF polyface mesh out of range";
        return;
    }
    Documento* window = parent->myDocument();
    auto* tri = new CTipoMeshRec(genitoreMesh(parent), window, kTriMesh);
    tri->setMyDocument(window);
    tri->vertici = vertici;
    tri->ztry = ztry;
    for (const std::array<int, 3>& t : qAsConst(triangoli)) {
        auto* triangle = new TipoTryMesh;
        std::copy(t.begin(), t.end(), triangle->pointIndices);
        tri->triMesh.append(triangle);
    }
    QPen pen;
    pen.setWidthF(larghezzaMesh(window));
    setPenFromColor(entity, &pen, contesto.coloreCorrente);
    const QColor colore = faccia.isValid() ? faccia : pen.color();
    tri->setMateriale(window ? utility::addMaterialIfNotExist(window, colore, nullptr) : nullptr);
    tri->setColoreArea(colore);
    finisciMesh(tri, pen, contesto);
    tri->setColorItem(colore);
}
