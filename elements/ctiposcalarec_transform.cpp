// Geometric edits, levels and conversions of a stair. The edits record
// nothing: the tool that calls them records the change.
#include "elements/ctiposcalarec.h"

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
#include "elements/elementkinds.h"
#include "elements/rarchiviounit.h"
#include "elements/shapetransforms.h"
#include "document/scenadocumento.h"

// The base class turns the item itself. Grips and labels are refreshed afterwards because they are
// placed from the stair's new position.
void CTipoScalaRec::ruota(QPointF centre, qreal angle, bool inPlace, bool relative)
{
    CTipiElementi::ruota(centre, angle, inPlace, relative);
    updateHandles();
    updateLabels();
}

void CTipoScalaRec::rototrasla(QPointF centre, QPointF translation, qreal angle, qreal scale)
{
    // The placement a temporary group around the stair would leave, worked
    // out at once: its scene transform followed by the roto-translation,
    // the translation part carried into the position.
    const QTransform t = ShapeTransforms::rotoTraslazione(centre, translation, angle, scale);
    // A stair with no parent lies directly in the scene, so the identity stands in for the
    // parent's transform.
    const QTransform parentToScene = parentItem() ? parentItem()->sceneTransform() : QTransform();
    // Qt applies the leftmost matrix first: item to scene, then the roto-translation, then scene
    // back to parent. Changing the order would turn the stair about the wrong point.
    const QTransform local = sceneTransform() * t * parentToScene.inverted();
    // The shift is zeroed here because the position below carries it; left in both, it would count
    // twice.
    setTransform(QTransform(local.m11(), local.m12(), local.m13(), local.m21(), local.m22(), local.m23(), 0,
                            0, local.m33()));
    setPosNoSignal(QPointF(local.m31(), local.m32()));
    updateHandles();
    updateLabels();
}

void CTipoScalaRec::stretch(QLineF line, qreal before, qreal after)
{
    // Cleared first, so a non-null value after the call means that this very call built an
    // outline.
    m_contornoStirato = nullptr;
    if (ShapeTransforms::spostaOltreAsse(*this, mapToScene(rect()).boundingRect(), line, before, after))
        return;
    // Crossed: the stair stays as it is and its stretched outline is added
    // beside it as a closed polyline; the caller records that addition.
    const QRectF b = rect();
    // The corners go round the rectangle in order, so the closed polyline does not cross itself,
    // and a turned stair keeps its slant.
    const QPolygonF corners =
        mapToScene(QPolygonF({b.topLeft(), b.topRight(), b.bottomRight(), b.bottomLeft()}));
    QGraphicsItem* parent = parentItem();
    const QPolygonF points = parent ? parent->mapFromScene(corners) : corners;
    CTipoSolSpezRec* poly = MemorizzaSpezzataRec(points, false);
    poly->setParentItem(parent);
    poly->setMyDocument(myDocument());
    poly->setChiuso(true);
    poly->setPolygon(points);
    poly->updateSelectionPolygon();
    poly->setPen(pen());
    // Stretched before grips and labels are made, so that both are made for the final outline.
    poly->stretch(line, before, after);
    poly->addHandles();
    poly->addLabels();
    poly->setSelectableMovable();
    m_contornoStirato = poly;
}

// Each side moves out by d, so a size grows by twice that: a 300 x 120 rectangle at (0, 0) with d
// = (10, 10) becomes 320 x 140 at (-10, -10). A negative d shrinks it.
void CTipoScalaRec::espandiRiduci(QPointF d)
{
    const QRectF r = rect();
    // Must precede setRect: the scene needs the old bounds to keep its index and repaint right.
    prepareGeometryChange();
    setRect(QRectF(r.x() - d.x(), r.y() - d.y(), r.width() + 2 * d.x(), r.height() + 2 * d.y()));
    calcPedata();
    updateHandles();
}

void CTipoScalaRec::elaboraParallelo(qreal d, bool)
{
    espandiRiduci(QPointF(d, d));
}

// Only the base elevation moves. minZ and maxZ both follow, since the top is worked out from the
// base.
void CTipoScalaRec::traslaZ(qreal dz, bool)
{
    scalaQuota += dz;
}

// Scales about elevation zero, so the base moves too: base 100 and rise 300 with f = 2 give base
// 200 and top 800. Rise and riser take the same factor, which keeps their ratio, and so the steps,
// unchanged.
void CTipoScalaRec::deformaZeta(qreal f)
{
    scalaQuota *= f;
    dislivello *= f;
    soletta *= f;
    alzata *= f;
    spessorePedata *= f;
}

qreal CTipoScalaRec::minZ()
{
    return scalaQuota;
}

qreal CTipoScalaRec::maxZ()
{
    return scalaQuota + dislivello;
}

// The upright box in scene coordinates. For a turned stair it is larger than the stair: a 100 x
// 100 square at 45 degrees measures about 141 each way.
QRectF CTipoScalaRec::getBox()
{
    return mapToScene(rect()).boundingRect().normalized();
}

// Moves the item's origin to the rectangle's corner without moving the drawing: position (100, 50)
// with an unturned rectangle at (10, 20) becomes position (110, 70) with the rectangle at (0, 0).
// The corner must be mapped before the rectangle is reset.
void CTipoScalaRec::aggiornaPos()
{
    const QRectF r = rect();
    setPosNoSignal(mapToParent(r.topLeft()));
    prepareGeometryChange();
    setRect(QRectF(0, 0, r.width(), r.height()));
    updateLabels();
}

// The base elevation plus what the containers add. The variant below differs only in the flag it
// passes for them.
qreal CTipoScalaRec::getAbsoluteQuote()
{
    return scalaQuota + CTipoLucRec::quotaContenitori(parentItem(), true);
}

qreal CTipoScalaRec::getAbsoluteQuoteNoLayer()
{
    return scalaQuota + CTipoLucRec::quotaContenitori(parentItem(), false);
}

// --- conversions ---

QList<QLineFEx> CTipoScalaRec::convertToLines()
{
    const QRectF r = rect();
    const double x = r.x();
    const double y = r.y();
    const double w = r.width();
    const double h = r.height();
    const double m = y + h / 2;
    const double x0 = x + w - pianerottoloIniziale;
    const double p = pedata;
    const double pl = pianerottolo;
    const int N = numPedate;
    const int k = pedateVis;

    QList<QLineF> lines;
    auto add = [&lines](QPointF a, QPointF b) { lines.append(QLineF(a, b)); };
    int n = N;
    if (k < N) {
        // Only k steps are shown, so the outline ends in a slanting cut one tread wide: with x0 =
        // 270, p = 30 and k = 5 it runs from 120 on one long side to 90 on the other.
        const QPolygonF cut(
            {{x + w, y}, {x + w, y + h}, {x0 - k * p, y + h}, {x0 - (k + 1) * p, y}, {x + w, y}});
        for (int i = 0; i < cut.size(); ++i)
            add(cut.at(i), cut.at((i + 1) % cut.size()));
        n = k;
    } else {
        if (ventaglio > 0 && pl > 0) {
            const double xm = x + pl / 2;
            // The value of ventaglio picks which diagonal divides the landing, and below, towards
            // which long side the arrow turns.
            if (ventaglio == 1)
                add({x + pl, y + h}, {x, y});
            else
                add({x + pl, y}, {x, y + h});
            if (frecciaVisibile) {
                add({x + pl, m}, {xm, m});
                const double tip = ventaglio == 1 ? y + h : y;
                const double back = ventaglio == 1 ? -20 : 20;
                add({xm, tip}, {xm, m});
                add({xm, tip}, {xm + 20, tip + back});
                add({xm, tip}, {xm - 20, tip + back});
            }
        }
        const QPolygonF outline({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
        for (int i = 0; i < 4; ++i)
            add(outline.at(i), outline.at((i + 1) % 4));
    }
    // Without a positive tread width all step lines would fall on x0. The loop includes n, because
    // n treads need n + 1 lines.
    if (p > 0) {
        for (int i = 0; i <= n; ++i)
            add({x0 - i * p, y}, {x0 - i * p, y + largScal});
        if (frecciaVisibile) {
            // Half a tread past the last line. On a cut flight this is where the slant crosses the
            // middle: 105 in the example above, between 120 and 90.
            const double e = x0 - (n + 0.5) * p;
            add({x0, m}, {e, m});
            if (ventaglio == 0) {
                add({e, m}, {e + 20, m + 20});
                add({e, m}, {e + 20, m - 20});
            }
        }
    }

    QList<QLineFEx> out;
    const QRgb colour = pen().color().rgb() | 0xff000000u;
    // The results are in scene coordinates; convertToSegments relies on this when it maps them to
    // the floor.
    for (const QLineF& l : qAsConst(lines)) {
        QLineFEx line(utility::mapToSceneLine(l, this), this);
        line.setRGBColor(colour);
        line.setSpes(0);
        out.append(line);
    }
    return out;
}

// Makes one segment for each line of convertToLines, each with its own undo step. The stair is
// neither changed nor removed here.
void CTipoScalaRec::convertToSegments(CTipoLucRec* floor)
{
    if (!floor)
        return;
    Documento* win = myDocument();
    ScenaDocumento* s = getScene();
    const QList<QLineFEx> lines = convertToLines();
    for (const QLineFEx& l : lines) {
        auto* seg =
            new CTipoSegRec(QLineF(floor->mapFromScene(l.p1()), floor->mapFromScene(l.p2())), floor, nullptr);
        seg->setMyDocument(win);
        if (s) {
            // Each segment goes just above the highest item so far, so later lines lie over
            // earlier ones.
            s->setzValueMassimo(s->zValueMassimo() + 0.01);
            seg->setZValue(s->zValueMassimo());
        }
        seg->setPen(pen());
        seg->setRotation(rotation());
        seg->setQuotaSegP1(0);
        seg->setQuotaSegP2(0);
        seg->setSelectableMovable();
        // The ends are ordered before aggiornaPos, which makes the first end the segment's
        // position.
        seg->OrdinaEstremi();
        seg->aggiornaPos();
        seg->addLabels();
        seg->addHandles();
        if (win && !win->sospendiUndoRedo())
            win->pushUndoCommand(win->scena()->passoAggiungi(seg, ScenaDocumento::graficaDi(s), floor, true));
    }
}

// Tread 30 and riser 17 give about 34.48.
double CTipoScalaRec::lunghezzaRampaGradino() const
{
    // Along the slope of one step: the tread and the riser.
    return std::hypot(pedata, alzata);
}

// Between a risers lie a - 1 treads. With 11 risers of 17, treads of 30, one landing of 100 and
// width 120: (10 x 34.48 + 100) x 120, about 53378.
double CTipoScalaRec::superficieInferiore() const
{
    const int a = numAlzate();
    return ((a - 1) * lunghezzaRampaGradino() + pianerottolo + pianerottoloIniziale) * largScal;
}

double CTipoScalaRec::superficieFianchi() const
{
    const int a = numAlzate();
    const double t = lunghezzaRampaGradino();
    // A landing shows a rectangle as thick as the slab; a step shows a triangle of half tread by
    // riser, plus a slab strip along the slope. The leading 2 counts both sides.
    return 2
           * ((pianerottoloIniziale + pianerottolo) * soletta
              + (a - 1) * (pedata * alzata / 2 + t * soletta));
}

double CTipoScalaRec::volumeComputo() const
{
    // One side's area across the width: the sides count both faces.
    double v = superficieFianchi() / 2 * largScal;
    // A divided landing gains half a riser of height on average: length 100, width 120 and riser
    // 17 add 102000.
    if (ventaglio != 0)
        v += pianerottolo * largScal * alzata / 2;
    if (ventaglioIniziale != 0)
        v += pianerottoloIniziale * largScal * alzata / 2;
    return v;
}

// An empty string means there is nothing to write, and convertAttrToText then makes no text.
QString CTipoScalaRec::testoComputo()
{
    Documento* win = myDocument();
    if (!win || tipoDiComputazione() == kNumero)
        return QString();
    const QRectF r = rect();
    const double w = r.width();
    const double h = r.height();
    MyFormatter* fl = win->FormatLunghezza();
    MyFormatter* fa = win->FormatArea();
    MyFormatter* fv = win->FormatVolume();
    auto withUnit = [](QString value, const QString& unit) {
        value += QLatin1Char(' ');
        value += unit;
        return value;
    };
    auto length = [&](double v) { return withUnit(fl->formatReal(v), fl->unitaDiMisuraStr()); };
    auto surface = [&](double v) { return withUnit(fa->formatReal(v), fa->unitaDiMisuraStrArea()); };
    switch (tipoDiComputazione()) {
    case kLunghezza: return length(h);
    case kPerimetro: return length(2 * h + 2 * w);
    case kSupInferiore: return surface(superficieInferiore());
    case kDueSuperfici: return surface(2 * w * h);
    case kSuperficiFianchi: return surface(superficieFianchi());
    // Tread area, underside, both sides, all riser faces taken together as rise by width, and the
    // slab's end.
    case kSuperficieTotale:
        // The slab's end face closes the total.
        return surface(w * h + superficieInferiore() + superficieFianchi() + dislivello * largScal
                       + largScal * soletta);
    case kVolume: return withUnit(fv->formatReal(volumeComputo()), fv->unitaDiMisuraStrVolume());
    default: return surface(w * h);
    }
}

void CTipoScalaRec::convertAttrToText()
{
    Documento* win = myDocument();
    if (!win || !win->defaultText())
        return;
    const QString value = testoComputo();
    if (value.isEmpty())
        return;
    CTipoTxtRec* text = FormaComune::testoMisura(win, parentItem(), value);
    const double k = text->scale();
    const QRectF box = text->boundingRect();
    // The text's own box, scaled, centred on the stair's.
    const QPointF centre = mapToScene(boundingRect().center()) - box.center() * k;
    text->setPosNoSignal(parentItem() ? parentItem()->mapFromScene(centre) : centre);
}
