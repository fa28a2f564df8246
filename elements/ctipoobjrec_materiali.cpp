// The object's materials (those of its 3D contents), its 3D hand-over, its
// not-printed flag and its measure as a text.
#include "document/scenadocumento.h"
#include "elements/ctipoobjrec.h"

#include <QUndoStack>

#include "core/myformatter.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "document/vista3d.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementkinds.h"
#include "elements/slotmateriali.h"

namespace {

bool cancellato(QGraphicsItem* item)
{
    auto* element = dynamic_cast<CTipiElementi*>(item);
    return element && element->deleted();
}

bool decorazione(const QGraphicsItem* item)
{
    return ElementKinds::hasTrait(item, ElementKinds::Adornment);
}

// Each of the item's slots that holds from takes to, in the order the
// object's list names them (an opening's outer slot first); a flat shape's
// slots count only for a solid.
void sostituisciNegliSlot(QGraphicsItem* item, CTipoMateriale* from, CTipoMateriale* to)
{
    const SlotMateriali::Riga* riga = SlotMateriali::riga(item);
    if (!riga)
        return;
    if (riga->soloSolido) {
        auto* element = dynamic_cast<CTipiElementi*>(item);
        if (!element || element->tipo3D() == dueDim)
            return;
    }
    for (int i = 0; i < riga->numero; ++i) {
        const int slot = riga->ordineElenco ? riga->ordineElenco[i] : i;
        if (riga->leggi(item, slot) == from)
            riga->scrivi(item, slot, to);
    }
}

} // namespace

void CTipoObjRec::creaListaMateriali(QGraphicsItem* item)
{
    if (!item || cancellato(item))
        return;
    const auto add = [this](CTipoMateriale* m) {
        if (!m_materialList.contains(m))
            m_materialList.append(m);
    };
    if (qgraphicsitem_cast<CTipoObjRec*>(item) || qgraphicsitem_cast<CTipoLucRec*>(item)) {
        const QList<QGraphicsItem*> children = item->childItems();
        for (QGraphicsItem* child : children) {
            if (!decorazione(child))
                creaListaMateriali(child);
        }
        return;
    }
    for (CTipoMateriale* m : SlotMateriali::elenco(item))
        add(m);
    // The live parts with slots of their own (a wall's openings) follow.
    if (!SlotMateriali::riga(item))
        return;
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children) {
        if (!cancellato(child))
            for (CTipoMateriale* m : SlotMateriali::elenco(child))
                add(m);
    }
}

void CTipoObjRec::modificaMateriali(int index)
{
    Documento* win = myDocument();
    if (!win)
        return;
    // The contents push a step each: together they are one.
    QUndoStack* stack = win->getUndoStack();
    const bool macro = stack && !win->sospendiUndoRedo();
    if (macro)
        stack->beginMacro(QObject::tr("Materiale"));
    win->pushUndoCommand(win->scena()->passoAggiorna3D(this));
    const QList<CTipiElementi*> contents = listItem();
    for (CTipiElementi* element : contents) {
        if (!element->deleted())
            element->modificaMateriali(index);
    }
    if (macro)
        stack->endMacro();
    // The outer object's 3D model carries the geometry.
    if (qgraphicsitem_cast<CTipoObjRec*>(parentItem()))
        return;
    if (win->aggiornaSubito3D) {
        win->finestra()->usaRenderOneFrame();
        win->daAggiornare3D = false;
    } else {
        win->daAggiornare3D = true;
    }
}

void CTipoObjRec::sostituisciMateriale(CTipoMateriale* from, CTipoMateriale* to)
{
    // Every mesh takes it, whether or not the object's own list was built:
    // of several selected objects the page lists one.
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (decorazione(child) || cancellato(child))
            continue;
        sostituisciNegliSlot(child, from, to);
        if (!ElementKinds::is(child, TYPE_WALL))
            continue;
        const QList<QGraphicsItem*> openings = child->childItems();
        for (QGraphicsItem* o : openings) {
            if (ElementKinds::is(o, TYPE_OPENING) && !cancellato(o))
                sostituisciNegliSlot(o, from, to);
        }
    }
}

Ogre::MovableObject* CTipoObjRec::add3D()
{
    Vista3D* view = vista3D();
    if (!view->presente())
        return get3DOgreModel();
    // A frame is built with its wall, a nested object with its outermost.
    if (ElementKinds::is(parentItem(), TYPE_INFISSO) || finddFirsObj(this)) {
        update3D();
        return get3DOgreModel();
    }
    view->resetQuotaObj(0);
    view->addOggetto(this);
    return get3DOgreModel();
}

void CTipoObjRec::update3D()
{
    if (!vista3D()->presente() || !m_visible3D) {
        // A hidden object leaves nothing behind in the 3D view.
        if (get3DOgreModel())
            vista3D()->removeEntity(this);
        setOgre3DModel(nullptr);
        return;
    }
    QGraphicsItem* parent = parentItem();
    if (ElementKinds::is(parent, TYPE_INFISSO)) {
        // Wall, opening and frame are built together.
        auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(parent->parentItem());
        if (CTipoMurRec* wall = opening ? opening->parentWall() : nullptr)
            wall->update3D();
        return;
    }
    // The view rebuilds the outermost object of a nested one.
    vista3D()->updateObj(this);
}

void CTipoObjRec::setInvisibileInStampa(bool b)
{
    CTipiElementi::setInvisibileInStampa(b);
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (decorazione(child))
            continue;
        auto* element = dynamic_cast<CTipiElementi*>(child);
        if (!element)
            continue;
        // A nested object's contents keep their own flags.
        if (auto* nested = qgraphicsitem_cast<CTipoObjRec*>(child))
            nested->CTipiElementi::setInvisibileInStampa(b);
        else
            element->setInvisibileInStampa(b);
    }
}

void CTipoObjRec::convertAttrToText()
{
    Documento* win = myDocument();
    if (!win || !win->defaultText())
        return;
    const TipoComputazione kind = tipoDiComputazione();
    if (kind == kNumero)
        return;
    const QPolygonF p = mapToScene(boundingRect());
    const qreal w = QLineF(p.at(0), p.at(1)).length();
    const qreal l = QLineF(p.at(1), p.at(2)).length();
    QString value;
    if (kind == kLunghezza || kind == kPerimetro) {
        MyFormatter* format = win->FormatLunghezza();
        value = format->formatReal(2 * (w + l)) + QLatin1Char(' ') + format->unitaDiMisuraStr();
    } else {
        MyFormatter* format = win->FormatArea();
        value = format->formatReal(w * l) + QLatin1Char(' ') + format->unitaDiMisuraStrArea();
    }
    auto* text = new CTipoTxtRec(win->defaultText(), parentItem());
    text->setSelectableMovable();
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    text->setPlainText(value);
    const qreal k = win->pixelCm() != 0 ? 100 / win->pixelCm() : 1;
    text->setScale(k);
    text->setMyDocument(win);
    const QPointF at = mapToScene(boundingRect().center()) - text->boundingRect().center() * k;
    text->setPosNoSignal(parentItem() ? parentItem()->mapFromScene(at) : at);
}
