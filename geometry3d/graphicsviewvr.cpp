#include "geometry3d/graphicsviewvr.h"

GraphicsViewVR::GraphicsViewVR(QWidget* parent)
    : QGraphicsView(parent)
{
}
