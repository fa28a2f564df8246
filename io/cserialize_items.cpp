/*
 * Writes and reads one drawing element and, recursively, the elements under it. serializeGraphics
 * puts out the type code, the record, then a child count and the children; deSerializeGraphics
 * takes the same fields back in the same order, so a change on one side needs its twin on the
 * other. The Kinds table steers both sides: which kinds go into files, whether children are
 * listed, and whether an opacity follows the record. Faults show in the stream's status or as a
 * null item, so the caller has to look at both.
 */
#include "io/cserialize.h"

#include <cmath>

#include <QBrush>
#include <QDebug>
#include <QFont>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QTransform>

#include "document/documento.h"
#include "core/streamio.h"
#include "elements/ctipielementi.h"
#include "elements/elementkinds.h"
#include "core/tracce.h"

namespace {

constexpr int kUser = QGraphicsItem::UserType;
// A node is at least its type code and a four-byte field.
constexpr qint64 kMinNodeBytes = 8;
using Kinds = ElementKinds;

Kinds::Children childrenOf(const QGraphicsItem* item)
{
    // An item without a table entry counts as one with listed children, so a child count is
    // expected after its record.
    const Kinds::Kind* kind = Kinds::of(item);
    return kind ? kind->children : Kinds::ChildrenListed;
}

// Children the element's own record rebuilds, and plain items, which are
// no part of the drawing.
bool dropsReadChild(const QGraphicsItem* node, const QGraphicsItem* child)
{
    // Codes below UserType belong to Qt's own item classes. readPlainItem creates those without a
    // parent, so no parent would free a child dropped here: the caller deletes it.
    if (child->type() < kUser)
        return true;
    const Kinds::Kind* kind = Kinds::of(node);
    // rebuiltChild is an offset from UserType, with 0 for no such child: a value of 5 drops a
    // child whose type() is 65536 + 5 = 65541.
    return kind
           && (kind->children == Kinds::ChildrenNone
               || (kind->rebuiltChild && child->type() == kUser + kind->rebuiltChild));
}

// Plain graphics items of older documents: read so that the stream stays
// aligned; the item is no part of the drawing.
QGraphicsItem* readPlainItem(int code, QDataStream& in)
{
    // Each case reads its whole record before it creates the item, so a refused pen, font or image
    // returns null with nothing to free. The field order differs from case to case.
    QPointF pos;
    QPen pen;
    QBrush brush;
    QTransform transform;
    QFont font;
    double rotation = 0;
    double opacity = 1;
    switch (code) {
    case QGraphicsPathItem::Type: {
        QPainterPath path;
        if (!StreamIO::readPainterPath(in, path))
            return nullptr;
        in >> pos;
        if (!CSerialize::readPen(in, pen))
            return nullptr;
        in >> transform;
        auto* item = new QGraphicsPathItem(path);
        item->setPen(pen);
        item->setPos(pos);
        item->setTransform(transform);
        return item;
    }
    case QGraphicsRectItem::Type: {
        QRectF rect;
        in >> rect >> pos >> rotation;
        if (!CSerialize::readPen(in, pen))
            return nullptr;
        in >> transform;
        auto* item = new QGraphicsRectItem(rect);
        item->setPos(pos);
        item->setRotation(rotation);
        item->setPen(pen);
        item->setTransform(transform);
        return item;
    }
    case QGraphicsEllipseItem::Type: {
        QRectF rect;
        in >> rect >> pos;
        if (!CSerialize::readPen(in, pen) || !CSerialize::readBrush(in, brush))
            return nullptr;
        in >> transform;
        auto* item = new QGraphicsEllipseItem(rect);
        item->setPos(pos);
        item->setPen(pen);
        item->setBrush(brush);
        item->setTransform(transform);
        return item;
    }
    case QGraphicsLineItem::Type: {
        QLineF line;
        in >> line >> pos;
        if (!CSerialize::readPen(in, pen))
            return nullptr;
        in >> transform;
        auto* item = new QGraphicsLineItem(line);
        item->setPos(pos);
        item->setPen(pen);
        item->setTransform(transform);
        return item;
    }
    case QGraphicsPixmapItem::Type: {
        QPointF offset;
        QPixmap pixmap;
        in >> offset;
        if (!StreamIO::readPixmap(in, pixmap))
            return nullptr;
        in >> pos >> transform >> opacity;
        auto* item = new QGraphicsPixmapItem(pixmap);
        item->setOffset(offset);
        item->setPos(pos);
        item->setTransform(transform);
        item->setOpacity(opacity);
        return item;
    }
    case QGraphicsTextItem::Type: {
        QString html;
        double scale = 1;
        QColor colour;
        in >> html >> rotation >> scale >> pos;
        if (!CSerialize::readFont(in, font))
            return nullptr;
        in >> transform >> opacity;
        if (!CSerialize::readColor(in, colour))
            return nullptr;
        auto* item = new QGraphicsTextItem;
        item->setHtml(html);
        item->setRotation(rotation);
        item->setScale(scale);
        item->setPos(pos);
        item->setFont(font);
        item->setTransform(transform);
        item->setOpacity(opacity);
        item->setDefaultTextColor(colour);
        return item;
    }
    // The one case that stores the point it turns about; the rectangle and the html text turn
    // about their own origin.
    case QGraphicsSimpleTextItem::Type: {
        QString text;
        QPointF origin;
        in >> text >> pos;
        if (!CSerialize::readPen(in, pen) || !CSerialize::readFont(in, font))
            return nullptr;
        in >> origin >> rotation;
        if (!CSerialize::readBrush(in, brush))
            return nullptr;
        in >> transform;
        auto* item = new QGraphicsSimpleTextItem(text);
        item->setPos(pos);
        item->setPen(pen);
        item->setFont(font);
        item->setTransformOriginPoint(origin);
        item->setRotation(rotation);
        item->setBrush(brush);
        item->setTransform(transform);
        return item;
    }
    default: return nullptr;
    }
}

bool isPlainCode(int code)
{
    // Qt numbers these classes from 2 (path) to 9 (simple text). The polygon, 5, has no case in
    // readPlainItem and goes on to the Kinds test. The two must agree: a code accepted here
    // without a case there would give null with its record still unread.
    return code >= QGraphicsPathItem::Type && code <= QGraphicsSimpleTextItem::Type
           && code != QGraphicsPolygonItem::Type;
}

} // namespace

// Visibility is not tested, so a hidden element is still listed. A deleted one is left out
// although it is still a child of item.
QList<QGraphicsItem*> CSerialize::childVisibleItems(QGraphicsItem* item)
{
    QList<QGraphicsItem*> out;
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children) {
        if (!Kinds::holds(child, Kinds::InFile))
            continue;
        const CTipiElementi* element = CTipiElementi::di(child);
        if (element && !element->deleted())
            out.append(child);
    }
    return out;
}

void CSerialize::SerializeTypeOut(QGraphicsItem* item, QDataStream& out)
{
    const int code = item->type();
    CTipiElementi* element = CTipiElementi::di(item);
    // A kind that is OnOverlayAlways but not InFile gets written only when it is handed in
    // directly, since childVisibleItems passes over it.
    if (!element || !(Kinds::holds(code, Kinds::InFile) || Kinds::holds(code, Kinds::OnOverlayAlways))) {
        qCDebug(lcTraccia) << "SORRY TYPE UNKNOW" << code;
        return;
    }
    element->serialize(out);
    if (Kinds::hasTrait(item, Kinds::OpacityAfterRecord))
        out << double(item->opacity());
}

void CSerialize::serializeGraphics(QGraphicsItem* item, QDataStream& out)
{
    const int code = item->type();
    out << qint32(code);
    SerializeTypeOut(item, out);
    switch (childrenOf(item)) {
    case Kinds::ChildrenInRecord: return;
    // The zero keeps the layout uniform: the reader expects a count after every record except
    // those of ChildrenInRecord kinds.
    case Kinds::ChildrenNone: out << qint32(0); return;
    case Kinds::ChildrenListed: break;
    }
    const QList<QGraphicsItem*> children = childVisibleItems(item);
    // The count must match the nodes that follow, so both come from the same filtered list. An
    // element with two such children gives code, record, 2, then two complete nodes, each ending
    // in its own count or children.
    out << qint32(children.size());
    for (QGraphicsItem* child : children)
        serializeGraphics(child, out);
}

void CSerialize::SerializeTypeIn(QGraphicsItem*& item, QDataStream& in, Documento* window,
                                 QGraphicsItem*& parent)
{
    qint32 code = 0;
    in >> code;
    if (in.status() != QDataStream::Ok)
        return;
    if (isPlainCode(code)) {
        item = readPlainItem(code, in);
        return;
    }
    if (!Kinds::canRead(code)) {
        // No length is written between code and record, so a record of unknown kind cannot be
        // stepped over and the read has to end here.
        Kinds::stopUnknownKind(in, code);
        return;
    }
    QGraphicsItem* read = Kinds::read(code, in, parent, window);
    if (!read)
        return;
    item = read;
    // The writer puts it after the record, which holds no opacity of its own.
    if (Kinds::hasTrait(read, Kinds::OpacityAfterRecord)) {
        double opacity = 1;
        in >> opacity;
        if (in.status() == QDataStream::Ok
            && StreamIO::verificaMisureElemento(in, std::isfinite(opacity) && opacity >= 0 && opacity <= 1,
                                                Kinds::nomeTipoSorgente(code))) {
            read->setOpacity(opacity);
            return;
        }
        // Refused as a failed record is: the item goes.
        item = nullptr;
        // Without its parent the item is still in the scene as a top-level item, hence the
        // separate removal before the delete. The caller's pointer is already null, so it cannot
        // reach the deleted item.
        read->setParentItem(nullptr);
        if (read->scene())
            read->scene()->removeItem(read);
        delete read;
    }
}

void CSerialize::deSerializeGraphics(QGraphicsItem*& item, QDataStream& in, Documento* window,
                                     QGraphicsItem*& parent,
                                     const std::function<void(QGraphicsItem*)>& primaDellaScena)
{
    QGraphicsItem* node = nullptr;
    SerializeTypeIn(node, in, window, parent);
    if (in.status() != QDataStream::Ok || !node)
        return;
    // Set before the children are read: damage further down leaves item non-null with a failed
    // stream, so a non-null item alone does not mean a complete one.
    item = node;
    if (childrenOf(node) == Kinds::ChildrenInRecord)
        return;

    // A floor takes its elements out of the scene: one insertion for the
    // whole sheet instead of one index update per element.
    QGraphicsScene* scene = !parent && Kinds::hasTrait(node, Kinds::Sheet) ? node->scene() : nullptr;
    // Until addItem below no scene owns the sheet. Keep this stretch free of early returns, or a
    // damaged stream would leave the sheet in no scene.
    if (scene)
        scene->removeItem(node);

    qint32 n = 0;
    if (readCount(in, n, kMinNodeBytes) && enterNesting(in)) {
        for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
            QGraphicsItem* child = nullptr;
            // Nested nodes are read with a parent, so the removal from the scene and the callback
            // concern the outermost node only.
            deSerializeGraphics(child, in, window, node);
            if (!child)
                continue;
            // Older polygons listed their holes as children; a segment
            // rebuilds its end marks from its own record.
            if (dropsReadChild(node, child)) {
                // The child has been read in full by now, its own children included, so the stream
                // already stands at the next sibling.
                child->setParentItem(nullptr);
                delete child;
            }
        }
        leaveNesting(in);
    }
    if (primaDellaScena && !parent && Kinds::hasTrait(node, Kinds::Sheet) && in.status() == QDataStream::Ok)
        primaDellaScena(node);
    if (scene)
        scene->addItem(node);
}
