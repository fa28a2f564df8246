#include "scene/graphicsview.h"

GraphicsView::GraphicsView(QWidget* parent)
    : QGraphicsView(parent)
{
}
