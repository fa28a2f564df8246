#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/annullodaicampi.h"

#include <QAction>
#include <QUndoCommand>
#include <QUndoStack>

void MainWindow::bindUndoStack()
{
    connect(undoStack, &QUndoStack::cleanChanged, this, &MainWindow::undoCleanChanged);
    // Undo and redo name the step they would take.
    connect(undoStack, &QUndoStack::undoTextChanged, this, &MainWindow::updateUndoMenu);
    connect(undoStack, &QUndoStack::redoTextChanged, this, &MainWindow::updateRedoMenu);
    // Nothing to take back or to do again: the actions say so.
    connect(undoStack, &QUndoStack::canUndoChanged, ui->actionAnnulla, &QAction::setEnabled);
    connect(undoStack, &QUndoStack::canRedoChanged, ui->actionRipristina, &QAction::setEnabled);
    ui->actionAnnulla->setEnabled(undoStack->canUndo());
    ui->actionRipristina->setEnabled(undoStack->canRedo());
    // Every step, undo and redo shows in the 3D window at once, whichever
    // command took it; the requests of one pass make one frame, and a step
    // that left the 3D as it was makes none.
    connect(undoStack, &QUndoStack::indexChanged, this, [this] { renderSeCambiato(); });
    new AnnulloDaiCampi(this);
}

void MainWindow::undoCleanChanged(bool clean)
{
    if (!clean) {
        setWindowModified(true);
    } else if (undoStack->count() > 0) {
        // Undo or redo came back to the state that was saved.
        setWindowModified(false);
    } else if (isWindowModified()) {
        // An emptied history is not the saved state when work is unsaved:
        // no later undo may clear the mark.
        undoStack->resetClean();
    }
}

void MainWindow::modifiedMarkChanged()
{
    if (!undoStack)
        return;
    // A step still being made has no state to call saved; the toolkit
    // refuses it there (and says so), and the step's own end settles the mark.
    const bool macroAperta =
        undoStack->count() == undoStack->index() + 1 && !undoStack->canUndo() && !undoStack->canRedo();
    if (!isWindowModified()) {
        // Saved or loaded: this state of the history is the saved one.
        if (!undoStack->isClean() && !macroAperta)
            undoStack->setClean();
    } else if (undoStack->isClean()) {
        // Changed outside the stack: no state of the history is saved now.
        undoStack->resetClean();
    }
}

void MainWindow::setLimiteAnnulla(int limit)
{
    limit = qMax(0, limit);
    if (!undoStack || undoStack->undoLimit() == limit)
        return;
    undoStack->clear();
    undoStack->setUndoLimit(limit);
}
