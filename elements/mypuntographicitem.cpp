#include "elements/mypuntographicitem.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "document/documento.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/nuovoprototipo.h"
#include "elements/recordelemento.h"
#include "elements/elementkinds.h"
#include "elements/formacomune.h"
#include "core/streamio.h"
#include "document/scenadocumento.h"
#include "styles/colorbutton.h"
#include "styles/cspessorelinee.h"
#include "styles/pennastile.h"
#include "core/utility.h"
#include "elements/ctipoobjrec.h"
#include "elements/labelgraphics.h"

QGraphicsItem* MyPuntoGraphicItem::readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window)
{
    MyPuntoGraphicItem* point = new MyPuntoGraphicItem(parent);
    point->setMyDocument(window);
    point->deserialize(in);
    if (in.status() != QDataStream::Ok) {
        delete point;
        return nullptr;
    }
    if (parent)
        CTipoLucRec::reparentChild(point, parent);
    else if (window && window->scene())
        window->scenaGrafica()->addItem(point);
    return point;
}

MyPuntoGraphicItem::MyPuntoGraphicItem(QGraphicsItem* parent)
    : MyMarkerGraphicItem(parent)
{
    setRect(QRectF(-5, -5, 10, 10));
}

MyPuntoGraphicItem::MyPuntoGraphicItem(int index, MarkerType kind, QPointF pos, QGraphicsItem* parent)
    : MyMarkerGraphicItem(index, kind, pos, parent)
{
    setRect(QRectF(-5, -5, 10, 10));
}

MyPuntoGraphicItem::MyPuntoGraphicItem(MyPuntoGraphicItem* source, QGraphicsItem* parent)
    : MyMarkerGraphicItem(nullptr)
{
    setRect(QRectF(-5, -5, 10, 10));
    setFlag(ItemSendsGeometryChanges, false);
    if (source) {
        setMyDocument(source->myDocument());
        clone(source);
    }
    setParentItem(parent);
    setToolTip(tr("punto"));
    setFlag(ItemSendsGeometryChanges, true);
    setClasseIFC(QStringLiteral("IfcMember"));
}

qreal MyPuntoGraphicItem::fattoreSchermo(bool inStampa) const
{
    Documento* w = myDocument();
    if (inStampa && w && w->mscalaStampa > 1)
        return w->mscalaStampa;
    const QGraphicsView* view = nullptr;
    // Made out of the scene in a drawing still being built, as an import
    // makes it, it keeps its size on its document's view.
    const QGraphicsScene* s = scene() ? scene() : ScenaDocumento::graficaDi(FormaComune::scenaDiMisura(this, this));
    if (s && !s->views().isEmpty())
        view = s->views().constFirst();
    if (!view)
        return 1;
    const QTransform t = view->transform();
    const qreal zoom = std::sqrt(t.m11() * t.m11() + t.m12() * t.m12());
    return zoom > 0 ? 1 / zoom : 1;
}

QRectF MyPuntoGraphicItem::boundingRect() const
{
    const qreal s = fattoreSchermo(false);
    const qreal w = rect().width() * s * m_scala;
    const qreal h = rect().height() * s * m_scala;
    return QRectF(-w / 2, -h / 2, m_mostraAltezza ? 2 * w : w, h);
}

QPainterPath MyPuntoGraphicItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void MyPuntoGraphicItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    Documento* win = myDocument();
    const bool stampa = win && win->mscalaStampa > 1;
    QPen pn = pen();
    pn.setCosmetic(true);
    if (stampa)
        pn = penSpessoreStampa(pn, m_spessore);
    else if (win && win->m_faseCreaImmagine)
        pn.setWidthF(pn.widthF() * win->m_rapportoRisoluzione);

    const qreal s = fattoreSchermo(true);
    const qreal W = rect().width() * s * m_scala;
    const qreal H = rect().height() * s * m_scala;
    const QRectF box(-W / 2, -H / 2, W, H);

    painter->save();
    painter->setPen(pn);
    painter->setBrush(Qt::NoBrush);
    switch (m_tipo) {
    case asterisco:
        painter->drawLine(QPointF(-W / 2, 0), QPointF(W / 2, 0));
        painter->drawLine(QPointF(0, -H / 2), QPointF(0, H / 2));
        painter->drawLine(QPointF(-0.707 * W / 2, -0.707 * H / 2), QPointF(0.707 * W / 2, 0.707 * H / 2));
        painter->drawLine(QPointF(-0.707 * W / 2, 0.707 * H / 2), QPointF(0.707 * W / 2, -0.707 * H / 2));
        break;
    case triangolo: {
        QPainterPath path;
        path.moveTo(-W / 2, H / 3);
        path.lineTo(0, -H / 2);
        path.lineTo(W / 2, H / 3);
        path.closeSubpath();
        painter->drawPath(path);
        break;
    }
    case quadrato: painter->drawRect(box); break;
    case cerchio:
        painter->setBrush(QBrush(pn.color(), Qt::SolidPattern));
        painter->drawEllipse(box);
        break;
    case croce:
        painter->drawLine(QPointF(-W / 2, 0), QPointF(W / 2, 0));
        painter->drawLine(QPointF(0, -H / 2), QPointF(0, H / 2));
        break;
    case puntino: {
        QPen dot = pn;
        qreal ratio = 1;
        if (QGuiApplication* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            ratio = app->devicePixelRatio();
        dot.setWidthF(2 * ratio);
        dot.setCapStyle(Qt::RoundCap);
        painter->setPen(dot);
        painter->drawPoint(QPointF(0, 0));
        break;
    }
    case attacco: {
        QPen red = pn;
        red.setColor(Qt::red);
        painter->setPen(red);
        painter->drawRect(box);
        painter->drawLine(box.topLeft(), box.bottomRight());
        painter->drawLine(box.bottomLeft(), box.topRight());
        break;
    }
    case quotasolaio: {
        const QRectF inner = box.adjusted(0.2 * H, 0.2 * H, -0.2 * H, -0.2 * H);
        painter->drawEllipse(inner);
        painter->drawLine(QPointF(-W / 2, 0), QPointF(W / 2, 0));
        painter->drawLine(QPointF(0, -W / 2), QPointF(0, W / 2));
        painter->setBrush(QBrush(pn.color(), Qt::SolidPattern));
        painter->drawPie(inner, 0, 90 * 16);
        painter->drawPie(inner, 180 * 16, 90 * 16);
        break;
    }
    default: // arrows, ticks, nessuno and posizione have no symbol of their own
        break;
    }

    if (isSelected()) {
        painter->setOpacity(0.7);
        painter->setPen(QPen(Qt::green));
        painter->setBrush(QBrush(Qt::green, Qt::SolidPattern));
        painter->drawRect(box);
    }
    if (visibileSoloInStampa()) {
        QPen dash(coloreNonInStampa, 2, Qt::DashLine);
        dash.setCosmetic(true);
        painter->setOpacity(1);
        painter->setPen(dash);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(boundingRect());
    }
    painter->restore();

    if (m_mostraAltezza) {
        painter->save();
        // One unit becomes one device pixel.
        const QTransform inv = painter->worldTransform().inverted();
        const qreal sx = std::hypot(inv.m11(), inv.m12());
        const qreal sy = std::hypot(inv.m21(), inv.m22());
        painter->scale(sx, sy);
        const qreal scalaStampa = win ? win->mscalaStampa : 1;
        QFont f = win ? win->defaultText()->font() : painter->font();
        if (win && sy > 0) {
            const int size =
                int(f.pointSizeF() / sy / win->pixelCmLogical() * win->gPOF.scalaNaturale * scalaStampa);
            f.setPointSize(std::max(1, size));
        }
        painter->setFont(f);
        painter->setPen(pn);
        const QString text =
            win ? win->FormatLunghezza()->formatReal(m_quota) : MyFormatter().formatReal(m_quota);
        painter->drawText(QPointF((rect().width() * m_scala * 0.5 + 5) * scalaStampa, 0), text);
        painter->restore();
    }
}

void MyPuntoGraphicItem::setPenSpessore(int index)
{
    QPen pn = pen();
    PennaStile::spessore(myDocument(), pn, index);
    m_spessore = index;
    setPen(pn);
}

void MyPuntoGraphicItem::copia(QDataStream& out)
{
    out << qint32(type());
    serialize(out);
}

void MyPuntoGraphicItem::serialize(QDataStream& out)
{
    MyMarkerGraphicItem::serialize(out);
    out << rect();
    listaReal.clear();
    listaInt.clear();
    listaBool.clear();
    listaString.clear();
    listaReal.append(m_scala);
    listaBool.append(invisibileInStamoa());
    listaBool.append(m_mostraAltezza);
    // The thickness index has no field of its own in the record; pieces of
    // a drawing carry it as its place in their list of used thicknesses.
    Documento* w = myDocument();
    listaInt.append(w && w->salvaApriOggetto ? w->indiceSpessori.indexOf(m_spessore) : m_spessore);
    CTipiElementi::serialize(out);
}

void MyPuntoGraphicItem::deserialize(QDataStream& in)
{
    MyMarkerGraphicItem::deserialize(in);
    QRectF r;
    in >> r;
    // Written again as the marker's rectangle, which the reader checks.
    if (in.status() != QDataStream::Ok
        || !StreamIO::verificaMisureElemento(in, StreamIO::misuraValida(r), ElementKinds::nomeTipo(type())))
        return;
    prepareGeometryChange();
    setRect(r);
    setSelectableMovable();
    CTipiElementi::deserialize(in);
    setInvisibileInStampa(!listaBool.isEmpty() && listaBool.at(0));
    if (listaBool.size() >= 2)
        m_mostraAltezza = listaBool.at(1);
    if (!listaReal.isEmpty())
        m_scala = listaReal.constFirst();
    if (listaInt.isEmpty())
        return;
    const int stored = listaInt.constFirst();
    Documento* w = myDocument();
    if (w && w->salvaApriOggetto) {
        // A place outside the piece's list cannot come from a whole piece.
        if (stored >= w->indiceSpessori.size())
            in.setStatus(QDataStream::ReadCorruptData);
        else if (stored >= 0)
            m_spessore = w->indiceSpessori.at(stored);
        return;
    }
    m_spessore = stored;
}

bool MyPuntoGraphicItem::clone(CTipiElementi* other)
{
    MyPuntoGraphicItem* source = dynamic_cast<MyPuntoGraphicItem*>(other);
    if (!source)
        return false;
    copiaDaRecord(*source);
    return true;
}

CTipiElementi* MyPuntoGraphicItem::newclone()
{
    MyPuntoGraphicItem* copy = new MyPuntoGraphicItem(parentItem());
    copy->setFlags(flags());
    copy->setMyDocument(myDocument());
    copy->clone(this);
    return copy;
}

void MyPuntoGraphicItem::trasla(qreal dx, qreal dy)
{
    setPos(pos() + QPointF(dx, dy));
}

void MyPuntoGraphicItem::setColorItem(const QColor& colour)
{
    QPen pn = pen();
    pn.setColor(colour);
    setPen(pn);
}

void MyPuntoGraphicItem::copiaProprieta()
{
    copiaProprietaNelPrototipo(*this, myDocument(), &Documento::defaultPunto);
}

void MyPuntoGraphicItem::incollaProprieta()
{
    Documento* w = myDocument();
    if (!w)
        return;
    MyPuntoGraphicItem* def = w->defaultPunto();
    prepareGeometryChange();
    setRect(def->rect());
    setPen(def->pen());
    m_tipo = def->m_tipo;
    setOpacity(def->opacity());
}

void MyPuntoGraphicItem::traslaZ(qreal dz, bool)
{
    m_quota += dz;
}

void MyPuntoGraphicItem::stretch(QLineF line, qreal before, qreal after)
{
    stretchPosizione(line, before, after);
}

void MyPuntoGraphicItem::removeAllLabel()
{
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (qgraphicsitem_cast<LabelGraphics*>(child))
            delete child;
    }
}

void MyPuntoGraphicItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    pressione(event);
}

void MyPuntoGraphicItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    MyMarkerGraphicItem::mouseReleaseEvent(event);
}

QVariant MyPuntoGraphicItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedChange) {
        const QGraphicsItem* parent = parentItem();
        ScenaDocumento* s = getScene();
        Documento* w = myDocument();
        if ((parent && qgraphicsitem_cast<const CTipoObjRec*>(parent)) || (s && s->sceneMode == kZoomWindow)
            || (w && !w->currentStateId(this)))
            return QVariant(false);
        return QGraphicsRectItem::itemChange(change, value);
    }
    if ((change == ItemPositionHasChanged || change == ItemTransformHasChanged) && m_trascina)
        seguiSpostamento();
    return QGraphicsRectItem::itemChange(change, value);
}

QDataStream& operator<<(QDataStream& out, MyPuntoGraphicItem& point)
{
    point.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyPuntoGraphicItem& point)
{
    point.deserialize(in);
    return in;
}

void MyPuntoGraphicItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    Documento::apriPannello(myDocument(), kMarkerPanel, [this, event] { pressione(event); });
}

namespace {

// 3D points: the record reader and the window's prototype,
// registered in the table of kinds.
CTipiElementi* nuovoPunto(Documento* window)
{
    return nuovoPrototipo<MyPuntoGraphicItem>(window, static_cast<QGraphicsItem*>(nullptr));
}

const ElementKinds::Registrazione registrazione(
    TYPE_PUNTO, &MyPuntoGraphicItem::readRecord,
    [](Documento* window) -> CTipiElementi* { return window->defaultPunto(); }, &nuovoPunto);

} // namespace
