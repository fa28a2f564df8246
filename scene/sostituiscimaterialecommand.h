#pragma once

#include <QList>
#include <QPointer>
#include <QUndoCommand>
#include <QVector>

class CTipiElementi;
class CTipoMateriale;
class CTipoObjRec;
class Documento;
class QGraphicsItem;

// One material replaced by another in the contents of objects, as one undo
// step. Every material slot under the objects is recorded before and after
// the first redo, so undo and redo give each slot its exact material, the
// parts of a door or window frame included (a frame's slot 0 would otherwise
// carry its material into all of them). A replacement that changes no slot
// leaves no step.
class SostituisciMaterialeCommand : public QUndoCommand
{
public:
    SostituisciMaterialeCommand(const QList<CTipoObjRec*>& objects, CTipoMateriale* from, CTipoMateriale* to,
                                Documento* win, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    struct Slot
    {
        // The guard outlives elements freed with their floor.
        QPointer<CTipiElementi> guard;
        QGraphicsItem* item;
        int slot;
        CTipoMateriale* material;
    };
    QVector<Slot> registra() const;
    void scrivi(const QVector<Slot>& list);
    void aggiorna3D();

    QList<QPointer<CTipoObjRec>> m_objects;
    CTipoMateriale* m_from;
    CTipoMateriale* m_to;
    Documento* m_win;
    bool m_fatto = false;
    QVector<Slot> m_prima;
    QVector<Slot> m_dopo;
};
