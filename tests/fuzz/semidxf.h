#pragma once

#include <QDir>

// Seeds of the DXF reader from the drawing kit's own writer. Apart from the
// corpus generator: the drawing kit and the IFC kit each name a type
// OdString, and one file cannot see both.
namespace SemiDxf {
// One drawing of every entity kind, written in every version as DXF and
// binary DXF into folder; false when one cannot be written.
bool scriviScritti(const QDir& folder);
}
