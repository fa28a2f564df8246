#pragma once

#include <QVector>

#include "costoimportazione.h"

#include "platform/dwgkit/odcmcolor.h"
#include "platform/dwgkit/odstring.h"

// What the converters of one import share, set outside the converter that
// reads it. The walk (DbDumper) owns it and hands it to each converter
// with the entity: its constructor sets the unit factor and the two flags,
// the walk resets the by-block context and the z-value before each
// top-level entity, and the block converter the rest. Two imports keep
// two of them, so neither sees the other's.
class ContestoConversione
{
public:
    // The by-block context of a top-level entity: black by colour,
    // "CONTINUOUS", weight 0.
    void azzeraContestoEreditato();

    // Drawing units to centimetres.
    double scala = 1.0;
    // How far, in drawing units, a curve's trace may stray from it; 0 traces
    // each spline in ten steps per control point.
    double tolleranzaCurve = 0;
    // False: raster images make nothing.
    bool importaImmagini = false;
    // False: hatches make nothing.
    bool importaRiempimenti = false;
    // What by-block colour, line type and weight resolve to.
    OdCmColor coloreCorrente;
    OdString tipoLineaCorrente;
    int spessoreCorrente = 0;
    // The z-value of the elements made for the current top-level entity.
    double zval = 0;
    // Entities left out for a measure past what a document keeps.
    int fuoriMisura = 0;
    // Attribute values, taken from the front by the text converter.
    QVector<OdString> testiAttributi;
    // The last block reference's attributes: tags, values, visibility.
    QVector<OdString> blockattrib;
    QVector<OdString> blockvalattrib;
    QVector<bool> blockvisAttrib;
    // The most block parts one import converts: a drawing whose blocks
    // multiply beyond it stops there. The walk sets it from the memory.
    qint64 limiteParti = CostoImportazione::Conteggio::massimo();
};

// A file's angle in radians as degrees within one turn, [0, 360): a file may
// hold any number of turns, which the drawing neither needs nor keeps; one
// that is not finite reads as 0.
double gradiInUnGiro(double radians);
