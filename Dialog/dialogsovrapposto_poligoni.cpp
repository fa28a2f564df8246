// The overlay's polygons, slabs and roofs: an equal pair shows once; where
// the two states overlap, the original less every modified polygon over it
// is demolished, each modified polygon less the originals under it is new,
// and what both cover shows with the modified look. Parts stay apart, holes
// stay holes and heights follow the source's outline and slope.

#include "Dialog/dialogsovrapposto.h"

#include <QGraphicsScene>

#include <algorithm>
#include <cmath>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "core/grigliacandidati.h"
#include "Dialog/rigasovrapposto.h"
#include "core/globaliunit.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"

namespace {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

// A millionth of a cm survives the integer grid; coordinates are taken from
// an origin near the polygons, so survey coordinates keep it too.
constexpr double kScala = 1e6;
// Slivers of rounding are no parts (cm²).
constexpr double kAreaMinima = 1e-6;
// Nearer than this (cm) to an edge of the source, a vertex takes the edge's
// height.
constexpr double kSulBordo = 1e-4;

// punti and z run in parallel. The plane fit and altezza read z by the index of a point without
// checking, so whoever fills one must fill the other.
struct Anello
{
    QPolygonF punti; // scene
    QVector<qreal> z;
};

// What a polygon covers, in the scene, with the heights of its vertices.
struct Regione
{
    std::vector<Anello> anelli; // contours, then holes
    // Comparable only with paths made by the same Griglia, since the integers count from its
    // origin.
    Paths paths;                // on the grid of the group's origin
    QRectF riquadro;
    // z = a x + b y + c through the vertices, when they lie on a plane.
    bool piano = false;
    // Used only when piano is true; otherwise zMedia stands in for the plane.
    double a = 0, b = 0, c = 0;
    double zMedia = 0;
};

// Carries points between the scene and Clipper's integers. With an origin at x = 1000, a point at
// 1002.5 becomes 2500000 and comes back as 2.5 + 1000. Points left of or above the origin just
// become negative.
class Griglia
{
public:
    explicit Griglia(QPointF origine)
        : m_origine(origine)
    {
    }
    IntPoint punto(QPointF p) const
    {
        // Rounding to the nearest step treats both sides of the origin alike, where a plain cast
        // would cut towards zero.
        return IntPoint(cInt(std::llround((p.x() - m_origine.x()) * kScala)),
                        cInt(std::llround((p.y() - m_origine.y()) * kScala)));
    }
    QPointF punto(const IntPoint& q) const
    {
        return QPointF(double(q.X) / kScala + m_origine.x(), double(q.Y) / kScala + m_origine.y());
    }
    Path path(const QPolygonF& poly) const
    {
        Path out;
        out.reserve(size_t(poly.size()));
        for (const QPointF& p : poly) {
            const IntPoint q = punto(p);
            // Different scene points can fall on the same grid step; neighbours that do are kept
            // once.
            if (out.empty() || !(out.back() == q))
                out.push_back(q);
        }
        // Clipper closes a path by itself, so a repeated first point at the end is dropped.
        if (out.size() > 1 && out.back() == out.front())
            out.pop_back();
        return out;
    }

private:
    QPointF m_origine;
};

// Splits the vertices into rings in scene coordinates. getListCountour gives the index just past
// the end of each contour: with 10 vertices and ends 4 and 10, the rings are 0-3 and 4-9. A simple
// polygon, or one without a list, is a single ring. A vertex with no entry in mz gets height 0.
QVector<Anello> anelliDi(CTipoSolSpezRec* pol)
{
    QVector<Anello> out;
    const QPolygonF v = pol->polygon();
    QVector<int> fini = pol->isSimple() ? QVector<int>() : pol->getListCountour();
    if (fini.isEmpty())
        fini.append(v.size());
    int inizio = 0;
    for (int fine : qAsConst(fini)) {
        Anello a;
        for (int i = std::max(inizio, 0); i < fine && i < v.size(); ++i) {
            a.punti.append(pol->mapToScene(v.at(i)));
            a.z.append(pol->mz.value(i, 0));
        }
        // Fewer than three points enclose nothing, but inizio must still move on for the next
        // ring.
        if (a.punti.size() >= 3)
            out.append(a);
        inizio = fine;
    }
    return out;
}

// Sets zMedia whenever there are vertices, and piano only when all of them fit one plane. For
// (0,0), (10,0), (10,10), (0,10) with heights 0, 5, 5, 0, xx and yy are 100, xz is 50, xy and yz
// are 0: a is 0.5, b and c are 0, so z = 0.5 x.
void pianoDeiVertici(Regione& r)
{
    // Least squares, centred for a good condition at survey coordinates.
    double n = 0, sx = 0, sy = 0, sz = 0;
    for (const Anello& a : r.anelli) {
        for (int i = 0; i < a.punti.size(); ++i) {
            sx += a.punti.at(i).x();
            sy += a.punti.at(i).y();
            sz += a.z.at(i);
            ++n;
        }
    }
    if (n == 0)
        return;
    const double mx = sx / n, my = sy / n, mzv = sz / n;
    r.zMedia = mzv;
    double xx = 0, xy = 0, yy = 0, xz = 0, yz = 0;
    for (const Anello& a : r.anelli) {
        for (int i = 0; i < a.punti.size(); ++i) {
            const double dx = a.punti.at(i).x() - mx, dy = a.punti.at(i).y() - my, dz = a.z.at(i) - mzv;
            xx += dx * dx;
            xy += dx * dy;
            yy += dy * dy;
            xz += dx * dz;
            yz += dy * dz;
        }
    }
    // The determinant vanishes when the vertices lie on one line, as many planes then pass through
    // them; piano stays false and the mean height serves.
    const double det = xx * yy - xy * xy;
    if (std::fabs(det) <= 1e-12 * std::max(1.0, xx * yy))
        return;
    r.a = (xz * yy - yz * xy) / det;
    r.b = (yz * xx - xz * xy) / det;
    r.c = mzv - r.a * mx - r.b * my;
    double scarto = 0;
    for (const Anello& an : r.anelli) {
        for (int i = 0; i < an.punti.size(); ++i)
            scarto = std::max(
                scarto, std::fabs(r.a * an.punti.at(i).x() + r.b * an.punti.at(i).y() + r.c - an.z.at(i)));
    }
    // The worst vertex decides, so a single one off the plane makes the whole source count as not
    // flat.
    r.piano = scarto < 1e-6;
}

// Holes join anelli as well, so their vertices count in the plane and their edges can give heights
// to altezza. The box needs only the outer contours.
Regione regioneDi(CTipoSolSpezRec* pol, const Griglia& g)
{
    Regione r;
    const QVector<Anello> contorni = anelliDi(pol);
    Paths esterni;
    for (const Anello& a : contorni) {
        r.anelli.push_back(a);
        esterni.push_back(g.path(a.punti));
        r.riquadro |= a.punti.boundingRect();
    }
    Paths fori;
    for (CTipoSolSpezRec* foro : pol->holes()) {
        for (const Anello& a : anelliDi(foro)) {
            r.anelli.push_back(a);
            fori.push_back(g.path(a.punti));
        }
    }
    ClipperLib::Clipper clipper;
    clipper.AddPaths(esterni, ClipperLib::ptSubject, true);
    clipper.AddPaths(fori, ClipperLib::ptClip, true);
    // The non-zero rule fills a ring whichever way it was drawn, so a hole need not run opposite
    // to its contour.
    clipper.Execute(ClipperLib::ctDifference, r.paths, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    pianoDeiVertici(r);
    return r;
}

// For a difference the order matters: a less b. Either side may be the paths of several regions
// put together. Clipper returns outer contours and holes in opposite directions, so under the
// non-zero rule overlapping regions add up to their union, and one region's hole is filled where
// another covers it.
Paths opera(ClipperLib::ClipType tipo, const Paths& a, const Paths& b)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(a, ClipperLib::ptSubject, true);
    clipper.AddPaths(b, ClipperLib::ptClip, true);
    Paths out;
    clipper.Execute(tipo, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return out;
}

// The areas are signed and holes count negative: a 10 by 10 square with a 2 by 2 hole gives 100 -
// 4 = 96. Dividing by the scale squared brings grid units back to cm².
double area(const Paths& paths)
{
    double out = 0;
    for (const Path& p : paths)
        out += ClipperLib::Area(p);
    return out / (kScala * kScala);
}

// The height of the source at a scene point: along the edge it lies on,
// else on the plane of its vertices.
double altezza(const Regione& r, QPointF p)
{
    // Starting from the tolerance shuts out farther edges; after that only an edge at least as
    // near replaces the one found.
    double migliore = kSulBordo;
    double z = 0;
    bool trovato = false;
    for (const Anello& an : r.anelli) {
        const int n = an.punti.size();
        for (int i = 0; i < n; ++i) {
            const QPointF a = an.punti.at(i);
            const QPointF b = an.punti.at((i + 1) % n);
            const QPointF d = b - a;
            const double len2 = QPointF::dotProduct(d, d);
            // Clamping keeps the foot of the perpendicular within the edge, and an edge of no
            // length uses its first point. On an edge from (0,0) at height 0 to (10,0) at height
            // 5, the point (4,0) has t = 0.4 and height 2.
            const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0.0;
            const QPointF q = a + t * d;
            const double dist = std::hypot(p.x() - q.x(), p.y() - q.y());
            if (dist <= migliore) {
                migliore = dist;
                z = an.z.at(i) + t * (an.z.at((i + 1) % n) - an.z.at(i));
                trovato = true;
            }
        }
    }
    if (trovato)
        return z;
    // Reached by vertices inside the source, such as a corner of the other state's polygon cut
    // into it.
    return r.piano ? r.a * p.x() + r.b * p.y() + r.c : r.zMedia;
}

// One connected piece: a single outline and the holes directly inside it, in scene coordinates.
struct Parte
{
    QPolygonF esterno;
    QList<QPolygonF> fori;
};

// The levels of a PolyTree alternate between outlines and holes. Each call gets the root or a
// hole, whose children are outlines, and takes an outline together with the holes right below it.
void raccogli(const ClipperLib::PolyNode* nodo, const Griglia& g, std::vector<Parte>& out)
{
    for (const ClipperLib::PolyNode* figlio : nodo->Childs) {
        if (figlio->IsHole())
            continue;
        Paths tutto{figlio->Contour};
        for (const ClipperLib::PolyNode* foro : figlio->Childs)
            tutto.push_back(foro->Contour);
        // A sliver is left out, yet the islands in its holes are still visited below.
        if (area(tutto) >= kAreaMinima) {
            Parte parte;
            for (const IntPoint& q : figlio->Contour)
                parte.esterno.append(g.punto(q));
            for (const ClipperLib::PolyNode* foro : figlio->Childs) {
                QPolygonF f;
                for (const IntPoint& q : foro->Contour)
                    f.append(g.punto(q));
                parte.fori.append(f);
            }
            out.push_back(parte);
        }
        // Islands inside the holes are parts of their own.
        for (const ClipperLib::PolyNode* foro : figlio->Childs)
            raccogli(foro, g, out);
    }
}

// Flat paths don't tell which hole belongs to which outline. A union with nothing else leaves the
// area as it is and gives back that nesting as a tree.
std::vector<Parte> parti(const Paths& paths, const Griglia& g)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(paths, ClipperLib::ptSubject, true);
    ClipperLib::PolyTree albero;
    clipper.Execute(ClipperLib::ctUnion, albero, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    std::vector<Parte> out;
    raccogli(&albero, g, out);
    return out;
}

// The sign tells the direction: (0,0), (10,0), (10,10), (0,10) gives +100, which is clockwise with
// y running down; the reverse order gives -100.
double areaConSegno(const QPolygonF& p)
{
    double doppia = 0;
    for (int i = 0; i < p.size(); ++i) {
        const QPointF a = p.at(i);
        const QPointF b = p.at((i + 1) % p.size());
        doppia += a.x() * b.y() - b.x() * a.y();
    }
    return doppia / 2;
}

// Gives pol its shape from scene points. It maps them with the item's present place, so parent and
// position must be set before the call.
void finisci(CTipoSolSpezRec* pol, const QPolygonF& scena, const Regione& r, bool versoSorgente)
{
    QPolygonF punti = scena;
    if ((areaConSegno(punti) > 0) != versoSorgente)
        std::reverse(punti.begin(), punti.end());
    // Heights are taken after any reversal, so that each stays at the index of its vertex, and
    // from scene points, which is what altezza expects.
    QVector<qreal> z;
    z.reserve(punti.size());
    for (const QPointF& p : qAsConst(punti))
        z.append(altezza(r, p));
    pol->setPolygon(pol->mapFromScene(punti));
    pol->mz = z;
    pol->updateSelectionPolygon();
}

// One element of a part: a copy of sorgente under parent, with its holes.
CTipoSolSpezRec* elementoDi(CTipoSolSpezRec* sorgente, const Parte& parte, QGraphicsItem* parent,
                            const Regione& r, Documento* win)
{
    // The outline will run the same way as the source's first ring, and the holes the opposite
    // way.
    const QVector<Anello> proprio = anelliDi(sorgente);
    const bool verso = !proprio.isEmpty() && areaConSegno(proprio.first().punti) > 0;
    auto* pol = new CTipoSolSpezRec(sorgente, parent, false);
    pol->setMyDocument(win);
    // The copied contour ends would point into the source's vertices; a part has one outline,
    // which anelliDi reads as a single ring when the list is empty.
    pol->setListCountour(QVector<int>());
    pol->setIsSimple(parte.fori.isEmpty());
    finisci(pol, parte.esterno, r, verso);
    const QList<CTipoSolSpezRec*> fori = sorgente->holes();
    for (const QPolygonF& f : parte.fori) {
        // A hole in a part may come from the other state's polygon and match none of the source's,
        // so the first one serves as the model for all.
        CTipoSolSpezRec* foro = fori.isEmpty() ? new CTipoSolSpezRec(QPolygonF(), pol)
                                               : new CTipoSolSpezRec(fori.first(), pol, false);
        foro->setMyDocument(win);
        // Must come before finisci, which maps through this position; a copied offset would
        // otherwise enter the vertices.
        foro->setPos(QPointF());
        foro->setIsHole(true);
        foro->setListCountour(QVector<int>());
        foro->setIsSimple(true);
        finisci(foro, f, r, !verso);
        foro->setSelectableMovable();
    }
    pol->addLabels();
    pol->addHandles();
    return pol;
}

// Decides which pairs may be cut against each other. The comparison is exact: slabs 20 and 25
// thick over the same ground are treated as not overlapping at all.
bool chiusoEStesso(CTipoSolSpezRec* o, CTipoSolSpezRec* m)
{
    return o->chiuso() && m->chiuso() && o->quota == m->quota && o->spessoreSolaio == m->spessoreSolaio;
}

} // namespace

// Works in three passes: twins, then the originals, then the modified polygons. With an original
// from x 0 to 10 and a modified one from 6 to 16, 0-6 is demolished, 6-10 is common and 10-16 is
// new. On return modificati holds only the polygons that met no original.
void DialogSovrapposto::abbinaPoligoni()
{
    const int codice = QGraphicsItem::UserType + TYPE_POLYGON;
    const RigaSovrapposto* riga = RigaSovrapposto::di(codice);
    QList<QGraphicsItem*>& originali = m_originali[codice];
    QList<QGraphicsItem*>& modificati = m_modificati[codice];
    if (originali.isEmpty() && modificati.isEmpty())
        return;
    auto pol = [](QGraphicsItem* item) { return static_cast<CTipoSolSpezRec*>(item); };

    // forme, riquadri, preso, regioniM and sotto all share the index k of modificati, so that list
    // must not change before the end.
    QVector<QPolygonF> forme;
    QVector<QRectF> riquadri;
    for (QGraphicsItem* m : qAsConst(modificati)) {
        forme.append(riga->forma(m));
        QRectF r = forme.last().boundingRect();
        for (CTipoSolSpezRec* foro : pol(m)->holes())
            r |= foro->mapToScene(foro->polygon()).boundingRect();
        riquadri.append(r);
    }
    const GrigliaCandidati griglia(riquadri);
    std::vector<char> preso(size_t(modificati.size()), 0);

    // Twins first: an equal pair shows once, unchanged.
    std::vector<int> senzaGemello;
    for (int i = 0; i < originali.size(); ++i) {
        QGraphicsItem* o = originali.at(i);
        const QPolygonF forma = riga->forma(o);
        int gemello = -1;
        for (int k : griglia.candidati(forma.boundingRect(), 1e-9)) {
            // A modified polygon can be the twin of one original only; a second equal original has
            // to find another.
            if (!preso[size_t(k)] && polyEqual(forma, forme.at(k))
                && riga->stesseProprieta(o, modificati.at(k))) {
                gemello = k;
                break;
            }
        }
        if (gemello < 0) {
            senzaGemello.push_back(i);
            continue;
        }
        QGraphicsItem* copia = riga->copia(modificati.at(gemello), pianoSovrapposto, win);
        pol(copia)->addLabels();
        pol(copia)->addHandles();
        preso[size_t(gemello)] = 1;
    }

    // Then the overlaps, each side against the union of the other's.
    QPointF origine;
    // The grid starts at the smallest left and top of the unmatched originals, and both states
    // must share it for their paths to be compared.
    bool primo = true;
    for (int i : senzaGemello) {
        const QRectF r = riga->forma(originali.at(i)).boundingRect();
        origine =
            primo ? r.topLeft() : QPointF(std::min(origine.x(), r.left()), std::min(origine.y(), r.top()));
        primo = false;
    }
    const Griglia g(origine);
    std::vector<Regione> regioniM(size_t(modificati.size()));
    std::vector<char> regioneFatta(size_t(modificati.size()), 0);
    // Built at the first request and kept. The vector already has its full size, so the references
    // handed out stay valid.
    auto regioneM = [&](int k) -> const Regione& {
        if (!regioneFatta[size_t(k)]) {
            regioniM[size_t(k)] = regioneDi(pol(modificati.at(k)), g);
            regioneFatta[size_t(k)] = 1;
        }
        return regioniM[size_t(k)];
    };
    std::vector<std::vector<int>> sotto(size_t(modificati.size()));
    std::vector<Regione> regioniO;
    for (int i : senzaGemello) {
        CTipoSolSpezRec* o = pol(originali.at(i));
        Regione ro = regioneDi(o, g);
        Paths sopra;
        for (int k : griglia.candidati(ro.riquadro, 1e-6)) {
            CTipoSolSpezRec* m = pol(modificati.at(k));
            if (preso[size_t(k)] || !chiusoEStesso(o, m))
                continue;
            const Regione& rm = regioneM(k);
            // Polygons that only touch along an edge share no area and don't count as overlapping.
            if (area(opera(ClipperLib::ctIntersection, ro.paths, rm.paths)) < kAreaMinima)
                continue;
            sopra.insert(sopra.end(), rm.paths.begin(), rm.paths.end());
            // This is the place ro will take in regioniO at the end of this round. It is sure to
            // get there, because an overlap leaves sopra not empty.
            sotto[size_t(k)].push_back(int(regioniO.size()));
        }
        if (sopra.empty()) {
            QGraphicsItem* copia = riga->copia(o, pianoOriginaleTemp, win);
            riga->demolito(copia, coloreDemolizioni, win);
            continue;
        }
        for (const Parte& parte : parti(opera(ClipperLib::ctDifference, ro.paths, sopra), g)) {
            CTipoSolSpezRec* d = elementoDi(o, parte, pianoOriginaleTemp, ro, win);
            d->setColorItem(coloreDemolizioni);
            d->setColoreArea(coloreDemolizioni);
        }
        regioniO.push_back(ro);
    }

    QList<QGraphicsItem*> restano;
    for (int k = 0; k < modificati.size(); ++k) {
        QGraphicsItem* item = modificati.at(k);
        // Its copy already stands in the overlay, so the item itself goes.
        if (preso[size_t(k)]) {
            elimina(item);
            continue;
        }
        // Nothing of the original state lies under it, so it stays whole in the list.
        if (sotto[size_t(k)].empty()) {
            restano.append(item);
            continue;
        }
        CTipoSolSpezRec* m = pol(item);
        const Regione& rm = regioneM(k);
        Paths unione;
        for (int j : sotto[size_t(k)])
            unione.insert(unione.end(), regioniO[size_t(j)].paths.begin(), regioniO[size_t(j)].paths.end());
        for (const Parte& parte : parti(opera(ClipperLib::ctDifference, rm.paths, unione), g))
            elementoDi(m, parte, pianoModificatoTemp, rm, win);
        for (const Parte& parte : parti(opera(ClipperLib::ctIntersection, rm.paths, unione), g))
            elementoDi(m, parte, pianoSovrapposto, rm, win);
        // Only now, since elementoDi copies from m for both kinds of part.
        elimina(m);
    }
    // Drops the pointers to the polygons eliminated above.
    modificati = restano;
}
