#pragma once

#include <QList>
#include <QString>

class QGraphicsItem;

// How deep the item tree nests where a document is read back: the reader
// enters one level for an element as a node of the tree (a floor's own),
// for an element whose record holds others, and for what it holds; it
// stops past StreamIO::kLivelliMassimi. What would nest deeper is neither
// made nor written.
class Annidamento
{
public:
    // The deepest level the reader enters for item and all it holds, when
    // it meets item at depth; listed: item is a node of the tree, not
    // inside its owner's record.
    static int profondita(const QGraphicsItem* item, int depth, bool listed);
    // The depth at which parent's elements are read, and whether as nodes
    // of the tree; no parent is the top, where the floors are.
    static int profonditaFigli(const QGraphicsItem* parent, bool* listed);
    // Whether items under parent, inside oggetti objects one within
    // another, would be read back; a null parent is the top (items are
    // floors then).
    static bool entra(const QGraphicsItem* parent, const QList<QGraphicsItem*>& items, int oggetti = 0);
    // The reason given when they would not.
    static QString oltreIlLimite();
};
