// The wall in plan: its area as strata or fill, the face stretches and caps,
// the openings' cut lines and definition lines, the aids while drawing and
// the selection, on screen, in print and into pictures.
#include "elements/ctipomurrec.h"

#include <cmath>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

#include "document/documento.h"
#include "core/utility.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctiposolspezrec.h"
#include "document/scenadocumento.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/disegnoriempimenti.h"
#include "styles/pennastile.h"

namespace {

// A thickness index brought into the window's table, whatever it asks for:
// -1 only when the table is empty.
int inTable(const Documento* win, int index)
{
    // A null document counts as an empty table, so both cases end in -1 and callers need a single
    // test.
    const int count = win ? win->m_listSpessorePenne.size() : 0;
    if (count == 0)
        return -1;
    // With four entries, index 9 becomes 3 and index -3 becomes 0.
    return qBound(0, index, count - 1);
}

// The screen width of a thickness entry; fallback when there is none.
qreal screenWidth(const Documento* win, int index, qreal fallback)
{
    // An index inside the table can still hold a null entry, so the pointer is tested as well as
    // the index before the width is worked out.
    const int i = inTable(win, index);
    const CSpessoreLinee* entry = i >= 0 ? win->m_listSpessorePenne.at(i) : nullptr;
    return entry ? PennaStile::larghezzaSchermo(win, entry->spessorePixel()) : fallback;
}

// A print scale above 1 is taken to mean that the painter is feeding the printer; with no document
// the wall is drawn as on screen.
bool printing(const Documento* win)
{
    return win && win->scalaStampa() > 1.0;
}

} // namespace

// Draws from the bottom up: area, sides and caps, opening lines, axis and end circles, selection,
// then the frames. The order matters because each step paints over the one before, and the
// selection tint has to lie on the wall's own lines.
void CTipoMurRec::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The document can be null, so every use of it below is guarded and has a plain fallback.
    Documento* win = myDocument();
    const QPen painterPen = painter->pen();

    // One call yields the area and the side stretches together, so the fill and the lines drawn
    // around it come from the same cuts.
    QVector<QLineF> fronts, backs;
    QVector<CColorLineF> records;
    QVector<QPolygonF> voids;
    QPainterPath area = getListDrawPolygon(fronts, backs, records, voids, false);

    // The area: strata when the scale is large enough, else the fill.
    // The plan view's scale is its transform's.
    QGraphicsScene* plan = scene() ? scene() : (win ? win->scenaGrafica() : nullptr);
    // With no view the scale stays 0, and the next line then gives a denominator of 0 instead of
    // dividing by it. A pixelCm() of 40 at a view scale of 0.4 gives 100.
    const qreal viewScale = (plan && !plan->views().isEmpty()) ? plan->views().first()->transform().m11() : 0;
    const qreal denominator = (viewScale > 0 && win) ? win->pixelCm() / viewScale : 0;
    if (m_stratigrafia && win && win->dettaglioStratigrafie(denominator, win->pitturaInStampa(painter))) {
        if (!m_polSolai.isEmpty()) {
            // When slab pieces exist they replace the computed area entirely. Their polygons are
            // in each piece's own coordinates and must be mapped into the wall's before they can
            // serve as its clip.
            area = QPainterPath();
            for (CTipoSolSpezRec* piece : qAsConst(m_polSolai))
                area.addPolygon(mapFromItem(piece, piece->polygon()));
        }
        paintStratigrafia(painter, area);
    } else if (m_fill && win) {
        const int kind = m_fill->tipo();
        if (kind == diagonali) {
            drawListPolDiagFill(painter, area.toFillPolygons(QTransform()).toVector(), m_fill, win);
        } else if (kind == autocad) {
            // The hatch call takes no colour argument, so the area's colour is put into the
            // painter's pen beforehand.
            QPen p = painter->pen();
            p.setColor(m_coloreArea);
            painter->setPen(p);
            TracciaCampDiagPolyScalabile(painter, area.toFillPolygons(QTransform()).toVector(), m_fill, win);
        } else {
            painter->setBrush(
                createFillBrush(this, m_fill, m_coloreArea, win, painter->worldTransform().inverted()));
            // No outline here: the sides and caps are stroked further down, where each can be
            // hidden by its own flag.
            painter->setPen(Qt::NoPen);
            painter->drawPath(area);
        }
    }

    // An empty outline skips the lines, the aids and the selection, but the two frames after this
    // block are still drawn.
    if (!getDrawPolygon().isEmpty()) {
        QPen wallPen = pen();
        if (printing(win)) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            // In print the width comes from the thickness table. If the table is empty, i is -1
            // and the wall keeps its own pen.
            const int i = inTable(win, spessoreDisegnato());
            if (i >= 0)
                wallPen = penSpessoreStampa(wallPen, i);
        } else if (win && win->faseCreaImmagine()) {
            // A picture can have a finer resolution than the screen, so the width grows with it:
            // width 2 at a ratio of 3 becomes 6.
            wallPen.setWidthF(wallPen.widthF() * win->rapportoRisoluzione());
        }
        painter->setPen(utility::pennaLinee(*painter, wallPen));
        painter->setBrush(Qt::NoBrush);
        // A long wall's sides cut to what is painted: the raster engine
        // strokes a line over all its length on the device, however little
        // of it a repaint shows.
        const QRectF painted = utility::areaLinee(*painter, wallPen);
        utility::tagliaLinee(fronts, painted);
        utility::tagliaLinee(backs, painted);
        if (m_visFront)
            painter->drawLines(fronts);
        if (m_visBack)
            painter->drawLines(backs);
        if (m_visRight)
            painter->drawLine(m_lines[kRight]);
        if (m_visLeft)
            painter->drawLine(m_lines[kLeft]);
        // These lines use the wall's pen and ignore m_visible, which matters only to the lines
        // across the openings below.
        for (const CColorLineF& r : qAsConst(records))
            painter->drawLine(r.m_p1, r.m_p2);

        // Across each opening, between the ends of its two sides.
        if (!records.isEmpty()) {
            const QVector<CTipoAperturaRec*> openings = getListOpening();
            // The first opening's pen serves for all of them; its width is replaced just below and
            // its colour is set from each record, so the rest of its style is what remains.
            QPen linePen = openings.isEmpty() ? wallPen : openings.first()->pen();
            if (printing(win)) {
                const int i = inTable(win, 1);
                if (i >= 0)
                    linePen = penSpessoreStampa(linePen, i);
            } else {
                // Thickness entry 1 is used on screen as in print. Cosmetic keeps the width the
                // same at any zoom.
                linePen.setWidthF(screenWidth(win, 1, linePen.widthF()));
                linePen.setCosmetic(true);
            }
            // Records come in groups of six for each opening, three for one side and three for the
            // other. The test k + 5 drops an incomplete group: with 14 records k takes 0 and 6,
            // and the last two are left out.
            for (int k = 0; k + 5 < records.size(); k += 6) {
                for (int j = 0; j < 3; ++j) {
                    // Record j of the first side pairs with record j + 3 of the other, and the
                    // line joins their first points. Visibility and colour are read from the first
                    // side's record.
                    const CColorLineF& r = records.at(k + j);
                    if (!r.m_visible)
                        continue;
                    linePen.setColor(r.m_color);
                    painter->setPen(linePen);
                    painter->drawLine(r.m_p1, records.at(k + j + 3).m_p1);
                }
            }
        }

        // Width 0 is Qt's hairline, one pixel at any zoom.
        QPen aid(Qt::cyan, 0);
        aid.setCosmetic(true);
        // The right cap closes the wall at its first end and the left cap at its second, so these
        // two points go with indices 0 and 1 of the per-end arrays.
        const QPointF firstCap = m_lines[kRight].center();
        const QPointF secondCap = m_lines[kLeft].center();
        // While the wall is being drawn the axis is shown from cap centre to cap centre, whatever
        // the document's axis setting. Otherwise line() is used, if that setting is on and nothing
        // is being printed.
        if (isTracing()) {
            painter->setBrush(Qt::NoBrush);
            const QPointF centres[2] = {firstCap, secondCap};
            // An end whose m_agganciaAsse flag is set gets a thick green circle, the other a gray
            // hairline.
            for (int e = 0; e < 2; ++e) {
                if (m_agganciaAsse[e])
                    painter->setPen(QPen(QBrush(Qt::green, Qt::SolidPattern), 2.0, Qt::SolidLine,
                                         Qt::SquareCap, Qt::BevelJoin));
                else
                    painter->setPen(QPen(QBrush(Qt::gray, Qt::SolidPattern), 0, Qt::SolidLine, Qt::SquareCap,
                                         Qt::BevelJoin));
                painter->drawEllipse(CTipoMurRec::cerchioAggancio(centres[e], m_epsAgg[e]));
            }
            painter->setPen(aid);
            painter->drawLine(firstCap, secondCap);
        } else if (win && win->gPOG.visibilitaAsseMuro && win->scalaStampa() <= 1.0001) {
            painter->setPen(aid);
            painter->drawLine(line());
        }

        if (isSelected()) {
            painter->setBrush(
                QBrush(win ? win->m_selectionColor : QColor(100, 100, 100, 50), Qt::SolidPattern));
            // Copied from the wall's pen, then given its own colour, dash and width, so wallPen
            // itself stays unchanged.
            QPen outline = wallPen;
            outline.setColor(Qt::red);
            outline.setStyle(Qt::DashLine);
            outline.setWidthF(1);
            painter->setPen(outline);
            painter->drawPolygon(getDrawWall(), Qt::OddEvenFill);
            // The end circles are left out in the kMista state, where only the tint and the dashed
            // outline mark the wall.
            if (!win || win->m_statoSelezione != kMista) {
                painter->setBrush(Qt::NoBrush);
                painter->setPen(QPen(QBrush(Qt::darkGray, Qt::SolidPattern), 0, Qt::DashLine, Qt::SquareCap,
                                     Qt::BevelJoin));
                painter->drawEllipse(CTipoMurRec::cerchioAggancio(line().p1(), m_epsAgg[0]));
                painter->drawEllipse(CTipoMurRec::cerchioAggancio(line().p2(), m_epsAgg[1]));
            }
        }
    }

    if (visibileSoloInStampa()) {
        QPen grey(coloreNonInStampa, 2.0, Qt::DashLine);
        grey.setCosmetic(true);
        painter->setPen(grey);
        painter->setBrush(Qt::NoBrush);
        // The painter may carry the wall's own opacity; full opacity keeps this frame readable on
        // a nearly transparent wall.
        painter->setOpacity(1.0);
        painter->drawRect(boundingRect());
    }

    if (win && win->m_mostraPos) {
        painter->setBrush(Qt::NoBrush);
        QPen diag(Qt::magenta);
        diag.setCosmetic(true);
        painter->setPen(diag);
        // The circle marks the item's origin with a diameter of half m_spessP[0]: a value of 40
        // gives a square from -10 to 10. The shape follows in green and the bounding rectangle in
        // blue.
        const double h = m_spessP[0];
        painter->drawEllipse(QRect(int(-0.25 * h), int(-0.25 * h), int(0.5 * h), int(0.5 * h)));
        diag.setColor(Qt::green);
        painter->setPen(diag);
        painter->drawPath(shape());
        diag.setColor(Qt::blue);
        painter->setPen(diag);
        painter->drawRect(boundingRect());
    }

    // Printing may have switched antialiasing on, so it is switched off here in every case, and
    // the pen found on entry is put back.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(painterPen);
}

// Paints the strata as long bands in a frame turned along the axis and lets the clip cut them to
// the wall's real outline, so corners and openings need no geometry of their own here.
void CTipoMurRec::paintStratigrafia(QPainter* painter, QPainterPath area)
{
    Documento* win = myDocument();
    if (!m_stratigrafia || !win)
        return;
    const QTransform kept = painter->transform();
    // The clip must be set before the rotation: a clip path is read in the transform current at
    // that moment, and the area is in the unrotated coordinates of the wall.
    painter->setClipPath(area, Qt::ReplaceClip);
    // QLineF measures angles counterclockwise while the painter turns clockwise on screen, hence
    // the minus. The turn is about the item's origin.
    painter->setTransform(QTransform(kept).rotate(-line().angle()));
    // Along the axis from x = -100 for W, across it from the back face.
    // Whole centimetres, as a double: a long wall must not overflow an int.
    const double W = std::trunc(line().length() + 200);
    // Dots per centimetre: 254 dots per inch give 100.
    const double dpc = win->dotsPerInch / 2.54;

    QVector<CtipoStrato*> strata = m_stratigrafia->listaStrati;
    // This reverses a local copy, so the style shared with other walls keeps its order.
    if (m_inizioStratigrafia != 0)
        std::reverse(strata.begin(), strata.end());

    // With m_spessP[0] at 15 and strata of 2, 25 and 3, the bands run from -15 to -13, -13 to 12
    // and 12 to 15.
    double y = -m_spessP[0];
    for (CtipoStrato* stratum : qAsConst(strata)) {
        if (!stratum)
            continue;
        const double t = stratum->spessoreStrato;
        const QRectF band(-100, y, W, t);
        QPolygonF bandPolygon(
            {QPointF(-100, y), QPointF(-100 + W, y), QPointF(-100 + W, y + t), QPointF(-100, y + t)});
        painter->setPen(Qt::NoPen);
        // The colour goes down first, so a stratum's pattern lies on top of it.
        painter->fillRect(band, QBrush(stratum->coloreStrato, Qt::SolidPattern));
        if (CTipoFill* fill = stratum->fillStrato) {
            if (fill->tipo() == autocad) {
                TracciaCampDiagPolyScalabile(painter, bandPolygon, fill, win);
            } else if (fill->tipo() == diagonali) {
                const auto* hatch = static_cast<CTipoDiagonaleFill*>(fill);
                for (const CTipoTratteggioDiagonale* family : hatch->diag) {
                    if (!family)
                        continue;
                    QPen p;
                    p.setWidthF(screenWidth(win, family->spessore, 0));
                    p.setColor(family->colore);
                    double dash = 0;
                    // An index outside the line types gives null, and the family is then drawn
                    // solid.
                    const CTipoLinea* type = win->m_listTipoLinea.value(family->m_listTipoLinea, nullptr);
                    QVector<qreal> pattern =
                        type ? *const_cast<CTipoLinea*>(type)->dashPattern() : QVector<qreal>();
                    if (!pattern.isEmpty()) {
                        for (qreal& d : pattern) {
                            // The scaling works on a copy of the pattern. Its total goes to the
                            // hatch call as the dash period: 0.2 and 0.1 at 100 dots per
                            // centimetre become 20 and 10, a period of 30.
                            d *= dpc;
                            dash += d;
                        }
                        p.setStyle(Qt::CustomDashLine);
                        p.setDashPattern(pattern);
                    } else {
                        p.setStyle(Qt::SolidLine);
                    }
                    painter->setPen(p);
                    utility::Hatch_Poligon(*painter, bandPolygon, family->passo * dpc, family->offSet * dpc,
                                           dash, family->angolo * M_PI / 180);
                }
            } else {
                painter->setBrush(
                    createFillBrush(this, fill, Qt::black, win, painter->worldTransform().inverted()));
                painter->setPen(Qt::NoPen);
                painter->drawRects(&band, 1);
            }
        }
        y += t;
    }

    // The separations need a second pass: drawn together with the bands, each would be half
    // covered by the next band's colour.
    QPen separation(Qt::black);
    separation.setWidthF(screenWidth(win, 1, 0));
    separation.setCosmetic(true);
    painter->setPen(separation);
    y = -m_spessP[0];
    for (CtipoStrato* stratum : qAsConst(strata)) {
        if (!stratum)
            continue;
        // Advancing before drawing puts each line on the far side of its stratum, so the face the
        // strata start from gets none here.
        y += stratum->spessoreStrato;
        painter->drawLine(QPointF(-100, y), QPointF(W, y));
    }

    // Both are undone before returning, because paint() goes on to draw the sides in wall
    // coordinates and a clip left on would cut half their width.
    painter->setTransform(kept);
    painter->setClipping(false);
}
