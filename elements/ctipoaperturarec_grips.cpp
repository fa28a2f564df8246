// The door and window grips' own steps: grips 0 and 1 resize the opening
// along its wall, grip 2 flips it; the release has the wall make the
// opening anew from the new distance and width, as one undo step.
#include "document/finestradocumento.h"
#include "elements/ctipoaperturarec.h"

#include <memory>

#include <QGraphicsScene>
#include <QUndoStack>

#include "core/utility.h"
#include "document/documento.h"
#include "document/scenadocumento.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomurrec.h"
#include "elements/recthandle.h"

namespace {

class ModificaApertura : public RectHandle::Trascinamento
{
public:
    ModificaApertura(CTipoAperturaRec* opening, RectHandle* grip)
        : Trascinamento(grip)
        , m_opening(opening)
    {
    }

    bool fine(QGraphicsSceneMouseEvent* event, bool moved) override;

    // The press flipped the opening: the release commits with no move.
    bool m_invertita = false;
    // Where the opening stood along its wall at the press.
    double m_distanza = 0;

private:
    void commit();

    CTipoAperturaRec* m_opening;
};

bool ModificaApertura::fine(QGraphicsSceneMouseEvent* event, bool moved)
{
    if (!moved && !m_invertita)
        return true;
    Documento* win = m_grip->myDocument();
    if (win && !win->modoDisegno)
        commit();
    m_grip->rilascioDiBase(event);
    return true;
}

void ModificaApertura::commit()
{
    CTipoAperturaRec* opening = m_opening;
    CTipoMurRec* wall = opening->parentWall();
    Documento* win = m_grip->myDocument();
    if (!wall || !win)
        return;
    const QLineF axis = opening->getAxeScene();
    // The first end is the one nearer the wall's first end.
    if (!(wall->distanzaSullAsse(axis.p2()) > wall->distanzaSullAsse(axis.p1()))) {
        QLineF l = opening->line();
        utility::swapLine(l);
        opening->setLine(l);
    }
    const double dist = wall->distanzaSullAsse(opening->getAxeScene().p1());
    const double width = opening->getAxeScene().length();
    if (!wall->validateOpening(dist, width, opening, false)) {
        utility::alertMessage(QObject::tr("Apertura non ammissibile!"));
        opening->setDist_abs_extr_1(m_distanza);
        wall->updateOpening();
        opening->updateHandles();
        return;
    }
    QUndoStack* stack = win->sospendiUndoRedo() ? nullptr : win->undoStack;
    if (stack)
        stack->beginMacro(m_invertita ? QObject::tr("Inverti apertura") : QObject::tr("Modifica larghezza apertura"));
    const QFont font = opening->getFont();
    win->pushUndoCommand(win->scena()->passoCancella(opening));
    opening->updateHandles();
    opening->setVisible(false);
    opening->setDeleted(true);
    CTipoAperturaRec* made = wall->addOpeningNew(dist, width, opening);
    if (made) {
        made->upodateAllLabels(font);
        made->setSelectableMovable();
        made->addHandles();
        win->pushUndoCommand(win->scena()->passoAggiungi(made, made->scene(), wall, true));
        // A frame built for the opening's size is built again for the new one.
        if (CTipoInfissoRec* frame = opening->infisso())
            win->finestra()->aggiornaInfisso(made, frame);
        wall->updateOpening();
        made->setSelected(true);
    }
    if (stack)
        stack->endMacro();
}

} // namespace

bool CTipoAperturaRec::manigliaPremuta(RectHandle* grip)
{
    Documento* win = grip->myDocument();
    if (!win || !win->finestra()->strumentoAperturePremuto())
        return false;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (qgraphicsitem_cast<RectHandle*>(child))
            child->setSelected(false);
    }
    auto drag = std::make_unique<ModificaApertura>(this, grip);
    if (grip->index() == 2 && !win->modoDisegno) {
        setBiPF(!getBiPF());
        updateHandles();
        upodateAllLabels(getFont());
        drag->m_invertita = true;
    } else {
        drag->m_distanza = dist_abs_extr_1();
    }
    grip->affida(std::move(drag));
    return true;
}

QPointF CTipoAperturaRec::puntoRiferimentoManiglia(const RectHandle* grip) const
{
    const QLineF axis = getAxeScene();
    return grip->index() == 0 ? axis.p2() : axis.p1();
}
