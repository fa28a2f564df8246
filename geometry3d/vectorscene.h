#pragma once

#include <QGraphicsScene>

class MainWindow;

// The scene of hidden-line views and sections.
class VectorScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit VectorScene(MainWindow* window);

    MainWindow* mainWin() const { return m_win; }

private:
    MainWindow* m_win = nullptr;
};
