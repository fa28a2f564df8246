#include "scene/incollaproprieta.h"

#include <QObject>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "document/vista3d.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mypuntographicitem.h"

namespace {

template <class K>
bool inveceDi(K*& slot, CTipiElementi* holder, const std::function<void()>& op)
{
    K* stand = dynamic_cast<K*>(holder);
    if (!stand)
        return false;
    K* saved = slot;
    slot = stand;
    op();
    slot = saved;
    return true;
}

// The pen of the kinds that draw with one; a text has none.
bool penna(QGraphicsItem* item, QPen& pen)
{
    if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item)) {
        pen = mesh->pen();
        return true;
    }
    if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item)) {
        pen = shape->pen();
        return true;
    }
    if (auto* line = dynamic_cast<QGraphicsLineItem*>(item)) {
        pen = line->pen();
        return true;
    }
    return false;
}

void setPenna(QGraphicsItem* item, const QPen& pen)
{
    if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item))
        mesh->setPen(pen);
    else if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item))
        shape->setPen(pen);
    else if (auto* line = dynamic_cast<QGraphicsLineItem*>(item))
        line->setPen(pen);
}

int codice(const QGraphicsItem* item)
{
    return item ? item->type() - QGraphicsItem::UserType : -1;
}

} // namespace

bool IncollaProprieta::conPrototipo(Documento* win, int code, CTipiElementi* holder,
                                    const std::function<void()>& op)
{
    if (!win)
        return false;
    switch (code) {
    case TYPE_SEGMENTI: return inveceDi(win->m_defaultSegment, holder, op);
    case TYPE_ARC: return inveceDi(win->m_defaultArcPat, holder, op);
    // A sector keeps its style in the circles' prototype.
    case TYPE_CIRCLE:
    case TYPE_SECTOR: return inveceDi(win->m_defaultCircle, holder, op);
    case TYPE_MESH: return inveceDi(win->m_defaultMesh, holder, op);
    case TYPE_LIGHT: return inveceDi(win->m_defaultLight, holder, op);
    case TYPE_WALL: return inveceDi(win->m_defaultWall, holder, op);
    case TYPE_OPENING: return inveceDi(win->m_defaultOpening, holder, op);
    case TYPE_DIMENSION: return inveceDi(win->m_defaultDimension, holder, op);
    case TYPE_RECT: return inveceDi(win->m_defaultRect, holder, op);
    case TYPE_STAIRS: return inveceDi(win->m_defaultStair, holder, op);
    case TYPE_POLYGON: return inveceDi(win->m_defaultPolygon, holder, op);
    case TYPE_TEXT: return inveceDi(win->m_defaultText, holder, op);
    case TYPE_PUNTO: return inveceDi(win->m_defaultPunto, holder, op);
    default: return false;
    }
}

CTipiElementi* IncollaProprieta::nuovoPrototipo(Documento* win, int code)
{
    if (!win)
        return nullptr;
    switch (code) {
    case TYPE_SEGMENTI: return new CTipoSegRec(nullptr, win);
    case TYPE_ARC: return new CTipoArcoRec(nullptr, win);
    case TYPE_CIRCLE:
    case TYPE_SECTOR: return new CTipoEllisseRec(nullptr, win);
    case TYPE_MESH: {
        auto* mesh = new CTipoMeshRec(nullptr, win, kGridMesh);
        mesh->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        return mesh;
    }
    case TYPE_LIGHT: {
        auto* light = new CTipoLuceRec(kDirectionLight, nullptr);
        light->setMyDocument(win);
        return light;
    }
    case TYPE_WALL: return new CTipoMurRec(nullptr, win);
    case TYPE_OPENING: return new CTipoAperturaRec(nullptr, win);
    case TYPE_DIMENSION: {
        auto* dimension = new CTipoQuoteRec(nullptr);
        dimension->setMyDocument(win);
        return dimension;
    }
    case TYPE_RECT: return new CTipoRetRec(nullptr, win);
    case TYPE_STAIRS: return new CTipoScalaRec(nullptr, win);
    case TYPE_POLYGON: return new CTipoSolSpezRec(nullptr, win);
    case TYPE_TEXT: return new CTipoTxtRec(nullptr, win);
    case TYPE_PUNTO: {
        auto* point = new MyPuntoGraphicItem(static_cast<QGraphicsItem*>(nullptr));
        point->setMyDocument(win);
        return point;
    }
    default: return nullptr;
    }
}

IncollaProprieta::IncollaProprieta(QList<CTipiElementi*> itemList, Documento* win, QUndoCommand* /*parent*/)
    : m_win(win)
{
    for (CTipiElementi* element : itemList) {
        auto* item = dynamic_cast<QGraphicsItem*>(element);
        if (!item)
            continue;
        Record record;
        record.myItem = item;
        record.holder = fotografa(element);
        if (auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item)) {
            record.html = text->toHtml();
            record.rotation = text->rotation();
        }
        record.opacity = item->opacity();
        penna(item, record.pen);
        m_records.append(record);
    }
    setText(QObject::tr("Incolla proprietà"));
}

IncollaProprieta::~IncollaProprieta()
{
    for (Record& record : m_records)
        delete record.holder;
}

int IncollaProprieta::conservati() const
{
    return m_records.size();
}

CTipiElementi* IncollaProprieta::fotografa(CTipiElementi* element) const
{
    auto* item = dynamic_cast<QGraphicsItem*>(element);
    CTipiElementi* holder = nuovoPrototipo(m_win, codice(item));
    if (!holder)
        return nullptr;
    // The kind's own copy fills the stand-in as it fills the prototype; the
    // kind last copied stays the user's.
    const int copied = m_win->tipoCopiaProprieta();
    conPrototipo(m_win, codice(item), holder, [element] { element->copiaProprieta(); });
    m_win->setTipoCopiaProprieta(copied);
    return holder;
}

void IncollaProprieta::scambia()
{
    for (Record& record : m_records) {
        QGraphicsItem* item = record.myItem.get();
        auto* element = dynamic_cast<CTipiElementi*>(item);
        if (!element || !record.holder)
            continue;
        const int code = codice(item);
        CTipiElementi* now = fotografa(element);
        const qreal opacity = item->opacity();
        auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item);
        const QString html = text ? text->toHtml() : QString();
        const qreal rotation = text ? text->rotation() : 0;
        QPen pen;
        const bool withPen = penna(item, pen);
        // The paste must not take a locked element's grips off their lock.
        const bool movable = item->flags() & QGraphicsItem::ItemIsMovable;
        CTipiElementi* holder = record.holder;
        conPrototipo(m_win, code, holder, [element] { element->incollaProprieta(); });
        item->setFlag(QGraphicsItem::ItemIsMovable, movable);
        // Not every kind's copy keeps the opacity and pen its paste writes.
        item->setOpacity(record.opacity);
        if (withPen)
            setPenna(item, record.pen);
        if (text) {
            text->setHtml(record.html);
            text->setRotation(record.rotation);
            text->addHandles();
        }
        if (auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item)) {
            if (light->getLightOgre3d())
                Documento::vista3DDi(m_win)->updateLight(light);
        }
        item->update();
        delete holder;
        record.holder = now;
        record.opacity = opacity;
        record.html = html;
        record.rotation = rotation;
        record.pen = pen;
    }
    if (m_win)
        m_win->finestra()->setModificato(true);
}

void IncollaProprieta::redo()
{
    scambia();
}

void IncollaProprieta::undo()
{
    scambia();
}
