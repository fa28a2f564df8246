#pragma once

#include <QGraphicsScene>

class Documento;

// The scene of hidden-line views and sections.
class VectorScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit VectorScene(Documento* window);

    Documento* mainWin() const { return m_win; }

private:
    Documento* m_win = nullptr;
};
