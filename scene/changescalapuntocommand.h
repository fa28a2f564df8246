#pragma once

#include <QList>
#include <QPointer>
#include <QUndoCommand>

#include "scene/elaborateditems.h"

class MainWindow;
class MyPuntoGraphicItem;
class CTipiElementi;

// Sets the marker scale of the selected 3D points, or of the window's default point when none is selected.
class ChangeScalaPuntoCommand : public QUndoCommand
{
public:
    ChangeScalaPuntoCommand(qreal scale, MainWindow* window);
    ~ChangeScalaPuntoCommand() override;

    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand*) override { return false; }

private:
    void apply(bool newValue);

    MainWindow* win = nullptr;
    QList<ElaboratedItems*> changedList;
    // A point freed meanwhile is skipped, never touched.
    QList<QPointer<CTipiElementi>> guards;
    qreal myValue;
    qreal defaultValue;
};
