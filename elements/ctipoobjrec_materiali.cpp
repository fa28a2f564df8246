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
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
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
    return ElementKinds::is(item, TYPE_HANDLE) || ElementKinds::is(item, TYPE_LABEL);
}

// The opening's two slots, the outer one first.
void sostituisciInApertura(CTipoAperturaRec* opening, CTipoMateriale* from, CTipoMateriale* to)
{
    for (int slot : {1, 0}) {
        if (opening->getMateriale(slot) == from)
            opening->setMateriale(slot, to);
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
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (decorazione(child) || cancellato(child))
            continue;
        if (auto* circle = qgraphicsitem_cast<CTipoEllisseRec*>(child)) {
            if (circle->tipo3D() != dueDim && circle->materiale() == from)
                circle->setMateriale(to);
        } else if (auto* rect = qgraphicsitem_cast<CTipoRetRec*>(child)) {
            if (rect->tipo3D() != dueDim && rect->materiale() == from)
                rect->setMateriale(to);
        } else if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(child)) {
            if (polygon->tipo3D() == dueDim)
                continue;
            for (int i = 0; i < 3; ++i) {
                if (polygon->solaioMat(i) == from)
                    polygon->setSolaioMat(i, to);
            }
        } else if (auto* stair = qgraphicsitem_cast<CTipoScalaRec*>(child)) {
            if (stair->getScalMat() == from)
                stair->setScalMat(to);
            if (stair->getScalAlzateMat() == from)
                stair->setScalAlzateMat(to);
            if (stair->getScalFianchiMat() == from)
                stair->setScalFianchiMat(to);
            if (stair->getScalInfMat() == from)
                stair->setScalInfMat(to);
        } else if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(child)) {
            for (int i = 0; i < 5; ++i) {
                if (wall->muroMat(i) == from)
                    wall->setMuroMat(i, to);
            }
            const QList<QGraphicsItem*> openings = wall->childItems();
            for (QGraphicsItem* o : openings) {
                if (auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(o); opening && !opening->deleted())
                    sostituisciInApertura(opening, from, to);
            }
        } else if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(child)) {
            if (mesh->materiale() == from && m_materialList.contains(from))
                mesh->setMateriale(to);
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
