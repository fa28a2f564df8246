// Objects made of elements: the elements moved into a new object, copies of
// them into a pattern's, and a cut along a segment of what a floor or an
// object holds.
#include "elements/ctipoobjrec.h"

#include "document/documento.h"
#include "document/finestradocumento.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QUndoStack>
#include <algorithm>
#include <memory>

#include "core/xgeometriaunit.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/elementkinds.h"
#include "elements/finituranuovi.h"
#include "elements/floorpainteffect.h"
#include "elements/taglitipo.h"
#include "document/scenadocumento.h"

namespace {

// A part of its owner stays with the owner.
bool raggruppabile(QGraphicsItem* item)
{
    return ElementKinds::hasTrait(item, ElementKinds::Groupable) && !ElementKinds::isPartOfParent(item);
}

int incroci(const QPolygonF& outline, const QLineF& cutter)
{
    int n = 0;
    for (int i = 0; i + 1 < outline.size(); ++i) {
        if (QLineF(outline.at(i), outline.at(i + 1)).intersects(cutter, nullptr)
            == QLineF::BoundedIntersection)
            ++n;
    }
    return n;
}

// A copy of element under the object container, through its record.
void copiaInOggetto(CTipiElementi* element, QGraphicsItem* container, Documento* window)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream out(&buffer);
    out.setVersion(_DataStream_);
    element->serialize(out);
    buffer.seek(0);
    QDataStream in(&buffer);
    in.setVersion(_DataStream_);
    window->setFileVersion(serieDocumento);
    QGraphicsItem* copy = ElementKinds::read(element->type(), in, container, window);
    if (copy && copy->parentItem() != container)
        CTipoLucRec::reparentChild(copy, container);
}

} // namespace

CTipoObjRec* CTipoObjRec::createObjFromList(Documento* window, QList<QGraphicsItem*> items,
                                            CTipoLucRec* floor, bool clean, int number, bool labels)
{
    if (!floor)
        return nullptr;
    window->scena()->setStocreandoOggetto(true);
    if (number <= 0)
        number = floor->totObj() + 1;
    auto* object = new CTipoObjRec(floor, window);
    object->setNomeObj(QStringLiteral("Obj_%1").arg(number));

    const QList<QGraphicsItem*> walk = items;
    for (QGraphicsItem* item : walk) {
        if (item == object)
            continue;
        const FinituraNuovi::Riga* riga = FinituraNuovi::di(item);
        if (riga && riga->presaInOggetto && riga->presaInOggetto(item, items, clean))
            continue;
        if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(item))
            element->removeFrom3D();
        if (raggruppabile(item))
            object->addToGroup(item);
        else
            items.removeAll(item);
    }
    if (clean) {
        for (QGraphicsItem* item : qAsConst(items)) {
            if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(item)) {
                element->removeAllLabel();
                element->removeHandles();
            }
        }
    }
    if (object->childItems().isEmpty()) {
        window->scena()->setStocreandoOggetto(false);
        if (object->scene())
            object->scene()->removeItem(object);
        delete object;
        return nullptr;
    }
    if (labels)
        object->addLabels();

    const QRectF box = object->calculateBoundingBox();
    const QPointF centre = box.center();
    object->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    object->setPos(centre);
    object->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    const QTransform shift = QTransform::fromTranslate(-centre.x(), -centre.y());
    for (QGraphicsItem* item : qAsConst(items)) {
        if (ElementKinds::hasTrait(item, ElementKinds::Adornment) || item->parentItem() != object)
            continue;
        const bool notify = item->flags() & QGraphicsItem::ItemSendsGeometryChanges;
        item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        item->setTransform(item->transform() * shift);
        item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, notify);
    }
    const QRectF rect = shift.mapRect(box.normalized());
    object->setBoundingRect(rect);
    // The reference frame is in the floor's coordinates, on the object's
    // place: scalings about its centre then keep the object where it is.
    object->setboundinginit(box.normalized());
    // Its grips come with its selection, as on every large drawing.
    window->scena()->setStocreandoOggetto(false);
    object->calcolaAltezza();
    object->setSelectableMovable();
    return object;
}

CTipoObjRec* CTipoObjRec::createNewObjFromList(Documento* window, QList<QGraphicsItem*> items,
                                               CTipoLucRec* floor)
{
    window->scena()->setFaseTracRect(true);
    // Copies for a pattern, not for the drawing: the object stays out of
    // every scene, so nothing appears twice on the sheet without an undo step.
    const int number = floor ? floor->totObj() + 1 : 1;
    // Built on the floor, so that the members measure their bare geometry
    // while the tracing flag is on; taken out of the scene at the end.
    auto* object = new CTipoObjRec(floor, window);
    object->addLabels();
    object->setObjectName(QStringLiteral("Obj_%1").arg(number));
    for (QGraphicsItem* item : qAsConst(items)) {
        CTipiElementi* element = dynamic_cast<CTipiElementi*>(item);
        if (!element)
            continue;
        CTipiElementi* copy = element->newclone();
        if (auto* copyItem = dynamic_cast<QGraphicsItem*>(copy))
            object->addToGroup(copyItem);
    }
    const QRectF box = object->calculateBoundingBox();
    const QPointF centre = box.center();
    object->setPos(centre);
    const QTransform shift = QTransform::fromTranslate(-centre.x(), -centre.y());
    const QList<QGraphicsItem*> children = object->childItems();
    for (QGraphicsItem* child : children)
        child->setTransform(child->transform() * shift);
    const QRectF rect = shift.mapRect(box);
    object->setBoundingRect(rect);
    object->setboundinginit(box);
    window->scena()->setFaseTracRect(false);
    object->setParentItem(nullptr);
    if (object->scene())
        object->scene()->removeItem(object);
    return object;
}

void CTipoObjRec::ritaglia(Documento* window, QGraphicsItem* origine, QGraphicsItem* parent1,
                           QGraphicsItem* parent2, CTipoSegRec* seg, bool tagliaTutto)
{
    if (!window || !origine || !seg || !window->undoStack)
        return;
    QUndoStack* undoStack = window->undoStack;
    const bool savedRender = window->renderOgniPasso();
    window->setRenderOgniPasso(false);
    const QLineF own = seg->getLineaScene();
    // Cut a little beyond the drawn ends, so that an end on an edge still cuts.
    QLineF cut = own;
    RiduciEspandiLinea(cut, 5);
    OrdinaSegmentoCm(cut);
    const int active = window->finestra()->tipoElementiAttivo();
    const bool intoObjects =
        ElementKinds::is(parent1, TYPE_OGGETTI) && ElementKinds::is(parent2, TYPE_OGGETTI);
    const TagliTipo::Taglio taglio{window, origine, parent1, parent2, cut, seg, intoObjects};

    // With undo suspended every piece is made at once: no step to hold them.
    const bool macro = !window->sospendiUndoRedo();
    const int indexBefore = undoStack->index();
    if (macro)
        undoStack->beginMacro(QCoreApplication::translate("MainWindow", "Ritaglia selezione"));
    // A floor's record of its children gives those the cutter's box may
    // meet, in the floor's stacking order: what lies clear of it is not
    // crossed. An object cut into two hands every child to a side.
    const QRectF reach = QRectF(own.p1(), own.p2()).normalized().adjusted(-1, -1, 1, 1);
    QVector<QGraphicsItem*> children;
    if (intoObjects || !FloorPaintEffect::childrenNear(origine, reach, children))
        children = origine->childItems().toVector();
    for (QGraphicsItem* item : qAsConst(children)) {
        if (!item->isVisible() || item == seg || ElementKinds::hasTrait(item, ElementKinds::Adornment))
            continue;
        auto* element = dynamic_cast<CTipiElementi*>(item);
        if (!element)
            continue;
        const int crossings = incroci(TagliTipo::contorno(item), own);
        const bool through = crossings > 0 && crossings % 2 == 0;
        const int kind = ElementKinds::of(item) ? ElementKinds::of(item)->code : 0;
        bool cutDone = false;
        // Only the kinds with a cut of their own are split.
        if (through && !element->deleted() && (tagliaTutto || kind == active))
            cutDone = TagliTipo::taglia(item, taglio);
        if (!cutDone && intoObjects) {
            // Whole into the side it lies on, as a copy: the cut object
            // keeps its contents for undo.
            const QPointF at = through ? item->scenePos() : item->mapToScene(item->boundingRect().center());
            copiaInOggetto(element, Destra(at, cut) ? parent1 : parent2, window);
        }
    }
    if (macro) {
        undoStack->endMacro();
        // A cut that changed nothing leaves no step; inside a caller's
        // macro the index stays and the caller decides.
        const int last = undoStack->index() - 1;
        if (undoStack->index() == indexBefore + 1 && undoStack->command(last)->childCount() == 0) {
            const_cast<QUndoCommand*>(undoStack->command(last))->setObsolete(true);
            undoStack->undo();
        }
    }
    window->setRenderOgniPasso(savedRender);
}
