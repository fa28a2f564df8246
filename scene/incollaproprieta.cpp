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
#include "elements/pennetipo.h"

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

int codice(const QGraphicsItem* item)
{
    return item ? item->type() - QGraphicsItem::UserType : -1;
}

} // namespace

const RegistroTipi<IncollaProprieta::Prototipo>& IncollaProprieta::prototipi()
{
    using F = const std::function<void()>&;
    static const RegistroTipi<Prototipo> registro(
        {
            {TYPE_SEGMENTI,
             {[](Documento* w, CTipiElementi* h, F op) { return inveceDi(w->m_defaultSegment, h, op); },
              [](Documento* w) -> CTipiElementi* { return new CTipoSegRec(nullptr, w); }}},
            {TYPE_ARC,
             {[](Documento* w, CTipiElementi* h, F op) { return inveceDi(w->m_defaultArcPat, h, op); },
              [](Documento* w) -> CTipiElementi* { return new CTipoArcoRec(nullptr, w); }}},
            // A sector keeps its style in the circles' prototype.
            {TYPE_CIRCLE,
             {[](Documento* w, CTipiElementi* h, F op) { return inveceDi(w->m_defaultCircle, h, op); },
              [](Documento* w) -> CTipiElementi* { return new CTipoEllisseRec(nullptr, w); }}},
            {TYPE_SECTOR,
             {[](Documento* w, CTipiElementi* h, F op) { return inveceDi(w->m_defaultCircle, h, op); },
              [](Documento* w) -> CTipiElementi* { return new CTipoEllisseRec(nullptr, w); }}},
            {TYPE_MESH,
             {[](Documento* w, CTipiElementi* h, F op) { return inveceDi(w->m_defaultMesh, h, op); },
              [](Documento* w) -> CTipiElementi* {
                  auto* mesh = new CTipoMeshRec(nullptr, w, kGridMesh);
                  mesh->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
                  return mesh;
              }}},
            {TYPE_LIGHT,
             {[](Documento* w, CTipiElementi* h, F op) { return inveceDi(w->m_defaultLight, h, op); },
              [](Documento* w) -> CTipiElementi* {
                  auto* light = new CTipoLuceRec(kDirectionLight, nullptr);
                  light->setMyDocument(w);
                  return light;
              }}},
            {TYPE_WALL,
             {[](Documento* w, CTipiElementi* h, F op) { return inveceDi(w->m_defaultWall, h, op); },
              [](Documento* w) -> CTipiElementi* { return new CTipoMurRec(nullptr, w); }}},
            {TYPE_OPENING,
             {[](Documento* w, CTipiElementi* h, F op) { return inveceDi(w->m_defaultOpening, h, op); },
              [](Documento* w) -> CTipiElementi* { return new CTipoAperturaRec(nullptr, w); }}},
            {TYPE_DIMENSION,
             {[](Documento* w, CTipiElementi* h, F op) { return inveceDi(w->m_defaultDimension, h, op); },
              [](Documento* w) -> CTipiElementi* {
                  auto* dimension = new CTipoQuoteRec(nullptr);
                  dimension->setMyDocument(w);
                  return dimension;
              }}},
            {TYPE_RECT,
             {[](Documento* w, CTipiElementi* h, F op) { return inveceDi(w->m_defaultRect, h, op); },
              [](Documento* w) -> CTipiElementi* { return new CTipoRetRec(nullptr, w); }}},
            {TYPE_STAIRS,
             {[](Documento* w, CTipiElementi* h, F op) { return inveceDi(w->m_defaultStair, h, op); },
              [](Documento* w) -> CTipiElementi* { return new CTipoScalaRec(nullptr, w); }}},
            {TYPE_POLYGON,
             {[](Documento* w, CTipiElementi* h, F op) { return inveceDi(w->m_defaultPolygon, h, op); },
              [](Documento* w) -> CTipiElementi* { return new CTipoSolSpezRec(nullptr, w); }}},
            {TYPE_TEXT,
             {[](Documento* w, CTipiElementi* h, F op) { return inveceDi(w->m_defaultText, h, op); },
              [](Documento* w) -> CTipiElementi* { return new CTipoTxtRec(nullptr, w); }}},
            {TYPE_PUNTO,
             {[](Documento* w, CTipiElementi* h, F op) { return inveceDi(w->m_defaultPunto, h, op); },
              [](Documento* w) -> CTipiElementi* {
                  auto* point = new MyPuntoGraphicItem(static_cast<QGraphicsItem*>(nullptr));
                  point->setMyDocument(w);
                  return point;
              }}},
        },
        // Floors, objects, pictures, clouds, drawings and the helpers keep
        // no style a paste carries.
        {TYPE_PIANI, TYPE_OGGETTI, TYPE_IMMAGINI, TYPE_LABEL, TYPE_HANDLE, TYPE_POLYGON_EXT, TYPE_MARKER,
         TYPE_SNAP_POINT, TYPE_CAMERA, TYPE_PICT, TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_DXFGRAPHICITEM,
         TYPE_HANDLEDXF, TYPE_INFISSO, TYPE_CLOUD});
    return registro;
}

bool IncollaProprieta::conPrototipo(Documento* win, int code, CTipiElementi* holder,
                                    const std::function<void()>& op)
{
    const Prototipo* p = win ? prototipi().riga(code) : nullptr;
    return p && p->inveceDi(win, holder, op);
}

CTipiElementi* IncollaProprieta::nuovoPrototipo(Documento* win, int code)
{
    const Prototipo* p = win ? prototipi().riga(code) : nullptr;
    return p ? p->nuovo(win) : nullptr;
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
        PenneTipo::leggi(item, record.pen);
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
        const bool withPen = PenneTipo::leggi(item, pen);
        auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(item);
        QVector<TestoQuota> misure = dimension ? dimension->testi() : QVector<TestoQuota>();
        // The paste must not take a locked element's grips off their lock.
        const bool movable = item->flags() & QGraphicsItem::ItemIsMovable;
        CTipiElementi* holder = record.holder;
        conPrototipo(m_win, code, holder, [element] { element->incollaProprieta(); });
        item->setFlag(QGraphicsItem::ItemIsMovable, movable);
        // Not every kind's copy keeps the opacity and pen its paste writes.
        item->setOpacity(record.opacity);
        if (withPen)
            PenneTipo::scrivi(item, record.pen);
        if (text) {
            text->setHtml(record.html);
            text->setRotation(record.rotation);
            text->addHandles();
        }
        if (dimension && m_fatto)
            dimension->rimettiTesti(record.misure);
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
        record.misure = std::move(misure);
    }
    m_fatto = true;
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
