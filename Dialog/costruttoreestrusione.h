#pragma once

#include <QList>
#include <QPolygonF>
#include <QVector>

#include "Dialog/parametriestrusione.h"

class CTipoSolSpezRec;
class Documento;
class QGraphicsItem;

// Profiles swept along a straight path: each outline of a polygon,
// segment, arc, circle or rectangle stands up (its drawn height above the
// floor's x axis becomes a height), or is tilted with the slope, and sweeps
// up the screen by the depth; one two-row grid mesh per profile, closed by
// a flat cap at each end when asked. Depth 0 gives the profile alone, as
// one upright face.
class CostruttoreEstrusione
{
public:
    CostruttoreEstrusione(Documento* win, const ParametriEstrusione& parametri);

    // The kinds a profile is read from.
    static bool utilizzabile(const QGraphicsItem* item);

    // Whether what the sources give lies within the measures a drawing
    // keeps.
    bool entroMisure(const QList<QGraphicsItem*>& sources) const;
    // The source element becomes a polygon (its own undo step inside the
    // caller's) and then what is built; the polygon goes again.
    void estrudi(QGraphicsItem* source);
    // The profile in floor coordinates (a closed one ends on its first
    // point again) with the style of polygon.
    void CreaEstrusione(const QPolygonF& profile, CTipoSolSpezRec* style);

    // Elements that go into one object get no grips: the object takes
    // them away.
    void setManiglie(bool grips) { m_maniglie = grips; }
    const QList<QGraphicsItem*>& elementi() const { return m_elementi; }

private:
    struct Punto
    {
        double x = 0;
        double y = 0;
        double z = 0;
    };
    void anelli(const QPolygonF& profile);
    void CreaTappo(bool first);
    void alza(QGraphicsItem* item);

    Documento* win;
    ParametriEstrusione m_p;
    CTipoSolSpezRec* m_stile = nullptr;
    QVector<Punto> m_inizio;
    QVector<Punto> m_fine;
    QList<QGraphicsItem*> m_elementi;
    bool m_maniglie = true;
};
