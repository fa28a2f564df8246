#include "elements/tipotrymesh.h"

TipoTryMesh::TipoTryMesh(QObject* parent)
    : QObject(parent)
{
}
