#pragma once

#include <QColor>
#include <QPolygonF>

#include "core/registrotipi.h"

class Documento;
class QGraphicsItem;

// One row per element kind the overlay sorts: how its shape is taken in the
// scene, which properties must also agree for two elements to be the same,
// how a copy is made, and how a shared and a demolished copy are finished.
// New work of every kind, sorted or not, is finished by segnaNuovo.
struct RigaSovrapposto
{
    int codice; // TYPE_…
    // The shape compared, in scene coordinates.
    QPolygonF (*forma)(QGraphicsItem* item);
    // The further properties, compared exactly.
    bool (*stesseProprieta)(QGraphicsItem* a, QGraphicsItem* b);
    // A copy with every property of the source, under parent, owned by win.
    QGraphicsItem* (*copia)(QGraphicsItem* sorgente, QGraphicsItem* parent, Documento* win);
    // What a copy shown unchanged gets beyond its labels and grips.
    void (*condiviso)(QGraphicsItem* copia);
    // A copy shown as demolished: its colours, labels and grips.
    void (*demolito)(QGraphicsItem* copia, const QColor& colore, Documento* win);

    // The kinds in the order they are matched.
    static const RigaSovrapposto* begin();
    static const RigaSovrapposto* end();
    // The row of a type code (bare TYPE_… or UserType + code); null for a
    // kind not sorted.
    static const RigaSovrapposto* di(int codice);

    // New work, and demolished elements of kinds not sorted: the pen (and
    // for filled kinds the area) in colore, grips, labels, an object's hatch
    // rectangle; the element keeps its fill.
    static void segnaNuovo(QGraphicsItem* item, const QColor& colore, Documento* win);
    // What new work of a kind gets beyond its pen, grips and labels.
    using Nuovo = void (*)(QGraphicsItem* item, const QColor& colore, Documento* win);
    static const RegistroTipi<Nuovo>& nuovi();
    // The rectangle of hatch marks over an object, a child of it.
    static void tratteggio(QGraphicsItem* oggetto, const QColor& colore, Documento* win);
};
