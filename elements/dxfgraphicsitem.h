#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include "elements/ctipolucrec.h"

class QGraphicsSceneMouseEvent;

// An imported DWG/DXF drawing held as one element of a floor: one layer
// sheet per layer of the file, each holding the layer's entities as plain
// elements. It moves, mirrors and turns as one piece and draws only its
// selection; its layers and their elements draw themselves.
class DXFGraphicsItem : public CTipoLucRec
{
public:
    explicit DXFGraphicsItem(QGraphicsItem* parent);
    ~DXFGraphicsItem() override;

    enum { Type = QGraphicsItem::UserType + TYPE_DXFGRAPHICITEM };
    int type() const override { return Type; }
    // The kind's reader in the table of element kinds.
    static QGraphicsItem* readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window);

    QRectF boundingRect() const override { return QGraphicsRectItem::boundingRect(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void copia(QDataStream& out) override;
    bool clone(CTipiElementi* source) override;
    CTipiElementi* newclone() override;
    DXFGraphicsItem* dxfNewclone();
    QRectF getBox() override;

    void trasla(qreal dx, qreal dy) override;
    void deforma(QPointF centre, Ogre::Vector3 cloudCentre, qreal fx, qreal fy, qreal fz) override;
    void inverti(QPointF centre, Ogre::Vector3 cloudCentre, bool mirrorX, bool mirrorY) override;
    void rototrasla(QPointF centre, QPointF translation, qreal angle, qreal scale) override;

    void removeFrom3D() override;
    void update3D() override;

    bool visible3D() const { return m_visible3D; }
    void setVisible3D(bool on) { m_visible3D = on; }
    qreal rotationAngle() const { return m_rotationAngle; }
    qreal scaleX() const { return m_scaleX; }
    qreal scaleY() const { return m_scaleY; }
    QRectF frameRect() const { return m_frameRect; }
    QRectF boundinginit() const { return m_boundinginit; }
    QTransform initTrans() const { return m_initTrans; }
    QPointF initCenter() const { return m_initCenter; }
    // Kept for the record only.
    const double* valoriRiservati() const { return m_valoriRiservati; }
    void setValoreRiservato(int i, double v) { m_valoriRiservati[i] = v; }
    bool flagRiservato() const { return m_flagRiservato; }
    void setFlagRiservato(bool b) { m_flagRiservato = b; }
    QString testoRiservato() const { return m_testoRiservato; }
    void setTestoRiservato(const QString& s) { m_testoRiservato = s; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Mirrors, turns and scalings go through a temporary object holding the
    // drawing alone, so that it lands where an object would.
    template <class Operazione>
    void comeOggetto(Operazione operazione);

    double m_valoriRiservati[4] = {0, 0, 0, 0};
    bool m_flagRiservato = true;
    QString m_testoRiservato;
    qreal m_rotationAngle = 0;
    qreal m_scaleX = 1;
    qreal m_scaleY = 1;
    QTransform m_initTrans;
    QPointF m_initCenter;
    QRectF m_frameRect;
    QRectF m_boundinginit;
    bool m_visible3D = false;
    qreal m_zPrimaDellaSelezione = 0;
};

QDataStream& operator<<(QDataStream& out, DXFGraphicsItem& drawing);
QDataStream& operator>>(QDataStream& in, DXFGraphicsItem& drawing);
