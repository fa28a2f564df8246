#include "scene/movecommand.h"

#include <QGraphicsScene>

#include "app/mainwindow.h"
#include "elements/ctipielementi.h"
#include "elements/ctiposegrec.h"
#include "elements/recthandle.h"

namespace {

bool isType(const QGraphicsItem* item, int code)
{
    return item && item->type() == QGraphicsItem::UserType + code;
}

MainWindow* windowOf(QGraphicsScene* scene)
{
    return scene ? qobject_cast<MainWindow*>(scene->parent()) : nullptr;
}

} // namespace

QGraphicsItem* MoveCommand::grip(const ElaboratedItems& rec)
{
    if (!rec.gripOwner)
        return nullptr;
    rec.gripOwner->ensureHandles();
    auto* owner = dynamic_cast<QGraphicsItem*>(rec.gripOwner.data());
    const QList<QGraphicsItem*> children = owner ? owner->childItems() : QList<QGraphicsItem*>();
    for (QGraphicsItem* child : children) {
        if (isType(child, TYPE_HANDLE) && static_cast<RectHandle*>(child)->index() == rec.gripIndex)
            return child;
    }
    return nullptr;
}

MoveCommand::MoveCommand(QGraphicsScene* scene, QUndoCommand* parent, bool)
    : QUndoCommand(parent)
    , myGraphicsScene(scene)
{
    record(scene ? scene->selectedItems() : QList<QGraphicsItem*>());
}

MoveCommand::MoveCommand(QGraphicsScene* scene, QList<CTipiElementi*> listItem, QUndoCommand* parent,
                         bool)
    : QUndoCommand(parent)
    , myGraphicsScene(scene)
{
    QList<QGraphicsItem*> items;
    for (CTipiElementi* e : listItem) {
        if (auto* item = dynamic_cast<QGraphicsItem*>(e))
            items.append(item);
    }
    record(items);
}

MoveCommand::~MoveCommand()
{
    qDeleteAll(movedList);
}

void MoveCommand::record(const QList<QGraphicsItem*>& items)
{
    for (QGraphicsItem* item : items) {
        const bool parentSelected = item->parentItem() && item->parentItem()->isSelected();
        if (parentSelected && (isType(item, TYPE_LABEL) || isType(item, TYPE_HANDLE)))
            continue;
        if (isType(item, TYPE_SEGMENTI))
            static_cast<CTipoSegRec*>(item)->setPressed(false);
        auto* rec = new ElaboratedItems;
        rec->myItem = item;
        if (isType(item, TYPE_HANDLE)) {
            rec->gripOwner = dynamic_cast<CTipiElementi*>(item->parentItem());
            rec->gripIndex = static_cast<RectHandle*>(item)->index();
        }
        rec->transf = item->transform();
        rec->line = QLineF(item->scenePos(), QPointF());
        if (isType(item, TYPE_OGGETTI) || isType(item, TYPE_STAIRS) || isType(item, TYPE_LABEL)
            || isType(item, TYPE_TEXT))
            rec->pos = item->pos();
        else
            rec->pos = item->scenePos();
        movedList.append(rec);
    }
    setText(QObject::tr("Muovi elementi"));
}

void MoveCommand::undo()
{
    step(true);
}

void MoveCommand::redo()
{
    step(false);
}

void MoveCommand::step(bool isUndo)
{
    MainWindow* win = windowOf(myGraphicsScene);
    const bool oldAll = win ? win->selezionaTutto : false;
    if (win)
        win->selezionaTutto = true;
    QList<CTipiElementi*> refresh;
    for (ElaboratedItems* rec : qAsConst(movedList)) {
        if (rec->gripIndex >= 0)
            rec->myItem = grip(*rec);
        QGraphicsItem* item = rec->myItem;
        if (!item)
            continue;
        if (win && !win->myGraphicsItemValid(item))
            continue;
        const QGraphicsItem::GraphicsItemFlags flags = item->flags();
        if (isUndo)
            item->show();
        if (auto* e = dynamic_cast<CTipiElementi*>(item))
            e->setSelectableMovable();
        item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        const QTransform t = item->transform();
        item->setTransform(rec->transf);
        rec->transf = t;

        if (isType(item, TYPE_HANDLE)) {
            auto* grip = static_cast<RectHandle*>(item);
            QGraphicsItem* parent = item->parentItem();
            auto* owner = dynamic_cast<CTipiElementi*>(parent);
            if (owner && !owner->bloccato()) {
                if (isType(parent, TYPE_POLYGON) || isType(parent, TYPE_MESH) || isType(parent, TYPE_SEGMENTI)) {
                    if (isUndo) {
                        const QPointF d = rec->line.p1() - parent->mapToScene(item->pos());
                        rec->line.setP2(d);
                        item->moveBy(d.x(), d.y());
                    } else {
                        const bool blocked = grip->signalsBlocked();
                        grip->blockSignals(true);
                        item->moveBy(-rec->line.p2().x(), -rec->line.p2().y());
                        grip->blockSignals(blocked);
                    }
                } else if (isType(parent, TYPE_RECT) || isType(parent, TYPE_CIRCLE) || isType(parent, TYPE_ARC)
                           || isType(parent, TYPE_STAIRS)) {
                    const QPointF target = parent->mapFromScene(rec->pos);
                    rec->pos = item->scenePos();
                    item->setPos(target);
                } else {
                    item->setPos(0, 0);
                }
                grip->setCanMove(false);
                owner->handlePositionChange(QPointF(0, 0), grip->scenePos(), grip);
                grip->setCanMove(true);
                if (!refresh.contains(owner))
                    refresh.append(owner);
            }
        } else if (isType(item, TYPE_LABEL) || isType(item, TYPE_TEXT)) {
            const QPointF target = rec->pos;
            rec->pos = item->pos();
            item->setPos(target);
        } else {
            const QPointF before = item->scenePos();
            item->setPos(item->parentItem() ? item->parentItem()->mapFromScene(rec->pos) : rec->pos);
            rec->pos = before;
        }
        item->setFlags(flags);
    }
    for (CTipiElementi* e : qAsConst(refresh)) {
        e->aggiornaPos();
        e->updateHandles();
        e->updateLabels();
        if (isUndo)
            e->update3D();
    }
    if (myGraphicsScene)
        myGraphicsScene->update();
    if (win) {
        win->setWindowModified(true);
        win->selezionaTutto = oldAll;
    }
}
