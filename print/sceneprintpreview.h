#pragma once

#include <QGraphicsScene>

class PictureGraphicsItem;
class PrintLayoutWindow;

// The scene of one print sheet: the sheet rectangle and the floor pictures
// placed on it. A dragged picture snaps into line with the others, which
// show a red frame meanwhile.
class ScenePrintPreview : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit ScenePrintPreview(QObject* parent = nullptr);

    // The selection gets a z above (below) anything handed out before.
    void PortaAvanti();
    void PortaIndietro();
    // Snaps item to the x and y of the pictures within reach, marking them;
    // returns the position it gave the item.
    QPointF markAllignedItems(QGraphicsItem* item);
    void resetAllineamenti();

    double zValueMinimo() const { return mzValueMinimo; }
    double zValueMassimo() const { return mzValueMassimo; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    PrintLayoutWindow* finestra() const;
    // The one picture selected, else null.
    PictureGraphicsItem* soloPictureSelezionata() const;
    // The window's fields and floor list show picture.
    void mostraNellaFinestra(PictureGraphicsItem* picture);

    double mzValueMinimo = 0;
    double mzValueMassimo = 0;
    bool mousePremuto = false;
};
