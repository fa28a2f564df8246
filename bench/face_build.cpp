// Building the faces of grid and triangle meshes of 10^4, 10^5 and 10^6
// triangles spread over the working area, written to a document and opened
// as a user opens it: the polygons of the whole floor (mode 0), and its
// triangles with texture coordinates (mode 2), each beside the plain copy
// of the same points and heights into records (the floor no builder can go
// under), with the ratio and the growth exponent. Then the triangles of one
// contour of 10 to 10,000 vertices with 1 and 100 holes, per vertex. Then
// slabs with a hole, sloped roofs of 8 vertices, boxes, pyramids, cylinders
// and cones (1,000 to 10,000) and stairs of 15 treads with both landings and
// their structure (100 to 1,000), read back from a file: their faces in
// modes 0, 1 and 2 without and with texture coordinates, beside the plain
// copy of each element's outline into a record, per face, with the growth
// exponent. Last the faces of 100, 1,000 and 10,000 windows of each head
// shape in walls over the working area, opened from a file: their plan
// polygons, then their faces as polygons (mode 0) and as triangles with
// texture coordinates (mode 2), per face, beside the plain copy of the faces
// made, with the faces per opening (bounded by the arcs' 40 points) and the
// growth exponent. Then joined walls of 500 with a rectangular and an
// arched window (100 to 10,000) in modes 0, 1 and 2, per face, and "Separa
// in facce" over 100 to 10,000 slabs in the window, with its undo and redo,
// per new polygon. "solids", "openings", "walls" or "separa" as the second
// argument runs those alone.
//
//   bench_face_build [runs] [solids|openings|walls|separa]

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QTextStream>
#include <QUndoStack>

#include <cmath>
#include <vector>

#include "app/mainwindow.h"
#include "core/utility.h"
#include "elements/conversionielementi.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "geometry3d/cspliface.h"
#include "io/cserialize.h"
#include "scene/addcommand.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "support/benchsupport.h"
#include "support/murofinestre.h"

namespace {

// A mesh of about `triangles` triangles over the whole working area.
CTipoMeshRec* meshOver(MainWindow& w, CTipoLucRec* floor, short kind, int triangles)
{
    const QRectF area = w.gPOG.areaLavoro;
    const int columns = 100;
    // Two triangles to a cell and 100 cells to a row: 10,000 triangles take 50 rows, 1,000,000
    // take 5,000. Under 200 there is still one row, so the mesh has 200 triangles at the least.
    const int rows = std::max(1, triangles / (2 * columns));
    const double dx = area.width() / columns, dy = area.height() / rows;
    // The height depends on the row and column alone, so the grid and the triangle mesh of one
    // size carry the same surface. It stays within 15 of zero.
    auto height = [](int i, int j) { return 10 * std::sin(0.1 * i) + 5 * std::cos(0.07 * j); };
    auto* mesh = new CTipoMeshRec(floor, &w, kind);
    if (kind == kGridMesh) {
        // Both bounds are included, since n cells need n + 1 points: 50 rows of cells make 51 rows
        // of 101 points.
        for (int i = 0; i <= rows; ++i) {
            auto* row = new RigaGridQObject;
            for (int j = 0; j <= columns; ++j) {
                row->poly.append(QPointF(dx * j, dy * i));
                row->zgrid.append(height(i, j));
            }
            mesh->m_rigaGrid.append(row);
        }
    } else {
        // The step from one row of vertices to the next is the number of points, 101, and not of
        // cells. The first cell of the second row starts at vertex 101 and gives (101, 102, 202)
        // and (102, 203, 202).
        const int L = columns + 1;
        for (int i = 0; i <= rows; ++i) {
            for (int j = 0; j <= columns; ++j) {
                mesh->vertici.append(QPointF(dx * j, dy * i));
                mesh->ztry.append(height(i, j));
            }
        }
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) {
                const int a = i * L + j;
                for (const std::array<int, 3>& c : {std::array<int, 3>{a, a + 1, a + L}, {a + 1, a + L + 1, a + L}}) {
                    auto* t = new TipoTryMesh(mesh);
                    std::copy(c.begin(), c.end(), t->pointIndices);
                    mesh->triMesh.append(t);
                }
            }
        }
    }
    // The points were laid out from the origin; the position alone moves them onto the working
    // area. Whoever reads them must map them to the scene, as plainCopy does.
    mesh->setPos(area.topLeft());
    mesh->createSelectionPolygon();
    return mesh;
}

// Looks at the direct children of the floors and skips those that di does not take for an element.
// The list holds plain pointers into the document, so it must not outlive the window. Callers
// compare its length, or the walls in it, with what they wrote.
QList<CTipiElementi*> elementsOf(Documento& w)
{
    QList<CTipiElementi*> out;
    for (CTipoLucRec* floor : qAsConst(w.mainHdl)) {
        for (QGraphicsItem* child : floor->childItems()) {
            if (CTipiElementi* e = CTipiElementi::di(child))
                out.append(e);
        }
    }
    return out;
}

// The floor: each triangle's corners and heights copied into a record, as
// the builder has to do at the least.
double plainCopy(const QList<CTipiElementi*>& elements, int& faces)
{
    QElapsedTimer clock;
    clock.start();
    QVector<tipoPolyRec> out;
    for (CTipiElementi* e : elements) {
        auto* mesh = dynamic_cast<CTipoMeshRec*>(e);
        if (!mesh)
            continue;
        // One record serves the whole mesh and is filled anew for each triangle. Appending it
        // shares its points and heights with the copy in the list, so the next write to them
        // detaches and allocates. That is what makes this a real copy per triangle; uv is sized
        // but not filled.
        tipoPolyRec r;
        r.m_polygon.resize(3);
        r.qtVert.resize(3);
        r.uv.resize(3);
        const QTransform t = mesh->sceneTransform();
        auto put = [&](const QPointF (&p)[3], const double (&z)[3]) {
            for (int k = 0; k < 3; ++k) {
                // The corner is mapped to the scene, while the height is taken as it is stored.
                r.m_polygon[k] = t.map(p[k]);
                r.qtVert[k] = z[k];
            }
            out.append(r);
        };
        if (mesh->m_tipoMesh == kGridMesh) {
            const auto& rows = mesh->m_rigaGrid;
            // Stops one short both ways, as a cell needs the next row and the next column: 51 rows
            // of 101 points give 50 * 100 * 2 = 10,000 triangles. The next row is read at c + 1
            // without a check, so rows must be equally long, as meshOver makes them.
            for (int b = 0; b + 1 < rows.size(); ++b) {
                for (int c = 0; c + 1 < rows.at(b)->poly.size(); ++c) {
                    const auto* r0 = rows.at(b);
                    const auto* r1 = rows.at(b + 1);
                    put({r0->poly.at(c), r1->poly.at(c), r0->poly.at(c + 1)}, {r0->zgrid.at(c), r1->zgrid.at(c), r0->zgrid.at(c + 1)});
                    put({r1->poly.at(c), r1->poly.at(c + 1), r0->poly.at(c + 1)},
                        {r1->zgrid.at(c), r1->zgrid.at(c + 1), r0->zgrid.at(c + 1)});
                }
            }
        } else {
            for (const TipoTryMesh* tri : qAsConst(mesh->triMesh)) {
                const int* i = tri->pointIndices;
                put({mesh->vertici.at(i[0]), mesh->vertici.at(i[1]), mesh->vertici.at(i[2])},
                    {mesh->ztry.at(i[0]), mesh->ztry.at(i[1]), mesh->ztry.at(i[2])});
            }
        }
    }
    // Handed back as the number of triangles the mesh really has; main holds the builder's count
    // against it.
    faces = out.size();
    // Read while the list is still alive, so freeing the records is not in the figure.
    return clock.nsecsElapsed() / 1e6;
}

// The slope between two measurements on logarithmic scales: from 10 ms at 1,000 to 100 ms at
// 10,000 it is 1, linear growth; to 1,000 ms it would be 2, quadratic. The two sizes must differ
// and both times must be above zero, or the result is not a finite number.
double exponent(double t1, double n1, double t2, double n2)
{
    return std::log(t2 / t1) / std::log(n2 / n1);
}

// The ring is left open: the first point is not repeated at the end, so n is also the number of
// heights it needs. ring(4, 100, c) is a square standing on its corner, 200 from tip to tip.
QPolygonF ring(int n, double r, QPointF centre)
{
    QPolygonF p;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        p.append(centre + QPointF(r * std::cos(a), r * std::sin(a)));
    }
    return p;
}

// One element of the kind in each cell of a square grid over the working
// area; a cell is side wide.
void solidOver(MainWindow& w, CTipoLucRec* floor, const QString& kind, QPointF at, double side)
{
    if (kind == QLatin1String("slab") || kind == QLatin1String("roof")) {
        QPolygonF outline;
        if (kind == QLatin1String("slab")) {
            // A QPolygonF made from a rectangle is closed, five points with the last equal to the
            // first. The last is dropped so that there are four corners and, further down, four
            // heights in mz.
            outline = QPolygonF(QRectF(0, 0, 0.6 * side, 0.4 * side));
            outline.removeLast();
        } else {
            // Centred at 0.4 of the cell with a radius of 0.3, the octagon reaches from 0.1 to 0.7
            // of it and does not touch its neighbours.
            outline = ring(8, 0.3 * side, QPointF(0.4 * side, 0.4 * side));
        }
        auto* p = new CTipoSolSpezRec(outline, floor);
        p->setMyDocument(&w);
        p->setTipo3D(kind == QLatin1String("slab") ? solaio : tetto);
        p->setChiuso(true);
        // One height per corner of the outline, so this must follow the choice of outline. A slab
        // keeps these zeros.
        p->mz = QVector<qreal>(outline.size(), 0);
        p->quota = 300;
        p->spessoreSolaio = 20;
        p->setPos(at);
        if (kind == QLatin1String("roof")) {
            // The slope is set before the heights are worked out, and the outline, mz and position
            // are in place by then.
            p->pendenzaSol = 30;
            p->calcolaAltezzeVertici();
        } else {
            // The hole lies from 0.2 to 0.4 of the cell across and from 0.1 to 0.3 down, well
            // inside the slab of 0.6 by 0.4.
            QPolygonF gap = QPolygonF(QRectF(0.2 * side, 0.1 * side, 0.2 * side, 0.2 * side));
            gap.removeLast();
            // Made without a parent but with the slab's own position, so that its local outline
            // falls where it was drawn inside the slab. It is complete, heights included, before
            // addHole takes it. It is not put on the floor itself: the number of elements read
            // back must equal the number of slabs.
            auto* hole = new CTipoSolSpezRec(gap, nullptr);
            hole->setMyDocument(&w);
            hole->setChiuso(true);
            hole->mz = QVector<qreal>(gap.size(), 0);
            hole->setPos(at);
            p->addHole(hole);
        }
        p->createSelectionPolygon();
    } else if (kind == QLatin1String("box") || kind == QLatin1String("pyramid")) {
        auto* r = new CTipoRetRec(QRectF(0, 0, 0.6 * side, 0.4 * side), floor);
        r->setMyDocument(&w);
        r->setPos(at);
        r->aggiornaPos();
        r->setTipo3D(kind == QLatin1String("box") ? prisma : piramide);
        r->setQuota(30);
        r->setAltezza(200);
    } else if (kind == QLatin1String("cylinder") || kind == QLatin1String("cone")) {
        const double rx = 0.3 * side, ry = 0.2 * side;
        // The rectangle is centred on the item's origin, so the position is moved by both radii
        // and the ellipse starts at the cell's corner like the other solids.
        auto* e = new CTipoEllisseRec(QRectF(-rx, -ry, 2 * rx, 2 * ry), floor);
        e->setMyDocument(&w);
        e->setRadius(rx);
        e->setRadius2(ry);
        e->setPos(at + QPointF(rx, ry));
        e->setTipo3D(kind == QLatin1String("cylinder") ? cilindro : cono);
        e->setQuota(30);
        e->setAltezza(200);
    } else {
        // 15 treads of 28 between landings of 100, rising 17 each.
        auto* st = new CTipoScalaRec(floor, &w);
        st->setNumPedate(15);
        st->setPedata(28);
        st->setAlzata(17);
        st->setPianerottoloIniziale(100);
        st->setPianerottolo(100);
        st->setDislivello(17 * 17);
        st->setSoletta(15);
        st->setSpessorePedata(4);
        st->setAggettoPedata(3);
        st->setMostraStruttura(true);
        st->setLargScal(100);
        // 15 treads of 28 and two landings of 100 make a length of 620. A stair keeps this size
        // whatever the cell is, unlike the other kinds, which scale with side.
        st->setRect(QRectF(0, 0, 15 * 28 + 200, 100));
        st->setPos(at);
    }
}

// The floor: each element's outline in the scene copied into one record.
double plainOutlines(const QList<CTipiElementi*>& elements)
{
    QElapsedTimer clock;
    clock.start();
    QVector<tipoPolyRec> out;
    // Room is taken once for the whole list, so the figure holds no growing of the vector.
    out.reserve(elements.size());
    for (CTipiElementi* e : elements) {
        tipoPolyRec r;
        // The casts are tried in turn and the first that fits gives the outline. An element of
        // another kind would still add a record, with an empty polygon.
        if (auto* p = dynamic_cast<CTipoSolSpezRec*>(e))
            r.m_polygon = p->getScenePolygon();
        else if (auto* rect = dynamic_cast<CTipoRetRec*>(e))
            r.m_polygon = rect->getScenePolygon();
        else if (auto* st = dynamic_cast<CTipoScalaRec*>(e))
            r.m_polygon = st->mapToScene(st->rect());
        else if (auto* el = dynamic_cast<CTipoEllisseRec*>(e))
            r.m_polygon = ConversioniElementi::itemToPolygon(el, 40, false);
        // One zero per point keeps the heights as long as the outline, as in the builder's
        // records.
        r.qtVert = QVector<double>(r.m_polygon.size(), 0);
        out.append(r);
    }
    return clock.nsecsElapsed() / 1e6;
}

// For one kind and count at a time, the elements are written from one window, read back into
// another, given a material and built in six ways, run after run. Medians go into a Figure, and
// the first and last Figure give the exponents. A failed write or read, a wrong count or an empty
// result ends the program, so that no figure is printed for a drawing that is not the one asked
// for.
void solids(const BenchHome& home, int runs, QTextStream& out)
{
    const QString path = home.path() + QStringLiteral("/solidi.vlt");
    const char* const combos[] = {"mode 0", "mode 1", "mode 2", "mode 0 uv", "mode 1 uv", "mode 2 uv"};
    for (const char* name : {"slab", "roof", "box", "pyramid", "cylinder", "cone", "stair"}) {
        const QString kind = QString::fromLatin1(name);
        const bool stair = kind == QLatin1String("stair");
        struct Figure
        {
            double n = 0, faces = 0, floor = 0;
            double ms[6] = {};
        };
        std::vector<Figure> figures;
        for (int count : stair ? std::vector<int>{100, 300, 1000} : std::vector<int>{1000, 3000, 10000}) {
            {
                // The block ends the writing window before the reading one is made, so the two
                // documents are not in memory together while the faces are timed.
                MainWindow w;
                CTipoLucRec* floor = w.currentLayer();
                const QRectF area = w.gPOG.areaLavoro;
                // The smallest square grid that holds them: 1,000 elements take 32 by 32 cells, of
                // which 24 stay empty. The cell comes from the area's width, and is used for the
                // height as well.
                const int side = int(std::ceil(std::sqrt(double(count))));
                const double cell = area.width() / side;
                // Rows are filled from the left: with 32 to a row, element 40 goes to column 8 of
                // row 1.
                for (int i = 0; i < count; ++i)
                    solidOver(w, floor, kind, area.topLeft() + QPointF(cell * (i % side), cell * (i / side)), cell);
                if (!CSerialize::saveGraphics(path, &w))
                    qFatal("the solids were not written");
                // The floor is taken out of the window's list and of the scene before it is
                // deleted, so neither is left with a pointer to it when the window is destroyed.
                w.mainHdl.clear();
                w.scene()->removeItem(floor);
                delete floor;
            }
            MainWindow w;
            if (!w.loadFile(path))
                qFatal("the solids were not read back");
            const QList<CTipiElementi*> elements = elementsOf(w);
            // An element lost on the way through the file would make the figures look better than
            // they are, so the count must be exact.
            if (elements.size() != count)
                qFatal("%d %s read back, %d written", int(elements.size()), name, count);
            // The material joins the document and is given to the elements before any timing. The
            // six combinations thus work on the same elements, and those without coordinates have
            // the textured material too.
            auto* mat = new CTipoMateriale(w.oggetto());
            mat->textureDiffuse = new CtipoTexture(serieDocumento, mat);
            mat->textureAttiva = true;
            w.materiale.append(mat);
            for (CTipiElementi* e : elements) {
                // Each kind keeps its materials in its own way: three numbered places for a slab
                // or roof, one for a box or an ellipse, four parts for a stair. A new kind in
                // solidOver needs its branch here as well.
                if (auto* p = dynamic_cast<CTipoSolSpezRec*>(e)) {
                    for (int i = 0; i < 3; ++i)
                        p->setSolaioMat(i, mat);
                } else if (auto* r = dynamic_cast<CTipoRetRec*>(e)) {
                    r->setMateriale(mat);
                } else if (auto* el = dynamic_cast<CTipoEllisseRec*>(e)) {
                    el->setMateriale(mat);
                } else if (auto* st = dynamic_cast<CTipoScalaRec*>(e)) {
                    st->setScalMat(mat);
                    st->setScalAlzateMat(mat);
                    st->setScalFianchiMat(mat);
                    st->setScalInfMat(mat);
                }
            }
            Figure f;
            f.n = count;
            std::vector<double> times[6], plain;
            for (int r = 0; r < runs; ++r) {
                // The index holds both choices, in the order of the names in combos: the remainder
                // by 3 is the mode, and from 3 on the coordinates are asked for. So 4 is mode 1
                // with coordinates.
                for (int c = 0; c < 6; ++c) {
                    QElapsedTimer clock;
                    clock.start();
                    // A new builder for each measurement, so that faces do not pile up from one to
                    // the next. The clock covers making it and is read before it is destroyed.
                    CSpliFace b(short(c % 3), c >= 3);
                    const int made = b.splitToFace(elements, false).size();
                    times[c].push_back(clock.nsecsElapsed() / 1e6);
                    // The count of mode 0 alone is kept. It is the divisor for all six figures per
                    // face, so that they can be compared with each other although other modes may
                    // make another number of faces.
                    if (c == 0)
                        f.faces = made;
                    // Also keeps the divisions by the number of faces below from dividing by zero.
                    if (made == 0)
                        qFatal("no faces for %s", name);
                }
                plain.push_back(plainOutlines(elements));
            }
            for (int c = 0; c < 6; ++c)
                f.ms[c] = median(times[c]);
            f.floor = median(plain);
            figures.push_back(f);
            out << count << " " << name << "s" << ", " << f.faces << " faces in mode 0; outline copy "
                << QString::number(f.floor, 'f', 2) << " ms\n";
            // From ms in all to ns apiece: 12 ms for 6,000 faces is 2,000 ns per face.
            for (int c = 0; c < 6; ++c)
                out << "    " << combos[c] << ": " << QString::number(f.ms[c], 'f', 1) << " ms, "
                    << QString::number(1e6 * f.ms[c] / f.faces, 'f', 0) << " ns per mode-0 face, "
                    << QString::number(1e6 * f.ms[c] / count, 'f', 0) << " ns per element, ratio "
                    << QString::number(f.ms[c] / f.floor, 'f', 1) << "\n";
            out << "    resident " << residentKiB() / 1024 << " MiB\n";
            out.flush();
        }
        // The exponent is taken between the smallest and the largest count; the one in the middle
        // is printed but does not enter it.
        const Figure& a = figures.front();
        const Figure& b = figures.back();
        out << "growth exponent of " << name << "s, " << a.n << " to " << b.n << ":";
        for (int c = 0; c < 6; ++c)
            out << " " << combos[c] << " " << QString::number(exponent(a.ms[c], a.n, b.ms[c], b.n), 'f', 2) << ";";
        out << " outline copy " << QString::number(exponent(a.floor, a.n, b.floor, b.n), 'f', 2) << "\n";
        out.flush();
    }
}

// Walls of 20 windows of one head shape, 60 wide every 80, in rows 50
// apart over the working area.
void wallsOfWindows(MainWindow& w, CTipoLucRec* floor, int windows, int forma)
{
    const QRectF area = w.gPOG.areaLavoro;
    const int perWall = 20;
    // Windows start at 20 and then every 80, so the twentieth runs from 1,540 to 1,600 and the
    // wall of 1,620 has 20 left after it, as before the first.
    const double pitch = 80, length = perWall * pitch + 20;
    const int columns = std::max(1, int(area.width() / (length + 100)));
    // Rounded up, so that a last wall takes the remainder: 100 windows need 5 walls, 101 need 6.
    // The rows below are rounded the same way.
    const int walls = (windows + perWall - 1) / perWall;
    const int rows = (walls + columns - 1) / columns;
    // The rows share out the height of the area, but do not come closer than 50. With too many
    // rows for that, the last ones run past the area.
    const double dy = std::max(50.0, (area.height() - 100) / std::max(1, rows));
    for (int k = 0; k < walls; ++k) {
        auto* wall = new CTipoMurRec(floor, &w);
        wall->setPos(area.topLeft() + QPointF((k % columns) * (length + 100), 50 + (k / columns) * dy));
        wall->setAxe(QPointF(0, 0), QPointF(length, 0));
        wall->setSpessP(15, 15);
        // Called once the axis and the thicknesses are set, and before the windows are added.
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        wall->setAltezP(300, 300);
        // The second condition ends the last wall early when the windows do not fill it, so that
        // exactly the number asked for is made.
        for (int i = 0; i < perWall && k * perWall + i < windows; ++i) {
            const double dist = 20 + i * pitch;
            auto* o = new CTipoAperturaRec(dist, 60, w.defaultOpening(), &w, wall);
            o->setDist_abs_extr_1(dist);
            o->setPortaSI(false);
            o->setDavSoglia(85);
            o->setAltezza(145);
            o->setTipoPF(CTipoAperturaRec::kPFMazzRette);
            o->setFormaPF(forma);
            // For the width of 60 used here, 15 is a quarter, the same share that facesOfOneWindow
            // gives this shape.
            o->setValPF(forma == CTipoAperturaRec::kPFcentroRibassato ? 15 : 25);
            o->setTipoVisibilita(1);
        }
        // Once per wall, after its last window, and not after each of them.
        wall->updateOpening();
    }
}

// The walls of the floor with their openings' plan polygons in scene
// coordinates, as the wall builder hands them over.
struct OpeningsOf
{
    // The two lists run in step: polygons[i] belongs to openings[i]. The openings are not owned;
    // they belong to the walls, so the pointers hold no longer than the window they came from.
    QVector<CTipoAperturaRec*> openings;
    QVector<QPolygonF> polygons;
};

OpeningsOf planPolygons(const QList<CTipiElementi*>& elements)
{
    OpeningsOf out;
    for (CTipiElementi* e : elements) {
        auto* wall = dynamic_cast<CTipoMurRec*>(e);
        if (!wall)
            continue;
        QVector<QLineF> fronts, backs;
        QVector<CColorLineF> records;
        QVector<QPolygonF> voids;
        wall->getListDrawPolygon(fronts, backs, records, voids, false);
        const QVector<CTipoAperturaRec*> openings = wall->getListOpening();
        // Openings and voids are matched by their place in the lists. If the wall gives fewer
        // voids, the openings left over are dropped; openingFigures sees this as a count below the
        // number written.
        for (int i = 0; i < openings.size() && i < voids.size(); ++i) {
            out.openings.append(openings.at(i));
            // The void comes in the wall's own coordinates and is mapped here, since the wall has
            // a position of its own.
            out.polygons.append(wall->mapToScene(voids.at(i)));
        }
    }
    return out;
}

// The faces of one window of the shape, width wide, in a wall high enough
// for it, in the mode.
int facesOfOneWindow(int forma, double width, short mode)
{
    MainWindow w;
    auto* wall = new CTipoMurRec(w.currentLayer(), &w);
    // The wall is 200 longer than the window, which starts at 100: a window of 960 sits in a wall
    // of 1,160 with 100 free on both sides.
    wall->setAxe(QPointF(0, 0), QPointF(width + 200, 0));
    wall->setSpessP(15, 15);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    // The widest window is also 960 high and starts 85 up, so its top is at 1,045, well under
    // 2,000.
    wall->setAltezP(2000, 2000);
    auto* o = new CTipoAperturaRec(100, width, w.defaultOpening(), &w, wall);
    o->setDist_abs_extr_1(100);
    o->setPortaSI(false);
    o->setDavSoglia(85);
    o->setAltezza(width);
    o->setTipoPF(CTipoAperturaRec::kPFMazzRette);
    o->setFormaPF(forma);
    o->setValPF(forma == CTipoAperturaRec::kPFcentroRibassato ? width / 4 : width / 3);
    o->setTipoVisibilita(1);
    wall->updateOpening();
    const OpeningsOf of = planPolygons({wall});
    // Mode 2 goes with texture coordinates and the others without, as in the timed runs of
    // openingFigures.
    CSpliFace b(mode, mode == 2);
    b.SFPorFinToSol(of.openings.value(0), of.polygons.value(0));
    return b.facce().size();
}

void openingFigures(int runs, QTextStream& out, const QString& path)
{
    // Indexed by the shape's number, so the names must stand in the order of the shape constants,
    // and there must be one for each shape up to kPFNumTipiForma.
    static const char* const shapes[] = {"rectangular", "semicircular", "segmental", "elliptical", "circle",
                                         "oval"};
    for (int forma = 0; forma < CTipoAperturaRec::kPFNumTipiForma; ++forma) {
        out << shapes[forma] << " window, faces per opening by width (polygons, triangles):";
        // From 20 to 960 the width grows 48 times; the counts printed show whether the faces of a
        // curved head grow with it or level off.
        for (double width : {20.0, 60.0, 240.0, 960.0})
            out << " " << width << " cm " << facesOfOneWindow(forma, width, 0) << ", "
                << facesOfOneWindow(forma, width, 2) << ";";
        out << "\n";
        out.flush();
    }
    for (int forma = 0; forma < CTipoAperturaRec::kPFNumTipiForma; ++forma) {
        struct Figure
        {
            double n, plan, polygons, triangles, floor0, floor2;
        };
        std::vector<Figure> figures;
        for (int windows : {100, 1000, 10000}) {
            {
                MainWindow w;
                CTipoLucRec* floor = w.currentLayer();
                wallsOfWindows(w, floor, windows, forma);
                if (!CSerialize::saveGraphics(path, &w))
                    qFatal("the walls were not written");
                w.mainHdl.clear();
                w.scene()->removeItem(floor);
                delete floor;
            }
            MainWindow w;
            if (!w.loadFile(path))
                qFatal("the walls were not read back");
            const QList<CTipiElementi*> elements = elementsOf(w);
            auto* mat = new CTipoMateriale(w.oggetto());
            mat->textureDiffuse = new CtipoTexture(serieDocumento, mat);
            w.materiale.append(mat);
            for (CTipiElementi* e : elements) {
                // The walls alone get the material, and in two of their places.
                if (auto* wall = dynamic_cast<CTipoMurRec*>(e)) {
                    wall->setMuroMat(0, mat);
                    wall->setMuroMat(2, mat);
                }
            }
            std::vector<double> plan, polygons, tri, floor0, floor2;
            int faces0 = 0, faces2 = 0, count = 0;
            for (int r = 0; r < runs; ++r) {
                QElapsedTimer clock;
                clock.start();
                // The plan polygons are made anew in each run and timed by themselves; the two
                // builders below take them ready, so their figures do not hold this work.
                const OpeningsOf o = planPolygons(elements);
                plan.push_back(clock.nsecsElapsed() / 1e6);
                count = o.openings.size();
                QVector<tipoPolyRec> made0, made2;
                // Restarted so that the builder's time starts here. Its block closes before the
                // clock is read, so destroying the builder is counted; the faces live on in made0,
                // which shares them.
                clock.restart();
                {
                    CSpliFace b(0, false);
                    for (int i = 0; i < count; ++i)
                        b.SFPorFinToSol(o.openings.at(i), o.polygons.at(i));
                    made0 = b.facce();
                }
                polygons.push_back(clock.nsecsElapsed() / 1e6);
                // The same openings again, now as triangles with coordinates, with the clock set
                // back to zero.
                clock.restart();
                {
                    CSpliFace b(2, true);
                    for (int i = 0; i < count; ++i)
                        b.SFPorFinToSol(o.openings.at(i), o.polygons.at(i));
                    made2 = b.facce();
                }
                tri.push_back(clock.nsecsElapsed() / 1e6);
                faces0 = made0.size();
                faces2 = made2.size();
                // The floor: the same faces' points and heights copied into
                // records one by one.
                for (const QVector<tipoPolyRec>* made : {&made0, &made2}) {
                    // The faces of both builders are copied under their own clock, because the
                    // triangles are other and usually more numerous records than the polygons;
                    // each ratio is taken to its own copy.
                    clock.restart();
                    QVector<tipoPolyRec> copy;
                    for (const tipoPolyRec& f : *made) {
                        tipoPolyRec c;
                        // New vectors are made and filled point by point. Assigning the polygon
                        // would just share its data, and the floor would come out far too low.
                        c.m_polygon = QVector<QPointF>(f.m_polygon.size());
                        c.qtVert = QVector<double>(f.qtVert.size());
                        std::copy(f.m_polygon.begin(), f.m_polygon.end(), c.m_polygon.begin());
                        std::copy(f.qtVert.begin(), f.qtVert.end(), c.qtVert.begin());
                        copy.append(c);
                    }
                    (made == &made0 ? floor0 : floor2).push_back(clock.nsecsElapsed() / 1e6);
                }
            }
            // The faces are checked along with the count because the figures per face divide by
            // them.
            if (count != windows || faces0 == 0)
                qFatal("%d openings read back, %d written", count, windows);
            const Figure f{double(windows), median(plan), median(polygons), median(tri), median(floor0),
                           median(floor2)};
            figures.push_back(f);
            out << shapes[forma] << " windows, " << windows << ": plan polygons " << QString::number(f.plan, 'f', 1)
                << " ms; polygons " << QString::number(f.polygons, 'f', 1) << " ms, " << faces0 << " faces ("
                << QString::number(double(faces0) / windows, 'f', 1) << " per opening, "
                << QString::number(1e6 * f.polygons / faces0, 'f', 0) << " ns/face, plain copy "
                << QString::number(f.floor0, 'f', 2) << " ms, ratio " << QString::number(f.polygons / f.floor0, 'f', 1)
                << "); triangles with uv " << QString::number(f.triangles, 'f', 1) << " ms, " << faces2 << " faces ("
                << QString::number(double(faces2) / windows, 'f', 1) << " per opening, "
                << QString::number(1e6 * f.triangles / faces2, 'f', 0) << " ns/face, plain copy "
                << QString::number(f.floor2, 'f', 2) << " ms, ratio "
                << QString::number(f.triangles / f.floor2, 'f', 1) << "); resident " << residentKiB() / 1024
                << " MiB\n";
            out.flush();
        }
        const Figure& a = figures.front();
        const Figure& b = figures.back();
        // The exponent of the plain copy is that of the triangles' copy, floor2; the one of the
        // polygons is printed in the lines above but has no exponent.
        out << "growth exponent of the " << shapes[forma] << " windows, " << a.n << " to " << b.n
            << ": plan polygons " << QString::number(exponent(a.plan, a.n, b.plan, b.n), 'f', 2) << ", polygons "
            << QString::number(exponent(a.polygons, a.n, b.polygons, b.n), 'f', 2) << ", triangles "
            << QString::number(exponent(a.triangles, a.n, b.triangles, b.n), 'f', 2) << ", plain copy "
            << QString::number(exponent(a.floor2, a.n, b.floor2, b.n), 'f', 2) << "\n";
        out.flush();
    }
}

// Walls 500 long joined end to end in rows over the working area, each
// with a rectangular window and a semicircular one.
void joinedWalls(MainWindow& w, CTipoLucRec* floor, int walls)
{
    const QRectF area = w.gPOG.areaLavoro;
    // The columns are 500 apart, the length of a wall, so that one wall ends where the next
    // begins. The 100 taken off is the margin, 50 of it before the first wall.
    const int columns = std::max(1, int((area.width() - 100) / 500));
    const int rows = (walls + columns - 1) / columns;
    // As in wallsOfWindows, the rows spread over the height but stay at least 60 apart, and may
    // run past the area when there are many.
    const double dy = std::max(60.0, (area.height() - 100) / std::max(1, rows));
    for (int k = 0; k < walls; ++k)
        muroConFinestre(w, floor, area.topLeft() + QPointF(50 + (k % columns) * 500.0, 50 + (k / columns) * dy));
}

// The faces of joined walls with their windows, read back from a file, in
// modes 0, 1 and 2 (the last with texture coordinates), top and bottom
// included as the 3D view asks for them; beside the plain copy of the
// faces made.
void wallFigures(int runs, QTextStream& out, const QString& path)
{
    struct Figure
    {
        // m0, m1 and m2 are the medians in ms of the three modes; floor is the copy of the mode 2
        // faces, so m2 is the one it is compared with.
        double n, m0, m1, m2, floor;
    };
    std::vector<Figure> figures;
    for (int walls : {100, 1000, 10000}) {
        {
            MainWindow w;
            CTipoLucRec* floor = w.currentLayer();
            joinedWalls(w, floor, walls);
            if (!CSerialize::saveGraphics(path, &w))
                qFatal("the walls were not written");
            w.mainHdl.clear();
            w.scene()->removeItem(floor);
            delete floor;
        }
        MainWindow w;
        if (!w.loadFile(path))
            qFatal("the walls were not read back");
        // Set on the window that was read, before the first build, so that the faces at the top
        // and bottom of the walls are in the counts and times.
        w.gPOX.SFancheInfSupMuri = true;
        const QList<CTipiElementi*> elements = elementsOf(w);
        auto* mat = new CTipoMateriale(w.oggetto());
        mat->textureDiffuse = new CtipoTexture(serieDocumento, mat);
        w.materiale.append(mat);
        int count = 0;
        for (CTipiElementi* e : elements) {
            if (auto* wall = dynamic_cast<CTipoMurRec*>(e)) {
                // All five places of the wall get the material.
                for (int slot = 0; slot < 5; ++slot)
                    wall->setMuroMat(slot, mat);
                ++count;
            }
        }
        if (count != walls)
            qFatal("%d walls read back, %d written", count, walls);
        std::vector<double> t[3], plain;
        int faces[3] = {0, 0, 0};
        for (int r = 0; r < runs; ++r) {
            // Declared outside the loop over the modes, so that after it the faces of the last
            // mode, 2, are still there for the plain copy. Changing the order of the modes would
            // change what is copied.
            QVector<tipoPolyRec> made;
            for (short mode : {0, 1, 2}) {
                QElapsedTimer clock;
                clock.start();
                {
                    CSpliFace b(mode, mode == 2);
                    // The result is not used here; the faces are fetched with facce on the next
                    // line, before the block destroys the builder.
                    b.splitToFace(elements, false);
                    made = b.facce();
                }
                t[mode].push_back(clock.nsecsElapsed() / 1e6);
                faces[mode] = made.size();
            }
            QElapsedTimer clock;
            clock.start();
            QVector<tipoPolyRec> copy;
            for (const tipoPolyRec& f : qAsConst(made)) {
                tipoPolyRec c;
                // The assignment shares the points, and detach then forces a copy of its own,
                // because made still holds the same data. The heights below need the same.
                c.m_polygon = f.m_polygon;
                c.m_polygon.detach();
                c.qtVert = f.qtVert;
                c.qtVert.detach();
                copy.append(c);
            }
            plain.push_back(clock.nsecsElapsed() / 1e6);
        }
        const Figure f{double(walls), median(t[0]), median(t[1]), median(t[2]), median(plain)};
        figures.push_back(f);
        out << "joined walls with two windows, " << walls << ":";
        // Put in an array so that the mode can pick the time, as it picks the number of faces.
        const double ms[3] = {f.m0, f.m1, f.m2};
        for (int mode = 0; mode < 3; ++mode)
            out << " mode " << mode << (mode == 2 ? " with uv " : " ") << QString::number(ms[mode], 'f', 1)
                << " ms, " << faces[mode] << " faces (" << QString::number(double(faces[mode]) / walls, 'f', 1)
                << " per wall, " << QString::number(1e6 * ms[mode] / faces[mode], 'f', 0) << " ns/face);";
        out << " plain copy of the triangles " << QString::number(f.floor, 'f', 2) << " ms, ratio "
            << QString::number(f.m2 / f.floor, 'f', 1) << "; resident " << residentKiB() / 1024 << " MiB\n";
        out.flush();
    }
    const Figure& a = figures.front();
    const Figure& b = figures.back();
    out << "growth exponent of the joined walls, " << a.n << " to " << b.n << ": mode 0 "
        << QString::number(exponent(a.m0, a.n, b.m0, b.n), 'f', 2) << ", mode 1 "
        << QString::number(exponent(a.m1, a.n, b.m1, b.n), 'f', 2) << ", mode 2 "
        << QString::number(exponent(a.m2, a.n, b.m2, b.n), 'f', 2) << ", plain copy "
        << QString::number(exponent(a.floor, a.n, b.floor, b.n), 'f', 2) << "\n";
    out.flush();
}

// "Separa in facce" over slabs 20 thick spread over the working area, read
// back from a file, the whole area in view: the floor selected with its
// command, the command with its dialog answered OK, its undo and its redo,
// each until the view is painted out; beside the same number of plain
// polygons made from the faces and pushed, as one step, the floor.
void separaFigures(int runs, QTextStream& out, const QString& path)
{
    struct Figure
    {
        // Medians in ms; floor is the time of pushing as many plain polygons, which the split is
        // measured against.
        double n, split, undo, redo, floor;
    };
    std::vector<Figure> figures;
    for (int slabs : {100, 1000, 10000}) {
        {
            MainWindow w;
            CTipoLucRec* floor = w.currentLayer();
            const QRectF area = w.gPOG.areaLavoro;
            const int side = int(std::ceil(std::sqrt(double(slabs))));
            const double dx = area.width() / side, dy = area.height() / side;
            for (int k = 0; k < slabs; ++k) {
                const QPointF at = area.topLeft() + QPointF((k % side) * dx, (k / side) * dy);
                // The slab takes 0.6 of its cell both ways, so neighbours do not touch. Its
                // corners are already scene coordinates, and the item is left at the origin.
                const QRectF r(at, QSizeF(dx * 0.6, dy * 0.6));
                auto* p = new CTipoSolSpezRec(QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}),
                                              floor);
                p->setMyDocument(&w);
                p->setTipo3D(solaio);
                p->quota = 300;
                p->spessoreSolaio = 20;
                p->mz = QVector<qreal>(4, 0);
            }
            if (!CSerialize::saveGraphics(path, &w))
                qFatal("the slabs were not written");
            w.mainHdl.clear();
            w.scene()->removeItem(floor);
            delete floor;
        }
        std::vector<double> split, undo, redo, plain;
        int made = 0;
        // The split changes the drawing, so each run opens the file in a new window instead of
        // working on the result of the run before.
        for (int r = 0; r < runs; ++r) {
            MainWindow w;
            w.resize(1600, 1000);
            // The window is really shown and left to settle, because the times below run until the
            // view is painted.
            w.show();
            settle();
            if (!w.loadFile(path))
                qFatal("the slabs were not read back");
            QWidget* viewport = w.view()->viewport();
            // After the file is read, so that the whole of its working area is in view; the
            // repaint this brings is waited for and stays out of the first figure.
            w.view()->fitInView(w.gPOG.areaLavoro, Qt::KeepAspectRatio);
            untilPainted(viewport);
            w.findChild<QAction*>(QStringLiteral("actionSeleziona_piano_attivo"))->trigger();
            untilPainted(viewport);
            // Taken before the split, for the message of the check below.
            const int before = w.currentLayer()->childItems().size();
            // The dialog answered as a user does, from inside its own loop.
            QTimer::singleShot(0, [] {
                // Queued before the command is triggered, since the trigger does not return while
                // the dialog is up. The dialog's event loop then runs this and presses OK. If no
                // dialog is open, nothing happens here.
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
            QAction* action = w.findChild<QAction*>(QStringLiteral("actionSepara_in_facce"));
            split.push_back(timed(viewport, [&] { action->trigger(); }));
            // The undo and the redo are timed as one call each, which covers the whole split only
            // if it is a single step.
            if (w.undoStack->count() != 1)
                qFatal("the split made no step");
            made = 0;
            // Counts the live polygons under the floor. Items marked as deleted are passed over,
            // since an item taken away by a command can remain a child of the floor.
            for (QGraphicsItem* child : w.currentLayer()->childItems()) {
                auto* p = qgraphicsitem_cast<CTipoSolSpezRec*>(child);
                made += p && !p->deleted() ? 1 : 0;
            }
            // A slab without holes has six faces, top, bottom and four sides: 100 slabs must leave
            // 600 polygons.
            if (made != 6 * slabs)
                qFatal("%d polygons for %d slabs (%d items before)", made, slabs, before);
            // The undo and redo form a pair, so the drawing is split again when the outlines are
            // gathered.
            undo.push_back(timed(viewport, [&] { w.undoStack->undo(); }));
            redo.push_back(timed(viewport, [&] { w.undoStack->redo(); }));
            // The floor: as many plain polygons from the same outlines,
            // pushed as one step.
            QVector<QPolygonF> outlines;
            // The outlines are gathered before the clock starts, in scene coordinates, so the
            // floor's time holds the making and pushing of polygons and not the reading of the old
            // ones.
            for (QGraphicsItem* child : w.currentLayer()->childItems()) {
                auto* p = qgraphicsitem_cast<CTipoSolSpezRec*>(child);
                if (p && !p->deleted())
                    outlines.append(p->mapToScene(p->polygon()));
            }
            plain.push_back(timed(viewport, [&] {
                // Without the macro each polygon would be a step of its own; with it they form
                // one, like the split.
                w.undoStack->beginMacro(QStringLiteral("floor"));
                for (const QPolygonF& outline : qAsConst(outlines)) {
                    auto* p = new CTipoSolSpezRec(outline, w.currentLayer());
                    p->setMyDocument(&w);
                    w.undoStack->push(new AddCommand(p, w.scene(), w.currentLayer(), false));
                }
                w.undoStack->endMacro();
            }));
            // The commands go while the window and its items still exist.
            w.undoStack->clear();
            w.mainHdl.clear();
        }
        const Figure f{double(slabs), median(split), median(undo), median(redo), median(plain)};
        figures.push_back(f);
        // The time per polygon is in microseconds, hence 1e3: 30 ms for 600 polygons is 50 us.
        out << "Separa in facce, " << slabs << " slabs into " << made << " polygons: "
            << QString::number(f.split, 'f', 1) << " ms (" << QString::number(1e3 * f.split / made, 'f', 1)
            << " us per new polygon), undo " << QString::number(f.undo, 'f', 1) << " ms, redo "
            << QString::number(f.redo, 'f', 1) << " ms; plain polygons pushed "
            << QString::number(f.floor, 'f', 1) << " ms, ratio " << QString::number(f.split / f.floor, 'f', 2)
            << "; resident " << residentKiB() / 1024 << " MiB\n";
        out.flush();
    }
    const Figure& a = figures.front();
    const Figure& b = figures.back();
    out << "growth exponent of Separa in facce, " << a.n << " to " << b.n << " slabs: split "
        << QString::number(exponent(a.split, a.n, b.split, b.n), 'f', 2) << ", undo "
        << QString::number(exponent(a.undo, a.n, b.undo, b.n), 'f', 2) << ", redo "
        << QString::number(exponent(a.redo, a.n, b.redo, b.n), 'f', 2) << ", plain polygons "
        << QString::number(exponent(a.floor, a.n, b.floor, b.n), 'f', 2) << "\n";
    out.flush();
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    // Text that is no number reads as 0 and is raised to 1. The part to run is looked for in the
    // second argument, so the number of runs must be given before it: "solids" alone as the first
    // would mean one run of everything.
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    QTextStream out(stdout);
    const QString path = home.path() + QStringLiteral("/facce.vlt");
    // leaveNow must not come back: no return follows it, and the program would go on with the
    // meshes.
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("openings")) {
        openingFigures(runs, out, path);
        home.leaveNow();
    }
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("walls")) {
        wallFigures(runs, out, path);
        home.leaveNow();
    }
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("separa")) {
        separaFigures(runs, out, path);
        home.leaveNow();
    }
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("solids")) {
        solids(home, runs, out);
        home.leaveNow();
    }

    for (short kind : {short(kGridMesh), short(kTriMesh)}) {
        struct Figure
        {
            double n, polygons, triangles, floor;
        };
        std::vector<Figure> figures;
        for (int triangles : {10000, 100000, 1000000}) {
            {
                // Written from a window of its own and read into a new one, as for the solids, so
                // that what is timed is a drawing that has been through the file.
                MainWindow w;
                CTipoLucRec* floor = w.currentLayer();
                meshOver(w, floor, kind, triangles);
                if (!CSerialize::saveGraphics(path, &w))
                    qFatal("the meshes were not written");
                w.mainHdl.clear();
                w.scene()->removeItem(floor);
                delete floor;
            }
            MainWindow w;
            if (!w.loadFile(path))
                qFatal("the meshes were not read back");
            const QList<CTipiElementi*> elements = elementsOf(w);
            // A textured material, so that the triangles get coordinates.
            auto* mat = new CTipoMateriale(w.oggetto());
            mat->textureDiffuse = new CtipoTexture(serieDocumento, mat);
            w.materiale.append(mat);
            for (CTipiElementi* e : elements) {
                if (auto* mesh = dynamic_cast<CTipoMeshRec*>(e))
                    mesh->setMateriale(mat);
            }
            std::vector<double> polygons, tri, plain;
            // faces is what plainCopy counts in the mesh, the number expected; made is what the
            // builders give.
            int faces = 0, made = 0;
            for (int r = 0; r < runs; ++r) {
                QElapsedTimer clock;
                clock.start();
                {
                    CSpliFace b(0, false);
                    made = b.splitToFace(elements, false).size();
                }
                polygons.push_back(clock.nsecsElapsed() / 1e6);
                clock.restart();
                {
                    CSpliFace b(2, true);
                    // Keeps the smaller of the two builders' counts, so that one builder leaving
                    // triangles out is enough to fail the check after the runs.
                    made = std::min<int>(made, b.splitToFaceTria(elements, true).size());
                }
                tri.push_back(clock.nsecsElapsed() / 1e6);
                plain.push_back(plainCopy(elements, faces));
            }
            // Compares the counts of the last run. Every triangle of the mesh has to come out as a
            // face, or the times per face would not be comparable with the copy.
            if (made != faces)
                qFatal("%d faces built, %d expected", made, faces);
            const Figure f{double(faces), median(polygons), median(tri), median(plain)};
            figures.push_back(f);
            out << (kind == kGridMesh ? "grid" : "triangle") << " mesh, " << faces << " triangles: polygons "
                << QString::number(f.polygons, 'f', 1) << " ms (" << QString::number(1e6 * f.polygons / faces, 'f', 0)
                << " ns/face), triangles with uv " << QString::number(f.triangles, 'f', 1) << " ms ("
                << QString::number(1e6 * f.triangles / faces, 'f', 0) << " ns/face); plain copy "
                << QString::number(f.floor, 'f', 1) << " ms; ratios " << QString::number(f.polygons / f.floor, 'f', 2)
                << ", " << QString::number(f.triangles / f.floor, 'f', 2) << "; resident " << residentKiB() / 1024
                << " MiB\n";
            out.flush();
        }
        const Figure& a = figures.front();
        const Figure& b = figures.back();
        out << "growth exponent, " << a.n << " to " << b.n << ": polygons "
            << QString::number(exponent(a.polygons, a.n, b.polygons, b.n), 'f', 2) << ", triangles "
            << QString::number(exponent(a.triangles, a.n, b.triangles, b.n), 'f', 2) << ", plain copy "
            << QString::number(exponent(a.floor, a.n, b.floor, b.n), 'f', 2) << "\n";
    }

    // One contour with holes, as the slab builder hands it over.
    for (int holes : {1, 100}) {
        // Pairs of the number of points and the median in ms. exponent takes the time first, hence
        // second before first where it is called.
        std::vector<std::pair<double, double>> perSize;
        for (int vertices : {10, 100, 1000, 10000}) {
            QVector<QPolygonF> contours{ring(vertices, 5000, QPointF())};
            const int side = 10;
            for (int h = 0; h < holes; ++h) {
                const int i = h % side, j = h / side;
                // Ten holes to a row, 500 apart and 200 across, so they do not touch: hole 57 is
                // at (1000, 0). The farthest centre is about 3,536 from the middle, inside even
                // the contour of 10 vertices, whose sides come no nearer than about 4,755.
                contours.append(ring(4, 100, QPointF(-2500 + 500 * i, -2500 + 500 * j)));
            }
            QVector<QVector<double>> heights;
            int total = 0;
            for (const QPolygonF& c : contours) {
                // The heights follow the contours list for list and point for point; all are 10, a
                // level face.
                heights.append(QVector<double>(c.size(), 10));
                // The holes' points count too: 10 vertices with 100 holes are 410 points, so the
                // exponent there is taken from 410 to 10,400 and not from 10 to 10,000.
                total += c.size();
            }
            std::vector<double> times;
            int faces = 0;
            for (int r = 0; r < runs; ++r) {
                // Made before the clock starts, so the figure is that of tasselate alone; a new
                // one per run starts without faces.
                CSpliFace b(2, false);
                QElapsedTimer clock;
                clock.start();
                if (!b.tasselate(contours, heights, tipoPolyRec(), nullptr, QString()))
                    qFatal("not triangulated");
                times.push_back(clock.nsecsElapsed() / 1e6);
                faces = b.facce().size();
            }
            const double ms = median(times);
            perSize.push_back({double(total), ms});
            // The number of faces is raised to 1 in the division, so an empty result prints a
            // figure instead of dividing by zero.
            out << "tasselate, " << vertices << " vertices and " << holes << (holes == 1 ? " hole: " : " holes: ")
                << QString::number(ms, 'f', 3) << " ms, " << faces << " triangles, "
                << QString::number(1e6 * ms / total, 'f', 0) << " ns/vertex, "
                << QString::number(1e6 * ms / std::max(faces, 1), 'f', 0) << " ns/face\n";
            out.flush();
        }
        out << "growth exponent of tasselate with " << holes << (holes == 1 ? " hole" : " holes") << ": "
            << QString::number(exponent(perSize.front().second, perSize.front().first, perSize.back().second,
                                        perSize.back().first),
                               'f', 2)
            << "\n";
    }
    // Reached without a part named in the second argument: the remaining parts follow one another.
    // The last three write to the same path, each size replacing the file before it, while solids
    // has a file of its own.
    solids(home, runs, out);
    openingFigures(runs, out, path);
    wallFigures(runs, out, path);
    separaFigures(runs, out, path);
    home.leaveNow();
}
