#pragma once

#include <QImage>
#include <QLine>
#include <QLineF>
#include <QPen>
#include <QRegion>
#include <QTransform>
#include <QVector>

#include <functional>

class QGraphicsLineItem;
class QPainter;
class QPaintEvent;
class QWidget;

// Draws the mouse axes over a plan view's drawing. The view keeps a copy of
// the drawing's pixels as last painted, so that when the axes move their old
// and new places are put back from it instead of repainting every element
// they cross. The drawing is painted again under the axes only where
// something else changed there too: any other change reaches past the axes'
// one-pixel lines (the toolkit's repaints are at least five pixels across),
// so the pixels beside a line tell where it was crossed.
class SovrapposizioneAssi
{
public:
    // The axes changed: their old and new places are repainted.
    void assiCambiati(QWidget* viewport, const QTransform& viewportTransform,
                      const QVector<const QGraphicsLineItem*>& axes);
    // The view's pixels were scrolled by (dx, dy), to viewportTransform:
    // the axes drawn went with them.
    void scorsa(QWidget* viewport, int dx, int dy, const QTransform& viewportTransform);
    // Paints what event asks for: dipingiDisegno paints the drawing over a
    // region of the viewport (with the rubber band, where rubberBand is not
    // empty), then the axes are drawn over it.
    void dipingi(QWidget* viewport, const QPaintEvent* event, const QTransform& viewportTransform,
                 const QVector<const QGraphicsLineItem*>& axes, const QRect& rubberBand,
                 const std::function<void(const QRegion&)>& dipingiDisegno);
    // What a paint of asked, in the viewport's coordinates, takes in: the
    // boxes round groups of many small areas that fill much of their box
    // (painting a box costs less than clipping each element to them all),
    // less what lies over the viewport; else asked itself.
    static QRegion unita(QWidget* viewport, const QRegion& asked);
    // The drawing's pixels as last painted, without the axes or what lies
    // over the view, and where they still stand for the view as it is: while
    // dipingiDisegno runs, as they were before the paint under way.
    const QImage& disegno() const { return m_disegno; }
    const QRegion& disegnoValido() const { return m_valido; }

private:
    // An axis as it shows: a line one pixel wide along a row or a column,
    // or, when turned, a line of any slope with the area round it.
    struct Linea
    {
        QLineF line;
        QLine pixels;
        QPen pen;
        QRect strip;
        QRegion area;
        bool diritta = false;
    };
    static QVector<Linea> linee(QWidget* viewport, const QTransform& viewportTransform,
                                const QVector<const QGraphicsLineItem*>& axes);
    static void disegna(QPainter& painter, const QVector<Linea>& lines);
    // Where, of the strips kept, other changes in other may have reached.
    static QRegion attraversate(const QVector<QRect>& strips, const QRegion& other, const QRect& viewport);
    // Widgets over the viewport, whose pixels are not the drawing's.
    static QRegion coperta(QWidget* viewport);
    void copiaNelDisegno(const QImage& store, QPoint offset, const QRegion& region);

    // The axes drawn at the last paint, and the strips asked for since.
    QVector<QRect> m_disegnate;
    QRegion m_altreDisegnate;
    QVector<QRect> m_richieste;
    // The drawing's pixels and where they are known to be right.
    QImage m_disegno;
    QRegion m_valido;
    QTransform m_trasformata;
    QPoint m_offset;
};
