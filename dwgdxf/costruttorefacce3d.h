#pragma once

#include <QPointF>
#include <QVector>

class CTipiElementi;
class CTipoMateriale;

// One planar face of the 3D export: its outline in plan (scene
// centimetres, y down), one height per point above its base, the base and
// the material (none: light grey).
struct Faccia3D
{
    QVector<QPointF> punti;
    QVector<double> quote;
    double base = 0;
    CTipoMateriale* mat = nullptr;
};

// The face builders the 3D export calls, one per kind of solid.
enum class Solido3D { Muro, Solaio, Scala, Cubo, Piramide, Cilindro, Cono };

// Builds the faces the 3D export writes. The face builder lives in a layer
// above the exchange, which hands one in (io/ sets it when it loads).
class CostruttoreFacce3D
{
public:
    virtual ~CostruttoreFacce3D();
    // The element's faces by the builder of kind, in builder mode modo (0
    // one polygon a face, 2 triangles), without texture coordinates.
    virtual QVector<Faccia3D> facce(CTipiElementi* element, Solido3D kind, short modo) const = 0;
    // The triangles of a face, at its base.
    virtual QVector<Faccia3D> triangoli(const Faccia3D& face) const = 0;

    // The one in use; null until a layer above sets it.
    static const CostruttoreFacce3D* attuale();
    // Returns the one it replaces.
    static const CostruttoreFacce3D* imposta(const CostruttoreFacce3D* builder);
};
