// The picture's size labels and its measure as a text.
#include "elements/ctipopixmaprec.h"

#include <cmath>

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>

#include "core/myformatter.h"
#include "document/documento.h"
#include "elements/ctipotxtrec.h"
#include "elements/labelgraphics.h"

// Measures between mapped corners, so a turn does not matter and the scales of parent items count
// too. A 1000 by 500 pixel image at scale 0.5, with unscaled parents, gives 500 by 250.
QSizeF CTipoPixmapRec::misuraScena() const
{
    const QRectF& r = m_boundingRect;
    const QPointF p0 = mapToScene(r.topLeft());
    const QPointF p1 = mapToScene(r.topRight());
    const QPointF p2 = mapToScene(r.bottomRight());
    return QSizeF(QLineF(p0, p1).length(), QLineF(p1, p2).length());
}

void CTipoPixmapRec::areaPerimetro()
{
    const QSizeF size = misuraScena();
    m_area = size.width() * size.height();
    m_perimetro = 2 * size.width() + 2 * size.height();
}

// A label is a child and would grow with both view and picture, so it is divided by both: zoom 2
// and picture scale 0.5 give 1. The first view and the x scale decide, and a zero in either is
// left out to avoid dividing by it.
qreal CTipoPixmapRec::scalaEtichette() const
{
    // Without a view the labels keep the scene's own size.
    qreal v = 1;
    const QGraphicsScene* s = scene();
    if (s && !s->views().isEmpty() && s->views().first()->transform().m11() != 0)
        v = s->views().first()->transform().m11();
    const qreal k = scalaXDi(transform());
    return k != 0 ? (1 / v) / k : 1 / v;
}

// The index picks the role: 0 is perimeter and area at the top right corner, 1 the width on the
// top side, 2 the height on the left side; others are left alone. Without a document the text
// stays as it was and only the placement is done.
void CTipoPixmapRec::piazzaEtichetta(LabelGraphics* label, bool notify)
{
    Documento* win = myDocument();
    MyFormatter* length = win ? win->FormatLunghezza() : nullptr;
    MyFormatter* areaFormat = win ? win->FormatArea() : nullptr;
    const qreal s = scalaEtichette();
    const QRectF& r = m_boundingRect;
    if (label->index() == 0) {
        areaPerimetro();
        if (length && areaFormat)
            label->setPlainText(QCoreApplication::translate("QObject", "Perimetro: ")
                                + length->formatReal(m_perimetro) + QStringLiteral("\n")
                                + QCoreApplication::translate("QObject", "Area     : ")
                                + areaFormat->formatReal(m_area));
        label->setTransform(QTransform::fromScale(s, s));
        const QPointF at(r.x() + r.width(), r.y());
        if (notify)
            label->setPos(at);
        else
            label->setPosNoSignal(at);
        return;
    }
    QLineF side;
    qreal value = 0;
    const QSizeF size = misuraScena();
    if (label->index() == 1) {
        side = QLineF(r.topLeft(), r.topRight());
        value = size.width();
    } else if (label->index() == 2) {
        // Runs upwards on purpose: the text then reads from bottom to top and its upper side faces
        // left, out of the picture.
        side = QLineF(r.bottomLeft(), r.topLeft());
        value = size.height();
    } else {
        return;
    }
    if (length)
        label->setPlainText(length->formatReal(value));
    // Taken after the text is set, since the box depends on it.
    const QRectF box = label->boundingRect();
    const QPointF m = (side.p1() + side.p2()) / 2;
    // The label's bottom centre on the side's midpoint, the text outside.
    QTransform t;
    t.translate(m.x(), m.y());
    t.rotate(-side.angle());
    // The shift happens before the scale in this chain, so the box is reduced by hand: 40 by 20 at
    // s 0.5 moves 10 left and 10 up.
    t.translate(-box.width() * s / 2, -box.height() * s);
    t.scale(s, s);
    label->setTransform(t);
}

// Each call makes three new labels without looking for existing ones, so it belongs once to a new
// picture; updateLabels refreshes them afterwards. The picture owns them as child items.
void CTipoPixmapRec::addLabels()
{
    Documento* win = myDocument();
    for (int i = 0; i < 3; ++i) {
        auto* label = new LabelGraphics(this);
        label->setMyDocument(win);
        label->setFlag(QGraphicsItem::ItemIsSelectable, false);
        label->setIndex(i);
        piazzaEtichetta(label, false);
    }
}

void CTipoPixmapRec::updateLabels()
{
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (auto* label = qgraphicsitem_cast<LabelGraphics*>(child))
            piazzaEtichetta(label, true);
    }
}

void CTipoPixmapRec::convertAttrToText()
{
    Documento* win = myDocument();
    if (!win || !win->defaultText() || tipoDiComputazione() == kNumero)
        return;
    const QSizeF size = misuraScena();
    const qreal w = size.width();
    const qreal h = size.height();
    MyFormatter* fl = win->FormatLunghezza();
    MyFormatter* fa = win->FormatArea();
    QString value;
    // For a 200 by 100 picture, length and perimeter both give 600, two surfaces 40000 and the
    // remaining kinds 20000, before formatting.
    switch (tipoDiComputazione()) {
    case kLunghezza:
    case kPerimetro: value = fl->formatReal(2 * w + 2 * h) + QLatin1Char(' ') + fl->unitaDiMisuraStr(); break;
    case kDueSuperfici:
        value = fa->formatReal(2 * w * h) + QLatin1Char(' ') + fa->unitaDiMisuraStrArea();
        break;
    default: value = fa->formatReal(w * h) + QLatin1Char(' ') + fa->unitaDiMisuraStrArea(); break;
    }
    // Made a sibling of the picture, not a child, so the picture's turn and scale do not affect
    // the text.
    auto* text = new CTipoTxtRec(win->defaultText(), parentItem());
    text->setSelectableMovable();
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    text->setPlainText(value);
    const qreal k = win->pixelCm() != 0 ? 100 / win->pixelCm() : 1;
    text->setScale(k);
    text->setMyDocument(win);
    const QRectF box = text->boundingRect();
    const QPointF c = getCenter();
    // boundingRect ignores the item's own scale, so half the box is multiplied by k to centre the
    // text.
    const QPointF at(c.x() - box.width() * k / 2, c.y() - box.height() * k / 2);
    text->setPosNoSignal(parentItem() ? parentItem()->mapFromScene(at) : at);
}
