#pragma once

#include <QGraphicsView>

class MainWindow;

// The plan view that shows the drawing scene.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit GraphicsView(QWidget* parent = nullptr);

    MainWindow* m_win = nullptr;
};
