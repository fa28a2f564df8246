// The 3D model into the drawing database: the floors shown in 3D, their
// solids as faces and their meshes as the kit's mesh entities.
#include "dbfiller.h"
#include "costruttorefacce3d.h"

#include <QGraphicsItem>
#include <QHash>

#include "core/myformatter.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/verticidistinti.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"
#include "styles/ctipomateriale.h"

namespace {
// Opens model space for writing afresh on each call, so the writers below need to be handed only
// the database.
OdDbBlockTableRecord* modelloPerScrivere(OdDbDatabase* db)
{
    return OdDbBlockTableRecord::safeCast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite));
}

// One factor serves all three coordinates, so heights come out in the same drawing unit as the
// plan.
double fattore(Documento* window)
{
    return window->FormatLunghezza()->fattoreConversione();
}

// A face point in the drawing: plan y points down, the drawing's y up.
OdGePoint3d puntoFaccia(double k, QPointF p, double h)
{
    // With k = 10, the plan point (2, 3) at height 4 becomes (20, -30, 40). Heights already point
    // up, so only y changes sign.
    return OdGePoint3d(k * p.x(), -k * p.y(), k * h);
}
} // namespace

// An element without a material is drawn light grey. Only red, green and blue are passed on, so a
// transparent material comes out opaque in its colour.
OdCmColor DbFiller::coloreMateriale3D(const CTipoMateriale* material)
{
    const QColor c = material ? material->coloreMatRGB : QColor(192, 192, 192);
    return OdCmColor(OdCmEntityColor::fromRgb(quint8(c.red()), quint8(c.green()), quint8(c.blue())));
}

// Maps an element type to the function that writes its body. The table is built on the first call
// and then shared by all fillers, which is why the entries capture nothing and receive the filler
// as f. The second list names the types that have no writer.
const RegistroTipi<DbFiller::ScriviModello>& DbFiller::modello()
{
    static const RegistroTipi<ScriviModello> registro(
        {
            {TYPE_OGGETTI,
             [](DbFiller& f, Documento* window, QGraphicsItem* item, OdDbDatabase* db, CTipoLucRec* floor) {
                 auto* object = dynamic_cast<CTipoObjRec*>(item);
                 // Leaving before the loop drops the children as well: an object hidden in 3D
                 // takes everything inside it along.
                 if (!object || !object->visible3D())
                     return;
                 // The children go back through the dispatcher, so objects nested in objects are
                 // unfolded by recursion and deleted children are filtered there.
                 for (QGraphicsItem* child : item->childItems())
                     f.create3DModelElementDXFDWG(window, child, db, floor);
             }},
            {TYPE_INFISSO,
             [](DbFiller& f, Documento* window, QGraphicsItem* item, OdDbDatabase* db, CTipoLucRec* floor) {
                 // Nothing is written for the element itself; its body is made up of its children.
                 for (QGraphicsItem* child : item->childItems())
                     f.create3DModelElementDXFDWG(window, child, db, floor);
             }},
            {TYPE_WALL,
             [](DbFiller& f, Documento* window, QGraphicsItem* item, OdDbDatabase* db, CTipoLucRec* floor) {
                 auto* wall = dynamic_cast<CTipoMurRec*>(item);
                 if (!wall)
                     return;
                 // The wall's own faces go first. The frames have to be fetched from the openings
                 // here, because openings have no writer in this table.
                 f.SalvaMuriDXF3D(window, wall, db, floor);
                 for (CTipoAperturaRec* opening : wall->getListOpening()) {
                     // A deleted opening also hides the frames in it, even those not marked as
                     // deleted themselves.
                     if (!opening || opening->deleted())
                         continue;
                     for (QGraphicsItem* child : opening->childItems()) {
                         // type() includes Qt's UserType offset, so it has to be added to the
                         // constant before comparing. Other children of an opening are passed
                         // over.
                         if (child->type() != QGraphicsItem::UserType + TYPE_INFISSO)
                             continue;
                         auto* frame = dynamic_cast<CTipiElementi*>(child);
                         if (frame && !frame->deleted())
                             f.create3DModelElementDXFDWG(window, child, db, floor);
                     }
                 }
             }},
            {TYPE_POLYGON,
             [](DbFiller& f, Documento* window, QGraphicsItem* item, OdDbDatabase* db, CTipoLucRec* floor) {
                 // A slab marked dueDim belongs to the plan only and gives no faces.
                 if (auto* slab = dynamic_cast<CTipoSolSpezRec*>(item); slab && slab->tipo3D() != dueDim)
                     f.SalvaSolaiDXF3D(window, slab, db, floor);
             }},
            {TYPE_STAIRS,
             [](DbFiller& f, Documento* window, QGraphicsItem* item, OdDbDatabase* db, CTipoLucRec* floor) {
                 if (auto* stair = dynamic_cast<CTipoScalaRec*>(item))
                     f.SalvaScaleDXF3D(window, stair, db, floor);
             }},
            {TYPE_RECT,
             [](DbFiller& f, Documento* window, QGraphicsItem* item, OdDbDatabase* db, CTipoLucRec* floor) {
                 if (auto* rect = dynamic_cast<CTipoRetRec*>(item)) {
                     // The same element type covers flat rectangles and solids. A rectangle that
                     // is neither prisma nor piramide writes nothing.
                     if (rect->tipoSolidoRet() == prisma)
                         f.SalvaCubeDXF3D(window, rect, db, floor);
                     else if (rect->tipoSolidoRet() == piramide)
                         f.SalvaPiramideDXF3D(window, rect, db, floor);
                 }
             }},
            {TYPE_CIRCLE,
             [](DbFiller& f, Documento* window, QGraphicsItem* item, OdDbDatabase* db, CTipoLucRec* floor) {
                 if (auto* ellipse = dynamic_cast<CTipoEllisseRec*>(item)) {
                     // As with rectangles, an ellipse that is neither cylinder nor cone leaves no
                     // trace in the model.
                     if (ellipse->tipoSolidoCorrente() == cilindro)
                         f.SalvaCilinderDXF3D(window, ellipse, db, floor);
                     else if (ellipse->tipoSolidoCorrente() == cono)
                         f.SalvaConeDXF3D(window, ellipse, db, floor);
                 }
             }},
            {TYPE_MESH,
             [](DbFiller& f, Documento* window, QGraphicsItem* item, OdDbDatabase* db, CTipoLucRec*) {
                 // The floor is not passed on: the mesh writers take their height from the mesh
                 // itself, which gives it as absolute.
                 if (auto* mesh = dynamic_cast<CTipoMeshRec*>(item)) {
                     if (mesh->m_tipoMesh == kGridMesh)
                         f.SalvaGridmeshDXF3D(window, mesh, db);
                     else
                         f.SalvaTrimeshDXF3D(window, mesh, db);
                 }
             }},
        },
        // Segments, arcs, texts, dimensions, markers, pictures, clouds,
        // lights and imported drawings have no body in 3D; openings are
        // holes in their wall's.
        {TYPE_PIANI, TYPE_IMMAGINI, TYPE_SEGMENTI, TYPE_LABEL, TYPE_HANDLE, TYPE_ARC, TYPE_SECTOR,
         TYPE_POLYGON_EXT, TYPE_TEXT, TYPE_DIMENSION, TYPE_MARKER, TYPE_SNAP_POINT, TYPE_CAMERA, TYPE_PICT,
         TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_LIGHT, TYPE_OPENING, TYPE_PUNTO, TYPE_DXFGRAPHICITEM,
         TYPE_HANDLEDXF, TYPE_CLOUD});
    return registro;
}

void DbFiller::fillDatabase3D(OdDbDatabase* db, Documento* window, const QString& fileName)
{
    Q_UNUSED(fileName)
    qCDebug(lcTraccia) << "Populating the database in 3D...";
    m_exportOriginX = 0;
    m_exportOriginY = 0;
    // Counts the faces of this run for the closing trace. Polygon meshes and polyface meshes do
    // not add to it.
    m_facceScritte3D = 0;
    for (CTipoLucRec* floor : window->mainHdl) {
        // Tested before the layer is made, so a hidden floor does not leave an empty layer in the
        // drawing.
        if (!floor || !floor->pianoVisibileSu3D())
            continue;
        // The layer table refuses an empty name: the plan walk's fallback.
        QString nome = utility::removeSpecialCharacters(floor->getNomeLuc());
        if (nome.isEmpty())
            nome = QStringLiteral("layer");
        // Has to be set before the floor's children are visited: every writer below puts its
        // entities on the layer held in this member, and it stays in force until the next floor.
        m_exportLayerId = layerUnico(db, nome);
        for (QGraphicsItem* child : floor->childItems()) {
            auto* element = dynamic_cast<CTipiElementi*>(child);
            if (element && !element->deleted())
                create3DModelElementDXFDWG(window, child, db, floor);
        }
    }
    qCDebug(lcTraccia) << "End Populating 3D, faces" << m_facceScritte3D;
}

void DbFiller::create3DModelElementDXFDWG(Documento* window, QGraphicsItem* item, OdDbDatabase* db,
                                          CTipoLucRec* floor)
{
    // Checked here although the floor walk has just done so, because nested children of objects
    // and frames arrive without a check of their own kind.
    auto* element = dynamic_cast<CTipiElementi*>(item);
    if (!element || element->deleted())
        return;
    // The table is keyed by the bare type number, without Qt's offset. An element for which no
    // writer is found is skipped silently.
    if (const ScriviModello* scrivi = modello().riga(item->type() - QGraphicsItem::UserType))
        (*scrivi)(*this, window, item, db, floor);
}

// Gets the faces of a solid from the current builder and writes them in one of two forms, chosen
// by m_splitter: closed 3D polylines of any size, or face entities of three or four corners. In
// the second form regola decides what happens to a larger face. One of six corners is left out
// under Solo3o4 and cut into triangles under TriangolaGrandi.
void DbFiller::scriviFacce3D(Documento* window, OdDbDatabase* db, CTipoLucRec* floor, CTipiElementi* element,
                             Solido3D kind, short modoFacce, RegolaFacce regola)
{
    const CostruttoreFacce3D* builder = CostruttoreFacce3D::attuale();
    // Without a builder the element is left out of the drawing and the export goes on; the trace
    // is the only sign of it.
    if (!builder) {
        qCDebug(lcTraccia) << "nessun costruttore di facce 3D";
        return;
    }
    // Whole outlines are wanted here, so the mode is 0 whatever the caller asked for, and regola
    // plays no part since a polyline takes any number of corners. The floor is read directly in
    // this branch and must not be null.
    if (!m_splitter) {
        for (const Faccia3D& face : builder->facce(element, kind, 0))
            DXFSalvaPoly3D(face, db, window, floor->getQuotaLuc());
        return;
    }
    for (const Faccia3D& face : builder->facce(element, kind, modoFacce)) {
        const int n = face.punti.size();
        // One or two points enclose no surface.
        if (n < 3)
            continue;
        if (n <= 4) {
            save3Dface(face, floor, window, db);
            continue;
        }
        if (regola == RegolaFacce::Solo3o4)
            continue;
        for (const Faccia3D& t : builder->triangoli(face))
            save3Dface(t, floor, window, db);
    }
}

void DbFiller::SalvaMuriDXF3D(Documento* window, CTipoMurRec* wall, OdDbDatabase* db, CTipoLucRec* floor)
{
    // Wall faces may have many corners, for instance around openings, so the large ones are cut
    // rather than left out.
    scriviFacce3D(window, db, floor, wall, Solido3D::Muro, 2, RegolaFacce::TriangolaGrandi);
}

void DbFiller::SalvaSolaiDXF3D(Documento* window, CTipoSolSpezRec* slab, OdDbDatabase* db, CTipoLucRec* floor)
{
    // A slab of one point (a stray click) has no face to write.
    if (verticiDistinti(slab->polygon()) < 2)
        return;
    // The builder gives a slab's faces as triangles in mode 2; a larger
    // one is cut all the same rather than written as four of its corners.
    scriviFacce3D(window, db, floor, slab, Solido3D::Solaio, 2, RegolaFacce::TriangolaGrandi);
}

void DbFiller::SalvaScaleDXF3D(Documento* window, CTipoScalaRec* stair, OdDbDatabase* db, CTipoLucRec* floor)
{
    scriviFacce3D(window, db, floor, stair, Solido3D::Scala, 2, RegolaFacce::TriangolaGrandi);
}

void DbFiller::SalvaCubeDXF3D(Documento* window, CTipoRetRec* box, OdDbDatabase* db, CTipoLucRec* floor)
{
    // Faces of three or four corners are written as the builder gives them in mode 0; a larger one
    // would be left out, not cut.
    scriviFacce3D(window, db, floor, box, Solido3D::Cubo, 0, RegolaFacce::Solo3o4);
}

void DbFiller::SalvaPiramideDXF3D(Documento* window, CTipoRetRec* pyramid, OdDbDatabase* db, CTipoLucRec* floor)
{
    // A four-cornered base and triangular sides both fit a face entity as they are, so no cutting
    // is asked for.
    scriviFacce3D(window, db, floor, pyramid, Solido3D::Piramide, 0, RegolaFacce::Solo3o4);
}

void DbFiller::SalvaCilinderDXF3D(Documento* window, CTipoEllisseRec* cylinder, OdDbDatabase* db,
                                  CTipoLucRec* floor)
{
    // A round cap approximated by a polygon has more than four corners. Solo3o4 would leave it out
    // and the cylinder would stand open.
    scriviFacce3D(window, db, floor, cylinder, Solido3D::Cilindro, 2, RegolaFacce::TriangolaGrandi);
}

void DbFiller::SalvaConeDXF3D(Documento* window, CTipoEllisseRec* cone, OdDbDatabase* db, CTipoLucRec* floor)
{
    // The base needs cutting for the same reason as a cylinder's caps.
    scriviFacce3D(window, db, floor, cone, Solido3D::Cono, 2, RegolaFacce::TriangolaGrandi);
}

void DbFiller::save3Dface(Faccia3D face, CTipoLucRec* floor, Documento* window, OdDbDatabase* db)
{
    const QVector<QPointF>& punti = face.punti;
    const int n = punti.size();
    // A face entity holds exactly four corners, numbered 0 to 3. Any other size is refused without
    // being counted; cutting larger faces is up to the caller.
    if (n < 3 || n > 4)
        return;
    const double k = fattore(window);
    // Heights are added up in document units and scaled once, in puntoFaccia. With a floor at 300,
    // a base of 20, a corner at 250 and k = 0.01, z is 570 * 0.01 = 5.7. A null floor counts as
    // height 0.
    const double base = (floor ? floor->getQuotaLuc() : 0) + face.base;
    const QVector<double>& quote = face.quote;

    auto entity = OdDbFace::createObject();
    // The plain pointer is taken while the smart pointer still owns the face, since ownership
    // moves to the block at the end.
    OdDbFace* faccia = entity.get();
    faccia->setColor(coloreMateriale3D(face.mat));
    faccia->setLayer(m_exportLayerId);
    // value() gives 0 for a missing height, so a face with fewer heights than points has its
    // remaining corners at the base level.
    for (int i = 0; i < n; ++i)
        faccia->setVertexAt(i, puntoFaccia(k, punti.at(i), base + quote.value(i)));
    // A triangle closes on its third corner; the edge back to the first
    // is not drawn.
    if (n == 3) {
        faccia->setVertexAt(3, puntoFaccia(k, punti.at(2), base + quote.value(2)));
        faccia->makeEdgeInvisibleAt(3);
    }
    modelloPerScrivere(db)->appendOdDbEntity(std::move(entity));
    ++m_facceScritte3D;
}

// Writes a face as its closed outline. The closed flag supplies the edge from the last corner to
// the first, so the first point is not repeated. The floor's height comes in as level and is added
// to the face's base and to each corner's own height.
void DbFiller::DXFSalvaPoly3D(Faccia3D face, OdDbDatabase* db, Documento* window, double level)
{
    const double k = fattore(window);
    auto entity = OdDb3dPolyline::createObject();
    OdDb3dPolyline* polilinea = entity.get();
    polilinea->setColor(coloreMateriale3D(face.mat));
    polilinea->setLayer(m_exportLayerId);
    polilinea->setClosed(true);
    // Vertices enter the polyline's database: it goes in first.
    modelloPerScrivere(db)->appendOdDbEntity(std::move(entity));
    const QVector<QPointF>& punti = face.punti;
    const QVector<double>& quote = face.quote;
    for (int i = 0; i < punti.size(); ++i) {
        auto vertex = OdDb3dPolylineVertex::createObject();
        OdDb3dPolylineVertex* v = vertex.get();
        // The vertex too is attached first and given its position afterwards, through the pointer
        // kept above.
        polilinea->appendVertex(std::move(vertex));
        v->setPosition(puntoFaccia(k, punti.at(i), quote.value(i) + face.base + level));
    }
    ++m_facceScritte3D;
}

void DbFiller::SalvaGridmeshDXF3D(Documento* window, CTipoMeshRec* mesh, OdDbDatabase* db)
{
    // The first row fixes the number of columns, so without it the mesh has no size to declare.
    if (mesh->m_rigaGrid.isEmpty() || !mesh->m_rigaGrid.first())
        return;
    const double k = fattore(window);
    const double assoluta = mesh->getAbsoluteQuote();
    auto entity = OdDbPolygonMesh::createObject();
    OdDbPolygonMesh* griglia = entity.get();
    griglia->setColor(coloreMateriale3D(mesh->materiale()));
    griglia->setLayer(m_exportLayerId);
    // M is the number of rows and N the number of points in a row. The vertices follow row by row,
    // so with 3 rows of 4 points the one at row 1, column 2 is number 1 * 4 + 2 = 6, counting from
    // 0. This relies on the rows being as long as the first.
    griglia->setMSize(mesh->m_rigaGrid.size());
    griglia->setNSize(mesh->m_rigaGrid.first()->poly.size());
    modelloPerScrivere(db)->appendOdDbEntity(std::move(entity));
    for (const RigaGridQObject* riga : mesh->m_rigaGrid) {
        if (!riga)
            continue;
        // Plan points are kept in the mesh's own coordinates and must be mapped to the scene
        // before scaling; heights only need the mesh's absolute level added.
        for (int i = 0; i < riga->poly.size(); ++i)
            appendPgMeshVertex(griglia, puntoFaccia(k, mesh->mapToScene(riga->poly.at(i)),
                                                    riga->zgrid.value(i) + assoluta));
    }
}

// Writes a triangle mesh as one polyface if its vertices fit the limit, otherwise as several. In
// both cases the vertices of a polyface are appended before its face records, which refer to them
// by number.
void DbFiller::SalvaTrimeshDXF3D(Documento* window, CTipoMeshRec* mesh, OdDbDatabase* db)
{
    const double k = fattore(window);
    const double assoluta = mesh->getAbsoluteQuote();
    const OdCmColor colore = coloreMateriale3D(mesh->materiale());
    const int nVertici = mesh->vertici.size();
    // Makes an empty polyface with the mesh's colour and layer. It enters model space before it
    // has vertices, and the returned pointer stays usable because the block now owns the entity.
    const auto nuova = [&]() {
        auto entity = OdDbPolyFaceMesh::createObject();
        OdDbPolyFaceMesh* pf = entity.get();
        pf->setColor(colore);
        pf->setLayer(m_exportLayerId);
        modelloPerScrivere(db)->appendOdDbEntity(std::move(entity));
        return pf;
    };
    // Here i is the index in the mesh, not the number in the polyface; point and height share it.
    const auto vertice = [&](OdDbPolyFaceMesh* pf, int i) {
        const OdGePoint3d p = puntoFaccia(k, mesh->mapToScene(mesh->vertici.at(i)), mesh->ztry.value(i) + assoluta);
        appendPfMeshVertex(pf, p.x, p.y, p.z);
    };
    // Both ways of writing rely on this test, since at() requires an index within the list.
    const auto valido = [nVertici](const TipoTryMesh* t) {
        return t && t->pointIndices[0] >= 0 && t->pointIndices[0] < nVertici && t->pointIndices[1] >= 0
               && t->pointIndices[1] < nVertici && t->pointIndices[2] >= 0 && t->pointIndices[2] < nVertici;
    };

    if (nVertici <= kVerticiPolyface) {
        OdDbPolyFaceMesh* pf = nuova();
        // All vertices are written, used or not, so that mesh index i simply becomes vertex number
        // i + 1.
        for (int i = 0; i < nVertici; ++i)
            vertice(pf, i);
        for (const TipoTryMesh* t : mesh->triMesh) {
            // A triangle naming a vertex the mesh lacks would point the
            // record past the polyface's vertices.
            if (!valido(t))
                continue;
            // Triangle (0, 1, 2) is recorded as 1, 2, 3. The narrowing to 16 bits holds because
            // this branch is taken only within the vertex limit.
            appendFaceRecord(pf, qint16(t->pointIndices[0] + 1), qint16(t->pointIndices[1] + 1),
                             qint16(t->pointIndices[2] + 1), 0);
        }
        return;
    }

    // Beyond what 16-bit face numbers reach: polyfaces of their own, each
    // with the vertices its triangles use, numbered afresh.
    QVector<const TipoTryMesh*> triangoli;
    // From mesh index to vertex number in the polyface being gathered, counted from 1. The list
    // ordine is its inverse: the mesh index at position n - 1 has number n.
    QHash<int, int> numero;
    QVector<int> ordine;
    // Writes the gathered group and empties all three containers together, so the next group
    // numbers from 1 again. With no triangles it returns early, which avoids an empty polyface.
    const auto chiudi = [&]() {
        if (triangoli.isEmpty())
            return;
        OdDbPolyFaceMesh* pf = nuova();
        for (int i : ordine)
            vertice(pf, i);
        for (const TipoTryMesh* t : triangoli)
            appendFaceRecord(pf, qint16(numero.value(t->pointIndices[0])), qint16(numero.value(t->pointIndices[1])),
                             qint16(numero.value(t->pointIndices[2])), 0);
        triangoli.clear();
        numero.clear();
        ordine.clear();
    };
    for (const TipoTryMesh* t : mesh->triMesh) {
        if (!valido(t))
            continue;
        int nuovi = 0;
        // An index repeated within one new triangle is counted twice. That can only close a group
        // a little early, never let it grow past the limit.
        for (int c = 0; c < 3; ++c)
            nuovi += numero.contains(t->pointIndices[c]) ? 0 : 1;
        // The group is closed before the triangle is added, so a triangle is never split between
        // polyfaces. Vertices it shares with the closed group are written again in the next one.
        if (ordine.size() + nuovi > kVerticiPolyface)
            chiudi();
        for (int c = 0; c < 3; ++c) {
            const int i = t->pointIndices[c];
            if (!numero.contains(i)) {
                ordine << i;
                // The size is read after the append, so the first vertex gets 1. Triangles (7, 9,
                // 4) and (9, 4, 12) number 7, 9, 4, 12 as 1 to 4 and are recorded as 1, 2, 3 and
                // 2, 3, 4.
                numero.insert(i, ordine.size());
            }
        }
        triangoli << t;
    }
    // The loop closes a group only when the next triangle does not fit, so the last one is still
    // waiting here.
    chiudi();
}
