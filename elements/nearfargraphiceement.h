#pragma once

#include "elements/ctiposegrec.h"

// One of the two lines across the plan camera that mark its near (index 0)
// and far (index 1) clipping distances; dragging one changes its distance.
class NearFarGraphicEement : public CTipoSegRec
{
    Q_OBJECT

public:
    NearFarGraphicEement(QGraphicsItem* parent, Documento* window);
    NearFarGraphicEement(const QLineF& line, QGraphicsItem* parent, Documento* window);
    NearFarGraphicEement(CTipoSegRec* other, QGraphicsItem* parent);

    enum { Type = QGraphicsItem::UserType + TYPE_NEARFAR };
    int type() const override { return Type; }
    void updatePositionChanged() override;

    int index() const { return m_index; }
    void setIndex(int i) { m_index = i; }

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    int m_index = 0;
};
