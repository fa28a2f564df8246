// Operations that make new elements out of a polygon or clean up its
// vertex list. The caller opens and closes the undo macro.
#include "elements/ctiposolspezrec.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include <QGraphicsScene>
#include <QGraphicsView>

#include "document/documento.h"
#include "core/poligoniclipper.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/elementkinds.h"
#include "elements/mypuntographicitem.h"
#include "document/scenadocumento.h"

namespace {

// Heights equal to the last digits; exactly when one of them is 0.
bool stessaAltezza(double a, double b)
{
    if (a == 0 || b == 0)
        return a == b;
    return qFuzzyCompare(a, b);
}

// One entry of the cut's working list, in element coordinates.
struct VoceTaglio
{
    QPointF p;
    double z = 0;
    bool taglio = false;
};

// Farther than this from the cut line a vertex shows a piece's side.
constexpr double kFuoriTaglio = 1e-6;

// Edges shorter than this many screen pixels give no line to snap on.
constexpr qreal kPixelLineaMinima = 5;

// Nearer than this (cm) to a vertex of the element, a point of a piece is
// that vertex.
constexpr double kStessoVertice = 1e-4;

// Pieces smaller than this (cm²) are slivers of rounding, not pieces.
constexpr double kAreaMinima = 1e-6;

// Where the cut's segment stops short of the line by more than this (in
// Clipper units), the two sides stay joined.
constexpr ClipperLib::cInt kOltreTaglio = 100;

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

// The cut line laid on the x axis from its first end: clipping at y = 0
// keeps the points on the line exact in Clipper's integers, the same for
// both sides, so the two sides can be joined back where the cut stops.
struct TelaioTaglio
{
    QTransform su;
    QTransform giu;
    cInt fine = 0;

    explicit TelaioTaglio(const QLineF& c)
    {
        const double len = c.length();
        const double ux = c.dx() / len;
        const double uy = c.dy() / len;
        const double x1 = c.x1();
        const double y1 = c.y1();
        su = QTransform(ux, -uy, uy, ux, -(ux * x1 + uy * y1), uy * x1 - ux * y1);
        giu = su.inverted();
        fine = cInt(std::llround(len * PoligoniClipper::scala));
    }

    Path path(const QPolygonF& ring) const
    {
        QPolygonF laid = su.map(ring);
        // A vertex on the line is on it, not a rounding off it.
        for (QPointF& p : laid) {
            if (std::fabs(p.y()) < kFuoriTaglio)
                p.setY(0);
        }
        return PoligoniClipper::aPath(laid);
    }

    QPointF punto(const IntPoint& q) const
    {
        return giu.map(QPointF(double(q.X) / PoligoniClipper::scala, double(q.Y) / PoligoniClipper::scala));
    }
};

// A connected piece of a region: its outer ring, then its gaps.
struct Parte
{
    Paths anelli;
};

void raccogli(const ClipperLib::PolyNode* node, std::vector<Parte>& out)
{
    for (const ClipperLib::PolyNode* child : node->Childs) {
        if (child->IsHole())
            continue;
        Parte part;
        part.anelli.push_back(child->Contour);
        for (const ClipperLib::PolyNode* gap : child->Childs)
            part.anelli.push_back(gap->Contour);
        out.push_back(part);
        for (const ClipperLib::PolyNode* gap : child->Childs)
            raccogli(gap, out);
    }
}

double areaParte(const Paths& rings)
{
    double a = 0;
    for (const Path& r : rings)
        a += PoligoniClipper::area(r);
    return std::fabs(a);
}

// The stretches of the line y = 0 that a piece's boundary runs along.
std::vector<std::pair<cInt, cInt>> sullaLinea(const Parte& part)
{
    std::vector<std::pair<cInt, cInt>> out;
    for (const Path& r : part.anelli) {
        for (size_t i = 0; i < r.size(); ++i) {
            const IntPoint& a = r[i];
            const IntPoint& b = r[(i + 1) % r.size()];
            if (a.Y == 0 && b.Y == 0 && a.X != b.X)
                out.emplace_back(std::min(a.X, b.X), std::max(a.X, b.X));
        }
    }
    return out;
}

// Two pieces on either side meet along the line beyond the cut's ends.
bool unitiFuoriTaglio(const Parte& p, const Parte& q, cInt fine)
{
    for (const auto& a : sullaLinea(p)) {
        for (const auto& b : sullaLinea(q)) {
            const cInt lo = std::max(a.first, b.first);
            const cInt hi = std::min(a.second, b.second);
            if (hi - lo <= 0)
                continue;
            if (std::min(hi, cInt(0)) - lo > kOltreTaglio || hi - std::max(lo, fine) > kOltreTaglio)
                return true;
        }
    }
    return false;
}

// The region (in the cut's frame) split into its pieces on each side of
// the cut, joined again across the line where the cut does not reach.
std::vector<Parte> dividi(const Paths& regione, cInt fine)
{
    cInt big = fine + 1;
    for (const Path& r : regione) {
        for (const IntPoint& q : r)
            big = std::max({big, std::abs(q.X), std::abs(q.Y)});
    }
    big *= 4;
    const Path above = {{-big, 0}, {big, 0}, {big, big}, {-big, big}};
    const Path below = {{-big, -big}, {big, -big}, {big, 0}, {-big, 0}};
    std::vector<Parte> parts;
    for (const Path* side : {&above, &below}) {
        ClipperLib::Clipper clipper;
        clipper.PreserveCollinear(true);
        clipper.AddPaths(regione, ClipperLib::ptSubject, true);
        clipper.AddPath(*side, ClipperLib::ptClip, true);
        ClipperLib::PolyTree tree;
        clipper.Execute(ClipperLib::ctIntersection, tree, ClipperLib::pftEvenOdd, ClipperLib::pftNonZero);
        raccogli(&tree, parts);
    }
    parts.erase(std::remove_if(parts.begin(), parts.end(),
                               [](const Parte& p) { return areaParte(p.anelli) < kAreaMinima; }),
                parts.end());
    std::vector<int> group(parts.size());
    for (size_t i = 0; i < parts.size(); ++i)
        group[i] = int(i);
    std::function<int(int)> root = [&](int i) { return group[size_t(i)] == i ? i : root(group[size_t(i)]); };
    for (size_t i = 0; i < parts.size(); ++i) {
        for (size_t j = i + 1; j < parts.size(); ++j) {
            if (root(int(i)) != root(int(j)) && unitiFuoriTaglio(parts[i], parts[j], fine))
                group[size_t(root(int(j)))] = root(int(i));
        }
    }
    std::vector<Parte> out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (root(int(i)) != int(i))
            continue;
        Paths joined;
        int members = 0;
        for (size_t j = 0; j < parts.size(); ++j) {
            if (root(int(j)) == int(i)) {
                joined.insert(joined.end(), parts[j].anelli.begin(), parts[j].anelli.end());
                ++members;
            }
        }
        if (members == 1) {
            out.push_back(parts[i]);
            continue;
        }
        ClipperLib::Clipper clipper;
        clipper.PreserveCollinear(true);
        clipper.AddPaths(joined, ClipperLib::ptSubject, true);
        ClipperLib::PolyTree tree;
        clipper.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        raccogli(&tree, out);
    }
    return out;
}

double sovrapposizione(const Paths& a, const Paths& b)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(a, ClipperLib::ptSubject, true);
    clipper.AddPaths(b, ClipperLib::ptClip, true);
    Paths common;
    clipper.Execute(ClipperLib::ctIntersection, common, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    return areaParte(common);
}

// The element's outlines with their heights, in element coordinates.
struct Contorno
{
    QPolygonF punti;
    QVector<qreal> z;
    int primo = 0;
};

// A point of a piece put back on the element's outline: the vertex it
// stands on, or its place on an edge with the height there.
struct Posto
{
    QPointF p;
    double z = 0;
    double chiave = 0;
    int vertice = -1;
    bool sulTaglio = false;
};

Posto ritrova(const QVector<Contorno>& contorni, QPointF q, bool sulTaglio, const QLineF& taglio)
{
    Posto out;
    out.p = q;
    out.sulTaglio = sulTaglio;
    for (const Contorno& c : contorni) {
        for (int i = 0; i < c.punti.size(); ++i) {
            if (DistanzaPtPtDbl(q, c.punti.at(i)) < kStessoVertice) {
                out.p = c.punti.at(i);
                out.z = c.z.value(i);
                out.chiave = c.primo + i;
                out.vertice = c.primo + i;
                return out;
            }
        }
    }
    double best = -1;
    for (const Contorno& c : contorni) {
        const int n = c.punti.size();
        for (int i = 0; i < n && n > 1; ++i) {
            const QPointF a = c.punti.at(i);
            const QPointF b = c.punti.at((i + 1) % n);
            const QPointF d = b - a;
            const double len2 = QPointF::dotProduct(d, d);
            if (len2 <= 0)
                continue;
            const double t = qBound(0.0, QPointF::dotProduct(q - a, d) / len2, 1.0);
            const QPointF on = a + t * d;
            const double dist = DistanzaPtPtDbl(q, on);
            if (best >= 0 && dist >= best)
                continue;
            best = dist;
            QPointF p = on;
            QPointF x;
            // A cut point is where the edge meets the line, to the last digit.
            if (sulTaglio && IntersezioneDbl(taglio, QLineF(a, b), x)
                && DistanzaPtPtDbl(x, q) < kStessoVertice)
                p = x;
            const double s = qBound(0.0, QPointF::dotProduct(p - a, d) / len2, 1.0);
            const double za = c.z.value(i);
            const double zb = c.z.value((i + 1) % n);
            out.p = p;
            out.z = za + s * (zb - za);
            out.chiave = c.primo + i + s;
        }
    }
    return out;
}

QVector<Contorno> contorni(const QPolygonF& v, const QVector<qreal>& z, const QVector<int>& ends)
{
    QVector<Contorno> out;
    QVector<int> limits = ends;
    if (limits.isEmpty())
        limits.append(v.size());
    int start = 0;
    for (int end : qAsConst(limits)) {
        Contorno c;
        c.primo = start;
        for (int i = std::max(start, 0); i < end && i < v.size(); ++i) {
            c.punti.append(v.at(i));
            c.z.append(i < z.size() ? z.at(i) : 0);
        }
        if (!c.punti.isEmpty())
            out.append(c);
        start = end;
    }
    return out;
}

double areaConSegno(const QPolygonF& ring)
{
    double twice = 0;
    for (int i = 0; i < ring.size(); ++i) {
        const QPointF a = ring.at(i);
        const QPointF b = ring.at((i + 1) % ring.size());
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2;
}

// One piece of the cut, in element coordinates, before it becomes an
// element.
struct Pezzo
{
    QVector<QPolygonF> anelli;
    QVector<QVector<qreal>> quote;
    Paths telaio;
    double chiave = 0;
};

// A piece's rings back from the frame, turned the element's way round and
// started where the outer ring leaves the cut line.
Pezzo ricomponi(const Parte& part, const TelaioTaglio& frame, const QVector<Contorno>& outline,
                const QLineF& taglio, bool antiorario)
{
    Pezzo out;
    out.telaio = part.anelli;
    std::vector<std::vector<Posto>> rings;
    for (const Path& r : part.anelli) {
        std::vector<Posto> ring;
        for (const IntPoint& q : r)
            ring.push_back(ritrova(outline, frame.punto(q), q.Y == 0, taglio));
        rings.push_back(ring);
    }
    QPolygonF first;
    for (const Posto& p : rings.front())
        first.append(p.p);
    if ((areaConSegno(first) > 0) != antiorario) {
        for (auto& ring : rings)
            std::reverse(ring.begin(), ring.end());
    }
    // Where the two sides were joined again the seam leaves points on
    // straight edges that are none of the element's.
    for (auto& ring : rings) {
        for (size_t i = 0; i < ring.size() && ring.size() > 3;) {
            const QPointF d1 = ring[i].p - ring[(i + ring.size() - 1) % ring.size()].p;
            const QPointF d2 = ring[(i + 1) % ring.size()].p - ring[i].p;
            const double cross = d1.x() * d2.y() - d1.y() * d2.x();
            const double lengths = std::hypot(d1.x(), d1.y()) * std::hypot(d2.x(), d2.y());
            if (ring[i].vertice < 0 && QPointF::dotProduct(d1, d2) > 0 && std::fabs(cross) <= 1e-9 * lengths)
                ring.erase(ring.begin() + long(i));
            else
                ++i;
        }
    }
    std::vector<Posto>& outer = rings.front();
    const size_t n = outer.size();
    int start = -1;
    for (size_t i = 0; i < n; ++i) {
        if (outer[i].sulTaglio && !outer[(i + 1) % n].sulTaglio
            && (start < 0 || outer[i].chiave < outer[size_t(start)].chiave))
            start = int(i);
    }
    if (start > 0)
        std::rotate(outer.begin(), outer.begin() + start, outer.end());
    out.chiave = start >= 0 ? outer.front().chiave : 0;
    for (const auto& ring : rings) {
        QPolygonF points;
        QVector<qreal> heights;
        for (const Posto& p : ring) {
            points.append(p.p);
            heights.append(p.z);
        }
        out.anelli.append(points);
        out.quote.append(heights);
    }
    return out;
}

// The piece that takes a hole (or a part of one): the one it overlaps
// most, or the nearest.
int pezzoDelForo(const std::vector<Pezzo>& pieces, const Paths& hole)
{
    int best = 0;
    double most = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const double common = sovrapposizione(pieces[i].telaio, hole);
        if (common > most) {
            most = common;
            best = int(i);
        }
    }
    if (most > 0)
        return best;
    auto centre = [](const Paths& rings) {
        QRectF r;
        for (const Path& p : rings)
            r |= PoligoniClipper::daPath(p).boundingRect();
        return r.center();
    };
    const QPointF at = centre(hole);
    double nearest = -1;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const double d = DistanzaPtPtDbl(at, centre(pieces[i].telaio));
        if (nearest < 0 || d < nearest) {
            nearest = d;
            best = int(i);
        }
    }
    return best;
}

} // namespace

bool CTipoSolSpezRec::Taglia(QGraphicsItem* a, QGraphicsItem* b, QLineF cut)
{
    QPointF c1 = mapFromScene(cut.p1());
    QPointF c2 = mapFromScene(cut.p2());
    OrdinaEstremiCm(c1, c2);
    const QLineF c(c1, c2);
    const QPolygonF v = polygon();
    const int n = v.size();
    if (n == 0)
        return false;
    auto h = [this](int i) { return i < mz.size() ? double(mz.at(i)) : 0.0; };
    Documento* win = myDocument();
    ScenaDocumento* s = getScene();
    const bool inObject = ElementKinds::is(parentItem(), TYPE_OGGETTI);
    const TelaioTaglio frame(c.length() > 0 ? c : QLineF(c1, c1 + QPointF(1, 0)));
    std::vector<Pezzo> pieces;

    if (m_chiuso && c.length() > 0) {
        // The pieces are those of the filled region on each side of the cut.
        const QVector<Contorno> outline = contorni(v, mz, m_isSimple ? QVector<int>() : m_listCountour);
        Paths region;
        for (const Contorno& k : outline)
            region.push_back(frame.path(k.punti));
        const std::vector<Parte> parts = dividi(region, frame.fine);
        if (parts.size() > 1) {
            const bool anticlockwise = !outline.isEmpty() && areaConSegno(outline.first().punti) > 0;
            for (const Parte& part : parts)
                pieces.push_back(ricomponi(part, frame, outline, c, anticlockwise));
            std::stable_sort(pieces.begin(), pieces.end(),
                             [](const Pezzo& x, const Pezzo& y) { return x.chiave < y.chiave; });
        }
    } else if (!m_chiuso) {
        std::vector<VoceTaglio> list;
        list.reserve(2 * size_t(n) + 1);
        list.push_back({v.at(0), h(0), false});
        auto cutEdge = [&](int i, int j) {
            QPointF e1 = v.at(i);
            QPointF e2 = v.at(j);
            QPointF x;
            if (!IntersezioneDbl(c, QLineF(e1, e2), x))
                return;
            if (!PtInternoSegDbl(x, c) || !PtInternoSegDbl(x, QLineF(e1, e2))
                || !PuntiDiversiDbl(x, list.back().p))
                return;
            double h1 = h(i);
            double h2 = h(j);
            if (OrdinaEstremiCm(e1, e2))
                std::swap(h1, h2);
            list.push_back({x, AltezzaIntermedia(QLineF(e1, e2), h1, h2, x), true});
        };
        for (int k = 0; k + 1 < n; ++k) {
            cutEdge(k, k + 1);
            const VoceTaglio last = list.back();
            if (PuntiDiversiDbl(v.at(k + 1), last.p) || h(k + 1) != last.z)
                list.push_back({v.at(k + 1), h(k + 1), false});
        }
        const bool crossed =
            std::any_of(list.begin(), list.end(), [](const VoceTaglio& e) { return e.taglio; });
        // The runs of an open outline from cut point to cut point.
        int start = 0;
        const int entries = int(list.size());
        for (int i = 1; i < entries && crossed; ++i) {
            if (!list[i].taglio && i != entries - 1)
                continue;
            Pezzo piece;
            QPolygonF outline;
            QVector<qreal> heights;
            for (int k = start; k <= i; ++k) {
                outline.append(list[k].p);
                heights.append(list[k].z);
            }
            start = i;
            piece.anelli.append(outline);
            piece.quote.append(heights);
            piece.telaio.push_back(frame.path(outline));
            pieces.push_back(piece);
        }
    }

    if (pieces.empty()) {
        // Between two objects an uncut element goes to the one on its side.
        if (ElementKinds::is(a, TYPE_OGGETTI) && ElementKinds::is(b, TYPE_OGGETTI)) {
            const QPointF centre = mapToScene(boundingRect().center());
            QGraphicsItem* target = Destra(centre, cut) ? a : b;
            if (target != parentItem()) {
                const QPointF at = scenePos();
                setParentItem(target);
                setPos(target->mapFromScene(at));
            }
        }
        aggiornaPos();
        return true;
    }

    // Each hole goes to the piece it lies in; one the cut crosses is cut
    // with it, its parts to the pieces they lie in.
    struct ParteForo
    {
        CTipoSolSpezRec* foro;
        bool intero;
        QPolygonF punti;
        QVector<qreal> quote;
    };
    std::vector<std::vector<ParteForo>> holesOf(pieces.size());
    // Every live hole has a place, even under an element marked simple.
    const QList<CTipoSolSpezRec*> own = holes();
    for (CTipoSolSpezRec* hole : own) {
        const QPolygonF onHost = hole->mapToParent(hole->polygon());
        const QVector<Contorno> ring = contorni(onHost, hole->mz, {});
        const Paths whole = {frame.path(onHost)};
        const std::vector<Parte> parts = dividi(whole, frame.fine);
        if (parts.size() <= 1) {
            holesOf[size_t(pezzoDelForo(pieces, whole))].push_back({hole, true, {}, {}});
            continue;
        }
        const bool anticlockwise = areaConSegno(onHost) > 0;
        for (const Parte& part : parts) {
            const Pezzo piece = ricomponi(part, frame, ring, c, anticlockwise);
            QPolygonF points;
            for (const QPointF& p : piece.anelli.first())
                points.append(hole->mapFromParent(p));
            holesOf[size_t(pezzoDelForo(pieces, part.anelli))].push_back(
                {hole, false, points, piece.quote.first()});
        }
    }

    // A piece goes under a when it lies right of the cut as passed, as an
    // uncut element does, whatever the element's own transform and the
    // outline's kind: a vertex off the cut line tells. Pieces alternate
    // when none does.
    bool right = !Destra(mapToScene(v.at(0)), cut);
    for (size_t index = 0; index < pieces.size(); ++index) {
        const Pezzo& part = pieces[index];
        QPolygonF outline;
        QVector<qreal> heights;
        QVector<int> ends;
        for (int r = 0; r < part.anelli.size(); ++r) {
            outline += part.anelli.at(r);
            heights += part.quote.at(r);
            ends.append(outline.size());
        }
        right = !right;
        for (const QPointF& point : qAsConst(part.anelli.first())) {
            const QPointF at = mapToScene(point);
            if (DistanzaPtRettaDbl(at, cut) > kFuoriTaglio) {
                right = Destra(at, cut);
                break;
            }
        }
        auto* piece = new CTipoSolSpezRec(this, right ? a : b, false);
        if (s)
            piece->setZValue(s->zValueMassimo());
        piece->setPolygon(outline);
        piece->mz = heights;
        piece->m_listCountour = ends.size() > 1 ? ends : QVector<int>();
        const std::vector<ParteForo>& pieceHoles = holesOf[index];
        piece->m_isSimple = ends.size() <= 1 && pieceHoles.empty();
        for (const ParteForo& hole : pieceHoles) {
            auto* copy = new CTipoSolSpezRec(hole.foro, piece);
            if (!hole.intero) {
                copy->setPolygon(hole.punti);
                copy->mz = hole.quote;
                CompattaVerticiSolaio(copy);
                copy->aggiornaPos();
            }
            copy->setSelectableMovable();
        }
        // Extra contours keep their ends only as Clipper gave them.
        if (ends.size() > 1 || CompattaVerticiSolaio(piece)) {
            piece->aggiornaPos();
            piece->setSelectableMovable();
            // The copy took the whole outline's curve.
            if (piece->arrotonda())
                piece->createSmothedPath();
            piece->updateSelectionPolygon();
            if (!inObject) {
                piece->addHandles();
                piece->addLabels();
            }
        }
        if (win) {
            // With undo suspended the add is made and not kept.
            win->pushUndoCommand(
                win->scena()->passoAggiungi(piece, piece->scene(), piece->parentItem(), false));
            win->selezionaTutto = true;
            piece->setSelected(true);
            win->selezionaTutto = false;
        }
    }
    // Even with undo suspended the original goes: the pieces replace it.
    if (win)
        win->pushUndoCommand(win->scena()->passoCancella(static_cast<QGraphicsItem*>(this)));
    aggiornaPos();
    return true;
}

void CTipoSolSpezRec::CompattaVerticiAllineati(CTipoSolSpezRec* pol)
{
    if (!pol)
        return;
    QPolygonF p = pol->polygon();
    if (p.size() < 3)
        return;
    int j = 1;
    while (j + 1 < p.size()) {
        const QPointF d1 = p.at(j) - p.at(j - 1);
        const QPointF d2 = p.at(j + 1) - p.at(j);
        const bool repeated = d2 == QPointF(0, 0) || d1 == QPointF(0, 0);
        // On the straight run only when the outline goes on the same way:
        // a vertex where it turns back is a corner.
        const double cross = d1.x() * d2.y() - d1.y() * d2.x();
        const double dot = d1.x() * d2.x() + d1.y() * d2.y();
        const double lengths = std::hypot(d1.x(), d1.y()) * std::hypot(d2.x(), d2.y());
        const bool straight = dot > 0 && std::fabs(cross) < 1e-4 * lengths;
        if (repeated || straight) {
            p.remove(j);
            if (j < pol->mz.size())
                pol->mz.remove(j);
        } else {
            ++j;
        }
    }
    pol->setPolygon(p);
}

bool CTipoSolSpezRec::CompattaVerticiSolaio(CTipoSolSpezRec* pol)
{
    if (!pol)
        return false;
    QPolygonF p = pol->polygon();
    const int n = p.size();
    if (n == 0)
        return false;
    QVector<qreal>& z = pol->mz;
    if (z.size() < n)
        z.resize(n);
    int kept = 1;
    for (int r = 1; r < n; ++r) {
        if (PuntiDiversiDbl(p.at(r), p.at(kept - 1)) || !stessaAltezza(z.at(r), z.at(kept - 1))) {
            p[kept] = p.at(r);
            z[kept] = z.at(r);
            ++kept;
        }
    }
    if (kept > 1 && PuntiUgualiDblParam(p.at(0), p.at(kept - 1), 1e-6)
        && stessaAltezza(z.at(0), z.at(kept - 1)))
        --kept;
    if (kept < n) {
        p.resize(kept);
        z.resize(kept);
        pol->setPolygon(p);
    }
    return kept > 1;
}

QList<QLineFEx> CTipoSolSpezRec::convertToLines()
{
    QList<QLineFEx> out;
    const QPolygonF p = getScenePolygon();
    const int n = p.size();
    const QGraphicsScene* s = scene();
    const QGraphicsView* view = s && !s->views().isEmpty() ? s->views().first() : nullptr;
    const qreal m11 = view ? std::fabs(view->transform().m11()) : 1;
    // An open outline has no closing edge to meet other lines on.
    const int edges = m_chiuso ? n : n - 1;
    for (int i = 0; i < edges; ++i) {
        const QLineF e(p.at(i), p.at((i + 1) % n));
        if (e.length() * m11 > kPixelLineaMinima)
            out.append(QLineFEx(e, this));
    }
    return out;
}

void CTipoSolSpezRec::convertToSegments(CTipoLucRec* floor)
{
    Documento* win = myDocument();
    if (!floor)
        return;
    ScenaDocumento* s = getScene();
    const QPolygonF p = getScenePolygon();
    const int n = p.size();
    const int edges = m_chiuso ? n : n - 1;
    auto h = [this](int i) { return quotaElemento() + (i < mz.size() ? mz.at(i) : 0); };
    for (int j = 1; j <= edges; ++j) {
        const QLineF sceneLine(p.at(j - 1), p.at(j % n));
        auto* seg = new CTipoSegRec(
            QLineF(floor->mapFromScene(sceneLine.p1()), floor->mapFromScene(sceneLine.p2())), floor, nullptr);
        seg->setMyDocument(win);
        if (s) {
            seg->setZValue(s->zValueMassimo());
            s->setzValueMassimo(s->zValueMassimo() + 0.01);
        }
        seg->setPen(pen());
        seg->setPenSpessore(spessore());
        seg->setTipoLineaIndex(tipoLineaIndex());
        double z1 = h(j - 1);
        double z2 = h(j % n);
        // Each height stays with its own end when the ends are put in order.
        if (seg->OrdinaEstremi())
            std::swap(z1, z2);
        seg->setQuotaSegP1(z1);
        seg->setQuotaSegP2(z2);
        seg->aggiornaPos();
        seg->setSelectableMovable();
        seg->addLabels();
        seg->addHandles();
        if (win)
            win->pushUndoCommand(win->scena()->passoAggiungi(seg, seg->scene(), floor, true));
    }
}

void CTipoSolSpezRec::suddividiInPorzioni(bool markers)
{
    Documento* win = myDocument();
    ScenaDocumento* s = getScene();
    if (!markers || !win || !s)
        return;
    const int parts = win->gPOF.numPorzioni;
    if (parts <= 1)
        return;
    const QPolygonF p = getScenePolygon();
    const int n = p.size();
    const int edges = m_chiuso ? n : n - 1;
    CTipoLucRec* floor = lucido();
    for (int i = 0; i < edges; ++i) {
        QLineF e(p.at(i), p.at((i + 1) % n));
        OrdinaSegmentoCm(e);
        const QPointF step = (e.p2() - e.p1()) / parts;
        for (int k = 1; k < parts; ++k) {
            // markerAdd records the point's one add command.
            MyPuntoGraphicItem* point = s->markerAdd(floor);
            if (!point)
                return;
            const QPointF at = e.p1() + k * step;
            point->setPos(point->parentItem() ? point->parentItem()->mapFromScene(at) : at);
        }
    }
}
