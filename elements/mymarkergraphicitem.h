#pragma once

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QPointF>
#include <QString>

#include "elements/ctipielementi.h"

// A small symbol centred on a point: segment and wall terminators, the points
// of dimension chains, the scene's origin and position markers. It follows the
// element it decorates and is never selected on its own.
class MyMarkerGraphicItem : public QGraphicsRectItem, public CTipiElementi
{
    Q_DECLARE_TR_FUNCTIONS(MyMarkerGraphicItem)

public:
    explicit MyMarkerGraphicItem(QGraphicsItem* parent = nullptr);
    MyMarkerGraphicItem(int index, MarkerType kind, QPointF pos, QGraphicsItem* parent);
    ~MyMarkerGraphicItem() override;

    enum { Type = QGraphicsItem::UserType + TYPE_MARKER };
    int type() const override { return Type; }
    // The kind's reader in the table of element kinds.
    static QGraphicsItem* readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window);
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setDeleted(bool d) override;
    void copia(QDataStream& out) override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    bool findSnap(TipoSelezione& kind, QPointF point, QPointF& found, qreal eps) override;
    void setQuotaELemento(qreal level) override { m_quota = level; }
    qreal quotaElemento() override { return m_quota; }

    int index() const { return m_index; }
    void setIndex(int i) { m_index = i; }
    MarkerType markerType() const { return MarkerType(m_tipo); }
    bool maiScelto() const override { return markerType() == posizione; }
    void setMarkerType(MarkerType kind) { m_tipo = kind; }
    const QString& testo() const { return m_testo; }
    void setTesto(const QString& text) { m_testo = text; }
    bool hover() const { return m_hover; }
    bool deletedCopy() const { return m_deletedCopy; }

    friend QDataStream& operator<<(QDataStream& out, MyMarkerGraphicItem& marker);
    friend QDataStream& operator>>(QDataStream& in, MyMarkerGraphicItem& marker);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

    // The group-move step shared with the 3D point.
    void seguiSpostamento();
    void pressione(QGraphicsSceneMouseEvent* event);

    bool m_trascina = true;
    bool m_hover = false;
    qreal m_quota = 0;
    QPointF m_puntoPressione;
    QPointF m_ultimaPosScena;
    QPointF m_posScenaCorrente;
    int m_index = 0;
    int m_tipo = asterisco;
    bool m_deletedCopy = false;
    QString m_testo;
};
