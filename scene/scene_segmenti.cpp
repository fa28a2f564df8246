// Splitting the selection into plain segments on the current floor.
#include "scene/scene.h"

#include <QGraphicsItem>
#include <QSet>
#include <QUndoStack>

#include "document/documento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/elementkinds.h"
#include "scene/addcommand.h"
#include "scene/compattacommand.h"
#include "scene/deletecommand.h"

namespace {

// Replaces each splittable element of the selection with segments on the current floor, as one
// undo macro. The floor's segments are noted first; after the conversions, the commands gathered
// in the macro are searched for the items they already record. Segments that are new on the floor
// but absent from those commands then get an add step of their own, before the macro closes.
QSet<QGraphicsItem*> segmentiDelPiano(QGraphicsItem* floor)
{
    QSet<QGraphicsItem*> out;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        if (qgraphicsitem_cast<CTipoSegRec*>(child))
            out.insert(child);
    }
    return out;
}

// The items that the commands under command show and hide.
void elementiRegistrati(const QUndoCommand* command, QSet<const QGraphicsItem*>& out)
{
    if (const auto* add = dynamic_cast<const AddCommand*>(command))
        out.insert(add->item());
    if (const auto* compact = dynamic_cast<const CompattaCommand*>(command)) {
        for (const QLineFEx& line : compact->linee())
            out.insert(dynamic_cast<const QGraphicsItem*>(line.parent()));
    }
    // Commands pushed inside a macro become its children and may have children themselves, hence
    // the recursion.
    for (int i = 0; i < command->childCount(); ++i)
        elementiRegistrati(command->child(i), out);
}

} // namespace

bool Scene::separabileInSegmenti(const QGraphicsItem* item)
{
    return ElementKinds::hasTrait(item, ElementKinds::SplitsIntoSegments);
}

void Scene::separaSelezioneInSegmenti()
{
    Documento* win = m_mainWin;
    CTipoLucRec* floor = win ? win->currentLayer() : nullptr;
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty() || !floor)
        return;
    const bool record = win->undoStack && !win->sospendiUndoRedo();
    // Must be taken before the first conversion; later it could not tell old segments from new
    // ones.
    const QSet<QGraphicsItem*> before = segmentiDelPiano(floor);
    if (record)
        win->undoStack->beginMacro(QObject::tr("Separa in segmenti"));
    for (QGraphicsItem* item : selected) {
        auto* element = dynamic_cast<CTipiElementi*>(item);
        if (!separabileInSegmenti(item) || !element || element->deleted())
            continue;
        // The segments are made while the element is still in place; its deletion is recorded
        // afterwards, so undo restores the element first.
        element->convertToSegments(floor);
        win->pushUndoCommand(new DeleteCommand(item));
    }
    if (!record)
        return;
    // A segment that its element made without an add step would stay on
    // undo and be lost to redo: it gets its step here.
    QSet<const QGraphicsItem*> recorded;
    // While a macro is open, the stack already lists it as its last command, with the steps pushed
    // so far as children.
    if (const QUndoCommand* macro = win->undoStack->command(win->undoStack->count() - 1))
        elementiRegistrati(macro, recorded);
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        auto* seg = qgraphicsitem_cast<CTipoSegRec*>(child);
        if (!seg || before.contains(child) || recorded.contains(child) || seg->deleted())
            continue;
        seg->setSelectableMovable();
        win->pushUndoCommand(new AddCommand(seg, this, floor, true));
    }
    win->undoStack->endMacro();
}
