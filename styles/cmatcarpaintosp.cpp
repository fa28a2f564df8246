/*
 * Builds a car paint set whose kind is fixed to CARPAINT.
 */
#include "styles/cmatcarpaintosp.h"

CMatCarPaintOsp::CMatCarPaintOsp(QObject* parent)
    : CTipoMaterialeOspRay(CARPAINT, parent)
{
}
