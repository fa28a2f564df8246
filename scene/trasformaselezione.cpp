// Transforms of a selection or floor. Moves record the old places in a
// MoveCommand; rotation and roto-translation go through their commands,
// which record each element's geometry; a scale or mirror puts a
// transformed copy in place of each element (a delete and an add step).
// Rotated, roto-translated and mirrored walls meet their new neighbours in
// the same step.
#include "scene/trasformaselezione.h"
#include "document/finestradocumento.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QObject>
#include <QSet>
#include <QUndoStack>

#include "document/bloccoselezione.h"
#include "document/documento.h"
#include "document/scenadocumento.h"
#include "core/messagehook.h"
#include "core/utility.h"
#include "elements/cameraitem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/elementkinds.h"
#include "elements/figlielemento.h"
#include "elements/floorwalls.h"
#include "elements/myarcgraphicitem.h"
#include "scene/addcommand.h"
#include "scene/copiemuri.h"
#include "scene/deletecommand.h"
#include "scene/elaboraparallelomuri.h"
#include "scene/espandiriduci.h"
#include "scene/geometrysnapshot.h"
#include "scene/movecommand.h"
#include "scene/rototraslaselezione.h"
#include "scene/ruotaselezione.h"

namespace {

QGraphicsItem* itemOf(CTipiElementi* e)
{
    return dynamic_cast<QGraphicsItem*>(e);
}

Documento* windowOf(const QList<CTipiElementi*>& list)
{
    for (CTipiElementi* e : list) {
        if (Documento* w = e->myDocument())
            return w;
        if (QGraphicsItem* item = itemOf(e); item && item->scene())
            return ScenaDocumento::documentoDi(item->scene());
    }
    return nullptr;
}

// A copy not in the history yet takes its edits without steps of its own.
void senzaPassi(Documento* win, const std::function<void()>& edit)
{
    const bool suspended = win->sospendiUndoRedo();
    const bool modified = win->finestra()->modificato();
    win->setSospendiUndoRedo(true);
    edit();
    win->setSospendiUndoRedo(suspended);
    win->finestra()->setModificato(modified);
}

void riseleziona(Documento* win, const QList<CTipiElementi*>& list)
{
    const bool saved = win->selezionaTutto;
    win->selezionaTutto = true;
    const auto elenca = [win] {
        if (win->scenaGrafica())
            win->m_list_currentSelection = win->scena()->listSelectedItem(true, false);
    };
    if (list.size() > 1) {
        // Many at once: the list is read once at the end, not the whole
        // selection again at each element. One alone still fills the panel.
        BloccoSelezione blocco(win);
        blocco.allaFine(elenca);
        for (CTipiElementi* e : list)
            e->selectItem();
    } else {
        for (CTipiElementi* e : list)
            e->selectItem();
    }
    win->selezionaTutto = saved;
    elenca();
}

// The elements a transform may touch; doors and windows go with their wall.
QList<CTipiElementi*> modificabiliSenzaAperture(const QList<CTipiElementi*>& list)
{
    QList<CTipiElementi*> out = elementiModificabili(list);
    out.erase(std::remove_if(out.begin(), out.end(),
                             [](CTipiElementi* e) { return ElementKinds::is(itemOf(e), TYPE_OPENING); }),
              out.end());
    return out;
}

// A copy of e in e's scene and document, not in the history yet; null for a
// kind that makes none.
CTipiElementi* copiaAccanto(CTipiElementi* e)
{
    QGraphicsItem* old = itemOf(e);
    CTipiElementi* copy = e->newclone();
    QGraphicsItem* item = itemOf(copy);
    if (!item) {
        delete copy;
        return nullptr;
    }
    if (item->scene() != old->scene() && old->scene())
        old->scene()->addItem(item);
    copy->setMyDocument(e->myDocument());
    return copy;
}

// The live wall of parent whose axis is axis (scene coordinates): the wall
// that was there or the copy a fusion has put in its place.
CTipoMurRec* muroSullAsse(QGraphicsItem* parent, const QLineF& axis)
{
    const QPointF p1 = parent ? parent->mapFromScene(axis.p1()) : axis.p1();
    const QList<CTipoMurRec*> near = FloorWalls::vicini(parent, p1, 0.001);
    for (CTipoMurRec* w : near) {
        const QLineF a = w->getAxeScene();
        if (QLineF(a.p1(), axis.p1()).length() < 1e-6 && QLineF(a.p2(), axis.p2()).length() < 1e-6)
            return w;
    }
    return nullptr;
}

} // namespace

void rifondiMuri(Documento* win, const QList<CTipiElementi*>& list, bool changedInPlace)
{
    QList<QPair<QGraphicsItem*, QLineF>> axes;
    QSet<CTipoMurRec*> inPlace;
    for (CTipiElementi* e : list) {
        auto* wall = dynamic_cast<CTipoMurRec*>(e);
        if (!wall || wall->deleted())
            continue;
        axes.append(qMakePair(wall->parentItem(), wall->getAxeScene()));
        if (changedInPlace)
            inPlace.insert(wall);
    }
    if (axes.isEmpty())
        return;
    QGraphicsScene* scene = win->scenaGrafica();
    const bool saved = win->selezionaTutto;
    win->selezionaTutto = true;
    // Each copy takes its wall's selection: with many walls the list is
    // read once at the end, not the whole selection at each wall.
    std::optional<BloccoSelezione> blocco;
    if (axes.size() > 1)
        blocco.emplace(win);
    for (const auto& at : qAsConst(axes)) {
        // An earlier wall's fusion may have put a copy in this one's place.
        CTipoMurRec* wall = muroSullAsse(at.first, at.second);
        if (!wall)
            continue;
        if (inPlace.contains(wall)) {
            auto* copy = new CTipoMurRec(wall, wall->parentItem());
            const bool selected = wall->isSelected();
            wall->setSelected(false);
            win->pushUndoCommand(new DeleteCommand(wall));
            copy->addLabels();
            copy->addHandles();
            copy->setSelectableMovable();
            win->pushUndoCommand(new AddCommand(copy, scene, copy->parentItem(), false));
            copy->setSelected(selected);
            wall = copy;
        }
        QList<QGraphicsItem*> near = CTipoMurRec::listaFusione(wall);
        CTipoMurRec::fondiMuro(wall, near, false, -1);
    }
    blocco.reset();
    win->selezionaTutto = saved;
    if (scene)
        win->m_list_currentSelection = win->scena()->listSelectedItem(true, false);
}

namespace {

// Each element replaced by a copy that op has transformed, in one macro;
// with rifondi the walls meet their new neighbours.
void sostituisciConCopie(QList<CTipiElementi*> list, const QString& text,
                         const std::function<void(CTipiElementi*)>& op, bool rifondi = false)
{
    list = modificabiliSenzaAperture(list);
    Documento* win = windowOf(list);
    if (list.isEmpty() || !win)
        return;
    if (win->sospendiUndoRedo() || !win->undoStack) {
        for (CTipiElementi* e : qAsConst(list))
            op(e);
        win->finestra()->setModificato(true);
        return;
    }
    QGraphicsScene* scene = win->scenaGrafica();
    QList<CTipiElementi*> copies;
    win->undoStack->beginMacro(text);
    for (CTipiElementi* e : qAsConst(list)) {
        CTipiElementi* copy = copiaAccanto(e);
        if (!copy)
            continue;
        QGraphicsItem* old = itemOf(e);
        QGraphicsItem* item = itemOf(copy);
        item->setZValue(old->zValue());
        senzaPassi(win, [&] { op(copy); });
        old->setSelected(false);
        win->pushUndoCommand(new DeleteCommand(old));
        copy->addLabels();
        copy->addHandles();
        copy->setSelectableMovable();
        win->pushUndoCommand(new AddCommand(item, scene, item->parentItem(), false));
        copies.append(copy);
    }
    if (rifondi) {
        riseleziona(win, copies);
        rifondiMuri(win, copies, false);
        win->undoStack->endMacro();
        return;
    }
    win->undoStack->endMacro();
    riseleziona(win, copies);
}

// One command over the elements a transform may touch: it records their
// geometry and gives it back on undo. The elements end selected. With
// rifondi the walls then meet their new neighbours, in one step with it.
void conComando(QList<CTipiElementi*> list,
                const std::function<QUndoCommand*(const QList<CTipiElementi*>&)>& make, bool rifondi = false)
{
    list = modificabiliSenzaAperture(list);
    Documento* win = windowOf(list);
    if (list.isEmpty() || !win)
        return;
    const bool walls = rifondi && win->undoStack && !win->sospendiUndoRedo()
                       && std::any_of(list.cbegin(), list.cend(),
                                      [](CTipiElementi* e) { return dynamic_cast<CTipoMurRec*>(e); });
    if (!walls) {
        QUndoCommand* command = make(list);
        const QString text = command->text();
        // A command that changed nothing leaves the stack at once.
        const int before = win->undoStack ? win->undoStack->index() : 0;
        win->pushUndoCommand(command);
        riseleziona(win, list);
        if (win->undoStack && !win->sospendiUndoRedo() && win->undoStack->index() == before)
            win->finestra()->mostraMessaggioStato(
                QObject::tr("%1: gli elementi selezionati restano come sono").arg(text));
        return;
    }
    QUndoCommand* command = make(list);
    win->undoStack->beginMacro(command->text());
    win->pushUndoCommand(command);
    riseleziona(win, list);
    rifondiMuri(win, list, true);
    win->undoStack->endMacro();
}

QList<CTipiElementi*> elementiDelPiano(CTipoLucRec* floor)
{
    return floor ? floor->listItem() : QList<CTipiElementi*>();
}

} // namespace

QList<CTipiElementi*> elementiModificabili(const QList<CTipiElementi*>& list)
{
    QList<CTipiElementi*> out;
    QSet<CTipiElementi*> seen;
    out.reserve(list.size());
    seen.reserve(list.size());
    for (CTipiElementi* e : list) {
        QGraphicsItem* item = itemOf(e);
        if (!item || !item->scene() || e->deleted() || e->bloccato() || seen.contains(e))
            continue;
        seen.insert(e);
        out.append(e);
    }
    return out;
}

void traslaSelezioneCm(QList<CTipiElementi*> list, qreal dx, qreal dy, qreal dz, bool reselect,
                       bool alzaVertici)
{
    Documento* win = windowOf(list);
    if (!win)
        return;
    const bool recorded = !win->sospendiUndoRedo() && win->undoStack;
    // Outside the history (the origin's move) locked elements go along, or
    // the drawing would come apart.
    if (recorded) {
        list = elementiModificabili(list);
    } else {
        QList<CTipiElementi*> all;
        QSet<CTipiElementi*> seen;
        for (CTipiElementi* e : qAsConst(list)) {
            QGraphicsItem* item = itemOf(e);
            if (item && item->scene() && !e->deleted() && !seen.contains(e)) {
                seen.insert(e);
                all.append(e);
            }
        }
        list = all;
    }
    if (list.isEmpty())
        return;
    if (recorded) {
        win->undoStack->beginMacro(QObject::tr("Traslazione"));
        win->pushUndoCommand(new MoveCommand(itemOf(list.first())->scene(), list, nullptr, true));
    }
    for (CTipiElementi* e : qAsConst(list)) {
        e->trasla(dx, dy);
        if (dz != 0)
            e->traslaZ(dz, alzaVertici);
        e->updateHandles();
        e->updateLabels();
        e->update3D();
    }
    if (recorded)
        win->undoStack->endMacro();
    else
        win->finestra()->setModificato(true);
    if (reselect)
        riseleziona(win, list);
}

namespace {

// The outlines of a shrunk polygon that stand apart, each with the gaps it
// encloses: one contour list per piece, as indices into contours.
QList<QVector<int>> pezziSeparati(const QVector<QPolygonF>& contours)
{
    QVector<int> depth(contours.size(), 0);
    for (int i = 0; i < contours.size(); ++i) {
        for (int j = 0; j < contours.size(); ++j) {
            if (i != j && !contours.at(i).isEmpty()
                && contours.at(j).containsPoint(contours.at(i).first(), Qt::OddEvenFill))
                ++depth[i];
        }
    }
    QList<QVector<int>> pieces;
    for (int i = 0; i < contours.size(); ++i) {
        if (depth.at(i) % 2 != 0 || contours.at(i).isEmpty())
            continue;
        QVector<int> members{i};
        for (int j = 0; j < contours.size(); ++j) {
            if (depth.at(j) == depth.at(i) + 1 && !contours.at(j).isEmpty()
                && contours.at(i).containsPoint(contours.at(j).first(), Qt::OddEvenFill))
                members.append(j);
        }
        pieces.append(members);
    }
    return pieces;
}

// Whether the polygon is a closed outline of its own, which an offset may
// take apart.
bool divisibile(const CTipoSolSpezRec* polygon)
{
    return polygon->type() == CTipoSolSpezRec::Type && polygon->chiuso() && !polygon->arrotonda()
           && !ElementKinds::is(polygon->parentItem(), TYPE_POLYGON);
}

// A copy of a polygon that an offset has changed, not in the history yet:
// itself when it stays whole, else one copy per piece it came apart into (a
// slab past a neck), the copy first, each with the gaps and holes it
// encloses.
QList<CTipoSolSpezRec*> pezziDellaCopia(CTipoSolSpezRec* copy)
{
    const QVector<QPolygonF> contours = copy->getListPolygon(false);
    const QList<QVector<int>> pieces = pezziSeparati(contours);
    if (pieces.size() < 2)
        return {copy};

    // Where each contour's vertices and heights start in the copy.
    QVector<int> starts;
    int start = 0;
    for (const QPolygonF& c : contours) {
        starts.append(start);
        start += c.size();
    }
    const QVector<qreal> heights = copy->mz;
    const QList<CTipoSolSpezRec*> holes = copy->holes();
    QList<CTipoSolSpezRec*> out;
    for (const QVector<int>& members : pieces) {
        CTipoSolSpezRec* piece = out.isEmpty() ? copy : new CTipoSolSpezRec(copy, copy->parentItem(), false);
        if (piece != copy) {
            piece->setMyDocument(copy->myDocument());
            piece->setFlags(copy->flags());
            piece->setZValue(copy->zValue());
        }
        QPolygonF vertices;
        QVector<qreal> z;
        QVector<int> ends;
        for (int i : members) {
            vertices += contours.at(i);
            for (int k = 0; k < contours.at(i).size(); ++k)
                z.append(heights.value(starts.at(i) + k));
            ends.append(vertices.size());
        }
        piece->setPolygon(vertices);
        piece->mz = heights.isEmpty() ? QVector<qreal>() : z;
        piece->setIsSimple(members.size() == 1);
        piece->setListCountour(members.size() == 1 ? QVector<int>() : ends);
        out.append(piece);
    }
    // A hole goes with the piece it lies in; one left in no piece is gone
    // with the part of the slab that shrank away.
    for (CTipoSolSpezRec* hole : holes) {
        const QPointF at = hole->mapToParent(hole->polygon().value(0));
        CTipoSolSpezRec* owner = nullptr;
        for (int k = 0; k < pieces.size() && !owner; ++k) {
            if (contours.at(pieces.at(k).first()).containsPoint(at, Qt::OddEvenFill))
                owner = out.at(k);
        }
        if (!owner) {
            hole->setParentItem(nullptr);
            delete hole;
        } else if (owner != copy) {
            hole->setParentItem(owner);
        }
    }
    for (CTipoSolSpezRec* piece : qAsConst(out)) {
        piece->aggiornaPos();
        piece->updateSelectionPolygon();
    }
    return out;
}

// The polygon shrunk or grown by amount, as copies not in the history yet
// (pezziDellaCopia). Empty for what is not a closed outline of its own.
QList<CTipoSolSpezRec*> pezziEspansi(Documento* win, CTipoSolSpezRec* polygon, QPointF amount)
{
    if (!divisibile(polygon))
        return {};
    auto* copy = dynamic_cast<CTipoSolSpezRec*>(copiaAccanto(polygon));
    if (!copy)
        return {};
    copy->setZValue(polygon->zValue());
    senzaPassi(win, [&] { copy->espandiRiduci(amount); });
    return pezziDellaCopia(copy);
}

void scartaCopia(CTipiElementi* copy)
{
    QGraphicsItem* item = itemOf(copy);
    if (QGraphicsScene* s = item->scene())
        s->removeItem(item);
    item->setParentItem(nullptr);
    delete copy;
}

} // namespace

void elaBoraParalleloSelezioneCm(QList<CTipiElementi*> list, qreal offset, bool ruotaTraslazParallela)
{
    Documento* win = windowOf(list);
    if (list.isEmpty() || !win)
        return;
    // What an element refuses is told once, after the whole selection.
    const MessageHook::Raccolta unaVolta;
    if (win->sospendiUndoRedo() || !win->undoStack) {
        for (CTipiElementi* e : qAsConst(list)) {
            if (e)
                e->elaboraParallelo(offset, ruotaTraslazParallela);
        }
        win->finestra()->setModificato(true);
        return;
    }
    list = elementiModificabili(list);
    if (list.isEmpty())
        return;
    QGraphicsScene* scene = win->scenaGrafica();
    QSet<CTipiElementi*> inList(list.cbegin(), list.cend());
    // The step opens with its first change: a selection with no parallel
    // leaves none.
    bool aperto = false;
    const auto apri = [&] {
        if (!aperto)
            win->undoStack->beginMacro(QObject::tr("Duplicazione parallelo"));
        aperto = true;
    };
    QList<CTipiElementi*> walls;
    QList<CTipiElementi*> copies;
    for (CTipiElementi* e : qAsConst(list)) {
        QGraphicsItem* old = itemOf(e);
        if (!old->parentItem())
            continue;
        if (dynamic_cast<CTipoMurRec*>(e)) {
            walls.append(e);
            continue;
        }
        // A door in a wall that moves goes with the wall.
        auto* opening = dynamic_cast<CTipoAperturaRec*>(e);
        if (opening && opening->parentWall() && inList.contains(opening->parentWall()))
            continue;
        CTipiElementi* copy = copiaAccanto(e);
        if (!copy)
            continue;
        QGraphicsItem* item = itemOf(copy);
        item->setZValue(old->zValue());
        const auto parallela = [&] {
            const bool sends = item->flags() & QGraphicsItem::ItemSendsGeometryChanges;
            item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
            senzaPassi(win, [&] { copy->elaboraParallelo(offset, ruotaTraslazParallela); });
            item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends);
        };
        QList<CTipoSolSpezRec*> pieces;
        if (!opening) {
            // A kind with no parallel is left as it is, with no step.
            const GeometrySnapshot before(item);
            parallela();
            if (GeometrySnapshot(item) == before) {
                scartaCopia(copy);
                continue;
            }
            // A polygon that comes apart gives its pieces.
            if (auto* polygon = dynamic_cast<CTipoSolSpezRec*>(copy); polygon && divisibile(polygon))
                pieces = pezziDellaCopia(polygon);
        }
        apri();
        old->setSelected(false);
        win->pushUndoCommand(new DeleteCommand(old));
        if (opening)
            parallela();
        QList<CTipiElementi*> made;
        if (pieces.size() > 1)
            made = QList<CTipiElementi*>(pieces.cbegin(), pieces.cend());
        else
            made = {copy};
        for (CTipiElementi* piece : qAsConst(made)) {
            QGraphicsItem* pieceItem = itemOf(piece);
            piece->addHandles();
            piece->addLabels();
            piece->setSelectableMovable();
            win->pushUndoCommand(new AddCommand(pieceItem, scene, pieceItem->parentItem(), false));
            copies.append(piece);
        }
        if (auto* moved = dynamic_cast<CTipoAperturaRec*>(copy); moved && moved->parentWall())
            moved->parentWall()->update3D();
    }
    if (!walls.isEmpty())
        apri();
    if (!aperto) {
        win->finestra()->mostraMessaggioStato(QObject::tr("Gli elementi selezionati non hanno una parallela"));
        return;
    }
    if (!walls.isEmpty()) {
        // The walls move in place under a step that records their
        // geometry; copies at their old places give the walls that met
        // them their ends back.
        QList<CTipoMurRec*> left;
        for (CTipiElementi* e : qAsConst(walls)) {
            auto* wall = static_cast<CTipoMurRec*>(e);
            if (wall->deleted())
                continue;
            left.append(copiaNascostaMuro(wall));
        }
        win->pushUndoCommand(new ElaboraParalleloMuri(walls, offset, ruotaTraslazParallela));
        // The copies give back only the ends of walls that stay: a moved
        // wall meets its new neighbours below, and one taken apart here,
        // outside its own step, would not come back at the undo.
        QList<CTipoMurRec*> moving;
        for (CTipiElementi* e : qAsConst(walls)) {
            if (!e->deleted()) {
                e->setOnlyDeleted(true);
                moving.append(static_cast<CTipoMurRec*>(e));
            }
        }
        for (CTipoMurRec* copy : qAsConst(left)) {
            copy->setItemChangeSelection(false);
            copy->CancellaMuro(-1);
            copy->setItemChangeSelection(true);
        }
        for (CTipoMurRec* wall : qAsConst(moving))
            wall->setOnlyDeleted(false);
        scartaCopieMuri(left);
        for (CTipiElementi* e : qAsConst(walls)) {
            auto* wall = static_cast<CTipoMurRec*>(e);
            if (wall->deleted() || !wall->isVisible())
                continue;
            wall->setItemChangeSelection(false);
            CTipoMurRec::aggiornaPos(wall);
            wall->recalculateOpeningPos();
            wall->setItemChangeSelection(true);
        }
        riseleziona(win, copies + walls);
        rifondiMuri(win, walls, true);
    } else {
        riseleziona(win, copies);
    }
    win->undoStack->endMacro();
    win->finestra()->verificaSelezione(false, false);
    if (scene)
        win->m_list_currentSelection = win->scena()->listSelectedItem(true, false);
}

void espandiRiduciSelezioneCm(QList<CTipiElementi*> list, QPointF amount)
{
    Documento* win = windowOf(list);
    if (list.isEmpty() || !win)
        return;
    const MessageHook::Raccolta unaVolta;
    if (win->sospendiUndoRedo() || !win->undoStack) {
        for (CTipiElementi* e : qAsConst(list))
            e->espandiRiduci(amount);
        win->finestra()->setModificato(true);
        return;
    }
    list = elementiModificabili(list);
    if (list.isEmpty())
        return;
    // A polygon that comes apart is replaced by its pieces, each an element
    // of its own; the others change in place.
    QList<QPair<CTipiElementi*, QList<CTipoSolSpezRec*>>> apart;
    QList<CTipiElementi*> whole;
    for (CTipiElementi* e : qAsConst(list)) {
        auto* polygon = dynamic_cast<CTipoSolSpezRec*>(e);
        const QList<CTipoSolSpezRec*> pieces = polygon ? pezziEspansi(win, polygon, amount) : QList<CTipoSolSpezRec*>();
        if (pieces.size() > 1) {
            apart.append(qMakePair(e, pieces));
            continue;
        }
        for (CTipoSolSpezRec* copy : pieces)
            scartaCopia(copy);
        whole.append(e);
    }
    if (!apart.isEmpty()) {
        QGraphicsScene* scene = win->scenaGrafica();
        win->undoStack->beginMacro(QObject::tr("Espandi-Riduci"));
        if (!whole.isEmpty())
            win->pushUndoCommand(new EspandiRiduci(whole, amount));
        QList<CTipiElementi*> made;
        for (const auto& polygonPieces : qAsConst(apart)) {
            QGraphicsItem* old = itemOf(polygonPieces.first);
            old->setSelected(false);
            win->pushUndoCommand(new DeleteCommand(old));
            for (CTipoSolSpezRec* piece : polygonPieces.second) {
                piece->addLabels();
                piece->addHandles();
                piece->setSelectableMovable();
                win->pushUndoCommand(new AddCommand(piece, scene, piece->parentItem(), false));
                made.append(piece);
            }
        }
        riseleziona(win, whole + made);
        if (std::any_of(whole.cbegin(), whole.cend(), [](CTipiElementi* e) { return dynamic_cast<CTipoMurRec*>(e); }))
            rifondiMuri(win, whole, true);
        win->undoStack->endMacro();
        return;
    }
    // The command records each element's geometry, so undo gives back what
    // the opposite amount would not (a rounded outline); the walls meet
    // their new neighbours after it, in the same step.
    const bool walls = std::any_of(list.cbegin(), list.cend(),
                                   [](CTipiElementi* e) { return dynamic_cast<CTipoMurRec*>(e); });
    auto* command = new EspandiRiduci(list, amount);
    if (!walls) {
        // A command that changed nothing leaves the stack at once.
        const int before = win->undoStack->index();
        win->pushUndoCommand(command);
        riseleziona(win, list);
        if (win->undoStack->index() == before)
            win->finestra()->mostraMessaggioStato(
                QObject::tr("Gli elementi selezionati non si espandono né si riducono"));
        return;
    }
    win->undoStack->beginMacro(command->text());
    win->pushUndoCommand(command);
    riseleziona(win, list);
    rifondiMuri(win, list, true);
    win->undoStack->endMacro();
}

void ruotaSelezioneCm(QList<CTipiElementi*> list, QPointF pivot, Ogre::Vector3 centre, double angle)
{
    // The command hands the elements minus the angle: a positive angle turns
    // the drawing counter-clockwise on screen.
    conComando(
        list,
        [&](const QList<CTipiElementi*>& elements) {
            return new RuotaSelezione(elements, pivot, centre, angle);
        },
        true);
}

void ruotaPianoCm(CTipoLucRec* floor, QPointF pivot, Ogre::Vector3 centre, double angle)
{
    ruotaSelezioneCm(elementiDelPiano(floor), pivot, centre, angle);
}

void deformaSelezioneCm(QList<CTipiElementi*> list, QPointF pivot, Ogre::Vector3 centre, double fx, double fy,
                        double fz)
{
    sostituisciConCopie(list, QObject::tr("Deformazione"),
                        [&](CTipiElementi* e) { e->deforma(pivot, centre, fx, fy, fz); });
}

void deformaPianoCm(CTipoLucRec* floor, QPointF pivot, Ogre::Vector3 centre, double fx, double fy, double fz)
{
    deformaSelezioneCm(elementiDelPiano(floor), pivot, centre, fx, fy, fz);
}

void invertiSelezioneCm(QList<CTipiElementi*> list, QPointF pivot, Ogre::Vector3 centre, bool x, bool y)
{
    // A mirrored wall meets the walls around its new place.
    sostituisciConCopie(
        list, QObject::tr("Deformazione"),
        [&](CTipiElementi* e) { e->deforma(pivot, centre, x ? -1 : 1, y ? -1 : 1, 1); }, true);
}

void invertiPianoCm(CTipoLucRec* floor, QPointF pivot, Ogre::Vector3 centre, bool x, bool y)
{
    invertiSelezioneCm(elementiDelPiano(floor), pivot, centre, x, y);
}

void rototraslaSelezioneCm(QList<CTipiElementi*> list, QPointF pivot, QPointF translation, double angle,
                           double scale)
{
    conComando(
        list,
        [&](const QList<CTipiElementi*>& elements) {
            return new RototraslaSelezione(elements, pivot, translation, angle, scale);
        },
        !qFuzzyIsNull(scale));
}

void rototraslaPianoCm(CTipoLucRec* floor, QPointF pivot, QPointF translation, double angle, double scale)
{
    rototraslaSelezioneCm(elementiDelPiano(floor), pivot, translation, angle, scale);
}

void traslaPianoCm(CTipoLucRec* floor, double dx, double dy)
{
    if (!floor)
        return;
    traslaSelezioneCm(elementiDelPiano(floor), dx, dy, 0, false, false);
    for (CTipiElementi* e : elementiDelPiano(floor))
        e->deselectItem();
}

void ruotaDisegnoCm(Documento* win, QPointF pivot, Ogre::Vector3 centre, double angle)
{
    if (!win || !win->undoStack)
        return;
    win->undoStack->beginMacro(QObject::tr("Ruota disegno"));
    for (CTipoLucRec* floor : qAsConst(win->mainHdl))
        ruotaPianoCm(floor, pivot, centre, angle);
    win->undoStack->endMacro();
    if (QGraphicsScene* scene = win->scenaGrafica())
        scene->clearSelection();
    win->m_list_currentSelection.clear();
}

void subFissaOrigine(Documento* win, QPointF point)
{
    if (!win)
        return;
    QGraphicsScene* scene = win->scenaGrafica();
    if (win->gPOX.origineLocale) {
        win->gPOF.origLocX = point.x();
        win->gPOF.origLocY = point.y();
        if (scene)
            scene->invalidate(scene->sceneRect(), QGraphicsScene::AllLayers);
        return;
    }
    if (!win->finestra()->chiediOrigineGlobale())
        return;
    const bool suspended = win->sospendiUndoRedo();
    const bool interactive = win->gPOG.elaborazioneInterattiva3D;
    win->setSospendiUndoRedo(true);
    win->gPOG.elaborazioneInterattiva3D = false;
    // The camera lives on the overlay sheet; it moves once, by itself.
    if (win->overlayLayer) {
        QList<CTipiElementi*> overlay = elementiDelPiano(win->overlayLayer);
        overlay.removeAll(win->mycamera);
        traslaSelezioneCm(overlay, -point.x(), -point.y(), 0, false, false);
    }
    if (win->mycamera)
        win->mycamera->trasla(-point.x(), -point.y());
    for (CTipoLucRec* floor : qAsConst(win->mainHdl))
        traslaPianoCm(floor, -point.x(), -point.y());
    win->setSospendiUndoRedo(suspended);
    win->gPOG.elaborazioneInterattiva3D = interactive;
    // The drawing moved with interactive 3D off: the model is built again.
    win->finestra()->aggiornaModello3D();
    if (scene)
        scene->invalidate(scene->sceneRect(), QGraphicsScene::AllLayers);
}

void subTrimSegmenti(QLineF reference, QList<CTipiElementi*> list, Documento* win)
{
    if (list.isEmpty() || !win || !win->undoStack)
        return;
    // The nearer end of each segment goes to the line; segments parallel to
    // it, or already ending on it, stay, and with none to move no step.
    struct Adeguamento
    {
        CTipoSegRec* seg;
        QPointF x;
        bool first;
    };
    QList<Adeguamento> moves;
    for (CTipiElementi* e : qAsConst(list)) {
        auto* seg = qgraphicsitem_cast<CTipoSegRec*>(itemOf(e));
        if (!seg || seg->deleted())
            continue;
        const QLineF line = seg->getLineaScene();
        QPointF x;
        if (line.intersects(reference, &x) == QLineF::NoIntersection)
            continue;
        const bool first = QLineF(line.p1(), x).length() < QLineF(line.p2(), x).length();
        if ((first ? line.p1() : line.p2()) != x)
            moves.append({seg, x, first});
    }
    if (moves.isEmpty()) {
        if (win->finestra())
            win->finestra()->mostraMessaggioStato(
                QObject::tr("Nessuno dei segmenti selezionati si adegua a questa linea"));
        return;
    }
    win->undoStack->beginMacro(QObject::tr("Adeguamento segmenti"));
    for (const Adeguamento& m : qAsConst(moves)) {
        if (m.first)
            m.seg->setP1Scene(m.x);
        else
            m.seg->setP2Scene(m.x);
        m.seg->aggiornaPos();
        m.seg->updateHandles();
    }
    win->undoStack->endMacro();
}

namespace {

// The element replaced by its stretched clone; the clone, or null when the
// kind makes none.
CTipiElementi* sostituisciStirato(Documento* win, CTipiElementi* e, QLineF axis, double sxup, double dxdown)
{
    CTipiElementi* copy = e->newclone();
    QGraphicsItem* item = itemOf(copy);
    if (!item) {
        delete copy;
        return nullptr;
    }
    QGraphicsItem* old = itemOf(e);
    if (item->scene() != old->scene() && old->scene())
        old->scene()->addItem(item);
    copy->setMyDocument(e->myDocument());
    win->pushUndoCommand(new DeleteCommand(old));
    senzaPassi(win, [&] { copy->stretch(axis, sxup, dxdown); });
    // An arc or sector the line crosses becomes a polyline: that one is added in the
    // same step, the arc's copy is dropped.
    CTipoSolSpezRec* poly = nullptr;
    if (auto* arc = dynamic_cast<CTipoArcoRec*>(copy))
        poly = arc->sostitutoStirato();
    else if (auto* sector = dynamic_cast<MyArcGraphicItem*>(copy))
        poly = sector->sostitutoStirato();
    if (poly) {
        FigliElemento::detachItem(item);
        copy->deleteLater();
        copy = poly;
        item = poly;
    }
    copy->addLabels();
    copy->addHandles();
    copy->setSelectableMovable();
    win->pushUndoCommand(new AddCommand(item, win->scenaGrafica(), item->parentItem(), false));
    // A stair the line crosses stays, with its stretched outline beside it:
    // that outline goes in the same step, so that undo takes it away too.
    if (auto* stair = dynamic_cast<CTipoScalaRec*>(copy)) {
        if (CTipoSolSpezRec* outline = stair->contornoStirato())
            win->pushUndoCommand(new AddCommand(outline, win->scenaGrafica(), outline->parentItem(), false));
    }
    return copy;
}

} // namespace

void eseguistretch(QLineF axis, CTipoLucRec* floor, double sxup, double dxdown, bool walls, bool objects,
                   bool snapPoints, bool lights)
{
    stretchLucido(floor, axis, sxup, dxdown, walls, objects, snapPoints, lights);
}

namespace {

bool muroObliquo(CTipiElementi* e)
{
    auto* wall = dynamic_cast<CTipoMurRec*>(e);
    if (!wall)
        return false;
    const QLineF a = wall->getAxeScene();
    return std::abs(a.x1() - a.x2()) > 1e-6 && std::abs(a.y1() - a.y2()) > 1e-6;
}

} // namespace

void stretchLucido(CTipoLucRec* floor, QLineF axis, double sxup, double dxdown, bool onlyStraightWalls,
                   bool objects, bool snapPoints, bool lights)
{
    const QList<CTipiElementi*> list = elementiDelPiano(floor);
    Documento* win = floor ? floor->myDocument() : nullptr;
    if (!win)
        win = windowOf(list);
    if (list.isEmpty() || !win || !win->undoStack)
        return;
    win->undoStack->beginMacro(QObject::tr("Stira oggetto"));
    QList<CTipoMurRec*> walls;
    for (CTipiElementi* e : list) {
        QGraphicsItem* item = itemOf(e);
        if (e->deleted() || (!objects && ElementKinds::is(item, TYPE_OGGETTI))
            || (!lights && ElementKinds::is(item, TYPE_LIGHT))
            || (!snapPoints && ElementKinds::is(item, TYPE_PUNTO)) || (onlyStraightWalls && muroObliquo(e)))
            continue;
        CTipiElementi* copy = sostituisciStirato(win, e, axis, sxup, dxdown);
        if (auto* wall = dynamic_cast<CTipoMurRec*>(copy))
            walls.append(wall);
    }
    // Stretched walls join their neighbours again.
    for (CTipoMurRec* wall : qAsConst(walls)) {
        if (wall->deleted())
            continue;
        QList<QGraphicsItem*> partners = CTipoMurRec::listaFusione(wall);
        CTipoMurRec::fondiMuro(wall, partners, false, -1);
    }
    win->undoStack->endMacro();
}

void stretchOggetto(CTipoLucRec* floor, CTipoObjRec* object, QLineF axis, double sxup, double dxdown)
{
    Documento* win = floor ? floor->myDocument() : nullptr;
    if (!win && object)
        win = object->myDocument();
    if (!object || !win || !win->undoStack)
        return;
    win->undoStack->beginMacro(QObject::tr("Stira oggetto"));
    sostituisciStirato(win, object, axis, sxup, dxdown);
    win->undoStack->endMacro();
}
