#pragma once

#include <QPointF>
#include <QVector3D>

// A plan camera placed on one of the standard views of a model's box: the
// front, side, back, top, bottom and oblique views and the view that keeps
// the camera's offset and moves it onto the model's centre.
class VistaStandard
{
public:
    // The camera's values the views read and write; plan points are scene
    // points (y down), heights in cm.
    struct Camera
    {
        QPointF occhio;
        QPointF osservato;
        double altezzaOcchio = 0;
        double altezzaOsservato = 0;
        double minima = 0;
        double massima = 0;
        double ampiezza = 0;
    };

    // The model's box in 3D view coordinates: x, height, plan y.
    VistaStandard(const QVector3D& minimo, const QVector3D& massimo);

    QVector3D centro() const { return m_centro; }
    double raggio() const { return m_raggio; }

    // Camera cam on view (0 "Fronte" ... 7 "Autocentra"), seen with the
    // vertical field angle fov (degrees). In axonometry a model smaller
    // than the natural scale's limit sets the width to its diameter.
    // False for any other view, which changes nothing.
    bool colloca(int view, double fov, bool assonometria, double scalaNaturale, Camera& cam) const;
    // The near distance of a view that places the camera d from the centre.
    double minimaPer(double d) const;

private:
    QVector3D m_dimensioni;
    QVector3D m_centro;
    double m_raggio = 0;
};
