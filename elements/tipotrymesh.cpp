/*
 * Makes a triangle that just remembers its owner pointer, corners all 0.
 */
#include "elements/tipotrymesh.h"

TipoTryMesh::TipoTryMesh(QObject* owner)
    : m_owner(owner)
{
}
