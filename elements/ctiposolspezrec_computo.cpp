// The measures of a polygon for the bill of quantities: its true surface
// on a slope, and the texts that show the measure of its computation kind.
#include "elements/ctiposolspezrec.h"

#include <cmath>

#include "core/myformatter.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipotxtrec.h"
#include "elements/formacomune.h"

namespace {

// The area of the plane outline through the vertices at their heights,
// by the vector sum of its edges (Newell): any slope, either winding.
qreal areaNelPiano(const QPolygonF& plan, const QVector<qreal>& z)
{
    // Fewer than three points enclose no surface, so the result is zero before any edge is summed.
    if (plan.size() < 3)
        return 0;
    // The three sums are the components of a vector square to the outline's plane, each holding
    // twice the area projected along its axis. A 100 by 100 square whose heights are 0, 0, 100,
    // 100 gives nx 0, ny -20000 and nz 20000, hence an area of about 14142 against 10000 in plan.
    double nx = 0, ny = 0, nz = 0;
    for (int i = 0; i < plan.size(); ++i) {
        // The modulo joins the last vertex to the first, so the outline must come without a
        // repeated closing point. A vertex that has no height in z counts as height 0.
        const int j = (i + 1) % plan.size();
        const double xi = plan.at(i).x(), yi = plan.at(i).y(), zi = z.value(i, 0);
        const double xj = plan.at(j).x(), yj = plan.at(j).y(), zj = z.value(j, 0);
        nx += (yi - yj) * (zi + zj);
        ny += (zi - zj) * (xi + xj);
        nz += (xi - xj) * (yi + yj);
    }
    // Reversing the winding flips the sign of the whole vector, and its length drops that sign.
    return std::sqrt(nx * nx + ny * ny + nz * nz) / 2;
}

QString conUnita(QString value, const QString& unit)
{
    value += QLatin1Char(' ');
    value += unit;
    return value;
}

} // namespace

qreal CTipoSolSpezRec::superficieInclinata() const
{
    const QPolygonF all = mapToScene(polygon());
    if (all.size() < 3) {
        bool clockwise = false;
        QPointF centre;
        double area = 0, perimeter = 0, length = 0;
        utility::areaPerimetro(all, true, clockwise, centre, area, perimeter, length);
        return std::fabs(area);
    }
    // Contours and heights are cut at the same ends, so entry i of one list belongs to entry i of
    // the other. Each contour adds a positive area, whatever its winding.
    const QVector<QPolygonF> contours = getListPolygon(true);
    const QVector<QVector<qreal>> heights = getListQuotePolygon();
    qreal total = 0;
    for (int i = 0; i < contours.size(); ++i)
        total += areaNelPiano(contours.at(i), heights.value(i));
    // Each hole is measured on its own heights, so its mz has to follow the slope of the element;
    // flat heights would take away only the plan area.
    if (!m_isSimple) {
        for (const CTipoSolSpezRec* hole : holes())
            total -= areaNelPiano(hole->mapToScene(hole->polygon()), hole->mz);
    }
    return std::max<qreal>(total, 0);
}

void CTipoSolSpezRec::convertAttrToText()
{
    // A count has no measure to write, and without a document or its default text nothing is made.
    Documento* win = myDocument();
    const TipoComputazione kind = tipoDiComputazione();
    if (!win || kind == kNumero || !win->defaultText())
        return;
    // Runs first because the area, perimeter and length members read below must match the present
    // vertices.
    areaPerimetro();
    MyFormatter* fl = win->FormatLunghezza();
    MyFormatter* fa = win->FormatArea();
    MyFormatter* fv = win->FormatVolume();
    const bool solid = m_tipo3D != dueDim;
    // A flat polygon is measured in plan; the other kinds take the surface along their slope.
    const qreal s = solid ? superficieInclinata() : m_area;
    // Scale applied to the text box when it is placed: a pixelCm of 50 gives 2, and a pixelCm of 0
    // falls back to 1.
    const qreal k = win->pixelCm() != 0 ? 100 / win->pixelCm() : 1;
    auto nuovo = [&](const QString& value) { return FormaComune::testoMisura(win, parentItem(), value); };
    auto superficie = [&](qreal v) { return conUnita(fa->formatReal(v), fa->unitaDiMisuraStrArea()); };

    // This kind writes one text per side instead of a single total: a closed outline of four
    // vertices yields five label points and so four texts.
    if (kind == kLunghezza) {
        const QPolygonF points = labelPoints();
        for (int i = 1; i < points.size(); ++i) {
            const QPointF a = mapToParent(points.at(i - 1));
            const QPointF b = mapToParent(points.at(i));
            const QLineF segment(a, b);
            CTipoTxtRec* text = nuovo(conUnita(fl->formatReal(segment.length()), fl->unitaDiMisuraStr()));
            const QRectF box = text->boundingRect();
            // The box scaled, as the item's scale puts it before the transform.
            const QPointF centre = box.center() * k;
            const qreal h = box.height() * k;
            // Placed and turned upright as the element's own side labels:
            // the box's lower middle on the side's middle.
            const qreal r = m_orario ? 180 - segment.angle() : -segment.angle();
            const QPointF m = (a + b) / 2;
            // QTransform applies the last call first: the box's lower middle goes to the origin,
            // is turned there, and then moves to the middle of the side.
            QTransform t;
            t.translate(m.x(), m.y());
            t.rotate(r);
            t.translate(-centre.x(), -(centre.y() + h / 2));
            qreal turned = std::fmod(r, 360);
            if (turned < 0)
                turned += 360;
            // A side running leftwards has a segment angle of 180, so r is -180 and turned is 180:
            // the text would read upside down. The half turn about the box centre rights it
            // without moving the box.
            if (turned > 89 && turned < 269) {
                t.translate(centre.x(), centre.y());
                t.rotate(180);
                t.translate(-centre.x(), -centre.y());
            }
            // Rotation and position are zeroed so that the transform alone places the text;
            // anything left in them would be added on top.
            text->setRotation(0);
            text->setTransform(t);
            text->setPosNoSignal(QPointF(0, 0));
        }
        return;
    }

    QString value;
    switch (kind) {
    case kPerimetro: value = conUnita(fl->formatReal(m_perimetro), fl->unitaDiMisuraStr()); break;
    case kSupImpronta: value = superficie(m_area); break;
    case kDueSuperfici: value = superficie(2 * s); break;
    case kSuperficiFianchi: value = superficie(solid ? m_lunghezza * spessoreSolaio : 0); break;
    // With s 10000, a length of 400 and a thickness of 20, a solid gives 2 * 10000 + 400 * 20 =
    // 28000; a flat polygon counts just its two faces.
    case kSuperficieTotale:
        value = superficie(solid ? 2 * s + m_lunghezza * spessoreSolaio : 2 * m_area);
        break;
    case kVolume:
        value = conUnita(fv->formatReal(solid ? m_area * spessoreSolaio : 0), fv->unitaDiMisuraStrVolume());
        break;
    default: value = superficie(s); break;
    }
    CTipoTxtRec* text = nuovo(value);
    // The text's middle on the middle of the element's box.
    const QPointF target = parentItem() ? parentItem()->mapFromScene(getBox().center()) : getBox().center();
    // With the position at zero, mapToParent gives the offset of the box centre from the text's
    // position. Subtracting that offset from the target centres the text there.
    text->setPosNoSignal(QPointF(0, 0));
    text->setPosNoSignal(target - text->mapToParent(text->boundingRect().center()));
}
