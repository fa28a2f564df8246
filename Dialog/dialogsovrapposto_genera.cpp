// The overlay of two states of a floor: the working floors, the copies of
// both states sorted by kind, the order of the phases and the clean-up.
// Everything the overlay floor gains or loses is one undo step.

#include "Dialog/dialogsovrapposto.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QMessageBox>
#include <QSet>
#include <QUndoCommand>
#include <QUndoStack>

#include "Dialog/rigasovrapposto.h"
#include "core/globaliunit.h"
#include "document/documento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/elementkinds.h"
#include "io/cserialize.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"

namespace {

// Gives null for a graphics item that is not a plan element, so callers going through raw child
// lists must test the result.
CTipiElementi* elemento(QGraphicsItem* item)
{
    return dynamic_cast<CTipiElementi*>(item);
}

bool muro(const QGraphicsItem* item)
{
    return item->type() == QGraphicsItem::UserType + TYPE_WALL;
}

// The elements a state shows: visible and not deleted.
QList<QGraphicsItem*> elementiVisibili(CTipoLucRec* piano)
{
    QList<QGraphicsItem*> out;
    const QList<QGraphicsItem*> figli = piano->visibileChildItems();
    for (QGraphicsItem* item : figli) {
        CTipiElementi* e = elemento(item);
        if (e && !e->deleted())
            out.append(item);
    }
    return out;
}

// A copy of item on floor, whatever its kind does with changeParentItem.
QGraphicsItem* copiaSu(QGraphicsItem* item, CTipoLucRec* piano)
{
    // The item must be a plan element, as the cast is not tested here; the lists from
    // elementiVisibili() hold no others.
    CTipiElementi* copia = elemento(item)->newclone();
    auto* g = dynamic_cast<QGraphicsItem*>(copia);
    if (!g)
        return nullptr;
    copia->changeParentItem(piano);
    if (g->parentItem() != piano)
        g->setParentItem(piano);
    return g;
}

} // namespace

// Delivers only the queued method calls addressed to the scene. User input and repaints stay in
// the queue, so nothing else can step in halfway through a run.
void DialogSovrapposto::consegnaScena()
{
    if (QGraphicsScene* scena = pianoSovrapposto->scene())
        QCoreApplication::sendPostedEvents(scena, QEvent::MetaCall);
}

// Run twice, once for the sorted kinds and once for the walls. The floors are put in the scene so
// that their children are in it too: raccogliTolti() takes an element without a scene for a
// removed one.
void DialogSovrapposto::creaPianiTemporanei()
{
    QGraphicsScene* scena = pianoSovrapposto->scene();
    pianoOriginaleTemp = static_cast<CTipoLucRec*>(pianoOriginale->newclone());
    pianoModificatoTemp = static_cast<CTipoLucRec*>(pianoModificato->newclone());
    for (CTipoLucRec* piano : {pianoOriginaleTemp, pianoModificatoTemp}) {
        if (scena && !piano->scene())
            scena->addItem(piano);
    }
}

// Deleting a floor deletes its remaining children, so whatever must survive has to be moved to the
// overlay first. The pointers are reset, which makes a second call harmless.
void DialogSovrapposto::eliminaPianiTemporanei()
{
    for (CTipoLucRec** piano : {&pianoModificatoTemp, &pianoOriginaleTemp}) {
        if (!*piano)
            continue;
        if ((*piano)->scene())
            (*piano)->scene()->removeItem(*piano);
        delete *piano;
        *piano = nullptr;
    }
}

template <class T>
void DialogSovrapposto::raccogliTolti(const QList<T*>& prima, const QList<T*>& dopo)
{
    const QSet<T*> restano(dopo.begin(), dopo.end());
    for (T* item : prima) {
        // Both conditions are needed: an element missing from the later list but still in the
        // scene belongs to a parent there, and freeing it through m_tolti would delete it twice.
        if (!restano.contains(item) && !item->scene())
            m_tolti.append(item);
    }
}

// The template body is visible only in this source file, while abbinaSegmenti() calls it from
// another. A further element type needs its own line here.
template void DialogSovrapposto::raccogliTolti(const QList<CTipoSegRec*>&, const QList<CTipoSegRec*>&);
template void DialogSovrapposto::raccogliTolti(const QList<CTipoMurRec*>&, const QList<CTipoMurRec*>&);

// m_originali points at the real elements of the original floor, which the matching may read but
// not change or free. m_modificati points at copies, which it may delete. Walls are left out
// because confrontaMuri() and contorniMuri() handle them.
void DialogSovrapposto::copiaEOrdina()
{
    // The modified state as copies: the modified floor itself never changes.
    for (QGraphicsItem* item : elementiVisibili(pianoModificato)) {
        if (!muro(item))
            copiaSu(item, pianoModificatoTemp);
    }
    const QList<QGraphicsItem*> originali = elementiVisibili(pianoOriginale);
    for (QGraphicsItem* item : originali) {
        if (muro(item))
            continue;
        if (RigaSovrapposto::di(item->type()))
            m_originali[item->type()].append(item);
        else if (QGraphicsItem* copia = copiaSu(item, pianoOriginaleTemp))
            // A kind that is not compared is shown from both states.
            RigaSovrapposto::segnaNuovo(copia, coloreDemolizioni, win);
    }
    // Copies of a kind without a row are not listed, but they stay on the working floor and so end
    // up on the overlay as new work.
    const QList<QGraphicsItem*> modificati = CSerialize::childVisibleItems(pianoModificatoTemp);
    for (QGraphicsItem* item : modificati) {
        if (RigaSovrapposto::di(item->type()))
            m_modificati[item->type()].append(item);
    }
}

// The rows hold bare type codes, while item->type() and the map keys include UserType, hence the
// sum for the generic case.
void DialogSovrapposto::abbinaTipi()
{
    for (const RigaSovrapposto* r = RigaSovrapposto::begin(); r != RigaSovrapposto::end(); ++r) {
        if (r->codice == TYPE_SEGMENTI)
            abbinaSegmenti();
        else if (r->codice == TYPE_POLYGON)
            abbinaPoligoni();
        else
            abbinaGenerico(QGraphicsItem::UserType + r->codice);
    }
}

void DialogSovrapposto::spostaSulSovrapposto()
{
    // The child list is taken beforehand because setParentItem() removes the item from the floor
    // being walked.
    const QList<QGraphicsItem*> nuovi = pianoModificatoTemp->childItems();
    for (QGraphicsItem* item : nuovi) {
        if (!elemento(item))
            continue;
        RigaSovrapposto::segnaNuovo(item, coloreRicostruzioni, win);
        item->setParentItem(pianoSovrapposto);
    }
    // Demolished copies received their colour when they were made, so here they only change floor
    // and become selectable.
    const QList<QGraphicsItem*> demoliti = pianoOriginaleTemp->childItems();
    for (QGraphicsItem* item : demoliti) {
        CTipiElementi* e = elemento(item);
        if (!e)
            continue;
        item->setParentItem(pianoSovrapposto);
        e->setSelectableMovable();
    }
}

void DialogSovrapposto::contorniMuri()
{
    // The earlier state is put back at the end instead of a plain false, so a suspension already
    // set by a caller outlives this method.
    const bool sospeso = win->sospendiUndoRedo();
    win->setSospendiUndoRedo(true);
    for (CTipoLucRec* piano : {pianoOriginale, pianoModificato}) {
        const QList<QGraphicsItem*> figli = piano->childItems();
        for (QGraphicsItem* item : figli) {
            CTipiElementi* e = elemento(item);
            if (muro(item) && e && !e->deleted())
                e->convertToSegments(pianoSovrapposto);
        }
    }
    win->setSospendiUndoRedo(sospeso);
}

// The order of the phases matters: copies are sorted, matched and moved to the overlay before
// their working floors are deleted, and the walls then get a fresh pair. The three floors must be
// different, which the OK handler checks beforehand.
bool DialogSovrapposto::SubGeneraSovraposto()
{
    if (!win || !pianoOriginale || !pianoModificato || !pianoSovrapposto)
        return false;

    // Asked before anything is touched, so refusing leaves the floor and the undo history as they
    // were.
    const QList<QGraphicsItem*> presenti = elementiVisibili(pianoSovrapposto);
    if (!presenti.isEmpty()) {
        QMessageBox box;
        box.setWindowTitle(QCoreApplication::applicationName());
        box.setText(tr("Il piano sovrapposto contiene elementi"));
        box.setInformativeText(tr("Li vuoi cancellare?"));
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Cancel);
        if (box.exec() != QMessageBox::Ok)
            return false;
    }

    // One step takes back the cleared elements and all that is placed.
    auto* passo = new QUndoCommand(tr("Genera sovrapposto"));
    // Run by hand because its parent step is pushed only at the end, while the phases below need
    // the floor already cleared.
    if (!presenti.isEmpty())
        (new DeleteCommand(presenti, passo))->redo();
    // Taken after the clearing and before the first copy, so that the difference at the end is
    // exactly what this run placed.
    const QList<QGraphicsItem*> primaFigli = pianoSovrapposto->childItems();
    const QSet<QGraphicsItem*> prima(primaFigli.begin(), primaFigli.end());

    creaPianiTemporanei();
    copiaEOrdina();
    consegnaScena();
    abbinaTipi();
    spostaSulSovrapposto();
    consegnaScena();

    eliminaPianiTemporanei();
    creaPianiTemporanei();
    confrontaMuri();
    contorniMuri();
    consegnaScena();
    eliminaPianiTemporanei();

    // What the removals took out of the scene is no one's any more.
    for (QGraphicsItem* item : qAsConst(m_tolti))
        elimina(item);
    // These lists hold raw pointers, some of them to elements just freed, and a second run must
    // start from empty ones.
    m_tolti.clear();
    m_originali.clear();
    m_modificati.clear();
    m_segmentiDemoliti.clear();
    m_muriOriginali.clear();
    m_muriModificati.clear();

    QGraphicsScene* scena = pianoSovrapposto->scene();
    const QList<QGraphicsItem*> dopo = pianoSovrapposto->childItems();
    for (QGraphicsItem* item : dopo) {
        // Each new direct child becomes a sub-command of the step. Qt undoes sub-commands in
        // reverse, so the placed elements go first and the cleared ones come back last.
        if (!prima.contains(item) && elemento(item))
            new AddCommand(item, scena, pianoSovrapposto, false, passo);
    }
    win->pushUndoCommand(passo);
    return true;
}
