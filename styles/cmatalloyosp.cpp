/*
 * Builds an alloy set whose kind is fixed to ALLOY.
 */
#include "styles/cmatalloyosp.h"

CMatAlloyOsp::CMatAlloyOsp(QObject* parent)
    : CTipoMaterialeOspRay(ALLOY, parent)
{
}
