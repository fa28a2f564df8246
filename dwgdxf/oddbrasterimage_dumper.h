#pragma once

#include <QString>

#include "oddbentity_dumper.h"

// Converts a drawing's raster image into a picture on its frame, asking
// for the file where the drawing does not find it.
class OdDbRasterImage_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override;

    // Where the file dialog for a missing image starts: the home folder,
    // then the last image chosen, for the rest of the run.
    static QString& lastFolder();
};
