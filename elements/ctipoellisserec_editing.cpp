// Editing an ellipse on the sheet: grips, labels, mouse, transforms and
// conversions. The transforms record nothing: the tool that calls them
// records the change.
#include "document/finestradocumento.h"
#include "elements/conversionielementi.h"
#include "elements/manigliedipinte.h"
#include "elements/ctipoellisserec.h"

#include <cmath>

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

#include "document/documento.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/figlielemento.h"
#include "elements/labelgraphics.h"
#include "elements/recthandle.h"
#include "elements/shapegrips.h"
#include "elements/shapetransforms.h"
#include "document/vista3d.h"
#include "document/scenadocumento.h"

namespace {

// Must agree with totalHandles() and with the indexes 0 to 8 that posizioneManiglia and
// handlePositionChange tell apart.
constexpr int kManiglie = 9;
constexpr int kPuntiContorno = 40;

using ShapeGrips::gripsOf;

} // namespace

// --- grips ---

QPointF CTipoEllisseRec::posizioneManiglia(int index) const
{
    // The positions come from the centre and radius fields, not from rect(), so code that resizes
    // the rectangle has to bring the radii along. Grips 5 to 8 are corners of the rectangle and
    // lie off the curve: with centre (0, 0) and radii 50 and 20, grip 6 is at (50, -20). An index
    // outside 1 to 8 gives the centre.
    const QPointF c = m_centro;
    const qreal rx = m_raggio;
    const qreal ry = m_raggio2;
    switch (index) {
    case 1: return QPointF(c.x() - rx, c.y());
    case 2: return QPointF(c.x() + rx, c.y());
    case 3: return QPointF(c.x(), c.y() - ry);
    case 4: return QPointF(c.x(), c.y() + ry);
    case 5: return QPointF(c.x() - rx, c.y() - ry);
    case 6: return QPointF(c.x() + rx, c.y() - ry);
    case 7: return QPointF(c.x() + rx, c.y() + ry);
    case 8: return QPointF(c.x() - rx, c.y() + ry);
    default: return c;
    }
}

void CTipoEllisseRec::descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF&) const
{
    for (int i = 0; i < kManiglie; ++i)
        out.append(DescrizioneManiglia{i, posizioneManiglia(i), 10000,
                                       i == 0 ? DescrizioneManiglia::OrigineArea : DescrizioneManiglia::Semplice});
}

void CTipoEllisseRec::addHandles()
{
    ManiglieDipinte::rifai(this);
}

void CTipoEllisseRec::updateHandles()
{
    ManiglieDipinte::aggiorna(this);
}

void CTipoEllisseRec::handlePositionChange(QPointF snapStart, QPointF newPos, RectHandle* grip)
{
    if (!grip)
        return;
    const QPointF p = ShapeGrips::puntoManiglia(this, getScene(), grip, snapStart, newPos);
    if (grip->canMove())
        grip->setPosNoSignal(p);
    // With this flag off Qt sends the grip no notices of its own position changes, so moving it
    // during the refreshes does not come back as a new drag. Both exits below restore the earlier
    // value.
    const bool sends = grip->flags() & ItemSendsGeometryChanges;
    grip->setFlag(ItemSendsGeometryChanges, false);
    const int index = grip->index();
    if (index > 8) {
        setSelected(false);
        grip->setFlag(ItemSendsGeometryChanges, sends);
        return;
    }
    // The centre grip shifts only the rectangle; aggiornaPos later reads the centre from it and
    // moves the item there.
    if (index == 0) {
        QRectF r = rect();
        r.moveCenter(p);
        prepareGeometryChange();
        setRect(r);
    } else {
        cambiaRettangolo(index, p);
    }
    updateLabels();
    update3D();
    grip->setFlag(ItemSendsGeometryChanges, sends);
}

void CTipoEllisseRec::cambiaRettangolo(int index, QPointF p)
{
    if (index < 1 || index > 8)
        return;
    // Past the opposite side the ellipse turns over.
    const QRectF r = ShapeGrips::dragged(index, rect(), p);
    // The scene must be told before the box changes, or its index goes on using the old one.
    prepareGeometryChange();
    setRect(r);
    // The grips read these fields while getBox and the conversions read rect(), so the two must
    // stay in step. With the rectangle from (-50, -20), 100 by 40, and grip 2 dragged to x = 70,
    // the left side stays at -50: the radii become 60 and 20 and the centre (10, 0).
    m_raggio = r.width() / 2;
    m_raggio2 = r.height() / 2;
    m_centro = r.center();
}

// Resizes as a grip drag does but puts the old m_centro back. The new centre is then held by the
// rectangle alone, which is where aggiornaPos looks for it.
void CTipoEllisseRec::updateCustomItem(int index, QPointF pos)
{
    if (index < 1 || index > 8)
        return;
    const QPointF centre = m_centro;
    cambiaRettangolo(index, pos);
    m_centro = centre;
}

// --- labels ---

void CTipoEllisseRec::removeAllLabel()
{
    FigliElemento::removeChildLabels(this);
}

// Gives the factors that cancel the zoom of the first view and the item's own scale, so that label
// text keeps its size on screen. With a view scale of 2 and an item scale of 4, sx is (1 / 2) / 4
// = 0.125. The view factors keep their sign, so a view with a flipped axis flips the text back;
// the item factors are lengths and carry no sign. A zero factor counts as 1 to avoid a division by
// zero.
void CTipoEllisseRec::scalaEtichette(qreal& sx, qreal& sy) const
{
    qreal vx = 1, vy = 1;
    if (const QGraphicsScene* s = scene(); s && !s->views().isEmpty()) {
        const QTransform v = s->views().first()->transform();
        vx = v.m11() != 0 ? v.m11() : 1;
        vy = v.m22() != 0 ? v.m22() : 1;
    }
    const QTransform t = transform();
    const qreal kx = std::sqrt(t.m11() * t.m11() + t.m12() * t.m12());
    const qreal ky = std::sqrt(t.m21() * t.m21() + t.m22() * t.m22());
    sx = (1 / vx) / (kx != 0 ? kx : 1);
    sy = (1 / vy) / (ky != 0 ? ky : 1);
}

void CTipoEllisseRec::posizionaEtichetta(LabelGraphics* label)
{
    Documento* win = myDocument();
    qreal sx = 1, sy = 1;
    scalaEtichette(sx, sy);
    const QPointF c = rect().center();
    if (label->index() == 0) {
        // m_area and m_perimetro are stored values, so they are measured again before being
        // printed.
        areaPerimetro();
        if (win)
            label->setPlainText(tr("Perimetro: ") + win->FormatLunghezza()->formatReal(m_perimetro)
                                + QLatin1Char('\n') + tr("Area     : ")
                                + win->FormatArea()->formatReal(m_area));
        label->setTransform(QTransform::fromScale(sx, sy));
        const QRectF box = boundingRect();
        label->setPos(box.left() + box.width(), box.top());
        return;
    }
    // The radius is drawn in item coordinates but its length is read in the scene, so the text
    // includes the scaling held by the transform.
    const QLineF radius = label->index() == 1 ? QLineF(c, QPointF(c.x() + m_raggio, c.y()))
                                              : QLineF(c, QPointF(c.x(), c.y() + m_raggio2));
    const QLineF inScene = utility::mapToSceneLine(radius, this);
    if (win)
        label->setPlainText(win->FormatLunghezza()->formatReal(inScene.length()));
    // Measured after the text is set, because the width and height depend on it.
    const QRectF own = label->boundingRect();
    const QPointF middle = (radius.p1() + radius.p2()) / 2;
    // Qt applies these steps to the text from last to first: its bottom centre goes to the origin,
    // then it is turned, scaled and carried to the middle of the radius. The angle is negated
    // because QLineF counts anticlockwise and QTransform clockwise on a y axis that points down.
    QTransform t;
    t.translate(middle.x(), middle.y());
    t.scale(sx, sy);
    t.rotate(-inScene.angle());
    t.translate(-own.width() / 2, -own.height());
    // The transform holds the whole placement; a position left over would be added to it.
    label->setPos(0, 0);
    label->setTransform(t);
}

void CTipoEllisseRec::addLabels()
{
    // Clearing first keeps a repeated call from doubling the labels.
    removeAllLabel();
    Documento* win = myDocument();
    for (int i = 0; i < 3; ++i) {
        auto* label = new LabelGraphics(this);
        label->setMyDocument(win);
        label->setFlag(QGraphicsItem::ItemIsSelectable, false);
        // The index comes before posizionaEtichetta, which picks the text and place by it.
        label->setIndex(i);
        posizionaEtichetta(label);
    }
}

void CTipoEllisseRec::updateLabels()
{
    bool found = false;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (auto* label = qgraphicsitem_cast<LabelGraphics*>(child)) {
            found = true;
            posizionaEtichetta(label);
        }
    }
    // Missing labels are created only when the ellipse already has other children; one without
    // children stays unlabelled.
    if (!found && !children.isEmpty())
        addLabels();
}

// --- transforms ---

void CTipoEllisseRec::trasla(qreal dx, qreal dy)
{
    // Labels are children and grip positions are in item coordinates, so both follow the item and
    // nothing needs a refresh.
    setPosNoSignal(pos() + QPointF(dx, dy));
}

void CTipoEllisseRec::deforma(QPointF centre, Ogre::Vector3 v, qreal fx, qreal fy, qreal fz)
{
    CTipiElementi::deforma(centre, v, fx, fy, fz);
    // The labels print scene lengths and cancel the item's scale, so each change of the transform
    // has to be followed by this refresh.
    updateHandles();
    updateLabels();
}

// The vector is ignored. With asseX alone the factors are -1 and 1: about a centre at x = 10, a
// scene point at x = 30 goes to -10 and y is kept.
void CTipoEllisseRec::inverti(QPointF centre, Ogre::Vector3, bool asseX, bool asseY)
{
    // Mirrored through its transform: the rectangle stays as it is.
    ShapeTransforms::applicaInScena(*this, ShapeTransforms::scalaIntorno(centre, asseX ? -1 : 1, asseY ? -1 : 1));
    updateHandles();
    updateLabels();
    updatePositionChanged();
    updateRotationChanged();
}

void CTipoEllisseRec::rototrasla(QPointF centre, QPointF translation, qreal angle, qreal scale)
{
    // Through its own transform, as the polygon does: the element never
    // leaves its floor, nor the 3D view.
    const QTransform t = ShapeTransforms::rotoTraslazione(centre, translation, angle, scale);
    ShapeTransforms::applicaInScena(*this, t);
    updateHandles();
    updateLabels();
    updatePositionChanged();
    updateRotationChanged();
}

void CTipoEllisseRec::ruota(QPointF centre, qreal angle)
{
    CTipiElementi::ruota(centre, angle, true, false);
    updateHandles();
    updateLabels();
}

void CTipoEllisseRec::stretch(QLineF axis, qreal before, qreal after)
{
    // When this reports true the element has been dealt with as a whole and its size is left
    // alone.
    if (ShapeTransforms::spostaOltreAsse(*this, mapRectToScene(rect()), axis, before, after))
        return;
    // Only two opposite corners are stretched, and the new rectangle is rebuilt from them.
    // Untransformed, with corners (-50, -20) and (50, 20), if the second one goes to x = 70 the
    // item moves by 10 and the radius becomes 60.
    QPointF tl = mapToScene(rect().topLeft());
    QPointF br = mapToScene(rect().bottomRight());
    StretchPunto(tl, axis, before, after);
    StretchPunto(br, axis, before, after);
    const QPointF middle = (tl + br) / 2;
    setPosNoSignal(parentItem() ? parentItem()->mapFromScene(middle) : middle);
    // Mapped back only after the item has moved, so the rectangle comes out centred on the item
    // origin.
    const QPointF a = mapFromScene(tl);
    const QPointF b = mapFromScene(br);
    prepareGeometryChange();
    setRect(QRectF(a, QSizeF(b.x() - a.x(), b.y() - a.y())));
    m_raggio = rect().width() / 2;
    m_raggio2 = rect().height() / 2;
    updateHandles();
    updateLabels();
}

void CTipoEllisseRec::elaboraParallelo(qreal distance, bool)
{
    // The flag for both sides is ignored, and this element itself is resized: distance is added to
    // each radius, so a negative one shrinks it.
    espandiRiduci(QPointF(distance, distance));
}

void CTipoEllisseRec::espandiRiduci(QPointF amount)
{
    // Both sizes are read before either change, since linked radii make the first call rescale
    // both. From a circle of radius 50 and an amount of 10, the first call gives 60 and 60 and the
    // second asks for 60 again; reading h later would have asked for 70.
    const qreal w = 2 * raggioXScena();
    const qreal h = 2 * raggioYScena();
    cambiaRaggioXScena(w / 2 + amount.x());
    cambiaRaggioYScena(h / 2 + amount.y());
    Documento::riempiPannello(myDocument(), kCerchioPanel);
}

bool CTipoEllisseRec::cambiaRaggioXScena(qreal value)
{
    const qreal w = 2 * raggioXScena();
    // A zero factor would make the transform singular, and every later
    // change would divide by the zero width it leaves.
    if (w <= 0 || !(value > 0) || !std::isfinite(value))
        return false;
    // For a scene width of 100 and a value of 75, f is 150 / 100 = 1.5. The comparison written as
    // !(value > 0) above also turns away a NaN.
    const qreal f = 2 * value / w;
    // QTransform::scale acts before the existing transform, hence along the ellipse's own axes
    // even when it is rotated. The rectangle and m_raggio keep their values. Linked radii share
    // the factor, which keeps their ratio and does not make them equal.
    setTransform(QTransform(transform()).scale(f, m_collegaRaggi ? f : 1));
    dopoCambioRaggi();
    return true;
}

bool CTipoEllisseRec::cambiaRaggioYScena(qreal value)
{
    const qreal h = 2 * raggioYScena();
    if (h <= 0 || !(value > 0) || !std::isfinite(value))
        return false;
    const qreal f = 2 * value / h;
    setTransform(QTransform(transform()).scale(m_collegaRaggi ? f : 1, f));
    dopoCambioRaggi();
    return true;
}

// Takes back the effect of cambiaRaggioXScena or cambiaRaggioYScena completely, because those
// change nothing but the transform.
void CTipoEllisseRec::ripristinaTrasformazione(const QTransform& t)
{
    setTransform(t);
    dopoCambioRaggi();
}

void CTipoEllisseRec::dopoCambioRaggi()
{
    updateHandles();
    updateLabels();
    // Set ahead of update3D, in the same order as in cambiaTipoSolido; a selection change clears
    // it again.
    if (Documento* win = myDocument())
        win->aggiornaSubito3D = true;
    update3D();
    update();
}

// Moves the item onto the centre of its rectangle without moving the outline in the scene. At
// position (100, 100), untransformed, with a rectangle from (-50, -20) of 120 by 40, the centre
// (10, 0) gives position (110, 100) and a rectangle from (-60, -20).
void CTipoEllisseRec::aggiornaPos()
{
    // Has to be read before the position and the rectangle change, as it depends on both.
    const QPointF centre = mapRectToParent(rect()).center();
    setPosNoSignal(centre);
    prepareGeometryChange();
    // The size is taken from the radius fields, so they must be up to date when this is called.
    setRect(QRectF(-m_raggio, -m_raggio2, 2 * m_raggio, 2 * m_raggio2));
    m_centro = QPointF(0, 0);
    updateLabels();
}

QPointF CTipoEllisseRec::getCenter()
{
    // A circle has its centre at hand; for the rest it is the centroid of the outline polygon in
    // the scene.
    if (isCircle())
        return mapToScene(m_centro);
    bool clockwise = false;
    QPointF centroid;
    double a = 0, p = 0, l = 0;
    utility::areaPerimetro(mapToScene(contorno(kPuntiContorno)), true, clockwise, centroid, a, p, l);
    return centroid;
}

QRectF CTipoEllisseRec::getBox()
{
    // This is the box of the transformed rectangle, not of the curve. A 100 by 40 ellipse turned
    // by 45 degrees gives a box about 99 wide, although the curve spans about 76.
    return mapRectToScene(rect());
}

bool CTipoEllisseRec::Taglia(QGraphicsItem* a, QGraphicsItem* b, QLineF line)
{
    Documento* win = myDocument();
    // Checked before the conversion, so that a failure here creates no polygon.
    if (!win || !win->currentLayer())
        return false;
    CTipoSolSpezRec* polygon = ConversioniElementi::itemToSol(this, kPuntiContorno, win->currentLayer(), true);
    return polygon && polygon->Taglia(a, b, line);
}

// --- conversions ---

QList<QLineFEx> CTipoEllisseRec::convertToLines()
{
    QPainterPath path;
    path.addEllipse(rect());
    // The curve is flattened in item units and mapped afterwards, so the number of pieces does not
    // depend on the item's scale.
    const QPolygonF p = mapToScene(path.toFillPolygon(QTransform()));
    QList<QLineFEx> out;
    const int n = p.size();
    for (int i = 0; i < n; ++i) {
        const QPointF a = p.at(i);
        const QPointF b = p.at((i + 1) % n);
        // The filled polygon repeats its first point at the end, and the wrap-around would add a
        // segment of no length.
        if (a == b)
            continue;
        QLineFEx line(a, b);
        line.setParent(this);
        out.append(line);
    }
    return out;
}

// Adds one segment to the floor for each piece of the outline, converted from scene to floor
// coordinates. The ellipse itself is not removed here.
void CTipoEllisseRec::convertToSegments(CTipoLucRec* floor)
{
    if (!floor)
        return;
    Documento* win = myDocument();
    ScenaDocumento* s = getScene();
    const QList<QLineFEx> lines = convertToLines();
    for (const QLineFEx& line : lines) {
        auto* seg = new CTipoSegRec(QLineF(floor->mapFromScene(line.p1()), floor->mapFromScene(line.p2())),
                                    floor, win);
        seg->setMyDocument(win);
        seg->setPen(pen());
        seg->setRotation(rotation());
        seg->setQuotaSegP1(0);
        seg->setQuotaSegP2(0);
        if (s) {
            // Each segment takes the current top value and raises it by 0.01, so later ones lie
            // above earlier ones.
            seg->setZValue(s->zValueMassimo());
            s->setzValueMassimo(s->zValueMassimo() + 0.01);
        }
        // While undo is suspended the bare segment is enough: flags, labels, grips and the undo
        // command are skipped.
        if (win && win->sospendiUndoRedo())
            continue;
        seg->setSelectableMovable();
        seg->aggiornaPos();
        seg->addLabels();
        seg->addHandles();
        if (win)
            win->pushUndoCommand(win->scena()->passoAggiungi(seg, seg->scene(), floor, true));
    }
}

void CTipoEllisseRec::convertAttrToText()
{
    Documento* win = myDocument();
    if (!win)
        return;
    const TipoComputazione kind = tipoDiComputazione();
    if (kind == kNumero)
        return;
    areaPerimetro();
    const qreal a = rect().width() / 2;
    const qreal b = rect().height() / 2;
    const qreal h = m_altezza;
    // Side surface: perimeter by height for a cylinder, half the perimeter by the mean slant
    // height for other solids, 0 when flat. On a circular cone both slants are equal and the
    // formula is exact: radius 30 and height 40 give a slant of 50 and about 94.25 * 50 = 4712.
    qreal lateral = 0;
    if (m_tipo3D == cilindro)
        lateral = m_perimetro * h;
    else if (isSolid())
        lateral = m_perimetro / 2 * (std::sqrt(h * h + a * a) + std::sqrt(h * h + b * b)) / 2;

    MyFormatter* length = win->FormatLunghezza();
    MyFormatter* area = win->FormatArea();
    MyFormatter* volume = win->FormatVolume();
    QString text;
    switch (kind) {
    case kLunghezza:
    case kPerimetro:
        text = length->formatReal(m_perimetro) + QLatin1Char(' ') + length->unitaDiMisuraStr();
        break;
    case kSupSuperiore: {
        // A cone has no upper face, so it counts as 0.
        const qreal v = !isSolid() || m_tipo3D == cilindro ? m_area : 0;
        text = area->formatReal(v) + QLatin1Char(' ') + area->unitaDiMisuraStrArea();
        break;
    }
    case kDueSuperfici:
    case kSuperficieTotale:
        text = area->formatReal(lateral + m_area) + QLatin1Char(' ') + area->unitaDiMisuraStrArea();
        break;
    case kSuperficiFianchi:
        text = area->formatReal(lateral) + QLatin1Char(' ') + area->unitaDiMisuraStrArea();
        break;
    case kVolume: {
        // An area of 300 and a height of 100 give 30000 for a cylinder, 10000 for another solid
        // and 0 for a flat ellipse.
        qreal v = 0;
        if (m_tipo3D == cilindro)
            v = m_area * h;
        else if (isSolid())
            v = m_area * h / 3;
        text = volume->formatReal(v) + QLatin1Char(' ') + volume->unitaDiMisuraStrVolume();
        break;
    }
    default: text = area->formatReal(m_area) + QLatin1Char(' ') + area->unitaDiMisuraStrArea(); break;
    }

    // The text is a sibling of the ellipse, not a child, so it neither follows the ellipse nor is
    // deleted with it.
    auto* label = new CTipoTxtRec(win->defaultText(), parentItem());
    label->setMyDocument(win);
    label->setFlag(ItemIsSelectable, true);
    label->setFlag(ItemIsMovable, true);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setPlainText(text);
    // Text and scale both alter the box, so they are set before it is measured below.
    label->setScale(100 / win->pixelCm());
    // Its scaled box centred on the ellipse's, whatever the text's origin.
    const QPointF target = mapToScene(rect().center());
    const QPointF at = label->mapRectToScene(label->boundingRect()).center();
    // Shifts the text by the gap between the two centres: at (0, 0) with its box centred on (20,
    // 5) and a target of (100, 100), it goes to (80, 95).
    const QPointF inScene = label->scenePos() + target - at;
    label->setPosNoSignal(parentItem() ? parentItem()->mapFromScene(inScene) : inScene);
}

// --- mouse and selection ---

void CTipoEllisseRec::alzaPerSelezione(bool up)
{
    ShapeGrips::raiseForSelection(this, up, m_zPrimaDellaSelezione);
}

void CTipoEllisseRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    m_trascinabile = true;
    if (isSelected()) {
        updateLabels();
    } else if (win && win->currentStateId(this)) {
        win->setMovingPhase(true);
    } else if (win) {
        // An ignored press is offered by Qt to the item below, and no drag may start from here.
        m_trascinabile = false;
        event->ignore();
        return;
    }
    QGraphicsEllipseItem::mousePressEvent(event);
    m_pressPoint = event->scenePos();
    // The starting point for the steps that itemChange hands to the rest of the selection.
    m_startPos = scenePos();
    if (win)
        win->posizioniIniziali(this);
}

void CTipoEllisseRec::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (trascinaDopoPressione(m_trascinabile))
        QGraphicsEllipseItem::mouseMoveEvent(event);
}

void CTipoEllisseRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    if (win) {
        win->setMovingPhase(false);
        if (isSolid() && vista3D()->presente() && win->gPOG.elaborazioneInterattiva3D)
            win->finestra()->usaRenderOneFrame();
        ShapeGrips::restoreMoveLater(win);
    }
    // The base class may change the selection on release, so the grips are matched to it
    // afterwards.
    QGraphicsEllipseItem::mouseReleaseEvent(event);
    ShapeGrips::gripsFollowSelection(this);
    if (auto* s = ScenaDocumento::di(scene()))
        s->grafica()->update(
            mapRectToScene(rect() | childrenBoundingRect() | ManiglieDipinte::area(this)).adjusted(-1, -1, 1, 1));
    // The press is over: later moves (a command, an undo) must not drag the
    // group of this press along.
    m_trascinabile = false;
}

QVariant CTipoEllisseRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    Documento* win = myDocument();
    auto* s = ScenaDocumento::di(scene());
    if (change == ItemSelectedChange && win) {
        const bool selecting = value.toBool();
        if (!selecting)
            alzaPerSelezione(false);
        // Qt asks before it selects, and the value returned replaces the requested one: returning
        // false keeps the ellipse unselected in zoom window mode, when the current state does not
        // accept it, or when it is part of a CTipoObjRec.
        if (selecting
            && ((s && s->sceneMode == kZoomWindow) || !win->currentStateId(this)
                || (parentItem() && qgraphicsitem_cast<CTipoObjRec*>(parentItem()))))
            return QGraphicsEllipseItem::itemChange(change, QVariant(false));
        win->aggiornaSubito3D = false;
        // With the grips it draws past its box.
        if (s && !win->selezioneRidisegnataIntera)
            s->grafica()->update(
                mapRectToScene(rect() | childrenBoundingRect() | ManiglieDipinte::area(this)).adjusted(-1, -1, 1, 1));
        win->annotaSelezione(this, selecting, kOvale);
        ShapeGrips::riempiDopoSelezione(win, ScenaDocumento::graficaDi(s), this, kCerchioPanel);
        if (selecting)
            alzaPerSelezione(true);
    } else if (change == ItemSelectedHasChanged && win) {
        mostraSelezione3D(value.toBool());
    } else if ((change == ItemPositionHasChanged || change == ItemTransformHasChanged) && m_trascinabile
               && win) {
        // Only the step since the last notice is passed on, which is why m_startPos is advanced
        // each time. Moving from x = 0 to 5 and then to 8 sends 5 and 3; without the reset it
        // would send 5 and 8.
        m_currentPos = scenePos();
        win->muoviAssieme(this, m_currentPos - m_startPos);
        m_startPos = m_currentPos;
        win->finestra()->usaRenderOneFrame();
        updatePositionChanged();
    }
    return QGraphicsEllipseItem::itemChange(change, value);
}

// --- solid kind ---

void CTipoEllisseRec::cambiaTipoSolido(tipoSolido kind)
{
    Documento* win = myDocument();
    // Stored first, because the 3D refresh below works from the current kind.
    setTipo3D(kind);
    update();
    if (win)
        win->aggiornaSubito3D = true;
    if (kind != dueDim)
        update3D();
    else if (get3DOgreModel())
        removeFrom3D();
    // Without interactive 3D the view keeps the old body: it is rebuilt
    // when the model is next brought up to date.
    if (win && !win->gPOG.elaborazioneInterattiva3D)
        win->daAggiornare3D = true;
    if (kind == cilindro)
        setToolTip(QObject::tr("Cilindro"));
    else if (kind == cono)
        setToolTip(QObject::tr("Cono"));
    else
        setToolTip(QObject::tr("Ellisse-cerchio"));
}

void CTipoEllisseRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    setCurrentLayer(this);
    // The callback goes to the base item's press handler, past the one of this class, so
    // m_trascinabile stays unset. It holds the bare event pointer, which Qt keeps valid only while
    // this handler runs.
    Documento::apriPannello(myDocument(), kCerchioPanel,
                            [this, event] { QGraphicsItem::mousePressEvent(event); });
}
