#pragma once

#include <vector>

#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QPointer>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <QVector>

#include "core/registrotipi.h"

class CTipiElementi;
class QGraphicsItem;

// The placement and shape of one element, and of the elements inside it
// (object members, holes, openings), as a transform finds them. Putting it
// back undoes any transform exactly, where applying the inverse transform
// would leave rounding behind, or divide by a zero factor.
class GeometrySnapshot
{
public:
    explicit GeometrySnapshot(QGraphicsItem* item);

    // Puts the recorded state back and refreshes grips, labels and the 3D
    // object; an element freed meanwhile is skipped.
    void restore() const;
    // The same but for the 3D object, which the caller builds.
    void restoreIn2D() const;
    QGraphicsItem* item() const;
    // The same element in the same place and shape: a transform that leaves
    // every snapshot equal changed nothing.
    bool operator==(const GeometrySnapshot& other) const;
    bool operator!=(const GeometrySnapshot& other) const { return !(*this == other); }

    // What a kind records beyond its place, its line and its polygon, and
    // how it puts it back: some setters before the polygon's points are
    // given back (a wall's and an opening's, after the line's), the others
    // after them.
    struct Forma
    {
        void (*cattura)(QGraphicsItem* item, GeometrySnapshot& snapshot) = nullptr;
        void (*primaDeiPunti)(QGraphicsItem* item, const GeometrySnapshot& snapshot) = nullptr;
        void (*dopoIPunti)(QGraphicsItem* item, const GeometrySnapshot& snapshot) = nullptr;
    };
    static const RegistroTipi<Forma>& forme();

private:
    void restoreOwn(QGraphicsItem* item) const;

    QPointer<CTipiElementi> m_element;
    QPointF m_pos;
    QTransform m_transform;
    qreal m_rotation = 0;
    qreal m_scale = 1;
    QLineF m_line;
    QLineF m_outline[4];
    QPolygonF m_polygon;
    QVector<qreal> m_heights;
    // A polygon's contour ends: an offset may split or join its contours.
    QVector<int> m_contorni;
    bool m_semplice = true;
    // An arc's circle: centre x, y, radius, start and end angle; a
    // sector's two angles.
    QVector<qreal> m_arc;
    // A stair's tread depth, width, landings, level, rise and riser.
    QVector<qreal> m_scala;
    // A wall's lengths and the face properties a mirror swaps; an opening's
    // place, width and heights.
    struct Lati
    {
        bool operator==(const Lati& o) const;
        double spess[2] = {0, 0};
        double altez[2] = {0, 0};
        double quota[2] = {0, 0};
        bool vis[4] = {true, true, true, true};
        class CTipoMateriale* mat[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
        int inizioStratigrafia = 0;
        QPen pen;
        double larghezza = 0;
        double distanza = 0;
        double soglia = 0;
        double altezza = 0;
    } m_lati;
    // Ellipses: rectangle, radii, centre, base height and solid height.
    QRectF m_rect;
    qreal m_ellisse[4] = {0, 0, 0, 0};
    QPointF m_centro;
    // Rectangles: the rectangle above, origin, base height and solid height.
    QPointF m_origine;
    qreal m_quota = 0;
    qreal m_altezza = 0;
    // Meshes: each grid row's points and heights, the vertices (their
    // heights in m_heights) and the level in m_quota.
    QVector<QPolygonF> m_righe;
    QVector<QVector<double>> m_quoteRighe;
    QVector<QPointF> m_vertici;
    // Objects: the placement they rebuild their transform from.
    struct Posa
    {
        bool operator==(const Posa& o) const;
        qreal rotazione = 0;
        qreal scalaX = 1;
        qreal scalaY = 1;
        QRectF riquadro;
        QRectF riquadroIniziale;
        QTransform trasformazioneIniziale;
        QPointF centroIniziale;
        qreal zMin = 0;
        qreal zMax = 0;
        qreal altezza = 0;
    } m_posa;
    std::vector<GeometrySnapshot> m_children;
};
