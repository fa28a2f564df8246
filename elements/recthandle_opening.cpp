// The door and window grips' own steps: grips 0 and 1 resize the opening
// along its wall, grip 2 flips it; the release has the wall make the
// opening anew from the new distance and width, as one undo step.
#include "document/scenadocumento.h"
#include "document/finestradocumento.h"
#include "elements/recthandle.h"

#include <QGraphicsScene>
#include <QUndoStack>

#include "document/documento.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomurrec.h"

bool RectHandle::pressOpening()
{
    auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(parentItem());
    Documento* win = myDocument();
    if (!opening || !win || !win->finestra()->strumentoAperturePremuto())
        return false;
    const QList<QGraphicsItem*> children = opening->childItems();
    for (QGraphicsItem* child : children) {
        if (qgraphicsitem_cast<RectHandle*>(child))
            child->setSelected(false);
    }
    if (indexParent == 2 && !win->modoDisegno) {
        opening->setBiPF(!opening->getBiPF());
        opening->updateHandles();
        opening->upodateAllLabels(opening->getFont());
        m_invertiAperture = true;
    } else {
        m_dist_opening = opening->dist_abs_extr_1();
    }
    return true;
}

void RectHandle::commitOpening()
{
    auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(parentItem());
    CTipoMurRec* wall = opening ? opening->parentWall() : nullptr;
    Documento* win = myDocument();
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
        opening->setDist_abs_extr_1(m_dist_opening);
        wall->updateOpening();
        opening->updateHandles();
        return;
    }
    QUndoStack* stack = win->sospendiUndoRedo() ? nullptr : win->undoStack;
    if (stack)
        stack->beginMacro(m_invertiAperture ? QObject::tr("Inverti apertura")
                                            : QObject::tr("Modifica larghezza apertura"));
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
