#pragma once

#include <QGraphicsLineItem>

// One of the two axes that follow the mouse. The plan views draw them over
// the drawing (SovrapposizioneAssi): the item is kept out of the scene, so
// that moving it repaints none of the elements it crosses, and only tells
// the views of scene where it now is.
class AsseMouse : public QGraphicsLineItem
{
public:
    explicit AsseMouse(QGraphicsScene* scene);

    // Tells the plan views showing the scene that the axes changed.
    static void avvisaViste(QGraphicsScene* scene);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    QGraphicsScene* m_scena;
};
