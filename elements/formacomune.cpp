/*
 * Gathers steps that drawn elements share: ending a read, giving an item its z, and choosing fill,
 * pen, text and grab area. What passes between calls lives outside: the scene's lowest and highest
 * z, which tieniZ and portaInCima move, and a mark on a drawing's top item, which perLaScena sets
 * and scenaDiMisura reads. A z read from a document enters at zLetta, which either keeps it or
 * puts the item on top.
 */
#include "elements/formacomune.h"

#include <cmath>

#include <QDataStream>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPathStroker>

#include "document/documento.h"
#include "core/streamio.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementkinds.h"
#include "document/scenadocumento.h"
#include "styles/ctipofill.h"
#include "styles/disegnoriempimenti.h"

// On a failed stream the item is deleted and null returned, so the caller must go on with the
// result, not with the pointer it passed in. The item leaves its parent while still whole, before
// its destructors run.
QGraphicsItem* FormaComune::concludiLettura(QDataStream& in, QGraphicsItem* item, QGraphicsItem* parent)
{
    if (in.status() != QDataStream::Ok) {
        item->setParentItem(nullptr);
        delete item;
        return nullptr;
    }
    if (parent)
        CTipoLucRec::reparentChild(item, parent);
    return item;
}

namespace {

// Item data key of the top item of a drawing built for its document's scene.
constexpr int kDataPerLaScena = 258;

// A floor being read is out of the scene for the while: its document's.
ScenaDocumento* scenaDi(CTipiElementi* element, const QGraphicsItem* item)
{
    ScenaDocumento* s = element->getScene();
    Documento* win = element->myDocument();
    if (!s && item->parentItem() && win)
        s = win->scenaInstallata();
    return s;
}

} // namespace

void FormaComune::perLaScena(QGraphicsItem* top, bool on)
{
    if (on)
        top->setData(kDataPerLaScena, true);
    else
        top->setData(kDataPerLaScena, QVariant());
}

// Unlike scenaDi, falls back on the installed scene only when the top item bears the mark. The
// result can be null.
ScenaDocumento* FormaComune::scenaDiMisura(const CTipiElementi* element, const QGraphicsItem* item)
{
    ScenaDocumento* s = element->getScene();
    Documento* win = element->myDocument();
    if (!s && win && item->parentItem() && item->topLevelItem()->data(kDataPerLaScena).toBool())
        s = win->scenaInstallata();
    return s;
}

void FormaComune::tieniZ(CTipiElementi* element, QGraphicsItem* item, double z)
{
    // A z saved while selected still has the raise; one above the raise
    // even without it is none the program gives, and each deselection
    // would take the raise off it again.
    if (z > kZValueInAltoCfr)
        z -= kzValueInAlto;
    // Also catches NaN, which fails the comparison above, and infinity, which the subtraction
    // leaves unchanged.
    if (!std::isfinite(z) || z > kZValueInAltoCfr) {
        portaInCima(element, item);
        return;
    }
    // The scene's range grows to hold a kept z, or later items could land under it: with a highest
    // z of 10, keeping 12.5 makes the next portaInCima give 12.6.
    if (ScenaDocumento* s = scenaDi(element, item)) {
        if (z > s->zValueMassimo())
            s->setzValueMassimo(z);
        if (z < s->zValueMinimo())
            s->setzValueMinimo(z);
    }
    item->setZValue(z);
}

// The saved z is dropped in two cases: the item has no parent, or its parent is a sheet lying
// directly in a scene.
void FormaComune::zLetta(CTipiElementi* element, QGraphicsItem* item, double z)
{
    const QGraphicsItem* parent = item->parentItem();
    // A layer of an imported drawing is a sheet inside an element: what it
    // holds keeps its stacking as inside any element.
    const bool conservata = parent
                            && (!ElementKinds::hasTrait(parent, ElementKinds::Sheet) || !parent->scene()
                                || parent->parentItem());
    if (conservata)
        tieniZ(element, item, z);
    else
        portaInCima(element, item);
}

void FormaComune::portaInCima(CTipiElementi* element, QGraphicsItem* item)
{
    // Without a scene the item's z stays as it was.
    if (ScenaDocumento* s = scenaDi(element, item)) {
        const qreal top = s->zValueMassimo() + 0.1;
        s->setzValueMassimo(top);
        item->setZValue(top);
    }
}

bool FormaComune::percorsoDisegnabile(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        if (!StreamIO::misuraValida(QPointF(path.elementAt(i))))
            return false;
    }
    return true;
}

qreal FormaComune::scalaVista(const QGraphicsItem* item)
{
    const QGraphicsScene* s = item->scene();
    if (!s || s->views().isEmpty())
        return 1;
    const QTransform t = s->views().first()->transform();
    // Length of the mapped x unit vector, so a turned view still gives its zoom: at 90 degrees and
    // zoom 2, m11 is 0, m12 is 2 and k is 2.
    const qreal k = std::sqrt(t.m11() * t.m11() + t.m12() * t.m12());
    return std::fabs(k) <= 1e-12 ? 1 : k;
}

void FormaComune::disegnaPosizione(QPainter* painter, const QPainterPath& shape)
{
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(Qt::magenta));
    // QRect counts its last corner as inside, so -15 to 14 is 30 wide and the circle is centred on
    // the origin.
    painter->drawEllipse(QRect(QPoint(-15, -15), QPoint(14, 14)));
    painter->setPen(QPen(Qt::red));
    painter->drawPath(shape);
}

// The two hatched kinds are drawn here at once and give NoBrush, so the caller doesn't fill over
// them. For the others nothing is drawn and the brush is returned.
QBrush FormaComune::riempimento(QPainter* painter, QGraphicsItem* item, CTipoFill* fill,
                                const QColor& areaColour, const QPen& pen, const QVector<QPolygonF>& outline,
                                Documento* window)
{
    if (fill->tipo() == diagonali) {
        drawListPolDiagFill(painter, outline, fill, window);
        return QBrush(Qt::NoBrush);
    }
    if (fill->tipo() == autocad) {
        QPen hatch = pen;
        hatch.setColor(areaColour);
        painter->setPen(hatch);
        TracciaCampDiagPolyScalabile(painter, outline, fill, window);
        return QBrush(Qt::NoBrush);
    }
    return createFillBrush(item, fill, areaColour, window, painter->worldTransform().inverted());
}

QPen FormaComune::pennaContorno(QPainter* painter, const CTipiElementi* element, QPen pen, int spessore)
{
    Documento* win = element->myDocument();
    if (element->bordiVisibili()) {
        if (win && win->scalaStampa() > 1.0) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            return element->penSpessoreStampa(pen, spessore);
        }
        // Not reached when the print scale has already set the width. A pen of width 2 at a ratio
        // of 3 becomes 6.
        if (win && win->faseCreaImmagine())
            pen.setWidthF(pen.widthF() * win->rapportoRisoluzione());
        return pen;
    }
    if (win && win->renderOffScreen)
        return QPen(Qt::NoPen);
    QPen guide(QColor(50, 50, 50, 100), 0, Qt::DashLine);
    guide.setCosmetic(true);
    return guide;
}

CTipoTxtRec* FormaComune::testoMisura(Documento* window, QGraphicsItem* parent, const QString& value)
{
    auto* text = new CTipoTxtRec(window->defaultText(), parent);
    text->setMyDocument(window);
    // A pixelCm of 50 gives scale 2; zero gives 1 instead of a division by zero.
    text->setScale(window->pixelCm() != 0 ? 100 / window->pixelCm() : 1);
    text->setSelectableMovable();
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    text->setPlainText(value);
    return text;
}

QPainterPath FormaComune::presaContorno(const CTipiElementi* element, const QPainterPath& outline, qreal width)
{
    const Documento* win = element->myDocument();
    if (win && win->selezioneSenzaClick)
        return outline;
    // The band lies astride the outline, a width of 10 reaching 5 to each side, so the middle of a
    // large closed shape is left out. The bare outline returned above covers its whole inside.
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    return stroker.createStroke(outline);
}
