#pragma once

#include <functional>

#include <QHash>
#include <QLineF>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QVector>

class CTipoMurRec;
class QGraphicsItem;

// The walls under each parent item (a floor, mostly), kept by the walls
// themselves: a wall joins when it is made or read under a parent and
// leaves when it is destroyed. Fusion finds the walls near a point here,
// with one pass over the floor's walls and their own geometry, instead of
// taking the floor's children, which the toolkit sorts again after every
// insertion.
class FloorWalls
{
public:
    // Files the wall under its parent as it is now.
    static void aggiorna(CTipoMurRec* wall);
    static void togli(CTipoMurRec* wall);
    // The live, shown walls under parent whose axis passes within reach of
    // p (parent coordinates), in the order the parent stacks them.
    static QList<CTipoMurRec*> vicini(const QGraphicsItem* parent, QPointF p, double reach)
    {
        return vicini(parent, {qMakePair(p, reach)});
    }
    // The same for any of the points, each with its own reach.
    static QList<CTipoMurRec*> vicini(const QGraphicsItem* parent,
                                      const QVector<QPair<QPointF, double>>& points);
    // The live, shown walls under parent.
    static QList<CTipoMurRec*> tutti(const QGraphicsItem* parent);
    // The live, shown walls under parent whose axis may pass within reach of
    // the segment (parent coordinates): their boxes meet.
    static QList<CTipoMurRec*> lungo(const QGraphicsItem* parent, const QLineF& segment, double reach);

private:
    struct Voce
    {
        const QGraphicsItem* parent = nullptr;
        int posto = -1;
        quint64 ordine = 0;
    };

    static FloorWalls& instance();
    // The walls under parent whose axis box (x0, y0, x1, y1) inBox takes.
    // areas, when given, hold every axis box inBox takes: where the parent
    // keeps a record of its children, only the walls it finds there are
    // looked at.
    static QList<CTipoMurRec*> scegli(const QGraphicsItem* parent,
                                      const std::function<bool(double, double, double, double)>& inBox,
                                      const QVector<QRectF>& areas = {});
    static bool dalRegistro(const QGraphicsItem* parent, const QVector<QRectF>& areas,
                            QVector<CTipoMurRec*>& out);
    void ritira(CTipoMurRec* wall, const Voce& voce);

    QHash<CTipoMurRec*, Voce> m_voci;
    QHash<const QGraphicsItem*, QVector<CTipoMurRec*>> m_piani;
    quint64 m_prossimo = 0;
};
