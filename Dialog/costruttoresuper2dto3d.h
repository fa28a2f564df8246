#pragma once

#include <QList>
#include <QPolygonF>

#include <vector>

#include "Dialog/parametrisuper2dto3d.h"
#include "Dialog/costruttoretubi.h"
#include "core/globaliunit.h"
#include "elements/contorni2d.h"

class Documento;
class QGraphicsItem;

// The 2D-to-3D converter: each line, arc, circle, ellipse, rectangle or
// polygon becomes a tube, a rectangle or ellipse section chosen by its pen
// thickness swept along its outline, lying on the floor or stood up in the
// vertical plane through the floor's x axis; a filled one also gets a face
// over its outline. The elements are made, not yet confirmed by any
// command.
class CostruttoreSuper2Dto3D : public CostruttoreTubi
{
public:
    using Percorso = Contorni2D::Contorno;

    // rows: how many rows the section table has; an item whose pen thickness
    // has none takes the last.
    CostruttoreSuper2Dto3D(Documento* win, const ParametriSuper2Dto3D& parametri, int rows);

    // The outline of a selected element; false for a kind that has none
    // here. A line too short to follow has no points.
    static bool percorsoDi(QGraphicsItem* item, Percorso& percorso);
    // Whether any of the items is of a kind that is converted.
    static bool haPercorsi(const QList<QGraphicsItem*>& items);

    // The section of a row, centred on the origin, and whether the mesh
    // over it is smoothed.
    QPolygonF calcExtrudePolygon(int row, bool* smooth = nullptr) const;
    // The row an item of that pen thickness takes.
    int rigaDi(int spessore) const;

    // One tube (and face) per item, in their order.
    void Crea(const QList<QGraphicsItem*>& items);
    // What the last item left in the record's working values.
    const ParametriSuper2Dto3D& parametri() const { return m_p; }

private:
    void converti(const Percorso& percorso);
    void CreaTubaggio(const Percorso& percorso, const QPolygonF& section, bool smooth);
    void CreaTappo(const std::vector<tPunto>& ring, double quota);
    void creaFaccia(const Percorso& percorso);

    ParametriSuper2Dto3D m_p;
    int m_righe;
};
