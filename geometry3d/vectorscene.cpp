#include "geometry3d/vectorscene.h"

#include "document/documento.h"

VectorScene::VectorScene(Documento* window)
    : QGraphicsScene(Documento::oggettoDi(window))
    , m_win(window)
{
}
