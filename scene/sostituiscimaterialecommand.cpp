/*
 * Replaces one material with another throughout a list of objects and can restore either state
 * slot by slot. The first redo takes a snapshot, lets each object do its own replacement, then
 * takes a second one; after that, undo and redo just write a snapshot back. Both kinds of write
 * run with the document's undo recording suspended and finish by refreshing the 3D view.
 */
#include "scene/sostituiscimaterialecommand.h"

#include <QObject>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipoobjrec.h"
#include "elements/slotmateriali.h"

namespace {

// Openings come before their frames: a slot 0 written back first, the frame
// parts after it take their own materials again.
template <typename F>
void perOgniSlot(QGraphicsItem* item, F&& f)
{
    const int count = SlotMateriali::numero(item);
    for (int i = 0; i < count; ++i)
        f(item, i);
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children)
        perOgniSlot(child, f);
}

} // namespace

SostituisciMaterialeCommand::SostituisciMaterialeCommand(const QList<CTipoObjRec*>& objects,
                                                         CTipoMateriale* from, CTipoMateriale* to,
                                                         Documento* win, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_from(from)
    , m_to(to)
    , m_win(win)
{
    setText(QObject::tr("Sostituisci materiale"));
    for (CTipoObjRec* object : objects)
        m_objects.append(object);
}

QVector<SostituisciMaterialeCommand::Slot> SostituisciMaterialeCommand::registra() const
{
    QVector<Slot> list;
    for (const QPointer<CTipoObjRec>& object : m_objects) {
        if (!object)
            continue;
        perOgniSlot(object.data(), [&list](QGraphicsItem* item, int slot) {
            // An item that is not a CTipiElementi gets a null guard, and scrivi passes over it as
            // it does over a freed one.
            list.append({dynamic_cast<CTipiElementi*>(item), item, slot, SlotMateriali::leggi(item, slot)});
        });
    }
    return list;
}

void SostituisciMaterialeCommand::scrivi(const QVector<Slot>& list)
{
    // The frame's own undo steps must not land on the stack under this one.
    const bool sospeso = m_win && m_win->sospendiUndoRedo();
    if (m_win)
        m_win->setSospendiUndoRedo(true);
    for (const Slot& s : list) {
        if (s.guard)
            SlotMateriali::scrivi(s.item, s.slot, s.material);
    }
    // Put back as found rather than set to false, so a caller that had already suspended recording
    // keeps it suspended.
    if (m_win)
        m_win->setSospendiUndoRedo(sospeso);
    aggiorna3D();
}

void SostituisciMaterialeCommand::aggiorna3D()
{
    for (const QPointer<CTipoObjRec>& object : m_objects) {
        if (object)
            object->update3D();
    }
    if (!m_win)
        return;
    if (m_win->aggiornaSubito3D) {
        m_win->finestra()->usaRenderOneFrame();
        m_win->daAggiornare3D = false;
    } else {
        m_win->daAggiornare3D = true;
    }
}

void SostituisciMaterialeCommand::redo()
{
    // Only the first call runs the replacement; later ones write m_dopo, so they don't depend on
    // what sostituisciMateriale would do by then.
    if (m_fatto) {
        scrivi(m_dopo);
        return;
    }
    m_fatto = true;
    m_prima = registra();
    const bool sospeso = m_win && m_win->sospendiUndoRedo();
    if (m_win)
        m_win->setSospendiUndoRedo(true);
    for (const QPointer<CTipoObjRec>& object : qAsConst(m_objects)) {
        if (object)
            object->sostituisciMateriale(m_from, m_to);
    }
    if (m_win)
        m_win->setSospendiUndoRedo(sospeso);
    m_dopo = registra();
    bool cambiato = false;
    // The lists are compared by index: both come from the same walk, so the replacement must not
    // add, remove or reorder items or slots.
    for (int i = 0; i < m_prima.size() && !cambiato; ++i)
        cambiato = m_prima.at(i).material != m_dopo.at(i).material;
    if (!cambiato) {
        // QUndoStack deletes a command that is obsolete after its redo, so no empty step remains.
        setObsolete(true);
        return;
    }
    aggiorna3D();
}

void SostituisciMaterialeCommand::undo()
{
    scrivi(m_prima);
}
