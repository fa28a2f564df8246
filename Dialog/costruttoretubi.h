#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QPolygonF>
#include <QVector>

class Documento;

// What the sweeps' builders share: the elements they make on the current
// floor, each put above the others, selectable and movable, with grips
// unless they go into one object.
class CostruttoreTubi
{
public:
    const QList<QGraphicsItem*>& elementi() const { return m_elementi; }
    // Elements that go into one object get no grips: the object takes them
    // away.
    void setManiglie(bool grips) { m_maniglie = grips; }

protected:
    explicit CostruttoreTubi(Documento* win)
        : win(win)
    {
    }

    // A flat 3D polygon of the current floor over plan, with its vertex
    // heights, standing on quota; not yet among those made.
    class CTipoSolSpezRec* nuovoPiano(const QPolygonF& plan, const QVector<qreal>& heights, double quota);
    // Such a polygon as a cap, among those made.
    void creaTappo(const QPolygonF& plan, const QVector<qreal>& heights, double quota);
    // A new run: none made yet.
    void ricomincia() { m_elementi.clear(); }
    // The element joins those made: its grips, its outline, above the rest.
    template <class Elemento>
    void aggiungi(Elemento* e)
    {
        if (m_maniglie)
            e->addHandles();
        e->createSelectionPolygon();
        inCima(e);
        e->setFlag(QGraphicsItem::ItemIsSelectable, true);
        e->setFlag(QGraphicsItem::ItemIsMovable, true);
        m_elementi.append(e);
    }

    Documento* win;

private:
    void inCima(QGraphicsItem* item);

    QList<QGraphicsItem*> m_elementi;
    bool m_maniglie = true;
};
