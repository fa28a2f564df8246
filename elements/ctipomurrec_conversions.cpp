// The wall turned into other things: plain segments (explode), plan lines
// for intersection snapping, and its quantity as a text beside it.
#include "elements/ctipomurrec.h"

#include <cmath>

#include <QDebug>
#include <QGraphicsScene>

#include "document/documento.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "document/scenadocumento.h"
#include "core/tracce.h"

namespace {

// Receives what getListDrawPolygon appends, so each conversion starts from a fresh, empty one.
// Points are in the wall's item coordinates and go through mapToScene before use. The conversions
// read the first three lists; voids is there because the call requires it.
struct PianoMuro
{
    QVector<QLineF> fronts;
    QVector<QLineF> backs;
    QVector<CColorLineF> records;
    QVector<QPolygonF> voids;
};

// The pen of the lines that close an opening's jambs in plan.
QPen pennaColorata(const QColor& c)
{
    QPen p(QBrush(c, Qt::SolidPattern), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // Cosmetic, so the line stays one pixel wide at any zoom and scale.
    p.setCosmetic(true);
    return p;
}

// Each visible line closing a jamb, from the first point of one of the
// first three records of a group of six to that of its partner three on.
template <typename Each>
void perChiusuraStipite(const QVector<CColorLineF>& records, Each each)
{
    const int n = records.size();
    // With twelve records the pairs are 0-3, 1-4, 2-5, then 6-9, 7-10, 8-11. Only the first record
    // of a pair decides visibility.
    for (int g = 0; g < n; g += 6) {
        for (int j = 0; j < 3; ++j) {
            const int i = g + j;
            // The bound check comes first, so an incomplete last group never reads past the end of
            // the list.
            if (i + 3 >= n || !records.at(i).m_visible)
                continue;
            each(records.at(i), records.at(i + 3));
        }
    }
}

// Each coloured line once: a cut without jambs has its one line in three
// records.
template <typename Each>
void perLineaColorata(const QVector<CColorLineF>& records, Each each)
{
    for (int i = 0; i < records.size(); ++i) {
        const CColorLineF& r = records.at(i);
        bool gia = false;
        // A line drawn the other way round counts as the same one. The search covers all earlier
        // records, not just those of the same opening, and the first occurrence is the one passed
        // on.
        for (int j = 0; j < i && !gia; ++j) {
            const CColorLineF& q = records.at(j);
            gia = (q.m_p1 == r.m_p1 && q.m_p2 == r.m_p2) || (q.m_p1 == r.m_p2 && q.m_p2 == r.m_p1);
        }
        if (!gia)
            each(r);
    }
}

} // namespace

// Explodes the plan drawing into separate segments: faces already split at the openings, caps,
// opening lines, jamb closures, then whatever each opening adds for itself. The wall is neither
// hidden nor removed here, and no undo macro is opened around the steps.
void CTipoMurRec::convertToSegments(CTipoLucRec* floor)
{
    Documento* win = myDocument();
    if (!floor)
        return;
    PianoMuro plan;
    getListDrawPolygon(plan.fronts, plan.backs, plan.records, plan.voids, false);
    ScenaDocumento* s = getScene();
    // Without a document, or while undo is suspended, the segments are still made but get no
    // grips, labels or command.
    const bool record = win && !win->sospendiUndoRedo();

    // Each segment in scene coordinates, with the wall's base heights, one
    // undo step when steps are recorded.
    const auto segmento = [&](QPointF p, QPointF q, const QPen* own) {
        auto* seg = new CTipoSegRec(QLineF(mapToScene(p), mapToScene(q)), floor, nullptr);
        seg->setMyDocument(win);
        if (s) {
            // Each segment takes the current top z and then raises it, so later ones lie above
            // earlier ones: from a top of 5 they get 5.00, 5.01, 5.02.
            seg->setZValue(s->zValueMassimo());
            s->setzValueMassimo(s->zValueMassimo() + 0.01);
        }
        // The index first: it sets a width of its own, the pen then wins.
        seg->setPenSpessore(own ? 1 : spessoreDisegnato());
        seg->setPen(own ? *own : pen());
        seg->setTipoLineaIndex(0);
        seg->setQuotaSegP1(m_quotaP[0]);
        seg->setQuotaSegP2(m_quotaP[1]);
        seg->OrdinaEstremi();
        seg->aggiornaPos();
        if (record) {
            seg->setSelectableMovable();
            seg->addLabels();
            seg->addHandles();
            win->pushUndoCommand(win->scena()->passoAggiungi(seg, seg->scene(), win->currentLayer(), true));
        }
    };

    if (m_visFront) {
        for (const QLineF& l : qAsConst(plan.fronts))
            segmento(l.p1(), l.p2(), nullptr);
    }
    if (m_visBack) {
        for (const QLineF& l : qAsConst(plan.backs))
            segmento(l.p1(), l.p2(), nullptr);
    }
    // The caps come from the outline itself, since the plan lists hold only front and back
    // stretches.
    if (m_visRight)
        segmento(m_lines[kRight].p1(), m_lines[kRight].p2(), nullptr);
    if (m_visLeft)
        segmento(m_lines[kLeft].p1(), m_lines[kLeft].p2(), nullptr);
    // These lines take the wall's own pen, not the record's colour; only the jamb closures below
    // keep their colour.
    perLineaColorata(plan.records, [&](const CColorLineF& c) { segmento(c.m_p1, c.m_p2, nullptr); });
    perChiusuraStipite(plan.records, [&](const CColorLineF& a, const CColorLineF& b) {
        const QPen p = pennaColorata(a.m_color);
        segmento(a.m_p1, b.m_p1, &p);
    });
    for (CTipoAperturaRec* opening : getListOpening())
        opening->convertToSegments(floor);
}

// Follows the same plan as convertToSegments, but creates no items: each line is a plain value in
// scene coordinates that carries this wall as its source.
QList<QLineFEx> CTipoMurRec::convertToLines()
{
    QList<QLineFEx> out;
    PianoMuro plan;
    getListDrawPolygon(plan.fronts, plan.backs, plan.records, plan.voids, false);
    QColor c = pen().color();
    // Forced opaque, so a translucent wall pen still gives full-strength lines.
    c.setAlpha(255);
    const auto linea = [&](QPointF p, QPointF q, const QColor& colour, float width) {
        QLineFEx l(QLineF(mapToScene(p), mapToScene(q)), this);
        l.setRGBColor(colour.rgba());
        l.setSpes(width);
        out.append(l);
    };
    const float width = float(pen().widthF());
    if (m_visFront) {
        for (const QLineF& l : qAsConst(plan.fronts))
            linea(l.p1(), l.p2(), c, width);
    }
    if (m_visBack) {
        for (const QLineF& l : qAsConst(plan.backs))
            linea(l.p1(), l.p2(), c, width);
    }
    if (m_visRight)
        linea(m_lines[kRight].p1(), m_lines[kRight].p2(), c, width);
    if (m_visLeft)
        linea(m_lines[kLeft].p1(), m_lines[kLeft].p2(), c, width);
    perLineaColorata(plan.records, [&](const CColorLineF& r) { linea(r.m_p1, r.m_p2, c, width); });
    perChiusuraStipite(plan.records, [&](const CColorLineF& a, const CColorLineF& b) {
        QColor rc = a.m_color;
        rc.setAlpha(255);
        linea(a.m_p1, b.m_p1, rc, 1);
    });
    // An opening adds just its middle line, mapped through the opening's own frame because it is a
    // child with its own coordinates. Niches and invisible cuts add none.
    for (CTipoAperturaRec* opening : getListOpening()) {
        const int kind = opening->getTipoPF();
        if (kind == CTipoAperturaRec::kPFNicchiaRetta || kind == CTipoAperturaRec::kPFNicchiaObliq
            || kind == CTipoAperturaRec::kPFInvisibile)
            continue;
        const QLineF m = opening->getMiddleLine();
        QLineFEx l(QLineF(opening->mapToScene(m.p1()), opening->mapToScene(m.p2())), this);
        l.setRGBColor(opening->pen().color().rgba());
        l.setSpes(1);
        out.append(l);
    }
    return out;
}

QString CTipoMurRec::testoComputo() const
{
    Documento* win = myDocument();
    if (!win)
        return QString();
    // Front and back differ in length when the caps are slanted, so single-length quantities use
    // the mean: 400 and 370 give 385. No quantity below deducts the openings.
    const double lf = m_lines[kFront].length();
    const double lb = m_lines[kBack].length();
    const double lm = (lf + lb) / 2;
    const double h1 = m_altezP[0];
    const double h2 = m_altezP[1];
    const double h = (h1 + h2) / 2;
    // The full thickness, twice the half at the first end.
    const double thickness = 2 * m_spessP[0];
    // The slanted length counts, not the plan length: with a mean length of 400, bases 300 apart
    // and a half thickness of 15, the underside is 30 x 500 = 15000, not 12000.
    const double bottom = thickness * std::hypot(lm, m_quotaP[0] - m_quotaP[1]);
    const double top = thickness * std::hypot(lm, (m_quotaP[0] + h1) - (m_quotaP[1] + h2));
    // Each end face is as high as the wall at that end.
    const double ends = m_lines[kRight].length() * h1 + m_lines[kLeft].length() * h2;
    bool clockwise = false;
    QPointF centroid;
    double area = 0, perimeter = 0, length = 0;
    // Area and perimeter come from the closed outline taken to the scene. The other results are
    // only there for the helper to write to.
    utility::areaPerimetro(mapToScene(getDrawPolygon()), true, clockwise, centroid, area, perimeter, length);

    MyFormatter* fl = win->FormatLunghezza();
    MyFormatter* fa = win->FormatArea();
    MyFormatter* fv = win->FormatVolume();
    const auto lunghezza = [fl](double v) -> QString {
        return fl->formatReal(v) + QLatin1Char(' ') + fl->unitaDiMisuraStr();
    };
    const auto superficie = [fa](double v) -> QString {
        return fa->formatReal(v) + QLatin1Char(' ') + fa->unitaDiMisuraStrArea();
    };
    switch (tipoDiComputazione()) {
    case kNumero: return QString();
    case kLunghezza: return lunghezza(lm);
    case kPerimetro: return lunghezza(perimeter);
    case kUnaSuperficie: return superficie(lm * h);
    case kSupImpronta: return superficie(area);
    case kSupInferiore: return superficie(bottom);
    case kSupSuperiore: return superficie(top);
    case kDueSuperfici: return superficie((lf + lb) * h);
    case kSuperficiFianchi: return superficie(ends);
    case kSuperficieTotale: return superficie(lf * h + lb * h + bottom + top + ends);
    // Footprint times mean height: an area of 12000 with end heights 290 and 310 gives 12000 x 300
    // = 3600000 before formatting.
    case kVolume: return QString(fv->formatReal(area * h) + QLatin1Char(' ') + fv->unitaDiMisuraStrVolume());
    default:
        // No kind: the face area as a bare number.
        return fa->formatReal(lm * h);
    }
}

// Places the text from testoComputo beside the wall, as a sibling under the same parent and not as
// a child of the wall. The early return keeps an empty text from being made for the kind that has
// no quantity. No undo command is pushed here.
void CTipoMurRec::convertAttrToText()
{
    Documento* win = myDocument();
    if (!win || !win->defaultText() || tipoDiComputazione() == kNumero)
        return;
    auto* text = new CTipoTxtRec(win->defaultText(), parentItem());
    text->setMyDocument(win);
    const qreal k = win->pixelCm() != 0 ? 100 / win->pixelCm() : 1;
    text->setScale(k);
    text->setPlainText(testoComputo());
    // Measured after the text is set, and in the text's unscaled units, hence the factor k on
    // width and height.
    const QRectF r = text->boundingRect();
    const qreal w = r.width() * k;
    const qreal h = r.height() * k;
    const QLineF axis = line();
    const QPointF m = (axis.p1() + axis.p2()) / 2;
    QTransform t;
    t.translate(m.x(), m.y());
    t.rotate(utility::readableAngle(axis.angle()));
    // Applied to the text first, before the rotation and the move to the axis midpoint. It centres
    // the text and rests its lower edge on the half thickness: 80 wide, 20 high and 15 thick gives
    // x from -40 to 40 and y from -35 to -15.
    t.translate(-w / 2, -(h + m_spessP[1]));
    text->setTransform(t);
    const QPointF origin = mapToScene(QPointF(0, 0));
    // The transform above is built from the wall's item coordinates, so the text's position has to
    // be the wall's origin, expressed in the parent's coordinates or in the scene's when there is
    // no parent.
    text->setPosNoSignal(parentItem() ? parentItem()->mapFromScene(origin) : origin);
    text->setSelectableMovable();
    text->setTextInteractionFlags(Qt::NoTextInteraction);
}

void CTipoMurRec::info() const
{
    int openings = 0;
    const QList<QGraphicsItem*> children = childItems();
    // Counts every child of the opening type, so the number can exceed that of getListOpening,
    // which gives only the live ones.
    for (QGraphicsItem* child : children)
        openings += child->type() == CTipoAperturaRec::Type;
    const auto sn = [](bool b) { return b ? "true" : "false"; };
    qCDebug(lcTraccia) << "MURO";
    qCDebug(lcTraccia) << line();
    qCDebug(lcTraccia) << pen();
    qCDebug(lcTraccia) << pos();
    qCDebug(lcTraccia) << transform();
    qCDebug(lcTraccia) << m_spessP[0] << m_spessP[1];
    qCDebug(lcTraccia) << m_altezP[0] << m_altezP[1];
    qCDebug(lcTraccia) << m_quotaP[0] << m_quotaP[1];
    qCDebug(lcTraccia) << m_auxLine;
    qCDebug(lcTraccia) << m_epsAgg[0] << m_epsAgg[1];
    qCDebug(lcTraccia) << m_distMaxInters[0] << m_distMaxInters[1];
    qCDebug(lcTraccia) << m_lines[kFront] << sn(m_visFront);
    qCDebug(lcTraccia) << m_lines[kRight] << sn(m_visRight);
    qCDebug(lcTraccia) << m_lines[kBack] << sn(m_visBack);
    qCDebug(lcTraccia) << m_lines[kLeft] << sn(m_visLeft);
    qCDebug(lcTraccia) << sn(m_visUp) << sn(m_visDown) << sn(m_alto);
    qCDebug(lcTraccia) << m_coloreArea;
    qCDebug(lcTraccia) << openings;
    qCDebug(lcTraccia) << zValue();
    qCDebug(lcTraccia) << "FINE MURO";
}
