// The wall's plan drawing with its doors and windows cut into it: the filled
// pieces, the face stretches between the openings, the boundary lines of
// every opening and the void each opening leaves.
#include "elements/ctipomurrec.h"

#include <cmath>

#include <QGraphicsScene>
#include <QPainterPath>

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"

namespace {

// One side of one opening: where the wall is cut and how.
struct Cut
{
    QPointF front; // the cut's point on the front face
    QPointF back;  // the cut's point on the back face
    // W lies on the widened face and P on the plain one; R is P moved into the wall, S is R moved
    // away from the opening. Pmid and Rmid lie at the opening's middle, and M halves a straight
    // cut.
    QPointF W, P, R, S, Pmid, Rmid, M;
    // For a niche the plain end is Pmid, not P, so it differs there from front or back.
    QVector<QPointF> profile; // front point to back point
    // How far the widened face is cut beyond the cut's place; 0 for a straight cut.
    double widening = 0;
};

bool isNiche(int kind)
{
    return kind == CTipoAperturaRec::kPFNicchiaRetta || kind == CTipoAperturaRec::kPFNicchiaObliq;
}

bool hasJambs(int kind)
{
    return kind == CTipoAperturaRec::kPFMazzRette || kind == CTipoAperturaRec::kPFMazzObliq;
}

// Kinds the program never makes are cut straight, like the plain kind.
bool isStraight(int kind)
{
    return !hasJambs(kind) && !isNiche(kind);
}

// start: the opening's start side (towards P1); t the cut's place along the
// axis; mid the opening's start distance for the niche's centre.
Cut makeCut(const CTipoMurRec* wall, const CTipoAperturaRec* o, bool start, double t, double mid)
{
    const int kind = o->getTipoPF();
    const int side = start ? 0 : 1;
    const double h = wall->spessP(0);
    double dm = o->getDimMazzPF(side);
    double am = o->getAmpMazzPF(side);
    double sd = o->getSpessDavPF();
    // With automatic sizes the stored ones are ignored: a wall 30 thick gives am 15 and sd 30.
    if (o->getDimAutoPF()) {
        dm = kDimMazzDef;
        am = 0.5 * h;
        sd = h;
    }
    // With dm 5 and am 15 the widening is 5 for kPFMazzRette, 20 for both oblique kinds, and 0 for
    // kPFNicchiaRetta and the straight kinds.
    double w = 0;
    if (kind == CTipoAperturaRec::kPFMazzRette || kind == CTipoAperturaRec::kPFMazzObliq
        || kind == CTipoAperturaRec::kPFNicchiaObliq)
        w = dm;
    if (kind == CTipoAperturaRec::kPFMazzObliq || kind == CTipoAperturaRec::kPFNicchiaObliq)
        w += am;

    const double a = wall->line().angle() * 0.017453292519943295;
    // The scene's y axis points down, hence the minus: u runs along the axis and n across it. At
    // angle 0 they are (1, 0) and (0, 1).
    const QPointF u(std::cos(a), -std::sin(a));
    const QPointF n(std::sin(a), std::cos(a));
    // Points away from the opening on both sides. An opening from 100 to 180 with widening 5 has
    // its W points at 95 and 185.
    const double sigma = start ? -1 : 1;
    // When set, the front face is the plain one and the back is widened; otherwise the other way
    // round.
    const bool bi = o->getBiPF();
    auto plain = [&](double d) { return bi ? wall->getEdgeOrtFront(d) : wall->getEdgeOrtBack(d); };
    auto widened = [&](double d) { return bi ? wall->getEdgeOrtBack(d) : wall->getEdgeOrtFront(d); };

    Cut c;
    c.widening = w;
    c.P = plain(t);
    c.W = widened(t + sigma * w);
    c.R = bi ? c.P - sd * n : c.P + sd * n;
    c.S = c.R + sigma * dm * u;
    const double len = o->larghezza();
    c.Pmid = plain(mid + len / 2);
    // Goes back towards the opening's middle, so both sides meet there: from 100 and from 180 the
    // R points both lead to 140.
    c.Rmid = c.R - sigma * (len / 2) * u;
    if (isStraight(kind)) {
        c.front = wall->getEdgeOrtFront(t);
        c.back = wall->getEdgeOrtBack(t);
        c.M = (c.front + c.back) / 2;
        // The void's faces for a straight cut are the face points at t.
        c.W = bi ? c.back : c.front;
        c.P = bi ? c.front : c.back;
        c.profile = {c.front, c.back};
        return c;
    }
    c.front = bi ? c.P : c.W;
    c.back = bi ? c.W : c.P;
    // Both orders run from front to back, so callers need not know which face is widened. S lies
    // dm outwards; W lies straight across from it for kPFMazzRette and a further am out for
    // kPFMazzObliq, which makes the slanted side.
    if (hasJambs(kind))
        c.profile = bi ? QVector<QPointF>{c.P, c.R, c.S, c.W} : QVector<QPointF>{c.W, c.S, c.R, c.P};
    else
        c.profile =
            bi ? QVector<QPointF>{c.Pmid, c.Rmid, c.R, c.W} : QVector<QPointF>{c.W, c.R, c.Rmid, c.Pmid};
    return c;
}

void addUnlessPresent(QPolygonF& poly, QPointF p)
{
    // The caps normally join the face ends: shared corners are written once.
    if (!poly.contains(p))
        poly << p;
}

void addRecords(QVector<CColorLineF>& out, const CTipoAperturaRec* o, const Cut& c, bool start, bool visible)
{
    const int kind = o->getTipoPF();
    if (kind == CTipoAperturaRec::kPFInvisibile)
        return;
    const QColor colour = start ? o->pen().color() : QColor(Qt::black);
    // Only the start side can be marked visible. The end side's lines are still appended, unmarked
    // and black.
    const bool v = start && visible;
    CColorLineF r[3];
    if (isNiche(kind)) {
        // The wall goes on behind a niche, so its lines run to the middle, where the two sides
        // meet. Visibility and colour keep the defaults of CColorLineF, whatever the caller asked
        // for.
        r[0].m_p1 = c.P;
        r[0].m_p2 = c.Pmid;
        r[1].m_p1 = c.W;
        r[1].m_p2 = c.R;
        r[2].m_p1 = c.R;
        r[2].m_p2 = c.Rmid;
        for (CColorLineF& l : r)
            out.append(l);
        return;
    }
    if (hasJambs(kind)) {
        const bool bi = o->getBiPF();
        // The swap keeps the order the same for both settings: the first line starts on the back
        // face and the last on the front face.
        r[0].m_p1 = bi ? c.W : c.P;
        r[0].m_p2 = bi ? c.S : c.R;
        r[1].m_p1 = c.R;
        r[1].m_p2 = c.S;
        r[2].m_p1 = bi ? c.P : c.W;
        r[2].m_p2 = bi ? c.R : c.S;
        for (CColorLineF& l : r) {
            l.m_visible = v;
            l.m_color = colour;
        }
    } else {
        // A straight cut has a single line, written three times to keep three records per side.
        // The middle one keeps its default visibility.
        r[0].m_p1 = c.back;
        r[0].m_p2 = c.front;
        r[1].m_p1 = c.back;
        r[1].m_p2 = c.front;
        r[2].m_p1 = c.front;
        r[2].m_p2 = c.back;
        r[0].m_visible = v;
        r[2].m_visible = v;
        for (CColorLineF& l : r)
            l.m_color = colour;
    }
    for (CColorLineF& l : r)
        out.append(l);
}

} // namespace

// Appends to the caller's vectors without clearing them. All coordinates are the wall's own. Each
// opening gives one void and, unless its kind is kPFInvisibile, six records.
QPainterPath CTipoMurRec::getListDrawPolygon(QVector<QLineF>& frontStretches, QVector<QLineF>& backStretches,
                                             QVector<CColorLineF>& records, QVector<QPolygonF>& voids,
                                             bool showPieces) const
{
    QPainterPath area;
    const QLineF front = m_lines[kFront];
    const QLineF back = m_lines[kBack];
    const QLineF right = m_lines[kRight];
    const QLineF left = m_lines[kLeft];
    const QVector<CTipoAperturaRec*> openings = getListOpening();
    if (openings.isEmpty()) {
        // The front line is stored from the second end to the first; it is turned round so that
        // the stretches of both faces run away from the first end.
        frontStretches.append(QLineF(front.p2(), front.p1()));
        backStretches.append(back);
        area.addPolygon(getDrawPolygon());
        return area;
    }

    Documento* win = myDocument();
    const bool doorsShown = win ? win->gPOF.bdPorteVis : tipoPOF().bdPorteVis;
    const bool windowsShown = win ? win->gPOF.bdFinVis : tipoPOF().bdFinVis;
    auto addPiece = [&](const QPolygonF& piece) {
        // QPainterPath leaves an added polygon open, so the subpath is closed explicitly.
        area.addPolygon(piece);
        area.closeSubpath();
        if (showPieces && scene())
            scene()->addPolygon(mapToScene(piece));
    };

    QPointF frontFrom = front.p2();
    QPointF backFrom = back.p1();
    double previousEnd = 0;
    Cut previous;
    for (int i = 0; i < openings.size(); ++i) {
        const CTipoAperturaRec* o = openings.at(i);
        // Places are summed from the gaps, while a niche's middle comes from the absolute
        // distance. The two agree only if updateOpening has run since the last change.
        const double s = previousEnd + o->dist_extr_1();
        const double e = s + o->larghezza();
        const Cut first = makeCut(this, o, true, s, i == 0 ? s : o->dist_abs_extr_1());
        const Cut last = makeCut(this, o, false, e, o->dist_abs_extr_1());
        const bool niche = isNiche(o->getTipoPF());

        if (i == 0) {
            QPolygonF piece;
            // The profile is walked from back to front, then the outline goes round the wall's
            // first end and closes at the back.
            for (int k = first.profile.size() - 1; k >= 0; --k)
                piece << first.profile.at(k);
            const bool plainFront = o->getBiPF();
            // A niche's profile skips P. It is put in where the outline runs along the plain face:
            // here if that is the front, after the end cap if it is the back.
            if (niche && plainFront)
                piece << first.P;
            addUnlessPresent(piece, front.p2());
            addUnlessPresent(piece, right.p1());
            addUnlessPresent(piece, right.p2());
            addUnlessPresent(piece, back.p1());
            if (niche && !plainFront)
                piece << first.P;
            addPiece(piece);
        } else {
            // The wall between two openings is split in two along the line from mf to mb, which
            // both pieces share. On the front the middle is taken between the widened ends: 180
            // and 250 with widenings 5 and 20 give the mean of the points at 185 and 230.
            const QPointF mf =
                (getEdgeOrtFront(previousEnd + previous.widening) + getEdgeOrtFront(s - first.widening)) / 2;
            const QPointF mb = (getEdgeOrtBack(previousEnd) + getEdgeOrtBack(s)) / 2;
            QPolygonF before(previous.profile);
            before << mb << mf;
            addPiece(before);
            QPolygonF after;
            after << mf;
            for (const QPointF& p : first.profile)
                after << p;
            after << mb;
            addPiece(after);
            // The faces break where the filled pieces do, so n openings give 2n stretches on each
            // face.
            frontStretches.append(QLineF(frontFrom, mf));
            backStretches.append(QLineF(backFrom, mb));
            frontFrom = mf;
            backFrom = mb;
        }
        frontStretches.append(QLineF(frontFrom, first.front));
        backStretches.append(QLineF(backFrom, first.back));
        frontFrom = last.front;
        backFrom = last.back;

        const bool visible = o->getPortaSI() ? doorsShown : windowsShown;
        addRecords(records, o, first, true, visible);
        addRecords(records, o, last, false, visible);

        // The void always has eight points. Only jambs have two different inner points on a side;
        // the other kinds repeat one.
        QPointF x[2], y[2];
        const Cut* cuts[2] = {&first, &last};
        for (int k = 0; k < 2; ++k) {
            const Cut& c = *cuts[k];
            if (hasJambs(o->getTipoPF())) {
                x[k] = c.S;
                y[k] = c.R;
            } else if (niche) {
                x[k] = c.R;
                y[k] = c.R;
            } else {
                x[k] = c.M;
                y[k] = c.M;
            }
        }
        voids.append(QPolygonF({first.W, x[0], y[0], first.P, last.P, y[1], x[1], last.W}));

        // The end side is kept because the piece after it can be closed only when the next
        // opening, or the wall's end, is known.
        previous = last;
        previousEnd = e;
    }

    // The end piece, from the last opening's end side to the second end.
    const CTipoAperturaRec* o = openings.last();
    // Here the profile is walked from front to back, so a niche's P comes right after it for a
    // plain back and last for a plain front, the reverse of the first piece.
    QPolygonF piece(previous.profile);
    const bool niche = isNiche(o->getTipoPF());
    const bool plainFront = o->getBiPF();
    if (niche && !plainFront)
        piece << previous.P;
    addUnlessPresent(piece, back.p2());
    addUnlessPresent(piece, left.p1());
    addUnlessPresent(piece, left.p2());
    addUnlessPresent(piece, front.p1());
    if (niche && plainFront)
        piece << previous.P;
    addPiece(piece);
    frontStretches.append(QLineF(frontFrom, front.p1()));
    backStretches.append(QLineF(backFrom, back.p2()));
    return area;
}
