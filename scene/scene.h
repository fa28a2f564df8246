#pragma once

#include <QGraphicsScene>
#include <QPointF>

#include "core/globaliunit.h"

class MainWindow;
class QTimer;

// The 2D drawing sheet: holds the document's items and runs the drawing tools.
class Scene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit Scene(MainWindow* window = nullptr);
    ~Scene() override;

    MainWindow* mainWin() const { return m_win; }

    void setType(TipoScena kind) { m_tipoScena = kind; }
    TipoScena getType() const { return m_tipoScena; }

    void setMode(Mode mode);

    qreal zValueMassimo() const { return m_zValueMassimo; }
    void setzValueMassimo(qreal z) { m_zValueMassimo = z; }

    QTimer* timer() const { return m_timer; }

    Mode sceneMode = kNoMode;
    Mode previousMode = kNoMode;

private:
    MainWindow* m_win = nullptr;
    TipoScena m_tipoScena = kDrawing;
    qreal m_zValueMassimo = 0;
    QTimer* m_timer = nullptr;
};
