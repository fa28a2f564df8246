#pragma once

#include <QPainterPath>
#include <QPolygonF>

#include "elements/ctipoellisserec.h"

class CTipoSolSpezRec;

// A sector of a circle kept on the ellipse element: the wedge between a
// start and an end angle (degrees, counter-clockwise on screen from the
// item's x axis) around the centre, radius X being its radius. Sectors come
// only from stored records and the clipboard; the sector tool draws an arc
// element of the sector kind.
class MyArcGraphicItem : public CTipoEllisseRec
{
public:
    enum { Type = QGraphicsItem::UserType + TYPE_SECTOR };

    explicit MyArcGraphicItem(QGraphicsItem* parent);
    MyArcGraphicItem(const QRectF& rect, QGraphicsItem* parent);
    MyArcGraphicItem(qreal x, qreal y, qreal w, qreal h, QGraphicsItem* parent);
    MyArcGraphicItem(MyArcGraphicItem* other, QGraphicsItem* parent);

    // The kind's reader in the table of element kinds.
    static QGraphicsItem* readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window);

    int type() const override { return Type; }
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    bool clone(CTipiElementi* other) override;
    CTipiElementi* newclone() override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;

    void descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF& area = QRectF()) const override;
    void addHandles() override;
    void updateHandles() override;
    int totalHandles() override { return 3; }
    void addLabels() override;
    void updateLabels() override;
    void removeAllLabel() override;
    void handlePositionChange(QPointF start, QPointF point, RectHandle* grip) override;
    void stretch(QLineF line, qreal before, qreal after) override;
    void espandiRiduci(QPointF amount) override;
    void elaboraParallelo(qreal distance, bool both) override;
    void copiaProprieta() override;
    void incollaProprieta() override;

    qreal angoloIniziale() const { return m_angoloIniziale; }
    void setAngoloIniziale(qreal a) { m_angoloIniziale = a; }
    qreal angoloFinale() const { return m_angoloFinale; }
    void setAngoloFinale(qreal a) { m_angoloFinale = a; }
    // Counter-clockwise from the start to the end angle, in [0, 360).
    qreal span() const;
    QPointF startPoint() const;
    QPointF endPoint() const;
    // The centre, then n points from the start to the end angle.
    QPolygonF wedge(int n) const;
    QPainterPath wedgePath() const;
    // Area (absolute) and perimeter of the wedge in scene units, into the
    // ellipse's caches.
    void areaPerimetroSettore();
    // After a stretch that crossed the sector: the open polyline that takes
    // its place (the caller adds it and drops the sector), else null.
    CTipoSolSpezRec* sostitutoStirato() const { return m_sostitutoStirato; }

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void initSector();
    // The radius and the square around the centre, both radii the same.
    void setRaggioSettore(qreal r);
    void placeLabel(LabelGraphics* label);

    qreal m_angoloIniziale = 0;
    qreal m_angoloFinale = 0;
    CTipoSolSpezRec* m_sostitutoStirato = nullptr;
};
