#pragma once

#include "elements/mymarkergraphicitem.h"

// A point of the drawing with a height: a symbol of constant screen size,
// with an optional height label beside it.
class MyPuntoGraphicItem : public MyMarkerGraphicItem
{
    Q_DECLARE_TR_FUNCTIONS(MyPuntoGraphicItem)

public:
    explicit MyPuntoGraphicItem(QGraphicsItem* parent = nullptr);
    MyPuntoGraphicItem(int index, MarkerType kind, QPointF pos, QGraphicsItem* parent);
    MyPuntoGraphicItem(MyPuntoGraphicItem* source, QGraphicsItem* parent);

    enum { Type = QGraphicsItem::UserType + TYPE_PUNTO };
    int type() const override { return Type; }
    // The kind's reader in the table of element kinds.
    static QGraphicsItem* readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window);
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    int spessore() const { return m_spessore; }
    void setPenSpessore(int index);
    qreal scala() const { return m_scala; }
    void setScala(qreal s)
    {
        prepareGeometryChange();
        m_scala = s;
    }
    bool mostraAltezza() const { return m_mostraAltezza; }
    void setMostraAltezza(bool b)
    {
        prepareGeometryChange();
        m_mostraAltezza = b;
    }

    void copia(QDataStream& out) override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    CTipiElementi* newclone() override;
    bool clone(CTipiElementi* other) override;
    void trasla(qreal dx, qreal dy) override;
    void setColorItem(const QColor& colour) override;
    QColor getColorItem() override { return pen().color(); }
    void deformaZeta(qreal fz) override { m_quota *= fz; }
    // Its grip sets the point's own height.
    void setQuotaManiglia(int, qreal level) override { setQuotaELemento(level); }
    qreal minZ() override { return m_quota; }
    qreal maxZ() override { return m_quota; }
    void changeParentItem(QGraphicsItem* parent) override { setParentItem(parent); }
    void copiaProprieta() override;
    void incollaProprieta() override;
    void traslaZ(qreal dz, bool alzaVertici) override;
    void stretch(QLineF line, qreal before, qreal after) override;
    void addLabels() override {}
    void removeAllLabel() override;
    void updateLabels() override {}

    friend QDataStream& operator<<(QDataStream& out, MyPuntoGraphicItem& point);
    friend QDataStream& operator>>(QDataStream& in, MyPuntoGraphicItem& point);

    // The factor that turns screen pixels into scene units at the view's zoom
    // (or the print scale while printing).
    qreal fattoreSchermo(bool inStampa) const;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    int m_spessore = 1;
    qreal m_scala = 1.0;
    bool m_mostraAltezza = false;
};
