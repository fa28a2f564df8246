/*
 * Builds the members of a sloping floor from its measures. CreaFloor and CreaFloor90 each drop the
 * previous result, refuse a layout that is too large, count the members per family with conta and
 * then step across the plan placing them. Walls, faces and meshes are made from templates, which
 * have to be set up before the first copy is taken. The constructor fixes the slope's cosine, sine
 * and tangent, and these turn member sizes into plan offsets and heights. Finished members are
 * collected in m_elementi.
 */
#include "Dialog/costruttorefloor.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/streamio.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "elements/utilitymesh.h"
#include "scene/scene.h"

namespace {

// The whole members of a quotient: none for one that is not a number, is
// infinite or below one.
double membri(double quotient)
{
    // A spacing of 0 makes the quotient infinite or NaN, so that family is left out. 500 / 60 =
    // 8.33 gives 8.
    return std::isfinite(quotient) && quotient >= 1 ? std::floor(quotient) : 0;
}

int intero(double count)
{
    // Converting a double beyond the range of int is undefined, so the count is capped first.
    return int(std::min(count, double(std::numeric_limits<int>::max())));
}

struct Conteggi
{
    // Counts stay doubles so that a huge quotient can be compared with the limit before anything
    // is converted to int.
    double travicelli = 0;
    double superiori = 0;
    double travi = 0;
};

// Members per family of the layout the switch picks; a family of no height
// has none.
Conteggi conta(const ParametriFloor& p)
{
    // The side along which upper elements and beams are spaced; the other side, up, spaces the
    // rafters. Turning the layout swaps the two, and the creating methods step along the same
    // sides.
    const double across = p.ruota90 ? p.larghezza : p.lunghezza;
    const double up = p.ruota90 ? p.lunghezza : p.larghezza;
    Conteggi n;
    if (p.altezzaTravicelli > 0)
        n.travicelli = membri(up / p.interasseTravicelli);
    // Strips start at 0 and not half a spacing in, hence one more: 600 / 50 + 1 = 13, the last one
    // starting at 600.
    if (p.altezzaSuperiori > 0)
        n.superiori = membri(across / p.interasseSuperiori + 1);
    if (p.altezzaTravi > 0)
        n.travi = membri(across / p.interasseTravi);
    return n;
}

} // namespace

CostruttoreFloor::CostruttoreFloor(Documento* win, const ParametriFloor& parametri, const Materiali& materiali)
    : win(win)
    , m_p(parametri)
    , m_m(materiali)
{
    // Degrees to radians.
    const double a = m_p.angolo * 0.017453292519943295;
    m_c = std::cos(a);
    m_s = std::sin(a);
    m_t = std::tan(a);
}

CostruttoreFloor::~CostruttoreFloor() = default;

double CostruttoreFloor::conteggio(const ParametriFloor& p)
{
    const Conteggi n = conta(p);
    // A rafter of CreaFloor90 is a box of six faces; a chamfered beam two
    // end faces and its mesh, a square one of CreaFloor90 a wall.
    const double rafter = p.ruota90 ? 6 : 1;
    const double beam = p.ruota90 && !p.smussa ? 1 : 3;
    // Ten rafters, five upper elements and three chamfered beams make 10 + 5 + 9 = 24 elements, or
    // 60 + 5 + 9 = 74 when turned by 90 degrees.
    return n.travicelli * rafter + n.superiori + n.travi * beam;
}

bool CostruttoreFloor::troppoGrande(const ParametriFloor& p)
{
    return !(conteggio(p) <= kMassimoElementi);
}

bool CostruttoreFloor::entroMisure(const ParametriFloor& p)
{
    const double M = StreamIO::kMisuraMassima;
    const double c = std::cos(qDegreesToRadians(p.angolo));
    const double t = std::fabs(std::tan(qDegreesToRadians(p.angolo)));
    // A deliberately generous bound: every plan measure is added up, so no single member has to be
    // traced to its farthest corner.
    const double piano = std::fabs(p.larghezza) + std::fabs(p.lunghezza) + std::fabs(p.baseTravicelli)
                         + std::fabs(p.baseTravi) + std::fabs(p.baseSuperiori) + std::fabs(p.interasseTravicelli)
                         + std::fabs(p.interasseTravi) + std::fabs(p.interasseSuperiori);
    const double profondo = std::fabs(p.altezzaTravicelli) + std::fabs(p.altezzaTravi) + std::fabs(p.altezzaSuperiori);
    // Rise over that plan length plus the depths measured vertically. At 45 degrees, 1000 of plan
    // and 50 of depth give 1000 + 70.7 = 1070.7. Towards 90 degrees the tangent grows without
    // bound and the layout is refused.
    const double alto = t * piano + profondo / c;
    // A NaN in the measures fails these comparisons, so it is refused as well.
    return piano <= M && alto <= M;
}

void CostruttoreFloor::nuovoModelloPoligono()
{
    // Replaces and frees the previous template. The new one has none of the settings of
    // configuraModello, so that call has to follow before faces are made.
    m_modelloPoligono = std::make_unique<CTipoSolSpezRec>(static_cast<QGraphicsItem*>(nullptr), nullptr);
    m_modelloPoligono->setMyDocument(win);
}

void CostruttoreFloor::configuraModello(double quota)
{
    CTipoSolSpezRec* t = m_modelloPoligono.get();
    t->setColorItem(win->coloreAttuale);
    t->setChiuso(true);
    t->setParteVisibile(0, true);
    t->setParteVisibile(1, false);
    t->setParteVisibile(2, false);
    t->setTipo3D(solaio);
    // A face has no body below it, so that it stays a surface an object of
    // surfaces can be turned with.
    t->spessoreSolaio = 0;
    t->quota = quota;
}

int CostruttoreFloor::pennaSuperiori() const
{
    // The depth of the upper elements as a pen, within the document's table.
    const double depth = std::fmin(m_p.altezzaSuperiori / m_c, 1e9);
    // An empty table still gives 0 here, which keeps the upper bound of the clamp from falling
    // below its lower one.
    const int last = std::max(0, int(win->m_listSpessorePenne.size()) - 1);
    // The depth is cut to a whole index: 5 at 30 degrees is 5.77 measured vertically, so pen 5. A
    // depth of 20 in a table of ten pens gives the last, 9.
    return std::clamp(int(std::trunc(std::fmax(depth, 0))), 0, last);
}

void CostruttoreFloor::nuovoModelloMesh(int points)
{
    m_modelloMesh = std::make_unique<CTipoMeshRec>(static_cast<QGraphicsItem*>(nullptr), nullptr, kGridMesh);
    m_modelloMesh->setMyDocument(win);
    m_modelloMesh->setColorItem(win->coloreAttuale);
    // Two rows of the given number of points. The count must match the section the callers then
    // write, point by point, into each copy.
    UtilityMesh::initMesh(m_modelloMesh.get(), 0, points, 2, points);
}

std::unique_ptr<CTipoMurRec> CostruttoreFloor::modelloMuro(double q1, double q2, double half, double height) const
{
    auto wall = std::make_unique<CTipoMurRec>(static_cast<QGraphicsItem*>(nullptr), nullptr);
    // The heights ask the document, so it comes first.
    wall->setMyDocument(win);
    wall->setEpsAgg(0, 0);
    wall->setEpsAgg(1, 0);
    wall->setColorItem(win->coloreAttuale);
    // Elevations of the two ends, equal for a level wall and different for one that climbs; height
    // is measured vertically from them.
    wall->setQuotaP1(q1);
    wall->setQuotaP2(q2);
    wall->setSpessP(half, half);
    wall->setAltezP1(height);
    wall->setAltezP2(height);
    return wall;
}

CTipoMurRec* CostruttoreFloor::muro(CTipoMurRec& modello, QPointF from, double length, CTipoMateriale* material)
{
    auto* wall = new CTipoMurRec(&modello, win->currentLayer());
    wall->setMyDocument(win);
    // The axis starts at the wall's own origin and runs along growing x; its place on the floor
    // comes only from the position set below.
    wall->setAxe(QPointF(0, 0), QPointF(length, 0));
    for (int i = 0; i < 5; ++i)
        wall->setMuroMat(i, material);
    // The wall lies centred on its axis, so callers pass the centre line in from and not an edge.
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    wall->setPosNoSignal(from);
    if (m_maniglie)
        wall->addHandles();
    if (Scene* scene = win->scene()) {
        // The scene's maximum goes up with each member, which keeps later members above earlier
        // ones.
        scene->setzValueMassimo(scene->zValueMassimo() + 0.1);
        wall->setZValue(scene->zValueMassimo());
    }
    wall->setSelectableMovable();
    m_elementi.append(wall);
    return wall;
}

CTipoSolSpezRec* CostruttoreFloor::faccia(const QVector<QPointF>& points, const QVector<double>& heights)
{
    // The template's state at this moment is what counts: callers either set its quota just
    // before, or overwrite the quota of the returned face.
    auto* face = new CTipoSolSpezRec(m_modelloPoligono.get(), win->currentLayer());
    face->setPolygon(QPolygonF(points));
    // One height per point, in the same order.
    face->setArrayQuote(heights);
    face->setMyDocument(win);
    face->setChiuso(true);
    // The corners keep the heights given, not those of a slope.
    face->setComplanare(false);
    // The pen of its thickness, as the document reads it back.
    face->setPenSpessore(face->spessore());
    face->aggiornaPos();
    if (m_maniglie)
        face->addHandles();
    face->createSelectionPolygon();
    if (Scene* scene = win->scene()) {
        scene->setzValueMassimo(scene->zValueMassimo() + 0.1);
        face->setZValue(scene->zValueMassimo());
    }
    face->setSelectableMovable();
    m_elementi.append(face);
    return face;
}

CTipoSolSpezRec* CostruttoreFloor::CreaFaccia4Vertici(const double& x1, const double& y1, const double& z1,
                                                      const double& x2, const double& y2, const double& z2,
                                                      const double& x3, const double& y3, const double& z3,
                                                      const double& x4, const double& y4, const double& z4)
{
    // Corners have to follow the outline in turn, in either direction; taken crosswise they would
    // give a face that intersects itself. The heights are relative to the face's quota.
    return faccia({{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}, {z1, z2, z3, z4});
}

CTipoSolSpezRec* CostruttoreFloor::CreaFaccia8Vertici(
    const double& x1, const double& y1, const double& z1, const double& x2, const double& y2, const double& z2,
    const double& x3, const double& y3, const double& z3, const double& x4, const double& y4, const double& z4,
    const double& x5, const double& y5, const double& z5, const double& x6, const double& y6, const double& z6,
    const double& x7, const double& y7, const double& z7, const double& x8, const double& y8, const double& z8)
{
    CTipoSolSpezRec* face = faccia({{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}, {x5, y5}, {x6, y6}, {x7, y7}, {x8, y8}},
                                   {z1, z2, z3, z4, z5, z6, z7, z8});
    face->setColorItem(win->coloreAttuale);
    face->setTipo3D(solaio);
    return face;
}

void CostruttoreFloor::materialiFaccia(CTipoSolSpezRec* face, CTipoMateriale* material)
{
    for (int i = 0; i < 3; ++i)
        face->setSolaioMat(i, material);
}

// For beams only, as the material shows. Both callers write all the points of the two rows before
// handing the mesh over.
void CostruttoreFloor::finisciMesh(CTipoMeshRec* mesh, double quota)
{
    mesh->setMeshQuota(quota);
    mesh->aggiornaPos();
    UtilityMesh::closeMesh(mesh, m_maniglie);
    mesh->setMateriale(m_m.travi);
    m_elementi.append(mesh);
}

QVector<CostruttoreFloor::Punto> CostruttoreFloor::profiloTrave(double b, double h) const
{
    const double c = m_c;
    const double s = m_s;
    // The section turned by the slope, its first point at the near upper edge. The last point
    // repeats the first so that the mesh closes around the beam: b = 20, h = 30 at angle 0 gives
    // (0,0), (20,0), (20,-30), (0,-30), (0,0).
    if (!m_p.smussa)
        return {{0, 0}, {b * c, b * s}, {b * c + h * s, b * s - h * c}, {h * s, -h * c}, {0, 0}};
    // Eight corners and the repeated first one, set in by 15 percent of each side. At angle 0 the
    // same beam starts (3,0), (17,0), (20,-4.5), (20,-25.5).
    return {{0.15 * b * c, 0},
            {0.85 * b * c, 0.85 * b * s},
            {b * c + 0.15 * h * s, b * s - 0.15 * h * c},
            {b * c + 0.85 * h * s, b * s - 0.85 * h * c},
            {0.85 * b * c + h * s, 0.85 * b * s - h * c},
            {0.15 * b * c + h * s, 0.15 * b * s - h * c},
            {0.85 * h * s, -0.85 * h * c},
            {0.15 * h * s, -0.15 * h * c},
            {0.15 * b * c, 0}};
}

void CostruttoreFloor::CreaFloor()
{
    // Cleared before the checks, so a refused layout leaves an empty list and not the earlier
    // members. Only the pointers are dropped; the elements themselves are not deleted.
    m_elementi.clear();
    if (!win || troppoGrande(m_p) || !entroMisure(m_p))
        return;
    const ParametriFloor& p = m_p;
    const double A = p.larghezza;
    const double B = p.lunghezza;
    const double c = m_c;
    const double t = m_t;
    const Conteggi n = conta(p);

    // Rafters: walls up the slope, standing on it. A wall is twice its
    // half-thickness thick, so the half of the base.
    if (n.travicelli > 0) {
        // The depth is given square to the slope and a wall's height is vertical, hence the
        // division by the cosine: 20 at 30 degrees becomes 23.1.
        const std::unique_ptr<CTipoMurRec> modello =
            modelloMuro(0, B * t, p.baseTravicelli / 2, p.altezzaTravicelli / c);
        const double D = p.interasseTravicelli;
        // Centre lines lie half a spacing in: with D = 60 on a width of 200 there are three
        // rafters, at 30, 90 and 150, and the remainder stays at the far side.
        for (int k = 0; k < intero(n.travicelli); ++k)
            muro(*modello, QPointF(0, D / 2 + k * D), B, m_m.travicelli);
    }

    nuovoModelloPoligono();
    // Configured whatever the upper elements, so that the beam end faces
    // copy a face template.
    configuraModello(0);
    m_modelloPoligono->setPenSpessore(pennaSuperiori());

    // Upper elements: strips across the slope, lying on the rafters.
    if (n.superiori > 0) {
        const double D = p.interasseSuperiori;
        const double b = p.baseSuperiori;
        for (int i = 0; i < intero(n.superiori); ++i) {
            const double x = i * D;
            // The height at the strip's lower edge, above rafter and strip together. At 45 degrees
            // with depths 10 and 2, the strip at x = 100 gets 16.97 + 100 = 116.97. The corner
            // heights passed below add only the rise over the strip's own width.
            m_modelloPoligono->quota = (p.altezzaTravicelli + p.altezzaSuperiori) / c + x * t;
            CTipoSolSpezRec* face = CreaFaccia4Vertici(x, 0, 0, x, A, 0, x + b, A, b * t, x + b, 0, b * t);
            materialiFaccia(face, m_m.superiori);
        }
    }

    // Main beams: across the slope, hanging below it.
    if (n.travi > 0) {
        const QVector<Punto> profilo = profiloTrave(p.baseTravi, p.altezzaTravi);
        nuovoModelloMesh(profilo.size());
        const double D = p.interasseTravi;
        // The near upper edge, set so that the middle of the upper side falls on D / 2 in plan: D
        // = 100 and b = 20 at angle 0 start at 40.
        double x = D / 2 - p.baseTravi * c / 2;
        // The slope's height at that edge. The section's heights are relative to it, so mesh and
        // end faces all take it as their quota.
        double e = x * t;
        // The repeated last point of the section is for the mesh alone; an end face is a closed
        // polygon and needs no second copy of its first corner.
        const int ends = p.smussa ? 8 : 4;
        for (int k = 0; k < intero(n.travi); ++k) {
            auto* mesh = new CTipoMeshRec(m_modelloMesh.get(), win->currentLayer());
            mesh->setMyDocument(win);
            for (int j = 0; j < profilo.size(); ++j) {
                // Row 0 lies at y = 0 and row 1 at y = A, with the same heights, since the beam
                // runs level across the slope.
                UtilityMesh::setElementMesh(mesh, j, 0, QPointF(x + profilo[j].u, 0), profilo[j].z);
                UtilityMesh::setElementMesh(mesh, j, 1, QPointF(x + profilo[j].u, A), profilo[j].z);
            }
            for (const double y : {0.0, A}) {
                QVector<QPointF> points;
                QVector<double> heights;
                for (int j = 0; j < ends; ++j) {
                    points.append(QPointF(x + profilo[j].u, y));
                    heights.append(profilo[j].z);
                }
                CTipoSolSpezRec* face = faccia(points, heights);
                if (ends == 8) {
                    face->setColorItem(win->coloreAttuale);
                    face->setTipo3D(solaio);
                }
                materialiFaccia(face, m_m.travi);
                // Set on the finished face because the template's quota was last moved for the
                // upper elements and does not follow the beams.
                face->quota = e;
            }
            finisciMesh(mesh, e);
            // Plan position and height advance together; changing one step without the other would
            // take the beams off the slope.
            x += D;
            e += D * t;
        }
    }
}

void CostruttoreFloor::CreaFloor90()
{
    m_elementi.clear();
    if (!win || troppoGrande(m_p) || !entroMisure(m_p))
        return;
    const ParametriFloor& p = m_p;
    const double A = p.larghezza;
    const double B = p.lunghezza;
    const double c = m_c;
    const double s = m_s;
    const double t = m_t;
    const Conteggi n = conta(p);

    nuovoModelloPoligono();
    // Rafters: boxes of six faces across the slope.
    if (n.travicelli > 0) {
        const double b = p.baseTravicelli;
        const double h = p.altezzaTravicelli;
        const double D = p.interasseTravicelli;
        configuraModello(0);
        m_modelloPoligono->setPenSpessore(0);
        double x = D / 2 - b * c / 2;
        // This height rests the box on the slope. At 30 degrees with h = 20, the lower near corner
        // is 23.09 - 17.32 = 5.77 above the slope's height at x, and the slope itself climbs 5.77
        // over the 10 that corner lies further on.
        m_modelloPoligono->quota = h / c + x * t;
        for (int k = 0; k < intero(n.travicelli); ++k) {
            // Corners of the turned section, counted from the near upper edge. For b = 10 and h =
            // 20 at 30 degrees they are (8.66, 5), (18.66, -12.32) and (10, -17.32), relative to x
            // and the quota.
            const double x1 = x + b * c, z1 = b * s;
            const double x2 = x + b * c + h * s, z2 = b * s - h * c;
            const double x3 = x + h * s, z3 = -h * c;
            // Upper side, far side, underside and near side, each running from y = 0 to y = A,
            // then the two ends.
            CTipoSolSpezRec* const faces[] = {
                CreaFaccia4Vertici(x, 0, 0, x, A, 0, x1, A, z1, x1, 0, z1),
                CreaFaccia4Vertici(x1, 0, z1, x1, A, z1, x2, A, z2, x2, 0, z2),
                CreaFaccia4Vertici(x3, 0, z3, x3, A, z3, x2, A, z2, x2, 0, z2),
                CreaFaccia4Vertici(x3, 0, z3, x3, A, z3, x, A, 0, x, 0, 0),
                CreaFaccia4Vertici(x, 0, 0, x1, 0, z1, x2, 0, z2, x3, 0, z3),
                CreaFaccia4Vertici(x, A, 0, x1, A, z1, x2, A, z2, x3, A, z3)};
            for (CTipoSolSpezRec* face : faces)
                materialiFaccia(face, m_m.travicelli);
            x += D;
            // The corner heights are the same for each box, so the climb from one rafter to the
            // next is carried by the template's quota alone.
            m_modelloPoligono->quota += D * t;
        }
    }

    // A fresh template drops the quota the rafters have run up. It is set up even when there are
    // no upper elements, because the end faces of chamfered beams are made from it too.
    nuovoModelloPoligono();
    configuraModello((p.altezzaTravicelli + p.altezzaSuperiori) / c);
    m_modelloPoligono->setPenSpessore(pennaSuperiori());
    // Upper elements: strips up the whole slope.
    if (n.superiori > 0) {
        const double D = p.interasseSuperiori;
        const double b = p.baseSuperiori;
        for (int i = 0; i < intero(n.superiori); ++i) {
            const double y = i * D;
            // The strip runs the full length, from height 0 at x = 0 to B * t at x = B, over a
            // quota that is the same for all strips.
            CTipoSolSpezRec* face = CreaFaccia4Vertici(0, y, 0, 0, y + b, 0, B, y + b, B * t, B, y, B * t);
            materialiFaccia(face, m_m.superiori);
        }
    }

    // Main beams: up the slope, below it.
    if (n.travi > 0) {
        const double b = p.baseTravi;
        // The beam climbs with the slope and its ends are cut upright, so the section uses the
        // vertical depth: 20 at 30 degrees is 23.1.
        const double H = p.altezzaTravi / c;
        const double D = p.interasseTravi;
        if (p.smussa) {
            // Not turned by the slope, unlike profiloTrave, since this section lies across the
            // climb. The ninth point repeats the first to close the mesh.
            const Punto section[] = {{0.15 * b, 0},     {0.85 * b, 0},      {b, -0.15 * H},
                                     {b, -0.85 * H},    {0.85 * b, -H},     {0.15 * b, -H},
                                     {0, -0.85 * H},    {0, -0.15 * H},     {0.15 * b, 0}};
            nuovoModelloMesh(9);
            for (int k = 0; k < intero(n.travi); ++k) {
                const double y = D / 2 + k * D;
                auto* mesh = new CTipoMeshRec(m_modelloMesh.get(), win->currentLayer());
                mesh->setMyDocument(win);
                for (int j = 0; j < 9; ++j) {
                    UtilityMesh::setElementMesh(mesh, j, 0, QPointF(0, y + section[j].u), section[j].z);
                    // The upper end is the same section raised by the whole climb.
                    UtilityMesh::setElementMesh(mesh, j, 1, QPointF(B, y + section[j].u), section[j].z + B * t);
                }
                for (const double x : {0.0, B}) {
                    QVector<QPointF> points;
                    QVector<double> heights;
                    // Eight corners only: the polygon closes itself.
                    for (int j = 0; j < 8; ++j) {
                        points.append(QPointF(x, y + section[j].u));
                        heights.append(section[j].z + x * t);
                    }
                    CTipoSolSpezRec* face = faccia(points, heights);
                    face->setColorItem(win->coloreAttuale);
                    face->setTipo3D(solaio);
                    materialiFaccia(face, m_m.travi);
                    // The heights above already contain the climb, so the quota of the template,
                    // which lifts the upper elements, must not be added to them.
                    face->quota = 0;
                }
                finisciMesh(mesh, 0);
            }
        } else {
            // The underside starts a full beam height below the slope, so the top edge runs from 0
            // to B * t, exactly along it.
            const std::unique_ptr<CTipoMurRec> modello = modelloMuro(-H, -H + B * t, b / 2, H);
            for (int k = 0; k < intero(n.travi); ++k)
                muro(*modello, QPointF(0, D / 2 + k * D), B, m_m.travi);
        }
    }
}
