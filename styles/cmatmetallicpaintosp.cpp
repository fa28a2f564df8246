/*
 * Builds a metallic paint set whose kind is fixed to METALLICPAINT.
 */
#include "styles/cmatmetallicpaintosp.h"

CMatMetallicPaintOsp::CMatMetallicPaintOsp(QObject* parent)
    : CTipoMaterialeOspRay(METALLICPAINT, parent)
{
}
