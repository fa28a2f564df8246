#pragma once

#include <QCoreApplication>
#include <QList>
#include <QUndoCommand>

#include "scene/elaborateditems.h"

class MainWindow;
class QGraphicsScene;

// Switches lights on or off; with no light among the items it switches the
// window's default light.
class ChangeLightOnOffCommand : public QUndoCommand
{
public:
    ChangeLightOnOffCommand(QList<QGraphicsItem*> list, bool on, MainWindow* mwin,
                            QUndoCommand* parent = nullptr);
    ~ChangeLightOnOffCommand() override;

    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand* other) override { return QUndoCommand::mergeWith(other); }

private:
    void finish();

    QGraphicsScene* myGraphicsScene = nullptr;
    QList<ElaboratedItems*> changedList;
    bool myValue = false;
    bool defaultValue = false;
    MainWindow* win = nullptr;
};
