#include "geometry3d/vectorscene.h"

#include "app/mainwindow.h"

VectorScene::VectorScene(MainWindow* window)
    : QGraphicsScene(window)
    , m_win(window)
{
}
