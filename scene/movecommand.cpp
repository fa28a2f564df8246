#include "scene/movecommand.h"

#include <algorithm>
#include <optional>

#include <QGraphicsScene>

#include "core/utility.h"
#include "document/documento.h"
#include "document/scenadocumento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/figlielemento.h"
#include "elements/manigliedipinte.h"
#include "elements/recthandle.h"
#include "scene/undokindsteps.h"

namespace {

QPointF fromScene(const QGraphicsItem* item, QPointF p)
{
    return item->parentItem() ? item->parentItem()->mapFromScene(p) : p;
}

const MoveCommand::Modo* modoDi(const QGraphicsItem* item)
{
    return item ? MoveCommand::modi().riga(item->type() - QGraphicsItem::UserType) : nullptr;
}

bool registraSegmento(ElaboratedItems*, QGraphicsItem* item)
{
    static_cast<CTipoSegRec*>(item)->setPressed(false);
    return true;
}

// A grip is kept as its element and index.
bool registraManiglia(ElaboratedItems* rec, QGraphicsItem* item)
{
    rec->gripOwner = dynamic_cast<CTipiElementi*>(item->parentItem());
    rec->gripIndex = static_cast<RectHandle*>(item)->index();
    return true;
}

// A dimension's measure is kept as its chain and index too: the chain lays
// its measures out again as new items.
bool registraMisura(ElaboratedItems* rec, QGraphicsItem* item)
{
    rec->tieniMisura(item);
    return true;
}

// An opening's place is its distance along its wall.
bool registraApertura(ElaboratedItems* rec, QGraphicsItem* item)
{
    auto* opening = static_cast<CTipoAperturaRec*>(item);
    rec->dist = opening->dist_abs_extr_1();
    rec->realValue = opening->larghezza();
    return false;
}

} // namespace

const RegistroTipi<MoveCommand::Modo>& MoveCommand::modi()
{
    static const RegistroTipi<Modo> registro(
        {
            {TYPE_LABEL, {true, registraMisura, nullptr}},
            {TYPE_HANDLE, {true, registraManiglia, &MoveCommand::posaManiglia}},
            {TYPE_SEGMENTI, {false, registraSegmento, nullptr}},
            {TYPE_OPENING, {false, registraApertura, &MoveCommand::posaApertura}},
        },
        // Placed the common way.
        {TYPE_PIANI,  TYPE_OGGETTI,    TYPE_IMMAGINI,       TYPE_POLYGON,   TYPE_CIRCLE,
         TYPE_ARC,    TYPE_SECTOR,     TYPE_POLYGON_EXT,    TYPE_TEXT,      TYPE_DIMENSION,
         TYPE_MARKER, TYPE_SNAP_POINT, TYPE_CAMERA,         TYPE_RECT,      TYPE_STAIRS,
         TYPE_MESH,   TYPE_PICT,       TYPE_CAMERAHANDLE,   TYPE_NEARFAR,   TYPE_LIGHT,
         TYPE_WALL,   TYPE_PUNTO,      TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF, TYPE_INFISSO,
         TYPE_CLOUD});
    return registro;
}

QGraphicsItem* MoveCommand::grip(const ElaboratedItems& rec)
{
    if (!rec.gripOwner)
        return nullptr;
    // A kind that draws its grips makes the one grip, not one for each.
    if (ManiglieDipinte::delTipo(dynamic_cast<QGraphicsItem*>(rec.gripOwner.data())))
        return ManiglieDipinte::manigliaDi(rec.gripOwner, rec.gripIndex);
    rec.gripOwner->ensureHandles();
    auto* owner = dynamic_cast<QGraphicsItem*>(rec.gripOwner.data());
    const QList<QGraphicsItem*> children = owner ? owner->childItems() : QList<QGraphicsItem*>();
    for (QGraphicsItem* child : children) {
        if (qgraphicsitem_cast<RectHandle*>(child)
            && static_cast<RectHandle*>(child)->index() == rec.gripIndex)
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

MoveCommand::MoveCommand(QGraphicsScene* scene, QList<CTipiElementi*> listItem, QUndoCommand* parent, bool)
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

MoveCommand::~MoveCommand() = default;

void MoveCommand::record(const QList<QGraphicsItem*>& items)
{
    for (QGraphicsItem* item : items) {
        const Modo* modo = modoDi(item);
        const bool parentSelected = item->parentItem() && item->parentItem()->isSelected();
        if (parentSelected && modo && modo->segueIlProprietario)
            continue;
        auto rec = std::make_unique<ElaboratedItems>();
        rec->myItem = item;
        rec->transf = item->transform();
        rec->line = QLineF(item->scenePos(), QPointF());
        if (modo && modo->registra && !modo->registra(rec.get(), item)) {
            movedList.push_back(std::move(rec));
            continue;
        }
        // A chain's grip takes the chain's texts along, once a chain.
        auto* chain = qobject_cast<CTipoQuoteRec*>(rec->gripOwner.data());
        if (chain && std::none_of(testiCatene.cbegin(), testiCatene.cend(),
                                  [chain](const auto& held) { return held.first == chain; }))
            testiCatene.emplace_back(chain, chain->testi());
        switch (UndoKindSteps::of(item).placement) {
        case UndoKindSteps::Local:
        case UndoKindSteps::Object: rec->pos = item->pos(); break;
        case UndoKindSteps::SceneParent:
        case UndoKindSteps::Picture: rec->pos = item->scenePos(); break;
        }
        movedList.push_back(std::move(rec));
    }
    setText(QObject::tr("Muovi elementi"));
}

void MoveCommand::recordShapes()
{
    for (const auto& owned : movedList) {
        const ElaboratedItems* rec = owned.get();
        QGraphicsItem* item = rec->myItem;
        // Grips go back by their own rule, openings by their place on the wall.
        if (const Modo* modo = modoDi(item); item && rec->gripIndex < 0 && !(modo && modo->posa))
            shapes.emplace(rec, GeometrySnapshot(item));
    }
}

void MoveCommand::undo()
{
    step(true);
    undone = true;
}

void MoveCommand::redo()
{
    step(false);
}

CTipiElementi* MoveCommand::placeGrip(ElaboratedItems* rec, QGraphicsItem* item, bool isUndo)
{
    auto* grip = static_cast<RectHandle*>(item);
    QGraphicsItem* parent = item->parentItem();
    auto* owner = dynamic_cast<CTipiElementi*>(parent);
    if (!owner || owner->bloccato())
        return nullptr;
    bool unblock = false;
    switch (UndoKindSteps::of(parent).grips) {
    case UndoKindSteps::GripByDisplacement:
        if (isUndo) {
            const QPointF d = rec->line.p1() - parent->mapToScene(item->pos());
            rec->line.setP2(d);
            item->moveBy(d.x(), d.y());
        } else {
            unblock = !grip->signalsBlocked();
            grip->blockSignals(true);
            item->moveBy(-rec->line.p2().x(), -rec->line.p2().y());
        }
        break;
    case UndoKindSteps::GripToTarget: {
        const QPointF target = parent->mapFromScene(rec->pos);
        rec->pos = item->scenePos();
        item->setPos(target);
        break;
    }
    case UndoKindSteps::GripToOrigin: item->setPos(0, 0); return owner;
    }
    grip->setCanMove(false);
    // The element's part of a grip's move takes it for the one being drawn:
    // an undo or redo leaves the scene drawing what it drew before, not an
    // element that may be freed later.
    ScenaDocumento* s = ScenaDocumento::di(parent->scene());
    CTipoSegRec* drawnSegment = s ? s->getSegToDraw() : nullptr;
    QGraphicsItem* drawnWall = s ? s->getMurToDraw() : nullptr;
    owner->handlePositionChange(QPointF(0, 0), grip->scenePos(), grip);
    if (s) {
        s->setSegToDraw(drawnSegment);
        s->setMurToDraw(drawnWall);
    }
    if (unblock)
        grip->blockSignals(false);
    grip->setCanMove(true);
    return owner;
}

CTipiElementi* MoveCommand::posaManiglia(ElaboratedItems* rec, QGraphicsItem* grip, bool isUndo, Passo& passo)
{
    CTipiElementi* owner = placeGrip(rec, grip, isUndo);
    if (owner && !passo.gripOwners.contains(owner))
        passo.gripOwners.append(owner);
    return owner;
}

CTipiElementi* MoveCommand::posaApertura(ElaboratedItems* rec, QGraphicsItem* item, bool isUndo, Passo& passo)
{
    auto* opening = static_cast<CTipoAperturaRec*>(item);
    const double dist = rec->dist;
    const double width = rec->realValue;
    rec->dist = opening->dist_abs_extr_1();
    rec->realValue = opening->larghezza();
    opening->setLarghezza(width);
    opening->setDist_abs_extr_1(dist);
    if (CTipoMurRec* wall = opening->parentWall()) {
        wall->updateOpening();
        if (!passo.refresh.contains(wall))
            passo.refresh.append(wall);
    }
    return isUndo ? opening : nullptr;
}

void MoveCommand::placeItem(ElaboratedItems* rec, QGraphicsItem* item, bool isUndo)
{
    const QPointF recorded = rec->pos;
    switch (UndoKindSteps::of(item).placement) {
    case UndoKindSteps::Local:
        rec->pos = item->pos();
        item->setPos(recorded);
        break;
    case UndoKindSteps::Object:
        if (isUndo) {
            rec->pos = item->pos();
            item->setPos(fromScene(item, recorded));
        } else {
            rec->pos = item->scenePos();
            item->setPos(recorded);
        }
        break;
    case UndoKindSteps::Picture:
        rec->pos = item->scenePos();
        // rec->transf now holds the transform the picture had before this step.
        item->setPos(fromScene(item, recorded) - rec->transf.map(QPointF(0, 0)));
        break;
    case UndoKindSteps::SceneParent:
        rec->pos = item->scenePos();
        item->setPos(fromScene(item, recorded));
        break;
    }
}

void MoveCommand::step(bool isUndo)
{
    Documento* win = ScenaDocumento::documentoDi(myGraphicsScene);
    const bool oldAll = win ? win->selezionaTutto : false;
    if (win)
        win->selezionaTutto = true;
    Passo passo;
    QList<CTipiElementi*>& refresh = passo.refresh;
    // Placed without their own move handling, which would have carried
    // their 3D bodies along: built again where they now are.
    QList<CTipiElementi*> movedIn3D;
    const QList<CTipiElementi*>& gripOwners = passo.gripOwners;
    // Where the items were and are: repainted, not the whole scene.
    QRectF changed;
    // Before the first undo a redo is the push's: the texts are as recorded.
    const bool swapsTexts = undone || isUndo;
    std::vector<QVector<TestoQuota>> textsNow;
    for (const auto& held : testiCatene) {
        auto* chain = dynamic_cast<CTipoQuoteRec*>(held.first.data());
        textsNow.push_back(swapsTexts && chain ? chain->testi() : QVector<TestoQuota>());
    }
    for (const auto& owned : movedList) {
        ElaboratedItems* rec = owned.get();
        if (rec->gripIndex >= 0)
            rec->myItem = grip(*rec);
        else if (rec->misuraIndice >= 0)
            rec->myItem = rec->misuraOra();
        QGraphicsItem* item = rec->myItem;
        if (!item || item->scene() != myGraphicsScene)
            continue;
        const QGraphicsItem::GraphicsItemFlags flags = item->flags();
        changed |= FigliElemento::sceneArea(item);
        if (isUndo)
            item->show();
        if (auto* e = dynamic_cast<CTipiElementi*>(item))
            e->setSelectableMovable();
        // Placing the item must not run its own move handling.
        item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        const QTransform t = item->transform();
        item->setTransform(rec->transf);
        rec->transf = t;

        CTipiElementi* refreshed = nullptr;
        if (const Modo* modo = modoDi(item); modo && modo->posa) {
            refreshed = (this->*modo->posa)(rec, item, isUndo, passo);
        } else {
            const QPointF was = item->scenePos();
            // Before the first undo a redo is the push's, which finds the
            // shapes as they were recorded.
            const auto shape = undone || isUndo ? shapes.find(rec) : shapes.end();
            std::optional<GeometrySnapshot> current;
            if (shape != shapes.end())
                current.emplace(item);
            placeItem(rec, item, isUndo);
            // The shape the position went with, when the move changed it.
            const bool reshaped = current && GeometrySnapshot(item) != shape->second;
            if (reshaped)
                shape->second.restoreIn2D();
            if (current)
                shape->second = std::move(*current);
            if (UndoKindSteps::of(item).refreshAfterMove)
                refreshed = dynamic_cast<CTipiElementi*>(item);
            // The push's first redo finds everything in place: a drag's
            // press builds nothing again.
            else if (auto* e = dynamic_cast<CTipiElementi*>(item);
                     e && (reshaped || item->scenePos() != was || item->transform() != t)
                     && !movedIn3D.contains(e))
                movedIn3D.append(e);
        }
        if (refreshed && !refresh.contains(refreshed))
            refresh.append(refreshed);
        item->setFlags(flags);
        changed |= FigliElemento::sceneArea(item);
    }
    // Redo refreshes the 3D objects too: a redone move must not leave the
    // 3D view at the undone place.
    for (CTipiElementi* e : qAsConst(refresh)) {
        e->aggiornaPos();
        e->updateHandles();
        e->updateLabels();
        e->update3D();
        const auto* item = dynamic_cast<const QGraphicsItem*>(e);
        if (item && !(gripOwners.contains(e) && UndoKindSteps::of(item).gripsRepaintTheirPart))
            changed |= FigliElemento::sceneArea(item);
    }
    for (size_t i = 0; swapsTexts && i < testiCatene.size(); ++i) {
        auto* chain = dynamic_cast<CTipoQuoteRec*>(testiCatene[i].first.data());
        if (!chain || chain->scene() != myGraphicsScene)
            continue;
        chain->rimettiTesti(testiCatene[i].second);
        testiCatene[i].second = std::move(textsNow[i]);
        changed |= FigliElemento::sceneArea(chain);
    }
    for (CTipiElementi* e : qAsConst(movedIn3D))
        if (!refresh.contains(e))
            e->update3D();
    // Meshes whose points came back renew their region and fill there.
    CTipoMeshRec::rinnovaMeshModificate(win);
    if (myGraphicsScene && !changed.isNull())
        myGraphicsScene->update(changed);
    if (win)
        win->selezionaTutto = oldAll;
}
