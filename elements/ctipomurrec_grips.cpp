// The wall's grips' own steps: what a press saves, the copy of the wall as
// it was, and the commit of an edited wall as one undo step.
#include "document/finestradocumento.h"
#include "elements/ctipomurrec.h"

#include <memory>
#include <utility>

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QUndoStack>

#include "document/documento.h"
#include "document/scenadocumento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/floorwalls.h"
#include "elements/recthandle.h"

namespace {

// The drag of a wall's grip. In selection mode the press saves the wall's
// outline, the first step keeps the wall as it was in a hidden copy, and a
// release after a drag commits the edit against it; in drawing mode the
// drag only ends the wall in progress.
class ModificaVertice : public RectHandle::Trascinamento
{
public:
    ModificaVertice(CTipoMurRec* wall, RectHandle* grip)
        : Trascinamento(grip)
        , m_wall(wall)
    {
    }
    ~ModificaVertice() override { delete m_altriMossi; }

    void premi(ScenaDocumento* s);
    void passo() override;
    void rilascio() override;
    void nessunaModifica() override { discardWallCopy(); }
    bool fine(QGraphicsSceneMouseEvent* event, bool moved) override;

private:
    void discardWallCopy();
    void commitWall();
    // The faces as the press found them, in the scene.
    void ripristinaContorno();
    void riportaMuro(const CTipoMurRec* was);

    CTipoMurRec* m_wall;
    bool m_wallSaved = false;
    CTipoMurRec* m_murCopy = nullptr;
    bool oldvfront = false;
    bool oldvback = false;
    bool oldvleft = false;
    bool oldvright = false;
    QLineF oldfront;
    QLineF oldback;
    QLineF oldleft;
    QLineF oldright;
    // With other items selected the drag moves them too: where they stood
    // at the press, for the commit's step to take them back.
    QUndoCommand* m_altriMossi = nullptr;
};

void ModificaVertice::premi(ScenaDocumento* s)
{
    CTipoMurRec* wall = m_wall;
    Documento* win = m_grip->myDocument();
    const int index = m_grip->index();
    const QList<QGraphicsItem*>& selected = m_grip->selezioneAllaPressione();
    // Corner grips move their corner freely.
    if (index >= 2)
        win->gPOE.deformazAssialeSegMur = false;
    wall->m_noChange = true;
    if (index == 0) {
        m_grip->pstart = wall->getP2Scene();
        m_grip->pend = wall->getP1Scene();
    } else if (index == 1) {
        m_grip->pstart = wall->getP1Scene();
        m_grip->pend = wall->getP2Scene();
    }
    wall->setAngle0(wall->line().angle());
    m_grip->trascinaEstremo();
    if (selected.size() > 1 && s) {
        // The drag moves the rest of the selection by its steps.
        QList<CTipiElementi*> others;
        for (QGraphicsItem* item : selected) {
            if (item == m_grip || item->parentItem() == wall)
                continue;
            if (auto* e = dynamic_cast<CTipiElementi*>(item))
                others.append(e);
        }
        if (!others.isEmpty())
            m_altriMossi = s->passoMuovi(others);
    }
    oldvfront = wall->getVis_Front();
    oldvback = wall->getVis_Back();
    oldvleft = wall->getVis_Left();
    oldvright = wall->getVis_Right();
    oldfront = wall->lineScene(CTipoMurRec::kFront);
    oldback = wall->lineScene(CTipoMurRec::kBack);
    oldleft = wall->lineScene(CTipoMurRec::kLeft);
    oldright = wall->lineScene(CTipoMurRec::kRight);
    m_wallSaved = true;
    wall->m_currentIndex = short(index);
    // The drag shows the wall as a plain band with all its faces.
    wall->refreshSelectionPolygon(-1);
    wall->setVis_Front(true);
    wall->setVis_Back(true);
    wall->setVis_Left(true);
    wall->setVis_Right(true);
}

void ModificaVertice::passo()
{
    if (!m_wallSaved || m_murCopy)
        return;
    CTipoMurRec* wall = m_wall;
    // Made before the first step moves anything: the wall as it stood.
    m_murCopy = new CTipoMurRec(wall, wall->parentItem());
    m_murCopy->setVisible(false);
    m_murCopy->setOnlyDeleted(true);
    // Undo brings it back in the wall's place in the stacking order.
    m_murCopy->setZValue(wall->zValue());
    m_murCopy->setFlags(wall->flags());
    m_murCopy->setLineScenePoint(CTipoMurRec::kFront, 0, oldfront.p1());
    m_murCopy->setLineScenePoint(CTipoMurRec::kFront, 1, oldfront.p2());
    m_murCopy->setLineScenePoint(CTipoMurRec::kBack, 0, oldback.p1());
    m_murCopy->setLineScenePoint(CTipoMurRec::kBack, 1, oldback.p2());
    m_murCopy->setLineScenePoint(CTipoMurRec::kLeft, 0, oldleft.p1());
    m_murCopy->setLineScenePoint(CTipoMurRec::kLeft, 1, oldleft.p2());
    m_murCopy->setLineScenePoint(CTipoMurRec::kRight, 0, oldright.p1());
    m_murCopy->setLineScenePoint(CTipoMurRec::kRight, 1, oldright.p2());
    m_murCopy->setVis_Front(oldvfront);
    m_murCopy->setVis_Back(oldvback);
    m_murCopy->setVis_Left(oldvleft);
    m_murCopy->setVis_Right(oldvright);
}

void ModificaVertice::rilascio()
{
    // The outline the press replaced by a plain band comes back; a commit
    // works it out again.
    if (!m_wallSaved)
        return;
    ripristinaContorno();
    m_wall->m_noChange = false;
}

void ModificaVertice::ripristinaContorno()
{
    CTipoMurRec* wall = m_wall;
    wall->setVis_Front(oldvfront);
    wall->setVis_Back(oldvback);
    wall->setVis_Left(oldvleft);
    wall->setVis_Right(oldvright);
    for (short i = 0; i < 2; ++i) {
        wall->setLineScenePoint(CTipoMurRec::kFront, i, i == 0 ? oldfront.p1() : oldfront.p2());
        wall->setLineScenePoint(CTipoMurRec::kBack, i, i == 0 ? oldback.p1() : oldback.p2());
        wall->setLineScenePoint(CTipoMurRec::kLeft, i, i == 0 ? oldleft.p1() : oldleft.p2());
        wall->setLineScenePoint(CTipoMurRec::kRight, i, i == 0 ? oldright.p1() : oldright.p2());
    }
}

void ModificaVertice::discardWallCopy()
{
    m_wallSaved = false;
    delete m_altriMossi;
    m_altriMossi = nullptr;
    if (!m_murCopy)
        return;
    // No command knows the copy: it simply goes.
    if (m_murCopy->scene())
        m_murCopy->scene()->removeItem(m_murCopy);
    m_murCopy->setParentItem(nullptr);
    m_murCopy->deleteLater();
    m_murCopy = nullptr;
}

bool ModificaVertice::fine(QGraphicsSceneMouseEvent* event, bool moved)
{
    // The wall whose end was dragged is no longer the one in progress.
    auto* s = ScenaDocumento::di(m_grip->scene());
    if (s && s->getMurToDraw() == m_wall)
        s->setMurToDraw(nullptr);
    if (!moved)
        return true;
    m_grip->rilascioDiBase(event);
    // The wall edited goes on as a new wall, which the scene's release
    // shows selected in 3D; this grip's wall has left.
    if (m_murCopy)
        commitWall();
    Documento* win = m_grip->myDocument();
    if (win && win->finestra()->mainOgre3D() && win->gPOG.elaborazioneInterattiva3D)
        win->finestra()->usaRenderOneFrame();
    return true;
}

// The wall put back as it stood at the press, from its copy then, with
// its faces as the press found them.
void ModificaVertice::riportaMuro(const CTipoMurRec* was)
{
    CTipoMurRec* wall = m_wall;
    // The drag moved one end, and the openings with the first one.
    wall->setPosNoSignal(was->pos());
    wall->setLine(was->line());
    // The release gave the faces back where the dragged end had put the
    // wall: at its own place they are given anew, or an undo would show
    // them shifted by the drag.
    ripristinaContorno();
    const QVector<CTipoAperturaRec*> openings = wall->getListOpening();
    const QVector<CTipoAperturaRec*> openingsWas = was->getListOpening();
    if (openings.size() == openingsWas.size()) {
        for (int i = 0; i < openings.size(); ++i) {
            openings[i]->setDist_extr_1(openingsWas[i]->dist_extr_1());
            openings[i]->setDist_abs_extr_1(openingsWas[i]->dist_abs_extr_1());
            openings[i]->setPos(openingsWas[i]->pos());
        }
    }
    wall->m_agganciaAsse[0] = wall->m_agganciaAsse[1] = false;
    wall->updateInfissi();
    wall->updateLabels();
    FloorWalls::aggiorna(wall);
}

void ModificaVertice::commitWall()
{
    CTipoMurRec* wall = m_wall;
    Documento* win = m_grip->myDocument();
    const CTipoMurRec* old = m_murCopy;
    const int index = m_grip->index();
    m_wallSaved = false;
    if (!win)
        return;
    auto* s = ScenaDocumento::di(m_grip->scene());
    QUndoStack* stack = win->sospendiUndoRedo() ? nullptr : win->undoStack;
    if (stack)
        stack->beginMacro(QObject::tr("Modifica Vertice Muro"));
    if (stack && m_altriMossi) {
        // The others stand moved already: put back and pushed, the push's
        // redo moves them again, and the step's undo takes them back.
        m_altriMossi->undo();
        stack->push(std::exchange(m_altriMossi, nullptr));
    }
    // The edited wall goes on as a new wall; the wall itself takes back the
    // state it had and leaves the drawing with its joints. An undo brings
    // back the very wall the earlier steps of the history, the openings'
    // ones too, know: a copy of it in its place would leave them pointing
    // at a wall no longer shown.
    auto* edited = new CTipoMurRec(wall, wall->parentItem());
    edited->setZValue(wall->zValue());
    edited->setFlags(wall->flags());
    edited->setOnlyDeleted(true);
    riportaMuro(old);
    discardWallCopy();
    ScenaDocumento* steps = win->scena();
    if (stack) {
        if (QUndoCommand* step = steps->passoCancella(wall))
            stack->push(step);
    }
    wall->CancellaMuro(-1);
    if (stack) {
        if (QUndoCommand* step = steps->passoAggiungi(edited, edited->scene(), edited->parentItem(), true))
            stack->push(step);
    } else
        edited->setDeleted(false);
    if (index == 0 && edited->m_agganciaAsse[0])
        edited->setAxeP2Scene(edited->m_ptAggancia[0]);
    else if (index == 1 && edited->m_agganciaAsse[1])
        edited->setAxeP1Scene(edited->m_ptAggancia[1]);

    QList<QGraphicsItem*> list = CTipoMurRec::listaFusione(edited);
    edited->setSelectableMovable();
    edited->m_noChange = false;
    edited->addLabels();
    edited->remakeHandles();
    edited->setSelected(true);
    CTipoMurRec::aggiornaPos(edited);
    CTipoMurRec::fondiMuro(edited, list);
    win->finestra()->usaRenderOneFrame();
    if (s)
        s->clear_list_originWallSelection();
    if (stack)
        stack->endMacro();
    if (s)
        s->setMurToDraw(nullptr);
}

} // namespace

bool CTipoMurRec::manigliaPremuta(RectHandle* grip)
{
    auto drag = std::make_unique<ModificaVertice>(this, grip);
    Documento* win = grip->myDocument();
    if (win && !win->modoDisegno)
        drag->premi(ScenaDocumento::di(grip->scene()));
    grip->affida(std::move(drag));
    return true;
}

QPointF CTipoMurRec::puntoRiferimentoManiglia(const RectHandle* grip) const
{
    static const int opposite[] = {1, 0, 3, 2, 5, 4};
    const int index = grip->index();
    return index >= 0 && index < 6 ? grip->handlePos(opposite[index]) : QPointF();
}
