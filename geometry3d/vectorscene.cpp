#include "geometry3d/vectorscene.h"

#include "mainwindow.h"

VectorScene::VectorScene(MainWindow* window)
    : QGraphicsScene(window)
    , m_win(window)
{
}
