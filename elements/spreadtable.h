#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QVector>

#include <functional>
#include <vector>

class QGraphicsItem;

// Where the painted trees of a floor's elements reached past the elements'
// own boxes, filed by where their own box lies, so that a change of the
// scene looks only at the elements near the areas it reports, not at every
// element of the floor with labels or grips.
class SpreadTable
{
public:
    struct Spread
    {
        QRectF tree;
        QRectF own;
        // The element's object when it drew grips of its own, guarded: a key
        // may stand for an element freed since, and is never followed.
        QPointer<QObject> grips;
    };

    bool isEmpty() const { return m_entries.isEmpty(); }
    int size() const { return m_entries.size(); }
    // element must be there.
    const Spread& value(QGraphicsItem* element) const { return m_entries.find(element)->spread; }

    void insert(QGraphicsItem* element, const Spread& spread);
    void remove(QGraphicsItem* element);

    // The elements whose own box may lie within one of areas: those filed
    // near them, or all of them where looking near would cost more.
    void near(const QList<QRectF>& areas, std::vector<QGraphicsItem*>& out) const;
    // Hands each of those to take with its spread; the ones it answers true
    // for leave the table. take must not change the table.
    void takeNear(const QList<QRectF>& areas, const std::function<bool(QGraphicsItem*, const Spread&)>& take);

private:
    struct Entry
    {
        Spread spread;
        quint64 cell = 0;
    };
    quint64 cellOf(qreal x, qreal y) const;
    quint64 cellOf(const QRectF& own) const { return cellOf(own.center().x(), own.center().y()); }
    void file(QGraphicsItem* element, quint64 cell);
    void unfile(QGraphicsItem* element, quint64 cell);
    // Those filed near areas into out; false, with nothing in out, where
    // all of them are to be looked at.
    bool filedNear(const QList<QRectF>& areas, std::vector<QGraphicsItem*>& out) const;
    // Files every entry again, in cells about the size of their boxes.
    void rebuild();

    QHash<QGraphicsItem*, Entry> m_entries;
    // By the cell of the own box's centre.
    QHash<quint64, QVector<QGraphicsItem*>> m_cells;
    qreal m_cell = 1;
    int m_builtFor = 0;
};
