#pragma once

#include "dwgdxf/costruttorefacce3d.h"

// The 3D export's faces from the face builder CSpliFace, one builder per
// element; set for the drawing export when the library loads.
class Facce3DSpliFace : public CostruttoreFacce3D
{
public:
    QVector<Faccia3D> facce(CTipiElementi* element, Solido3D kind, short modo) const override;
    QVector<Faccia3D> triangoli(const Faccia3D& face) const override;
};
