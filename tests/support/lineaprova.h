#pragma once

#include <QString>
#include <vector>

#include "dwgdxf/oddbentity_dumper.h"
#include "platform/dwgkit/odcmcolor.h"

// What a converter saw of the shared context when it was called.
struct VistoDalConvertitore
{
    OdCmColor colore;
    QString tipoLinea;
    int peso = 0;
    double z = 0;
    QString foglio;
};

// A converter of lines for the tests of the walk, made as the line
// converter will make them: a segment on the parent sheet, scaled, the y
// axis turned, at the entity's z-value. It throws the kit's error at call
// lanciaAl (counted from 0) when that is set.
class LineaProva : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;

    mutable std::vector<VistoDalConvertitore> visti;
    int lanciaAl = -1;
};
