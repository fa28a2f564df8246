#pragma once

#include <QPainterPath>
#include <QPen>
#include <QTransform>

class QPainter;

// The outline of a path as a solid cosmetic pen wider than a pixel strokes
// it on the raster engine, kept on the device from one paint to the next:
// the toolkit strokes the path afresh on every paint, which costs more than
// filling the stroke it makes. Filling the kept stroke gives the same
// pixels: it is the same stroke, in the same device coordinates, filled
// with the same brush under no transform, as the engine does itself. Any
// other pen, engine or transform is drawn by the toolkit as before.
class TrattoMemorizzato
{
public:
    // Fills path with brush and strokes it with pen, as drawPath does; the
    // painter is left with that pen and brush.
    void disegna(QPainter* painter, const QPainterPath& path, const QPen& pen, const QBrush& brush);

    // Whether pen on painter's device strokes path through the full path
    // stroker, whose stroke this keeps.
    static bool adatto(const QPainter* painter, const QPainterPath& path, const QPen& pen);

    // For tests: off, every outline is stroked by the toolkit, as before.
    static void setAttivo(bool on);

private:
    const QPainterPath& tratto(const QPainterPath& path, const QPen& pen, const QTransform& device);

    QPainterPath m_path;
    QTransform m_device;
    qreal m_width = -1;
    Qt::PenCapStyle m_cap = Qt::FlatCap;
    Qt::PenJoinStyle m_join = Qt::MiterJoin;
    qreal m_miter = 0;
    QPainterPath m_tratto;
};
