#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <QList>
#include <QPointer>
#include <QUndoCommand>

#include "core/registrotipi.h"
#include "scene/elaborateditems.h"
#include "elements/testoquota.h"
#include "scene/geometrysnapshot.h"

class CTipiElementi;
class QGraphicsItem;
class QGraphicsScene;

// Records where the items are before a move; the caller moves them after the
// push. Undo and redo swap the recorded placement with the current one.
class MoveCommand : public QUndoCommand
{
public:
    MoveCommand(QGraphicsScene* scene, QUndoCommand* parent = nullptr, bool seleziona = true);
    MoveCommand(QGraphicsScene* scene, QList<CTipiElementi*> listItem, QUndoCommand* parent = nullptr,
                bool seleziona = true);
    ~MoveCommand() override;

    void undo() override;
    void redo() override;
    int id() const override { return 1234; }
    bool mergeWith(const QUndoCommand*) override { return false; }

    // Records the elements' shapes too, before a move that may set them on
    // new positions of their own: the release of a grip's drag of the
    // selection puts each element's position on its own reference point (a
    // segment's first end, a rectangle's centre), which moves its shape
    // under its position, and the position alone put back would leave the
    // shape off by as much.
    void recordShapes();

private:
    // What a step gathers over its records.
    struct Passo
    {
        // Refreshed after the step.
        QList<CTipiElementi*> refresh;
        // Those whose grips were put back, and nothing else of them.
        QList<CTipiElementi*> gripOwners;
    };

public:
    // What the move does with an item of each kind beyond the common
    // placement (UndoKindSteps), for the kinds with a way of their own.
    struct Modo
    {
        // Left out while the element it belongs to is moved too: it goes
        // with it.
        bool segueIlProprietario = false;
        // Readies the item and records what it keeps of it beyond its
        // transform and scene position; false when it keeps no place of
        // the common placement.
        bool (*registra)(ElaboratedItems* rec, QGraphicsItem* item) = nullptr;
        // Puts the item back in a step in place of the common placement;
        // answers the element to refresh, if any.
        CTipiElementi* (MoveCommand::*posa)(ElaboratedItems* rec, QGraphicsItem* item, bool isUndo,
                                            Passo& passo) = nullptr;
    };
    static const RegistroTipi<Modo>& modi();

private:
    void record(const QList<QGraphicsItem*>& items);
    void step(bool isUndo);
    // Puts a grip back; answers the element to refresh, if any.
    CTipiElementi* placeGrip(ElaboratedItems* rec, QGraphicsItem* grip, bool isUndo);
    CTipiElementi* posaManiglia(ElaboratedItems* rec, QGraphicsItem* grip, bool isUndo, Passo& passo);
    // An opening goes back to its place and width on its wall.
    CTipiElementi* posaApertura(ElaboratedItems* rec, QGraphicsItem* item, bool isUndo, Passo& passo);
    void placeItem(ElaboratedItems* rec, QGraphicsItem* item, bool isUndo);
    // The grip a record stands for, made again when it was dropped.
    static QGraphicsItem* grip(const ElaboratedItems& rec);

    std::vector<std::unique_ptr<ElaboratedItems>> movedList;
    // The other placement of the element of a record: before the move, or
    // after it once undone.
    std::unordered_map<const ElaboratedItems*, GeometrySnapshot> shapes;
    bool undone = false;
    // The texts of the chains whose grips move, as the other side of the
    // step has them: a grip's move lays a chain's texts out again, which
    // would lose what the user typed into them or where they were dragged.
    std::vector<std::pair<QPointer<CTipiElementi>, QVector<TestoQuota>>> testiCatene;
    QPointer<QGraphicsScene> myGraphicsScene;
};
