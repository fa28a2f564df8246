#include "dbdumper.h"

#include <algorithm>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsView>

#include "avanzamentoimport.h"
#include "contablocchi.h"
#include "contestoconversione.h"
#include "costoimportazione.h"
#include "core/streamio.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipoobjrec.h"
#include "elements/dxfgraphicsitem.h"
#include "elements/formacomune.h"
#include "oddbblockreference_dumper.h"
#include "oddbentity_dumper.h"
#include "oddbobject_dumper.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"
#include "scene/scene.h"

namespace {
bool foglio(const QGraphicsItem* item)
{
    return item && item->type() == QGraphicsItem::UserType + TYPE_PIANI;
}

bool oggetto(const QGraphicsItem* item)
{
    return item && item->type() == QGraphicsItem::UserType + TYPE_OGGETTI;
}

// The least time between two turns the progress box is given.
constexpr qint64 kPassoEventiMs = 40;

void elimina(QGraphicsItem* item)
{
    if (item->scene())
        item->scene()->removeItem(item);
    delete item;
}
} // namespace

QString toQString(const OdString& text)
{
    const std::u32string& codes = text.ucs4();
    return QString::fromUcs4(reinterpret_cast<const uint*>(codes.data()), int(codes.size()));
}

DbDumper::DbDumper(Scene* scene, CTipoLucRec* floor, AvanzamentoImport* progress,
                   const QString& fileName, double unitFactor, const OdString& layoutBlock, bool insideSheet,
                   bool images, bool fills)
    : m_scene(scene)
    , m_floor(floor)
    , m_progress(progress)
    , m_fileName(fileName)
    , m_layoutBlock(layoutBlock)
    , m_insideSheet(insideSheet)
{
    m_contesto.scala = unitFactor;
    m_contesto.importaImmagini = images;
    m_contesto.importaRiempimenti = fills;
}

DbDumper::~DbDumper() = default;

void DbDumper::setTolleranzaCurve(double tolleranza)
{
    m_contesto.tolleranzaCurve = tolleranza;
}

void DbDumper::testo(const QString& text)
{
    if (m_progress)
        m_progress->setTesto(text);
}

void DbDumper::valore(int percent)
{
    if (m_progress)
        m_progress->setValore(percent);
}

void DbDumper::eventi()
{
    // The drawing is out of the scene until it is placed: what the box lets
    // run finds nothing of it to lay out or paint. A few times a second is
    // all the box needs.
    if (!m_progress || (m_passoEventi.isValid() && m_passoEventi.elapsed() < kPassoEventiMs))
        return;
    m_passoEventi.start();
    m_progress->tieniVivo();
}

void DbDumper::togliDisegno()
{
    m_layers.clear();
    m_currentLayer = nullptr;
    if (!m_disegno)
        return;
    DXFGraphicsItem* drawing = m_disegno;
    m_disegno = nullptr;
    elimina(drawing);
}

void DbDumper::dump(OdDbDatabase* db, int indent)
{
    Documento* doc = m_scene ? m_scene->mainWin() : nullptr;
    FinestraDocumento* window = doc ? doc->finestra() : nullptr;
    // One drawing's attribute values never reach the next.
    m_contesto.testiAttributi.clear();
    if (window)
        window->setAggiornamentiAbilitati(false);
    m_transform.setToIdentity();
    try {
        dumpBlocks(db, indent);
        if (m_annullato)
            togliDisegno();
        else
            dumpObject(db->getNamedObjectsDictionaryId(), OdString("Named Objects Dictionary"), indent);
        if (!m_disegno) {
            if (window)
                window->setAggiornamentiAbilitati(true);
            return;
        }
        recalculateDXFObj(m_disegno);
    } catch (...) {
        // Nothing half built stays behind, and the window paints again.
        togliDisegno();
        if (window)
            window->setAggiornamentiAbilitati(true);
        throw;
    }

    valore(0);
    testo(QCoreApplication::translate("DbDumper", "Calcoli finali"));
    eventi();
    QRectF combined;
    // A block of one straight line is an object of no height or no width:
    // a box of its own, which the union of QRectF would drop.
    bool qualcuno = false;
    const auto unisci = [&combined, &qualcuno](const QRectF& box) {
        if (!qualcuno) {
            combined = box;
            qualcuno = true;
            return;
        }
        combined = QRectF(QPointF(qMin(combined.left(), box.left()), qMin(combined.top(), box.top())),
                          QPointF(qMax(combined.right(), box.right()), qMax(combined.bottom(), box.bottom())));
    };
    const QList<QGraphicsItem*> layers = m_disegno->childItems();
    int k = 0;
    int fuoriMisura = 0;
    for (QGraphicsItem* layer : layers) {
        ++k;
        testo(QCoreApplication::translate("DbDumper", "Aggiustamenti finali:%1/%2").arg(k).arg(layers.size()));
        eventi();
        const QList<QGraphicsItem*> elements = layer->childItems();
        for (QGraphicsItem* e : elements) {
            if (foglio(e))
                continue;
            // A document keeps no measure past this: a drawing saved with it
            // could not be read back. The drawing's own box holds all the
            // rest, and its sides are measures too.
            const QRectF box = nellaScena(e->mapRectToScene(e->boundingRect().normalized()));
            const QRectF insieme = qualcuno ? combined.united(box) : box;
            if (!StreamIO::misuraValida(box) || !StreamIO::misuraValida(nellaScena(e->scenePos()))
                || !StreamIO::misuraValida(insieme)) {
                qCDebug(lcTraccia) << "DXF element out of range" << box;
                delete e;
                ++fuoriMisura;
                continue;
            }
            unisci(box);
        }
    }
    fuoriMisura += m_contesto.fuoriMisura;
    if (fuoriMisura > 0)
        utility::alertMessage(
            QCoreApplication::translate("DbDumper", "Elementi non importati perché fuori misura: %1").arg(fuoriMisura));
    m_disegno->setSelectableMovable();
    if (!qualcuno || (combined.width() <= 0 && combined.height() <= 0)) {
        utility::alertMessage(QCoreApplication::translate("DbDumper", "Layout importato privo di elementi"));
        togliDisegno();
        if (window)
            window->setAggiornamentiAbilitati(true);
        return;
    }
    colloca(combined);
    if (window)
        window->setAggiornamentiAbilitati(true);
}

QRectF DbDumper::nellaScena(const QRectF& box) const
{
    // A floor lies where the scene's origin is; one placed elsewhere moves
    // what it holds with it.
    const QTransform floor = m_floor ? m_floor->sceneTransform() : QTransform();
    return floor.isIdentity() ? box : floor.mapRect(box);
}

QPointF DbDumper::nellaScena(const QPointF& point) const
{
    return m_floor ? m_floor->mapToScene(point) : point;
}

void DbDumper::colloca(const QRectF& combined)
{
    Documento* doc = m_scene->mainWin();
    valore(100);
    testo(QCoreApplication::translate("DbDumper", "Calcolo la posizione"));
    eventi();
    // The floor's coordinates of a point of the scene, as the drawing will
    // have them once it hangs from it.
    const auto nelPiano = [this](const QPointF& p) { return m_floor ? m_floor->mapFromScene(p) : p; };
    const QPointF centre = combined.center();
    m_disegno->setPosNoSignal(nelPiano(centre));
    const QTransform inScena = QTransform::fromTranslate(m_disegno->pos().x(), m_disegno->pos().y())
                               * (m_floor ? m_floor->sceneTransform() : QTransform());
    m_disegno->setRect(inScena.inverted().mapRect(combined));
    const QPointF shift = m_disegno->pos();
    // Out of the scene the elements move with no update to queue.
    const QList<QGraphicsItem*> layers = m_disegno->childItems();
    for (QGraphicsItem* layer : layers) {
        if (!foglio(layer))
            continue;
        const QList<QGraphicsItem*> elements = layer->childItems();
        for (QGraphicsItem* e : elements) {
            e->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
            e->setPos(e->pos() - shift);
            e->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        }
    }
    // Behind everything else of its floor.
    m_disegno->setZValue(m_scene->zValueMinimo());
    QRectF area = doc ? doc->gPOG.areaLavoro : m_scene->sceneRect();
    if (m_insideSheet)
        m_disegno->setPosNoSignal(nelPiano(area.center()));
    testo(QCoreApplication::translate("DbDumper", "Importazione terminata"));
    eventi();
    // The drawing joins the scene whole, once: the scene is repainted whole
    // instead of being told of each element.
    FormaComune::perLaScena(m_disegno, false);
    if (m_floor && m_floor->scene())
        m_floor->scene()->update();
    if (m_floor)
        m_disegno->setParentItem(m_floor);
    // The work area grows to hold the drawing, and never shrinks.
    const QRectF box = m_disegno->mapRectToScene(m_disegno->rect());
    if (box.top() < area.top())
        area.setTop(box.top());
    if (box.bottom() > area.bottom())
        area.setBottom(box.bottom());
    if (box.left() < area.left())
        area.setLeft(box.left());
    if (box.right() > area.right())
        area.setRight(box.right());
    if (doc)
        doc->gPOG.areaLavoro = area;
    m_scene->setSceneRect(area);
    if (QGraphicsView* view = m_scene->views().value(0))
        view->setSceneRect(area.adjusted(-0.1 * area.width(), -0.1 * area.height(), 0.1 * area.width(),
                                         0.1 * area.height()));
}

void DbDumper::dumpBlocks(OdDbDatabase* db, int indent)
{
    auto* blocks = OdDbSymbolTable::cast(db->getBlockTableId().safeOpenObject());
    if (!blocks)
        return;
    Documento* doc = m_scene ? m_scene->mainWin() : nullptr;
    for (const OdDbObjectId& id : blocks->records()) {
        auto* block = OdDbBlockTableRecord::cast(id.openObject());
        if (!block || block->isErased() || block->getName() != m_layoutBlock)
            continue;
        OdDbObjectIdArray order;
        block->getSortentsTable(true)->getFullDrawOrder(order);
        // What the drawing will make, its blocks multiplied, is known before
        // anything is made: past the memory free the user is asked, past what
        // can fit it is refused whole.
        const MemoriaMacchina::Misura memoria = MemoriaMacchina::attuale();
        if (!CostoImportazione::consenti(ContaBlocchi().conta(order), memoria))
            return;
        // Should the walk meet more than the count said, it stops where
        // nothing more could fit.
        m_contesto.limiteParti =
            std::min(m_contesto.limiteParti, CostoImportazione::partiIn(memoria.massima));
        // Made and placed out of the scene, measured as in it; it joins its
        // floor at the end.
        m_disegno = new DXFGraphicsItem(nullptr);
        FormaComune::perLaScena(m_disegno, true);
        m_disegno->setNomeLuc(m_fileName);
        m_disegno->setMyDocument(doc);
        if (auto* layers = OdDbSymbolTable::cast(db->getLayerTableId().safeOpenObject())) {
            for (const OdDbObjectId& lid : layers->records()) {
                auto* layer = OdDbLayerTableRecord::cast(lid.openObject());
                if (!layer || layer->isErased())
                    continue;
                auto* sheet = new CTipoLucRec(m_disegno);
                sheet->setNomeLuc(toQString(layer->getName()));
                sheet->setMyDocument(doc);
                // An off layer's entities still count for the placement.
                sheet->setVisibile(!layer->isOff());
                m_layers.insert(toQString(layer->getDbHandle().ascii()), sheet);
            }
        }
        valore(0);
        eventi();
        int shown = 0;
        const int n = int(order.size());
        for (int i = 0; i < n; ++i) {
            m_contesto.azzeraContestoEreditato();
            m_scene->setzValueMassimo(m_scene->zValueMassimo() + 0.1);
            m_contesto.zval = m_scene->zValueMassimo();
            const int p = int(i * 100.0 / n);
            if (p != shown) {
                valore(p);
                eventi();
                shown = p;
            }
            if (i % 1000 == 0) {
                testo(QCoreApplication::translate("DbDumper", "Entity:%1/%2").arg(i).arg(n));
                eventi();
            }
            // The box's cancel: nothing of the drawing stays.
            if (m_progress && m_progress->annullato()) {
                m_annullato = true;
                return;
            }
            dumpEntity(order[size_t(i)], indent);
        }
        return;
    }
}

void DbDumper::dumpEntity(OdDbObjectId id, int indent)
{
    auto* entity = OdDbEntity::cast(id.openObject());
    if (!entity)
        return;
    m_currentLayer = m_layers.value(toQString(entity->layerId().getHandle().ascii()), nullptr);
    OdDbEntity_Dumper* converter = convertitoreDi(entity);
    // The reader gives every entity a layer record; one without a sheet
    // is passed over rather than handed a null parent.
    if (m_currentLayer && converter) {
        converter->transform = m_transform;
        converter->contesto = &m_contesto;
        ++m_convertiti;
        converter->dump(entity, indent, m_currentLayer);
    } else if (!m_currentLayer) {
        qCDebug(lcTraccia) << "entity without its layer" << toQString(entity->layer());
    }
    if (!entity->extensionDictionary().isNull())
        dumpObject(entity->extensionDictionary(), OdString("ACAD_XDICTIONARY"), indent);
}

void DbDumper::dumpObject(OdDbObjectId id, const OdString& name, int indent)
{
    Q_UNUSED(name)
    OdDbObject* object = id.openObject();
    if (!object)
        return;
    testo(QCoreApplication::translate("DbDumper", "Object"));
    eventi();
    if (auto* dictionary = OdDbDictionary::cast(object)) {
        // A file's dictionaries may hold one another, or themselves: each
        // is walked once on a path, and no deeper than a drawing nests them.
        constexpr size_t kDizionariAnnidati = 64;
        if (m_dizionariAperti.size() >= kDizionariAnnidati
            || std::find(m_dizionariAperti.begin(), m_dizionariAperti.end(), dictionary) != m_dizionariAperti.end())
            return;
        m_dizionariAperti.push_back(dictionary);
        const auto entries = dictionary->entries();
        for (const auto& entry : entries)
            dumpObject(entry.second, entry.first, indent + 1);
        m_dizionariAperti.pop_back();
        return;
    }
    auto* converter = OdDbObject_Dumper::cast(object->queryX(OdDbObject_Dumper::desc()));
    if (converter && m_currentLayer)
        converter->dump(object, indent, m_currentLayer);
}

void DbDumper::recalculateDXFObj(QGraphicsItem* drawing)
{
    Documento* doc = m_scene->mainWin();
    valore(0);
    const QList<QGraphicsItem*> layers = drawing->childItems();
    int e = 0;
    for (QGraphicsItem* s : layers) {
        ++e;
        auto* sheet = foglio(s) ? static_cast<CTipoLucRec*>(s) : nullptr;
        if (sheet) {
            const QList<QGraphicsItem*> children = s->childItems();
            // Each insert gives way to its object: the sheet's children and
            // objects are counted as they change, since asking the sheet
            // sorts all of them again after each new object.
            int now = children.size();
            int objects = sheet->totObj();
            int i = 0;
            // The inserts go once all the objects are made: a child taken
            // from the sheet's middle makes the next one added number all
            // of the sheet's children again.
            std::vector<CTipoLucRec*> fatti;
            for (QGraphicsItem* o : children) {
                ++i;
                if (i % 10 == 0) {
                    testo(QCoreApplication::translate("DbDumper", "Ricostruisco elementi: %1 di %2")
                              .arg(i)
                              .arg(now));
                    valore(now > 0 ? int(i * 100.0 / now) : 0);
                    eventi();
                }
                if (!foglio(o))
                    continue;
                auto* insert = static_cast<CTipoLucRec*>(o);
                createObjFromLuc(insert, nullptr, true);
                // Their labels come when they are needed, as a document
                // read makes them.
                CTipoObjRec* obj = doc ? CTipoObjRec::createObjFromList(doc, insert->childItems(), sheet, true,
                                                                        objects + 1, false)
                                       : nullptr;
                if (obj) {
                    obj->setSelectableMovable();
                    ++objects;
                } else {
                    --now;
                }
                fatti.push_back(insert);
            }
            for (CTipoLucRec* insert : fatti)
                elimina(insert);
        }
        valore(int(e * 100.0 / layers.size()));
        testo(QCoreApplication::translate("DbDumper", "Layer:%1 di %2").arg(e).arg(layers.size()));
        eventi();
    }
}

void DbDumper::createObjFromLuc(CTipoLucRec* sheet, QGraphicsItem* unused, bool clean)
{
    Q_UNUSED(unused)
    Documento* doc = m_scene->mainWin();
    const QList<QGraphicsItem*> children = sheet->childItems();
    for (QGraphicsItem* c : children) {
        if (!foglio(c) && !oggetto(c))
            continue;
        if (foglio(c))
            createObjFromLuc(static_cast<CTipoLucRec*>(c), nullptr, clean);
        testo(QCoreApplication::translate("DbDumper", "Crea Oggetto:%1").arg(sheet->getNomeLuc()));
        eventi();
        if (doc)
            CTipoObjRec::createObjFromList(doc, c->childItems(), sheet, clean, 0, false);
        elimina(c);
    }
}
