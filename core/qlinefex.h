#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRgb>

class CTipiElementi;

// A line of an element's outline: the segment with the element it belongs to,
// its colour and pen thickness. Used by value.
class QLineFEx : public QLineF
{
public:
    QLineFEx() = default;
    QLineFEx(const QLineF& line, CTipiElementi* parent);
    QLineFEx(qreal x1, qreal y1, qreal x2, qreal y2, CTipiElementi* parent);
    QLineFEx(const QPointF& p1, const QPointF& p2);
    QLineFEx(const QLineFEx& other) = default;
    QLineFEx& operator=(const QLineFEx& other) = default;

    CTipiElementi* parent() const { return m_parent; }
    void setParent(CTipiElementi* parent) { m_parent = parent; }

    QLineF getLineF() const { return QLineF(p1(), p2()); }

    unsigned getRGBColor() const { return m_rgb; }
    void setRGBColor(const unsigned& rgb) { m_rgb = rgb; }

    float getSpes() const { return m_spes; }
    void setSpes(float spes) { m_spes = spes; }

    // Set on a line made by the joining of segments (it replaces the joined ones).
    bool m_aggiunto = false;

private:
    CTipiElementi* m_parent = nullptr;
    QRgb m_rgb = 0xff000000;
    float m_spes = 0;
};

// The first crossing, inside both segments, of two lines of different
// elements that lies within tol of P on both axes; P becomes that crossing.
bool findIntersection(QList<QLineFEx>* lines, QPointF& P, double tol);
