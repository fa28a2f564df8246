#pragma once

#include <QGraphicsView>

// The view of the hidden-line vector scene in the 3D dock.
class GraphicsViewVR : public QGraphicsView
{
    Q_OBJECT

public:
    explicit GraphicsViewVR(QWidget* parent = nullptr);
};
