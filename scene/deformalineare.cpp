/*
 * Carries points and pixels from one quad, m_p, to another, m_q. A set-up call fills the quads,
 * imposta describes both pairs of opposite sides of each, and PrepAtt4pt turns the two
 * descriptions into factors for each axis. A point then goes through misura, which finds its
 * parameters u and v in m_p, through a rescaling, and through punto, which builds its image in
 * m_q. The picture methods run that path pixel by pixel, so they need a set-up first. The maps
 * called inverse also run from m_p to m_q: their set-up puts the polygon in m_p and the picture in
 * m_q.
 */
#include "scene/deformalineare.h"

#include <QBrush>
#include <QCoreApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPen>
#include <QTransform>

#include <cmath>

#include "core/messagehook.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

namespace {

// Compared with a cross product, not with an angle: the product grows with the segments' lengths,
// so short segments count as parallel sooner than long ones at the same angle.
constexpr double kTolleranzaParallele = 1e-6;
constexpr double kLontano = 1e6;

double distanza(const QPointF& a, const QPointF& b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

// The offset of x from the line through b of azimuth a.
double scarto(const QPointF& x, const QPointF& b, double sinA, double cosA)
{
    // The dot product with the line's normal (cosA, -sinA), so the sign tells the side: for
    // azimuth 0, b at the origin and x at (3, 5), the offset is 3.
    return (x.x() - b.x()) * cosA - (x.y() - b.y()) * sinA;
}

// Turns the answer of IntersRette round: true means the lines cross. When they are parallel, out
// is still written, as the origin.
bool incrociaRette(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d, QPointF& out)
{
    double x = 0, y = 0;
    const bool parallel = DeformaLineare::IntersRette(a.x(), a.y(), b.x(), b.y(), c.x(), c.y(), d.x(), d.y(), x, y);
    out = QPointF(x, y);
    return !parallel;
}

// Falls back to 100 without a document or with a scale that is not positive, so callers can divide
// by it.
double naturale(const Documento* owner)
{
    const double n = owner ? owner->gPOF.scalaNaturale : 100;
    return n > 0 ? n : 100;
}

// The corrected parameter: 0, the centre and the extent go to their
// counterparts in the target.
double corretto(double u, double L, double c, double r, double D, double k1, double k2)
{
    // Both stretches give r * c + D at u = c, and the quadratic term is 0 at the two ends of its
    // own stretch. With L = 10, c = 4 and a target of extent 20 and centre 10, r = 2, D = 2, k1 =
    // 0.5 and k2 = 1/3: u = 0 gives 0, 2 gives 5.5, 4 gives 10 and 10 gives 20.
    if (L > 0) {
        if (u < c)
            return r * u + k1 * u + k1 * u * (c - u) / c;
        return r * u + D - k2 * (u - c) + (L - u) * k2 * (u - c) / (L - c);
    }
    // A signed offset can make L and c negative, which turns the comparison round: u > c is then
    // the stretch from the centre towards 0. There is no quadratic term here, so each stretch is
    // linear.
    if (u > c)
        return (r + k1) * u;
    return r * u + D - k2 * (u - c);
}

} // namespace

DeformaLineare::DeformaLineare(Documento* owner)
    : m_owner(owner)
{
}

double DeformaLineare::azimut(double dx, double dy)
{
    // The axes are settled first, which keeps a dy of 0 out of the division below.
    if (dx > 0 && dy == 0)
        return M_PI / 2;
    if (dx < 0 && dy == 0)
        return 4.71238898038469;
    if (dx == 0 && dy > 0)
        return 0;
    // The null vector ends here too and gets π.
    if (dx == 0)
        return M_PI;
    // atan covers only (-π/2, π/2), so the quadrant is put back afterwards: (1, -1) gives -π/4 + π
    // = 3π/4, and (-1, 1) gives -π/4 + 2π = 7π/4.
    double a = std::atan(dx / dy);
    if (dy < 0)
        a += M_PI;
    else if (dx < 0)
        a += 2 * M_PI;
    return a;
}

double DeformaLineare::CartPolar(const double& x1, const double& y1, const double& x2, const double& y2,
                                 double& distance, double& azimuth)
{
    distance = std::hypot(x2 - x1, y2 - y1);
    azimuth = azimut(x2 - x1, y2 - y1);
    return distance;
}

void DeformaLineare::PolarCart(const double& x0, const double& y0, const double& azimuth, const double& distance,
                               double& x, double& y)
{
    x = x0 + distance * std::sin(azimuth);
    y = y0 - distance * std::cos(azimuth);
}

double DeformaLineare::DistRetta(const double& x0, const double& y0, const double& azimuth, const double& x,
                                 const double& y)
{
    return scarto(QPointF(x, y), QPointF(x0, y0), std::sin(azimuth), std::cos(azimuth));
}

bool DeformaLineare::IntersRette(const double& x1, const double& y1, const double& x2, const double& y2,
                                 const double& x3, const double& y3, const double& x4, const double& y4, double& X,
                                 double& Y)
{
    // Cramer's rule on P1 + t(P2 - P1) = P3 + s(P4 - P3). For (0, 0)-(2, 0) and (1, -1)-(1, 1),
    // det is -4 and t is 0.5, so the crossing is (1, 0). It may lie outside both segments, as the
    // lines are endless.
    const double det = (x2 - x1) * (y3 - y4) - (y1 - y2) * (x4 - x3);
    // Two equal points in either pair make det 0 as well, so a side of no length counts as
    // parallel.
    if (std::fabs(det) < kTolleranzaParallele) {
        X = Y = 0;
        return true;
    }
    const double t = ((x3 - x1) * (y3 - y4) - (x3 - x4) * (y3 - y1)) / det;
    X = x1 + t * (x2 - x1);
    Y = y1 + t * (y2 - y1);
    return false;
}

void DeformaLineare::addMarker(double x, double y, QColor colour, Scene* scene)
{
    if (!scene)
        return;
    // The rectangle is centred on its own origin, so setPos puts its middle on the point. addItem
    // gives it to the scene, which then owns it.
    auto* marker = new QGraphicsRectItem(-20, -20, 40, 40);
    marker->setPos(x, y);
    marker->setBrush(QBrush(colour, Qt::SolidPattern));
    scene->addItem(marker);
}

void DeformaLineare::avvisa() const
{
    if (m_silenzioso)
        return;
    MessageHook::Message message;
    message.title = QCoreApplication::translate("DeformaLineare", "Operazione non possibile");
    message.text = QCoreApplication::translate("DeformaLineare", "II punti di attacco non sono corretti");
    MessageHook::show(message);
}

// For crossings the set-up counts on: if there is none, the message goes out, the origin is
// returned and the set-up runs on.
QPointF DeformaLineare::incrocio(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d) const
{
    QPointF out;
    if (!incrociaRette(a, b, c, d, out))
        avvisa();
    return out;
}

// Corners are taken in order round the quad. first is the pair q0q1 and q3q2, its parameter
// running from q0 towards q3; second is the pair q0q3 and q1q2, running from q2 towards q3. The
// centre is where the diagonals cross, and its parameter in each pair is what corretto matches
// between the two quads.
void DeformaLineare::imposta(const QPointF* q, Coppia& first, Coppia& second)
{
    first.parallela = !incrociaRette(q[0], q[1], q[2], q[3], first.fuga);
    second.parallela = !incrociaRette(q[0], q[3], q[1], q[2], second.fuga);
    const QPointF centre = incrocio(q[0], q[2], q[1], q[3]);
    if (!first.parallela) {
        // With a vanishing point the parameter is a length along a side, so extent and centre are
        // plain distances.
        first.estensione = distanza(q[0], q[3]);
        first.centro = distanza(q[0], incrocio(centre, first.fuga, q[0], q[3]));
    } else {
        // Without one the parameter is an offset from the side q0q1, whose sign depends on which
        // way round the corners run.
        first.azimut = azimut(q[0].x() - q[1].x(), q[0].y() - q[1].y());
        first.sinA = std::sin(first.azimut);
        first.cosA = std::cos(first.azimut);
        first.estensione = scarto(q[2], q[1], first.sinA, first.cosA);
        first.centro = scarto(centre, q[1], first.sinA, first.cosA);
    }
    if (!second.parallela) {
        second.estensione = distanza(q[2], q[3]);
        second.centro = distanza(q[2], incrocio(centre, second.fuga, q[2], q[3]));
    } else {
        second.azimut = azimut(q[0].x() - q[3].x(), q[0].y() - q[3].y());
        second.sinA = std::sin(second.azimut);
        second.cosA = std::cos(second.azimut);
        // Measured so that the side q1q2 is 0, as misura does for v. For (0, 0), (10, 0), (10,
        // 10), (0, 10) the azimuth is π, the extent -10 and the centre -5, while the first pair
        // has 10 and 5.
        second.estensione = scarto(q[2], q[3], second.sinA, second.cosA);
        second.centro = scarto(q[2], centre, second.sinA, second.cosA);
    }
}

void DeformaLineare::setQuadrilateri(const QPolygonF& source, const QPolygonF& target)
{
    for (int i = 0; i < 4; ++i) {
        // value gives the origin for a corner the polygon lacks, so a short polygon is not read
        // past its end.
        m_p[i] = source.value(i);
        m_q[i] = target.value(i);
    }
}

void DeformaLineare::PrepAtt4pt()
{
    imposta(m_p, m_sorgente[0], m_sorgente[1]);
    imposta(m_q, m_destinazione[0], m_destinazione[1]);
    for (int k = 0; k < 2; ++k) {
        const Coppia& s = m_sorgente[k];
        const Coppia& t = m_destinazione[k];
        Asse& a = m_asse[k];
        // D is how far plain scaling by r misses the target's centre. k1 and k2 spread that miss
        // over the stretches before and after the centre, so that the ends still land on the ends.
        a.r = t.estensione / s.estensione;
        a.D = t.centro - a.r * s.centro;
        a.k1 = a.D / s.centro;
        a.k2 = a.D / (s.estensione - s.centro);
    }
}

void DeformaLineare::PrepAtt4ptInverso()
{
    PrepAtt4pt();
}

bool DeformaLineare::inversaFinita() const
{
    // r is a ratio to the source's extent, so an extent of 0 leaves infinity or NaN in it.
    return std::isfinite(m_asse[0].r) && std::isfinite(m_asse[1].r);
}

void DeformaLineare::PreparaAttacco(QGraphicsItem* picture, QGraphicsItem* target, QPolygonF& pictureQuad,
                                    QPolygonF& points)
{
    if (!picture || !target || pictureQuad.size() < 4 || points.size() < 4)
        return;
    // The scale serves only to map the points below; at the end it is set to 1, whatever it was
    // before.
    target->setScale(100 / naturale(m_owner));
    const QTransform t = picture->transform();
    m_sx = std::hypot(t.m11(), t.m12());
    m_sy = std::hypot(t.m21(), t.m22());
    for (int i = 0; i < 4; ++i) {
        m_p[i] = pictureQuad.at(i);
        m_q[i] = target->mapToScene(points.at(i));
    }
    // At least two of the corners' pairs must stand off the axes.
    const auto pair = [](const QPointF& a, const QPointF& b) {
        return (a.x() != 0 && b.x() != 0) || (a.y() != 0 && b.y() != 0);
    };
    const int present = int(pair(m_q[0], m_q[1])) + int(pair(m_q[1], m_q[2])) + int(pair(m_q[2], m_q[3]))
                        + int((m_q[3].x() != 0 && m_q[0].x() != 0) || (m_q[3].y() != 0 && m_q[0].y() != 1));
    // With fewer pairs the quads are stored, but the factors keep their former values.
    if (present >= 2)
        PrepAtt4pt();
    target->setScale(1);
}

void DeformaLineare::PreparaAttaccoInverso(QGraphicsItem*, CTipoSolSpezRec* polygon, QPolygonF& pictureQuad,
                                           QPolygonF& points)
{
    if (!polygon || pictureQuad.size() < 4 || points.size() < 4)
        return;
    // The polygon's vertices in the scene, at one unit a pixel of the
    // natural scale: the same frame the warped picture is placed in.
    const double k = 100 / naturale(m_owner);
    for (int i = 0; i < 4; ++i) {
        // Polygon and picture change places against PreparaAttacco. At a natural scale of 200 k is
        // 0.5, so a vertex at 300 in the scene is stored as 150.
        m_q[i] = pictureQuad.at(i);
        m_p[i] = polygon->mapToScene(points.at(i)) * k;
    }
    PrepAtt4ptInverso();
}

// u goes from 0 on the side p0p1 to the first extent on p3p2, v from 0 on p1p2 to the second
// extent on p0p3. In a square with corners (0, 0), (10, 0), (10, 10), (0, 10), the point (2, 3)
// gives u = 3 and v = -8, against extents of 10 and -10.
void DeformaLineare::misura(double x, double y, double& u, double& v) const
{
    const QPointF X(x, y);
    const Coppia& first = m_sorgente[0];
    const Coppia& second = m_sorgente[1];
    if (first.parallela) {
        u = scarto(X, m_p[1], first.sinA, first.cosA);
    } else {
        QPointF I;
        incrociaRette(X, first.fuga, m_p[0], m_p[3], I);
        u = distanza(m_p[0], I);
        // A distance has no sign: without this, a crossing beyond p0, away from p3, would be
        // folded back into the side.
        if (QPointF::dotProduct(I - m_p[0], m_p[3] - m_p[0]) < 0)
            u = -u;
    }
    if (second.parallela) {
        // The offset is taken from the side p1p2 here but the extent from the opposite one, so the
        // minus brings both to the same sign.
        v = -scarto(X, m_p[1], second.sinA, second.cosA);
    } else {
        QPointF J;
        incrociaRette(X, second.fuga, m_p[2], m_p[3], J);
        v = distanza(m_p[2], J);
        if (QPointF::dotProduct(J - m_p[2], m_p[3] - m_p[2]) < 0)
            v = -v;
    }
}

// The reverse of misura, in the target quad: u and v each fix a line, and the image is where the
// two cross.
void DeformaLineare::punto(double u, double v, double& x, double& y) const
{
    const Coppia& first = m_destinazione[0];
    const Coppia& second = m_destinazione[1];
    QPointF a0, a1, b0, b1;
    if (first.parallela) {
        // Steps u along the normal from q1, then far along the side's direction. The second point
        // only fixes the line; the long step keeps the product in IntersRette well above its
        // tolerance.
        a0 = m_q[1] + u * QPointF(first.cosA, -first.sinA);
        a1 = a0 + kLontano * QPointF(first.sinA, first.cosA);
    } else {
        a0 = first.fuga;
        // The point at distance u from q0 on the line to q3: dividing by the extent makes the side
        // a unit vector.
        a1 = m_q[0] + u * (m_q[3] - m_q[0]) / first.estensione;
    }
    if (second.parallela) {
        // The minus answers the one misura puts on v.
        b0 = m_q[1] - v * QPointF(second.cosA, -second.sinA);
        b1 = b0 + kLontano * QPointF(second.sinA, second.cosA);
    } else {
        b0 = second.fuga;
        b1 = m_q[2] + v * (m_q[3] - m_q[2]) / second.estensione;
    }
    QPointF out;
    incrociaRette(a0, a1, b0, b1, out);
    x = out.x();
    y = out.y();
}

void DeformaLineare::Traf4Pt(double& x, double& y) const
{
    double u = 0, v = 0;
    misura(x, y, u, v);
    const Coppia* s = m_sorgente;
    const Asse* a = m_asse;
    u = corretto(u, s[0].estensione, s[0].centro, a[0].r, a[0].D, a[0].k1, a[0].k2);
    v = corretto(v, s[1].estensione, s[1].centro, a[1].r, a[1].D, a[1].k1, a[1].k2);
    punto(u, v, x, y);
}

void DeformaLineare::Traf4PtInverso(double& x, double& y) const
{
    double u = 0, v = 0;
    misura(x, y, u, v);
    // Only the ratios are used, not D, k1 or k2: the sides still go to the sides, but the source's
    // centre need not meet the target's.
    punto(m_asse[0].r * u, m_asse[1].r * v, x, y);
}

void DeformaLineare::TrasformaBitMapLineare(CTipoPixmapRec* source, QGraphicsPixmapItem* target) const
{
    if (!source || !target)
        return;
    const QImage from = source->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // Starts from the target's present pixels: those that no source pixel reaches keep their
    // colour, and where several land on one, the last in row order stays.
    QImage to = target->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const QPointF origin = source->pos(), place = target->pos();
    for (int j = 0; j < from.height(); ++j) {
        const auto* row = reinterpret_cast<const QRgb*>(from.constScanLine(j));
        for (int i = 0; i < from.width(); ++i) {
            double x = origin.x() + i, y = origin.y() + j;
            Traf4Pt(x, y);
            const double dx = x - place.x(), dy = y - place.y();
            // Tested before the cut to int, which would turn -0.5 into 0 and put the pixel in the
            // first column. NaN fails the test and is skipped too.
            if (dx >= 0 && dy >= 0 && dx < to.width() && dy < to.height())
                reinterpret_cast<QRgb*>(to.scanLine(int(dy)))[int(dx)] = row[i];
        }
    }
    target->setPixmap(QPixmap::fromImage(to));
}

void DeformaLineare::TrasformaBitMapLineareInverso(CTipoPixmapRec* source, CTipoPixmapRec* target) const
{
    if (!source || !target)
        return;
    // Both images are ARGB32, which lets their scan lines be read and written as QRgb.
    const QImage from = source->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QImage to(target->pixmap().size(), QImage::Format_ARGB32);
    if (to.isNull())
        return;
    to.fill(Qt::transparent);
    // Through the picture's own scene transform, so that a turned or
    // sheared picture is read where it shows.
    bool invertible = false;
    const QTransform toPicture = source->sceneTransform().inverted(&invertible);
    const QPointF offset = source->offset();
    const QPointF place = target->pos();
    const int W = from.width(), H = from.height();
    if (invertible) {
        for (int j = 0; j < to.height(); ++j) {
            auto* row = reinterpret_cast<QRgb*>(to.scanLine(j));
            const double y0 = place.y() + j;
            for (int i = 0; i < to.width(); ++i) {
                double x = place.x() + i, y = y0;
                Traf4PtInverso(x, y);
                // Has to come before the casts below, as turning an infinity or NaN into an int is
                // undefined.
                if (!std::isfinite(x) || !std::isfinite(y))
                    continue;
                // The transform gives the item's own coordinates, where the pixmap starts at
                // offset; less that, they are columns and rows of the image.
                const QPointF local = toPicture.map(QPointF(x, y)) - offset;
                if (!(local.x() >= 0 && local.y() >= 0 && local.x() < W && local.y() < H))
                    continue;
                const QRgb pixel =
                    reinterpret_cast<const QRgb*>(from.constScanLine(int(local.y())))[int(local.x())];
                if (qAlpha(pixel) != 0)
                    row[i] = pixel;
            }
        }
    }
    target->setPixmap(QPixmap::fromImage(to));
}

CTipoPixmapRec* DeformaLineare::Trasforma4punti(CTipoPixmapRec* picture, CTipoSolSpezRec* polygon,
                                                QPolygonF& pictureQuad, QPolygonF& points)
{
    CTipoLucRec* floor = m_owner ? m_owner->currentLayer() : nullptr;
    if (!picture || !polygon || !floor)
        return nullptr;
    const QTransform t = picture->transform();
    m_sx = std::hypot(t.m11(), t.m12());
    m_sy = std::hypot(t.m21(), t.m22());
    // Reads the source quad already stored, before the attachment below sets it again, so a set-up
    // must have come first. On a fresh object the four corners are the origin and the canvas is
    // empty.
    const QRectF canvas = sorgente().boundingRect();
    const int w = int(std::floor(canvas.width()));
    const int h = int(std::floor(canvas.height()));
    QPixmap empty(qMax(w, 0), qMax(h, 0));
    empty.fill(Qt::transparent);
    auto* out = new CTipoPixmapRec(empty, floor);
    out->setMyDocument(m_owner);
    const double k = naturale(m_owner) / 100;
    out->setTransform(QTransform::fromScale(k, k));
    // A place in the frame of m_p for now, since the warp takes pos() as the point of pixel (0,
    // 0). Only after the warp does it become the place on the floor: at a natural scale of 200, an
    // edge at 150 goes to 300 in the scene.
    out->setPos(canvas.topLeft());
    PreparaAttaccoInverso(picture, polygon, pictureQuad, points);
    TrasformaBitMapLineareInverso(picture, out);
    out->setSelectableMovable();
    // Each pixel covers N / 100 units of the scene, where the polygon is.
    out->setPos(floor->mapFromScene(canvas.topLeft() * k));
    return out;
}
