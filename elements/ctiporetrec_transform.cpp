// Geometric edits and conversions of a rectangle. The edits record nothing:
// the tool that calls them records the change.
#include "elements/conversionielementi.h"
#include "elements/ctiporetrec.h"

#include <cmath>

#include <QGraphicsScene>

#include "document/documento.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/formacomune.h"
#include "elements/shapetransforms.h"
#include "document/scenadocumento.h"

namespace {

// The transform without its scaling: rotation and mirroring stay.
QTransform senzaScala(const QTransform& t)
{
    // Each row is divided by its own length: (3, 4) has length 5 and becomes (0.6, 0.8). The shift
    // is kept as it is. A row of zero length has no direction to keep, so the result is the
    // identity, without rotation or shift.
    const qreal sx = std::hypot(t.m11(), t.m12());
    const qreal sy = std::hypot(t.m21(), t.m22());
    if (sx <= 0 || sy <= 0)
        return QTransform();
    return QTransform(t.m11() / sx, t.m12() / sx, t.m13(), t.m21() / sy, t.m22() / sy, t.m23(), t.m31(),
                      t.m32(), t.m33());
}

} // namespace

void CTipoRetRec::deforma(QPointF centre, Ogre::Vector3 centre3D, qreal fx, qreal fy, qreal fz)
{
    CTipiElementi::deforma(centre, centre3D, fx, fy, fz);
    // Grips and labels are placed from the rectangle and its transform, so they are refreshed
    // after the base class has changed it.
    updateHandles();
    updateLabels();
}

void CTipoRetRec::inverti(QPointF centre, Ogre::Vector3 centre3D, bool asseX, bool asseY)
{
    CTipiElementi::inverti(centre, centre3D, asseX, asseY);
    updateHandles();
    updateLabels();
}

void CTipoRetRec::rototrasla(QPointF centre, QPointF translation, qreal angle, qreal scale)
{
    // The same placement a temporary group would leave, worked out at once:
    // the scene transform of the rectangle followed by the roto-translation.
    ShapeTransforms::applicaInScena(*this, ShapeTransforms::rotoTraslazione(centre, translation, angle, scale));
    updateHandles();
    updateLabels();
    // The solid follows its new place and turn in the 3D view.
    if (m_tipo3D != dueDim) {
        updatePositionChanged();
        updateRotationChanged();
    }
}

// Moves two opposite corners in the scene and builds the rectangle again between them. When
// spostaOltreAsse answers true, nothing more is done here.
void CTipoRetRec::stretch(QLineF axis, qreal before, qreal after)
{
    if (ShapeTransforms::spostaOltreAsse(*this, mapToScene(rect()).boundingRect(), axis, before, after))
        return;
    QPointF a = mapToScene(rect().topLeft());
    QPointF b = mapToScene(rect().bottomRight());
    StretchPunto(a, axis, before, after);
    StretchPunto(b, axis, before, after);
    const QPointF mid = (a + b) / 2;
    // The position must be set before the corners are mapped back, because mapFromScene uses it.
    // Without a transform, corners (0, 0) and (10, 6) with the second stretched to (14, 6) give a
    // centre of (7, 3) and a local rectangle (-7, -3, 14, 6). The position is in the parent's
    // coordinates, hence the mapping when there is a parent.
    setPosNoSignal(parentItem() ? parentItem()->mapFromScene(mid) : mid);
    prepareGeometryChange();
    setRect(utility::orientedRectF(mapFromScene(a), mapFromScene(b)));
    updateHandles();
    updateLabels();
}

void CTipoRetRec::elaboraParallelo(qreal d, bool)
{
    // The same distance is applied on all four sides; the second argument is not used.
    espandiRiduci(QPointF(d, d));
}

// Moves each side by delta, so each dimension changes by twice as much: 10 by 6 with delta (1, 1)
// becomes 12 by 8, and a negative delta shrinks. A dimension that would come to zero or less is
// refused and keeps its value, while the other can still change.
void CTipoRetRec::espandiRiduci(QPointF delta)
{
    const bool linked = m_collegaDimensioni;
    // With linked sides, setting the base would also scale the height and the second call would
    // scale the base again. The link is lifted for both calls and then put back.
    m_collegaDimensioni = false;
    const qreal b = baseScena();
    const qreal h = altezzaScena();
    setBaseScena(2 * delta.x() + b);
    setAltezzaScena(2 * delta.y() + h);
    m_collegaDimensioni = linked;
}

namespace {

// A side a rectangle can take: anything else would leave it flat, mirrored
// or undefined.
bool latoValido(qreal v)
{
    return std::isfinite(v) && v > 0;
}

} // namespace

bool CTipoRetRec::setBaseScena(qreal base)
{
    return ridimensionaScena(base, true);
}

bool CTipoRetRec::setAltezzaScena(qreal height)
{
    return ridimensionaScena(height, false);
}

// Sets one side in scene measure and moves the scaling out of the transform into the rectangle,
// keeping the centre. With a rectangle 10 by 6 under a scale of 2, measured as 20 by 12, a base of
// 30 gives a rectangle 30 by 12 with scale 1; linked, the ratio 1.5 makes it 30 by 18.
bool CTipoRetRec::ridimensionaScena(qreal value, bool base)
{
    const QTransform t = transform();
    const qreal sx = std::hypot(t.m11(), t.m12());
    const qreal sy = std::hypot(t.m21(), t.m22());
    const qreal b = baseScena();
    const qreal h = altezzaScena();
    // Linked sides scale by the ratio of the side changed, which must be
    // there to divide by.
    const qreal changed = base ? b : h;
    // All refusals come before the first change, so false means the rectangle is untouched. A flat
    // transform is refused too, as senzaScala would answer with the identity and lose the
    // rotation.
    if (!latoValido(value) || !latoValido(sx) || !latoValido(sy)
        || (m_collegaDimensioni && !latoValido(changed)))
        return false;
    const qreal ratio = m_collegaDimensioni ? value / changed : 1;
    const qreal width = base ? value : b * ratio;
    const qreal height = base ? h * ratio : value;
    // Valid sides can still overflow here: a very small side changed to a large value gives a huge
    // ratio for the other.
    if (!std::isfinite(width) || !std::isfinite(height))
        return false;
    // Taken before the transform and the rectangle change, since both decide where the centre
    // falls.
    const QPointF centre = mapToScene(rect().center());
    prepareGeometryChange();
    setTransform(senzaScala(t));
    setRect(QRectF(-width / 2, -height / 2, width, height));
    m_origine = QPointF(0, 0);
    // The centre stays where it was on the sheet, whatever the transform
    // adds to the origin.
    const QPointF offset = mapToParent(QPointF(0, 0)) - pos();
    // The offset was read with the new transform already set, and it is taken off so that the
    // mapped origin, now the rectangle's centre, lands on the old centre.
    setPosNoSignal((parentItem() ? parentItem()->mapFromScene(centre) : centre) - offset);
    rifiniturePerForma();
    return true;
}

// Puts back a given rectangle, transform and position, the last in the parent's coordinates, then
// refreshes everything that depends on them.
void CTipoRetRec::ripristinaForma(const QRectF& r, const QTransform& t, QPointF p)
{
    prepareGeometryChange();
    setTransform(t);
    setRect(r);
    setPosNoSignal(p);
    rifiniturePerForma();
}

void CTipoRetRec::rifiniturePerForma()
{
    updateHandles();
    updateLabels();
    // The flag is raised before update3D, so it is already set when the solid is updated.
    if (Documento* win = myDocument())
        win->aggiornaSubito3D = true;
    update3D();
    update();
}

// --- conversions ---

void CTipoRetRec::convertToSegments(CTipoLucRec* floor)
{
    if (!floor)
        return;
    Documento* win = myDocument();
    ScenaDocumento* s = getScene();
    const QPolygonF p = getScenePolygon();
    // Without a document, or while undo is suspended, the segments get only their place, stacking
    // and pen: no labels, no grips and no undo step.
    const bool recording = win && !win->sospendiUndoRedo();
    auto make = [&](QPointF a, QPointF b, QGraphicsItem* parent) {
        // The ends come in scene coordinates and are mapped into the parent, because the segment
        // lives in its parent's system.
        auto* seg =
            new CTipoSegRec(QLineF(parent->mapFromScene(a), parent->mapFromScene(b)), parent, nullptr);
        seg->setMyDocument(win);
        if (s) {
            // Each segment takes the current top level and raises it by 0.01 for the next: with a
            // top of 5, the first lies at 5 and the second at 5.01.
            seg->setZValue(s->zValueMassimo());
            s->setzValueMassimo(s->zValueMassimo() + 0.01);
        }
        seg->setPen(pen());
        if (!recording)
            return;
        seg->setPenSpessore(spessore());
        seg->setPen(pen());
        seg->setSelectableMovable();
        seg->aggiornaPos();
        seg->OrdinaEstremi();
        seg->addLabels();
        seg->addHandles();
        // Every segment is pushed as a command of its own: four for the sides, six when the
        // diagonals of a pyramid are added.
        win->pushUndoCommand(
            win->scena()->passoAggiungi(seg, ScenaDocumento::graficaDi(s), win->currentLayer(), true));
    };
    make(p.at(0), p.at(1), floor);
    make(p.at(0), p.at(3), floor);
    make(p.at(2), p.at(3), floor);
    make(p.at(2), p.at(1), floor);
    // The diagonals stand for a pyramid's edges seen from above. They go under the rectangle's own
    // parent, not the given floor, so they need one to exist.
    if (m_tipo3D == piramide && parentItem()) {
        make(p.at(3), p.at(1), parentItem());
        make(p.at(0), p.at(2), parentItem());
    }
}

QList<QLineFEx> CTipoRetRec::convertToLines()
{
    QList<QLineFEx> out;
    const QPolygonF p = getScenePolygon();
    for (int i = 0; i < 4; ++i) {
        // The remainder closes the outline: the fourth line runs from corner 3 back to corner 0.
        out.append(QLineFEx(QLineF(p.at(i), p.at((i + 1) % 4)), this));
    }
    return out;
}

// Gives the measure chosen by tipoDiComputazione as text with its unit. The text is empty without
// a document or for kNumero, and convertAttrToText takes that as nothing to write.
QString CTipoRetRec::testoComputo()
{
    Documento* win = myDocument();
    if (!win || tipoDiComputazione() == kNumero)
        return QString();
    // Refreshes m_area and m_perimetro, which the measures below read.
    areaPerimetro();
    const QRectF r = rect();
    const qreal w = r.width();
    const qreal h = r.height();
    const qreal H = m_altezza;
    // Area of the side faces, zero for a flat rectangle. In a pyramid two facing triangles of base
    // w make w times their slant height, which comes from H and half the other side: with w and h
    // 8 and H 3 the slant is 5, so the total is 40 + 40 = 80.
    qreal lateral = 0;
    if (m_tipo3D == prisma)
        lateral = m_perimetro * H;
    else if (m_tipo3D == piramide)
        lateral = w * std::sqrt(H * H + (h / 2) * (h / 2)) + h * std::sqrt(H * H + (w / 2) * (w / 2));
    MyFormatter* fl = win->FormatLunghezza();
    MyFormatter* fa = win->FormatArea();
    MyFormatter* fv = win->FormatVolume();
    auto withUnit = [](QString value, const QString& unit) {
        value += QLatin1Char(' ');
        value += unit;
        return value;
    };
    auto length = [&](qreal v) { return withUnit(fl->formatReal(v), fl->unitaDiMisuraStr()); };
    auto surface = [&](qreal v) { return withUnit(fa->formatReal(v), fa->unitaDiMisuraStrArea()); };
    switch (tipoDiComputazione()) {
    case kLunghezza: return length(2 * (w + h));
    case kPerimetro: return length(m_perimetro);
    // A pyramid ends in a point and has no upper face.
    case kSupSuperiore: return surface(m_tipo3D == piramide ? 0 : m_area);
    case kDueSuperfici:
    case kSuperficieTotale: return surface(lateral + m_area);
    case kSuperficiFianchi: return surface(lateral);
    case kVolume: {
        // Stays zero for a flat rectangle; a pyramid has a third of the prism's volume, so area 64
        // and height 3 give 64.
        qreal v = 0;
        if (m_tipo3D == prisma)
            v = m_area * H;
        else if (m_tipo3D == piramide)
            v = m_area * H / 3;
        return withUnit(fv->formatReal(v), fv->unitaDiMisuraStrVolume());
    }
    default: return surface(m_area);
    }
}

void CTipoRetRec::convertAttrToText()
{
    Documento* win = myDocument();
    if (!win || !win->defaultText())
        return;
    const QString value = testoComputo();
    if (value.isEmpty())
        return;
    CTipoTxtRec* text = FormaComune::testoMisura(win, parentItem(), value);
    const qreal k = text->scale();
    const QRectF box = text->boundingRect();
    // The text is placed by its top left corner, so half its scaled size is taken off the centre:
    // a 40 by 10 box at scale 0.5 moves back by (10, 2.5).
    const QPointF centre = getCenter() - QPointF(box.width() * k / 2, box.height() * k / 2);
    text->setPosNoSignal(parentItem() ? parentItem()->mapFromScene(centre) : centre);
}

// The rectangle does not cut itself: it is converted into a polygon, which does the cutting. False
// comes back without a document, when the conversion gives nothing, or when the polygon's own cut
// fails.
bool CTipoRetRec::Taglia(QGraphicsItem* a, QGraphicsItem* b, QLineF line)
{
    Documento* win = myDocument();
    if (!win)
        return false;
    CTipoSolSpezRec* polygon = ConversioniElementi::itemToSol(this, 40, win->currentLayer(), true);
    return polygon && polygon->Taglia(a, b, line);
}
