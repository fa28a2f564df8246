/*
 * Turns profiles about an axis into grid meshes. CreaTornio first works out the tilt's sine and
 * cosine, the number of parts and the climb per part, then loads each profile into m_profilo and
 * sends it to creaGeometria through the method of the chosen axis. That builds one row per angle,
 * passing each profile point through trasforma, which also applies the tilt with Ruota. These
 * steps read the members CreaTornio sets, so it has to set them first.
 */
#include "Dialog/costruttoresuperrot.h"

#include <QtMath>

#include <cmath>

#include "core/globaliunit.h"
#include "document/documento.h"
#include "elements/contorni2d.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/rigagridqobject.h"
#include "scene/scene.h"

CostruttoreSuperRot::CostruttoreSuperRot(Documento* win, const ParametriSuperRot& parametri)
    : win(win)
    , m_p(parametri)
{
}

bool CostruttoreSuperRot::profiloDi(QGraphicsItem* item, Profilo& profilo)
{
    return Contorni2D::di(item, Contorni2D::Poligono::ChiusoRipetuto, profilo);
}

bool CostruttoreSuperRot::haProfili(const QList<QGraphicsItem*>& items)
{
    Profilo profilo;
    // The same two-point minimum as in CreaTornio, so a yes means at least one profile will be
    // turned.
    for (QGraphicsItem* item : items)
        if (profiloDi(item, profilo) && profilo.punti.size() >= 2)
            return true;
    return false;
}

void CostruttoreSuperRot::Ruota(double& a, double& b) const
{
    // Both results are computed before either is stored, since each needs the old a and b. At 90
    // degrees (1, 0) becomes (0, 1).
    const double ra = a * m_cos - b * m_sin;
    const double rb = a * m_sin + b * m_cos;
    a = ra;
    b = rb;
}

void CostruttoreSuperRot::CreaTornio(const QList<QGraphicsItem*>& items)
{
    m_elementi.clear();
    if (!win)
        return;
    const double alpha = qDegreesToRadians(m_p.inclinazione);
    m_cos = std::cos(alpha);
    m_sin = std::sin(alpha);
    m_P = m_p.partiDa();
    // A climb of 120 in 12 parts lifts each row by 10 over the one before, and the last row
    // reaches the full 120.
    m_dh = m_p.dislivello / m_P;
    for (QGraphicsItem* item : items) {
        if (!profiloDi(item, m_profilo))
            continue;
        // Fewer than two points have no segment to turn.
        if (m_profilo.punti.size() < 2)
            continue;
        switch (m_p.asse) {
        case 0:
            CreaGeometriaX(0, 0);
            break;
        case 1:
            CreaGeometriaY(0, 0);
            break;
        default:
            CreaGeometriaZ(0, 0);
            break;
        }
    }
}

void CostruttoreSuperRot::CreaGeometriaX(const double& cx, const double& cy)
{
    creaGeometria(0, cx, cy);
}

void CostruttoreSuperRot::CreaGeometriaY(const double& cx, const double& cy)
{
    creaGeometria(1, cx, cy);
}

void CostruttoreSuperRot::CreaGeometriaZ(const double& cx, const double& cy)
{
    creaGeometria(2, cx, cy);
}

void CostruttoreSuperRot::trasforma(int asse, QPointF p, double c, double s, double h, double cx, double cy,
                                    QPointF& plan, double& z) const
{
    // u runs to the right of the centre and v up the sheet, whose y grows downwards; w is v with
    // its sign turned, for the Y axis, where it goes back into the plan's y.
    const double u = p.x() - m_centro.x() - cx;
    const double v = m_centro.y() + cy - p.y();
    const double w = p.y() - m_centro.y() - cy;
    double A = 0, B = 0, C = 0;
    // About X the radius is v and u runs along the axis: untilted, a point 10 above the centre has
    // height 10 at angle 0 and plan y 10 at 90 degrees. About Y and Z the radius is u.
    switch (asse) {
    case 0:
        A = v * c;
        B = v * s;
        C = h + u;
        Ruota(A, C);
        plan = QPointF(C, B);
        z = A;
        break;
    case 1:
        A = u * c;
        B = u * s;
        C = h + w;
        Ruota(B, C);
        plan = QPointF(A, C);
        z = B;
        break;
    default:
        A = u * c;
        B = u * s;
        C = h + v;
        Ruota(A, C);
        plan = QPointF(A, B);
        z = C;
        break;
    }
}

void CostruttoreSuperRot::creaGeometria(int asse, double cx, double cy)
{
    const QPolygonF& punti = m_profilo.punti;
    const int n = punti.size();
    const double a0 = qDegreesToRadians(m_p.angoloIniziale);
    const double a1 = qDegreesToRadians(m_p.angoloFinale);
    // A final angle below the initial one is reached through the full turn: 270 to 90 degrees
    // spans 180.
    const double span = a1 < a0 ? a1 + 2 * M_PI - a0 : a1 - a0;
    const double step = span / m_P;
    const bool chiuso = m_profilo.chiuso;

    auto* mesh = new CTipoMeshRec(win->currentLayer(), nullptr, kGridMesh);
    mesh->m_tipoMesh = kGridMesh;
    mesh->setMyDocument(win);
    mesh->numPartiX = m_P + 1;
    mesh->numPartiY = chiuso ? n + 1 : n;
    qDeleteAll(mesh->m_rigaGrid);
    mesh->m_rigaGrid.clear();
    mesh->m_rigaGrid.reserve(m_P + 1);
    const int perRiga = 2 * (n - 1) + (chiuso && n >= 3 ? 1 : 0);
    double theta = a0;
    double h = 0;
    for (int i = 0; i <= m_P; ++i) {
        auto* row = new RigaGridQObject;
        row->poly.reserve(perRiga);
        row->zgrid.reserve(perRiga);
        const double c = std::cos(theta);
        const double s = std::sin(theta);
        QPointF plan;
        double z = 0;
        const auto aggiungi = [&](QPointF p) {
            trasforma(asse, p, c, s, h, cx, cy, plan, z);
            row->poly.append(plan);
            row->zgrid.append(z);
        };
        // Each segment with ends of its own, so that no two share a point.
        for (int k = 1; k < n; ++k) {
            aggiungi(punti.at(k - 1));
            aggiungi(punti.at(k));
        }
        // With two points the closing edge would only retrace the single segment.
        if (chiuso && n >= 3)
            aggiungi(punti.at(0));
        mesh->m_rigaGrid.append(row);
        theta += step;
        h += m_dh;
    }
    if (m_maniglie)
        mesh->addHandles();
    mesh->createSelectionPolygon();
    if (Scene* scene = win->scene()) {
        scene->setzValueMassimo(scene->zValueMassimo() + 0.1);
        mesh->setZValue(scene->zValueMassimo());
    }
    mesh->setIndexFill(0, bitmap);
    mesh->setColoreArea(m_profilo.area);
    // Up to here the counts were of points, now they are of parts: 12 parts and 5 open points go
    // from 13 and 5 to 12 and 4.
    mesh->numPartiX = m_P;
    mesh->numPartiY = n - 1 + (chiuso ? 1 : 0);
    mesh->setFlag(QGraphicsItem::ItemIsSelectable, true);
    mesh->setFlag(QGraphicsItem::ItemIsMovable, true);
    m_elementi.append(mesh);
}
