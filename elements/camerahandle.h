#pragma once

#include <QIcon>

#include "elements/recthandle.h"

// A grip of the plan camera: index 0 is the camera position (drawn as the
// camera symbol), index 1 the observed point (a red ring).
class cameraHandle : public RectHandle
{
    Q_DECLARE_TR_FUNCTIONS(cameraHandle)

public:
    cameraHandle(int index, QPointF pos, QGraphicsItem* parent);
    ~cameraHandle() override;

    enum { Type = QGraphicsItem::UserType + TYPE_CAMERAHANDLE };
    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Like the camera, its grips are no point to draw from: a stroke that
    // starts on one (the observed point sits at the origin) is the tool's.
    bool findSnap(TipoSelezione& kind, QPointF start, QPointF& point, qreal eps) override;
    bool findFromSnap(TipoSelezione& kind, QPointF start, QPointF& point, qreal eps) override;

    int indexPoint = 0;

private:
    QIcon* cameraIcon = nullptr;
};
