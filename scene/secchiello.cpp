/*
 * Turns one click into a filled outline by passing plain lines through a fixed chain: convert,
 * cut, prune, walk, build. SubRiempiConSpezzata drives a run and frees its temporary floor at the
 * end. The cutting fills m_lines with the help of m_lineGrid; the result is copied into m_pieces,
 * and from then on m_endGrid finds the pieces that meet at a point. Both grids store indexes, so
 * the order of the steps matters: the end grid is valid only once the cutting is over. setRaggiXY
 * has to come first, because zero radii give an empty search area that no element intersects.
 */
#include "scene/secchiello.h"

#include <algorithm>
#include <cmath>

#include <QUndoStack>

#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "document/vista3d.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/elementkinds.h"
#include "scene/addcommand.h"
#include "scene/scene.h"

namespace {

// The cutting's quick bounding-box test.
constexpr double kMargineRapido = 0.1;
// A crossing lies at most this far beyond a line's end along it (the
// tolerance box allows sqrt(2)); the line grid covers that much more.
constexpr double kEstensione = 2;

// Packs two signed cell numbers into one key. The cast through quint32 stops a negative cy from
// spreading its sign bits over the half of cx: (1, -1) gives 0x00000001FFFFFFFF. Numbers beyond 32
// bits wrap, so far cells may share a key; users of the grids test the geometry again.
quint64 chiaveCella(qint64 cx, qint64 cy)
{
    return (quint64(quint32(qint32(cx))) << 32) | quint32(qint32(cy));
}

qint64 cella(double v, double size)
{
    // Floor and not truncation: with size 1, -0.5 falls in cell -1 and 0.5 in cell 0. Truncation
    // would put both in cell 0 and make it twice as wide as the others.
    return qint64(std::floor(v / size));
}

// Whether vertex i of the closed outline lies on the straight run between
// its neighbours (or repeats one): the test of the polygon's compaction.
bool suRettilineo(const QVector<QPointF>& v, int i)
{
    // Adding n before the modulo keeps the index of the previous vertex from going negative at i =
    // 0.
    const int n = v.size();
    const QPointF d1 = v.at(i) - v.at((i + n - 1) % n);
    const QPointF d2 = v.at((i + 1) % n) - v.at(i);
    if (d1 == QPointF(0, 0) || d2 == QPointF(0, 0))
        return true;
    // Cross over lengths is the sine of the turn, so the limit does not depend on the size of the
    // drawing. Sides (100, 0) and (100, 0.005) give 0.5 against a limit of about 1 and count as
    // straight. The positive dot keeps a spike that doubles back, whose cross is zero too.
    const double cross = d1.x() * d2.y() - d1.y() * d2.x();
    const double dot = d1.x() * d2.x() + d1.y() * d2.y();
    const double lengths = std::hypot(d1.x(), d1.y()) * std::hypot(d2.x(), d2.y());
    return dot > 0 && std::fabs(cross) < 1e-4 * lengths;
}

} // namespace

Secchiello::Secchiello(Documento* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
{
}

Secchiello::~Secchiello() = default;

// Half the width and half the height of the search rectangle centred on the click.
void Secchiello::setRaggiXY(double rx, double ry)
{
    m_rx = rx;
    m_ry = ry;
}

bool Secchiello::SubRiempiConSpezzata(QPointF click)
{
    Documento* win = m_window;
    if (!win)
        return false;
    // The conversions below must leave no undo steps. Past this line the method has a single exit,
    // so the suspension and the selection flag are put back whatever the search finds.
    win->setSospendiUndoRedo(true);
    m_click = click;
    const bool selectLast = win->gPOG.selUltimoElem;
    win->gPOG.selUltimoElem = false;

    // The object can serve another click, and the cutting appends to m_lines: leftovers of an
    // earlier run would be taken for outlines.
    m_pieces.clear();
    m_lines.clear();
    m_xMin = click.x() - m_rx;
    m_xMax = click.x() + m_rx;
    m_yMin = click.y() - m_ry;
    m_yMax = click.y() + m_ry;

    m_temporary = new CTipoLucRec();
    m_temporary->setMyDocument(win);
    Scene* scene = win->scene();
    if (scene)
        scene->addItem(m_temporary);

    bool created = false;
    if (CTipoLucRec* floor = win->currentLayer()) {
        RCSPreparaRiempiConSpezzata(floor, m_temporary);
        QPointF far;
        // Only the direction of the launch matters here, upwards or downwards alike, since hits
        // are ranked by their distance from the click.
        utility::PtPolareRadDbl(click, kOffsetLancio, kRad90, far);
        created = RCSCostruisciSpezzata(QLineF(click, far));
    }

    if (m_temporary->scene())
        m_temporary->scene()->removeItem(m_temporary);
    // Out of any scene and held by nothing else: freed at once, the last
    // first, which is what the floor's list gives up cheapest.
    const QList<QGraphicsItem*> made = m_temporary->childItems();
    // childItems gives a copy of the list, so deleting the children does not disturb the loop. The
    // pieces are QLineF copies and do not refer to these segments.
    for (int i = made.size() - 1; i >= 0; --i)
        delete made.at(i);
    delete m_temporary;
    m_temporary = nullptr;
    m_lineGrid.clear();
    m_endGrid.clear();
    win->gPOG.selUltimoElem = selectLast;
    win->setSospendiUndoRedo(false);
    return created;
}

bool Secchiello::RCSPreparaRiempiConSpezzata(CTipoLucRec* floor, CTipoLucRec* temporary)
{
    // The conversions' suppressed steps mark the document modified; only
    // the polygon, if any, changes the drawing.
    FinestraDocumento* window = m_window->finestra();
    // Both the modified flag and the scene's highest z are read before the conversion and written
    // back after it, so a click that finds nothing leaves them as they were.
    const bool modified = window->modificato();
    Scene* scene = m_window->scene();
    const double z = scene ? scene->zValueMassimo() : 0;
    RCSConvertiASegmenti(floor, temporary);
    window->setModificato(modified);
    if (scene)
        scene->setzValueMassimo(z);

    // Scene coordinates bring segments from elements with different positions into the one system
    // in which the click is given.
    QList<QLineF> converted;
    const QList<QGraphicsItem*> children = temporary->childItems();
    for (QGraphicsItem* child : children) {
        auto* seg = qgraphicsitem_cast<CTipoSegRec*>(child);
        if (seg && !seg->deleted())
            converted.append(QLineF(seg->getP1Scene(), seg->getP2Scene()));
    }
    RCSTagliaSegmentiIntersecati(converted);
    // The segment compaction is left out: the pieces built by the cutting
    // are what the following steps use, whatever it would do.
    RCSEliminaRamiSecchi();
    return true;
}

bool Secchiello::RCSConvertiASegmenti(CTipoLucRec* floor, CTipoLucRec* temporary)
{
    // With slab off every visible outline element takes part. With slab on, walls without getAlto
    // are left out; if the polygon option is on as well, whatever is not a wall is left out too.
    const bool slab = m_window->gPOX.generaSolaioMuriAlti;
    const bool both = slab && m_window->gPOX.generaPoligonoMuriAlti;
    const QRectF area(m_xMin, m_yMin, 2 * m_rx, 2 * m_ry);
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* item : children) {
        if (!item->isVisible() || !ElementKinds::hasTrait(item, ElementKinds::OutlinesForBucket))
            continue;
        // A coarse test on bounding boxes: an element that touches the area is converted whole, so
        // lines may run well outside the rectangle.
        if (!item->sceneBoundingRect().intersects(area))
            continue;
        if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item)) {
            if (slab && !wall->getAlto())
                continue;
        } else if (both) {
            continue;
        }
        if (auto* element = dynamic_cast<CTipiElementi*>(item))
            element->convertToSegments(temporary);
    }
    return true;
}

// Enters a line in the cells along its length and in their neighbours. The neighbours let a search
// look only at the cells under its own path. A line cut shorter stays in its former cells too,
// which costs a spare candidate and no wrong cut.
void Secchiello::registraLinea(int index)
{
    const QLineF l = m_lines.at(index);
    const double len = l.length();
    const QPointF dir = len > 0 ? (l.p2() - l.p1()) / len : QPointF(0, 0);
    const QPointF from = l.p1() - dir * kEstensione;
    const double span = len + 2 * kEstensione;
    // Half-cell steps, with the last ones clamped to the end. For a length of 96 and cells of 16
    // the span is 100 and steps is 14; s = 13 would reach 104 and is held at 100.
    const int steps = int(std::ceil(span / (m_cell / 2))) + 1;
    for (int s = 0; s <= steps; ++s) {
        const QPointF p = from + dir * std::min(span, s * m_cell / 2);
        const qint64 cx = cella(p.x(), m_cell);
        const qint64 cy = cella(p.y(), m_cell);
        for (qint64 i = cx - 1; i <= cx + 1; ++i) {
            for (qint64 j = cy - 1; j <= cy + 1; ++j) {
                QVector<int>& bucket = m_lineGrid[chiaveCella(i, j)];
                // Consecutive points share most of their cells, so looking at the last entry stops
                // nearly all repeats. One that returns later is dropped by the m_seen stamps.
                if (bucket.isEmpty() || bucket.last() != index)
                    bucket.append(index);
            }
        }
    }
}

bool Secchiello::RCSTagliaSegmentiIntersecati(const QList<QLineF>& converted)
{
    // Cells about as large as the pieces are apart on average.
    QRectF extent;
    // The margin of 1 gives a flat line some height, so that a single horizontal or vertical line
    // still has an area.
    for (const QLineF& l : converted)
        extent |= QRectF(l.p1(), l.p2()).normalized().adjusted(-1, -1, 1, 1);
    const double area = extent.width() * extent.height();
    // 100 pieces over 1000 by 1000 give cells of 100. The floor of 16 keeps a few short pieces, or
    // none, from making tiny or zero cells.
    m_cell = std::max(16.0, std::sqrt(area / std::max(1, int(converted.size()))));
    m_lineGrid.clear();
    m_seen.clear();
    m_turn = 0;
    for (const QLineF& piece : converted)
        RCSAggiungiSegmentoETaglia(piece);

    m_pieces.clear();
    m_pieces.reserve(m_lines.size());
    for (const QLineF& l : qAsConst(m_lines))
        m_pieces.append(Pezzo{l, true, false});
    return true;
}

// Cuts the new piece and the lines already there at their common points. An existing line is
// shortened in place and its remainder appended; the new piece is collected as cut points and
// appended in parts at the end.
bool Secchiello::RCSAggiungiSegmentoETaglia(const QLineF& piece)
{
    const double tol = m_tolerance;
    // Ends by increasing x; a vertical one from its larger y to its smaller.
    QPointF a = piece.p1();
    QPointF b = piece.p2();
    // The quick test further down reads x1 as the left end and x2 as the right one, so the order
    // set here matters. A nearly vertical piece is made exactly vertical first.
    if (std::fabs(a.x() - b.x()) < 1e-11) {
        a.setX(b.x());
        if (a.y() < b.y())
            std::swap(a, b);
    } else if (a.x() > b.x()) {
        std::swap(a, b);
    }
    const QLineF s(a, b);
    const double sMinY = std::min(a.y(), b.y());
    const double sMaxY = std::max(a.y(), b.y());
    QVector<double> xs{a.x(), b.x()};
    QVector<double> ys{a.y(), b.y()};

    // The lines there when this piece's turn began, in list order.
    const int present = m_lines.size();
    // Stamping lines with the turn number avoids clearing m_seen for each piece. New entries start
    // at 0 and the first turn is 1, so none looks visited by mistake. Lines appended during this
    // turn have an index from present upwards and are not candidates.
    ++m_turn;
    m_seen.resize(present + 1);
    QVector<int> candidates;
    {
        const double len = s.length();
        const QPointF dir = len > 0 ? (b - a) / len : QPointF(0, 0);
        const QPointF from = a - dir * kEstensione;
        const double span = len + 2 * kEstensione;
        const int steps = int(std::ceil(span / (m_cell / 2))) + 1;
        for (int k = 0; k <= steps; ++k) {
            const QPointF p = from + dir * std::min(span, k * m_cell / 2);
            const auto it = m_lineGrid.constFind(chiaveCella(cella(p.x(), m_cell), cella(p.y(), m_cell)));
            if (it == m_lineGrid.cend())
                continue;
            for (int index : it.value()) {
                if (index < present && m_seen.at(index) != m_turn) {
                    m_seen[index] = m_turn;
                    candidates.append(index);
                }
            }
        }
    }
    // The cells yield candidates in the order of the path. Sorting restores list order, which
    // fixes the order of the appended remainders and so the indexes that later break ties.
    std::sort(candidates.begin(), candidates.end());

    for (int index : qAsConst(candidates)) {
        const QLineF l = m_lines.at(index);
        const double lMinY = std::min(l.y1(), l.y2());
        const double lMaxY = std::max(l.y1(), l.y2());
        if (!(l.x2() > a.x() - kMargineRapido && l.x1() < b.x() + kMargineRapido
              && lMinY < sMaxY + kMargineRapido && lMaxY > sMinY - kMargineRapido))
            continue;
        QPointF i;
        if (!IntersezioneDbl(s, l, i))
            continue;
        const QRectF sBox = QRectF(a, b).normalized();
        const QRectF lBox = QRectF(l.p1(), l.p2()).normalized();
        const auto inside = [tol](const QRectF& r, QPointF p) {
            return r.left() - tol < p.x() && p.x() < r.right() + tol && r.top() - tol < p.y()
                   && p.y() < r.bottom() + tol;
        };
        // A crossing up to one tolerance outside a box still counts, so outlines that stop just
        // short of each other are joined.
        if (!inside(sBox, i) || !inside(lBox, i))
            continue;
        // A line (0,0)-(100,0) met at x = 40 becomes (0,0)-(40,0) and (40,0)-(100,0). Met at 99.5
        // it merely ends there, with no remainder; met at 0.5 it stays whole. The crossing cuts
        // the new piece in all three cases.
        if (RCSPuntiDiversiDbl(i, l.p1())) {
            const QPointF former = l.p2();
            m_lines[index].setP2(i);
            registraLinea(index);
            if (RCSPuntiDiversiDbl(i, former)) {
                m_lines.append(QLineF(i, former));
                registraLinea(m_lines.size() - 1);
            }
        }
        xs.append(i.x());
        ys.append(i.y());
    }

    // Along a straight piece x and y both run one way, so they can be sorted apart and paired
    // again by position. From (0,100) to (100,0) with a crossing at (30,70), x gives 0, 30, 100
    // and y, reversed, 100, 70, 0.
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    // The y values run from the first end's towards the second's.
    if (!(a.y() < b.y()))
        std::reverse(ys.begin(), ys.end());
    for (int k = 0; k + 1 < xs.size(); ++k) {
        const QPointF p(xs.at(k), ys.at(k));
        const QPointF q(xs.at(k + 1), ys.at(k + 1));
        // Crossings that coincide, or lie close to an end, would leave slivers shorter than the
        // tolerance, whose two ends could not be told apart.
        if (std::fabs(p.x() - q.x()) < 1.0 && std::fabs(p.y() - q.y()) < 1.0)
            continue;
        m_lines.append(QLineF(p, q));
        registraLinea(m_lines.size() - 1);
    }
    return true;
}

void Secchiello::indicizzaEstremi()
{
    m_endGrid.clear();
    for (int i = 0; i < m_pieces.size(); ++i) {
        const QLineF& l = m_pieces.at(i).line;
        for (int e = 0; e < 2; ++e) {
            const QPointF p = e ? l.p2() : l.p1();
            // Piece 7 has codes 14 and 15 for its two ends. Flags are not stored here, so pieces
            // may leave the list without the grid being rebuilt.
            m_endGrid[chiaveCella(cella(p.x(), m_tolerance), cella(p.y(), m_tolerance))].append(i * 2 + e);
        }
    }
}

// Cells are one tolerance wide, so the nine around p hold every end closer than that, along with
// some that are farther: callers must measure again and check the flags.
template <typename F>
void Secchiello::perEstremiVicini(QPointF p, F&& f) const
{
    const qint64 cx = cella(p.x(), m_tolerance);
    const qint64 cy = cella(p.y(), m_tolerance);
    for (qint64 i = cx - 1; i <= cx + 1; ++i) {
        for (qint64 j = cy - 1; j <= cy + 1; ++j) {
            const auto it = m_endGrid.constFind(chiaveCella(i, j));
            if (it == m_endGrid.cend())
                continue;
            for (int code : it.value())
                f(code >> 1, code & 1);
        }
    }
}

bool Secchiello::RCSCercaEstremoInSegDbl(int piece, QPointF p) const
{
    bool found = false;
    perEstremiVicini(p, [&](int j, int e) {
        if (found || j == piece || !m_pieces.at(j).inList)
            return;
        const QLineF& l = m_pieces.at(j).line;
        const QPointF q = e ? l.p2() : l.p1();
        found = std::fabs(q.x() - p.x()) < m_tolerance && std::fabs(q.y() - p.y()) < m_tolerance;
    });
    return found;
}

// Peels dead ends with a work list rather than by repeated scans. On a square with a tail of two
// pieces, the outer one has a free end and leaves, which frees the inner one; the square's corner
// then drops from 2 meeting ends to 1 and stays.
void Secchiello::RCSEliminaRamiSecchi()
{
    indicizzaEstremi();
    const int n = m_pieces.size();
    // How many ends of other pieces meet each end; a piece with an end
    // that meets none leaves, and may leave its neighbours so.
    QVector<int> count(2 * n, 0);
    const auto near = [this](QPointF p, QPointF q) {
        return std::fabs(q.x() - p.x()) < m_tolerance && std::fabs(q.y() - p.y()) < m_tolerance;
    };
    const auto end = [this](int i, int e) { return e ? m_pieces.at(i).line.p2() : m_pieces.at(i).line.p1(); };
    QVector<int> queue;
    for (int i = 0; i < n; ++i) {
        for (int e = 0; e < 2; ++e) {
            const QPointF p = end(i, e);
            perEstremiVicini(p, [&](int j, int f) {
                if (j != i && near(p, end(j, f)))
                    ++count[2 * i + e];
            });
        }
        if (count.at(2 * i) == 0 || count.at(2 * i + 1) == 0)
            queue.append(i);
    }
    while (!queue.isEmpty()) {
        const int i = queue.takeLast();
        // A piece can be queued twice, once for each end that became free; the second time it has
        // already left.
        if (!m_pieces.at(i).inList)
            continue;
        m_pieces[i].inList = false;
        for (int e = 0; e < 2; ++e) {
            const QPointF p = end(i, e);
            perEstremiVicini(p, [&](int j, int f) {
                if (j == i || !m_pieces.at(j).inList || !near(p, end(j, f)))
                    return;
                // Nearness is symmetric, so each decrement undoes one increment of the first pass,
                // and a count reaches zero just once.
                if (--count[2 * j + f] == 0)
                    queue.append(j);
            });
        }
    }
}

bool Secchiello::RCSPuntiDiversiDbl(QPointF a, QPointF b) const
{
    // Compared per axis, not by distance: (0,0) and (0.9,0.9) are the same point although they lie
    // about 1.27 apart.
    return std::fabs(a.x() - b.x()) > m_tolerance || std::fabs(a.y() - b.y()) > m_tolerance;
}

bool Secchiello::RCSPtInternoSegDbl(QPointF p, const QLineF& line) const
{
    const double t = m_tolerance;
    return std::min(line.x1(), line.x2()) - t < p.x() && p.x() < std::max(line.x1(), line.x2()) + t
           && std::min(line.y1(), line.y2()) - t < p.y() && p.y() < std::max(line.y1(), line.y2()) + t;
}

bool Secchiello::RCSCostruisciSpezzata(const QLineF& launch)
{
    // A new round follows only a walk that joined pieces and dropped them, so the list shrinks
    // each time and the loop ends.
    while (true) {
        int left = 0;
        for (const Pezzo& p : qAsConst(m_pieces))
            left += p.inList ? 1 : 0;
        // Fewer than three straight pieces cannot enclose an area.
        if (left < 3)
            return false;
        // The piece met first along the vertical through the click, above
        // or below it.
        int kept = -1;
        double best = 1e20;
        for (int i = 0; i < m_pieces.size(); ++i) {
            const Pezzo& p = m_pieces.at(i);
            if (!p.inList)
                continue;
            QPointF at;
            if (!IntersezioneDbl(launch, p.line, at) || !PtInternoSegDbl(at, p.line))
                continue;
            const double d = DistanzaPtPtDbl(m_click, at);
            if (d < best) {
                best = d;
                kept = i;
            }
        }
        if (kept < 0)
            return false;
        bool created = false;
        if (!RCSCongiungiSegmentiInSpezzataMinima(kept, created))
            return created;
    }
}

// Walks from the second end of the start piece until it returns to the first. Returning true means
// that this walk failed but its pieces are gone, so another try makes sense; false ends the
// search, with created telling whether a polygon came out.
bool Secchiello::RCSCongiungiSegmentiInSpezzataMinima(int start, bool& created)
{
    created = false;
    const QPointF a = m_pieces.at(start).line.p1();
    const QPointF b = m_pieces.at(start).line.p2();
    // The sign tells on which side of the start piece the click lies. It selects the smallest or
    // the largest angle at every junction, which keeps the walk hugging the click's side.
    const double side = PosizionePtRettaDbl(m_click, a, b);
    // The first end is added only when the walk gets back to it. From (0,0)-(100,0) a square gives
    // (100,0), (100,100), (0,100), (0,0), and the polygon's implicit closing side is the start
    // piece.
    QVector<QPointF> vertices{b};
    QPointF previous = a;
    QPointF current = b;
    QVector<int> joined;
    bool closed = false;
    QVector<int> near;
    while (true) {
        double best = side > 0 ? 1e20 : -1e20;
        int candidatePiece = -1;
        QPointF candidate;
        near.clear();
        perEstremiVicini(current, [&](int j, int) {
            const Pezzo& p = m_pieces.at(j);
            if (p.inList && !p.deleted)
                near.append(j);
        });
        // From the last piece to the first, as the list is scanned.
        std::sort(near.begin(), near.end(), std::greater<int>());
        // A short piece can have both ends in the cells around the point and be listed twice. On
        // equal angles the strict comparison keeps the first one seen, the higher index.
        near.erase(std::unique(near.begin(), near.end()), near.end());
        for (int j : qAsConst(near)) {
            const QLineF& l = m_pieces.at(j).line;
            QPointF far;
            if (DistanzaPtPtDbl(current, l.p1()) < m_tolerance)
                far = l.p2();
            else if (DistanzaPtPtDbl(current, l.p2()) < m_tolerance)
                far = l.p1();
            else
                continue;
            const double angle = AngoloTrePuntiRad(previous, current, far);
            const bool better = side > 0 ? angle < best : angle > best;
            // A zero angle would go straight back over the side just walked. This also keeps out
            // the start piece, which is not marked as deleted.
            if (angle > 1e-7 && better) {
                best = angle;
                candidate = far;
                candidatePiece = j;
            }
        }
        if (candidatePiece < 0)
            break;
        vertices.append(candidate);
        // The mark stops a piece from being joined twice, so the walk ends even where it circles
        // without meeting its start.
        m_pieces[candidatePiece].deleted = true;
        joined.append(candidatePiece);
        previous = current;
        current = candidate;
        if (PuntiUgualiDbl(candidate, a)) {
            closed = true;
            break;
        }
    }
    // The start piece is not among the joined ones: after a failed walk it stays in the list and
    // may be met again with other neighbours.
    const auto dropJoined = [&] {
        for (int j : qAsConst(joined))
            m_pieces[j].inList = false;
    };
    if (joined.isEmpty())
        return false;
    // Only a closed walk gives an outline: an open one would close across
    // where no line was drawn.
    if (!closed || !PtInternoPoligonoDbl(m_click, QPolygonF(vertices))) {
        dropJoined();
        return true;
    }
    if (vertices.size() < 2) {
        dropJoined();
        return false;
    }
    m_pieces[start].inList = false;
    creaPoligono(vertices);
    created = true;
    dropJoined();
    return false;
}

void Secchiello::creaPoligono(const QVector<QPointF>& walked)
{
    Documento* win = m_window;
    CTipoLucRec* floor = win->currentLayer();
    Scene* scene = win->scene();
    if (!floor || !scene)
        return;
    // The walk starts wherever the launch met the outline, often half-way
    // along a side, and the polygon's compaction keeps its first and last
    // vertices: the points on a straight run across the closure go here.
    QVector<QPointF> vertices = walked;
    // Removing a vertex gives its neighbours a new direction, hence the repeated passes; going
    // backwards keeps the indexes still to be visited valid. A walk begun at (50,0) on a square's
    // lower side loses that point and keeps four corners. Three vertices are the minimum.
    for (bool removed = true; removed && vertices.size() > 3;) {
        removed = false;
        for (int i = vertices.size() - 1; i >= 0 && vertices.size() > 3; --i) {
            if (suRettilineo(vertices, i)) {
                vertices.remove(i);
                removed = true;
            }
        }
    }
    auto* polygon = new CTipoSolSpezRec(win->defaultPolygon(), floor);
    polygon->setMyDocument(win);
    // With no fill chosen for the tool the new outline would lie unseen on
    // the lines it follows: the library's first hatch fills it.
    if (!polygon->fill() && !win->diagonaleFill.isEmpty())
        polygon->setIndexFill(0, diagonali);
    // The walk is in scene coordinates, while the polygon holds its own.
    polygon->setPolygon(polygon->mapFromScene(QPolygonF(vertices)));
    polygon->mz = QVector<qreal>(vertices.size(), 0);
    polygon->setSelectableMovable();
    CTipoSolSpezRec::CompattaVerticiAllineati(polygon);
    polygon->aggiornaPos();
    polygon->createSelectionPolygon();
    polygon->addHandles();
    polygon->addLabels();
    polygon->setZValue(scene->zValueMassimo());
    // The flag is raised for this one selection call only and lowered at once.
    win->selezionaTutto = true;
    polygon->setSelected(true);
    win->selezionaTutto = false;
    if (win->gPOX.generaSolaioMuriAlti) {
        polygon->setTipo3D(solaio);
        if (Documento::vista3DDi(win)->presente())
            polygon->add3D();
    } else {
        polygon->setTipo3D(dueDim);
    }
    // Straight on the stack, the run suspends the window's own pushes; one
    // step of the bucket's name, and none when nothing was found.
    if (win->undoStack) {
        // The add command is given the step as its parent, so the stack sees one entry. Pushing
        // hands the step to the stack, which runs its redo at once.
        auto* step = new QUndoCommand(tr("Secchiello"));
        new AddCommand(polygon, scene, floor, true, step);
        win->undoStack->push(step);
    }
}
