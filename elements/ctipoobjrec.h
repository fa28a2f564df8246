#pragma once

#include <QGraphicsItemGroup>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVector>

#include "elements/ctipielementi.h"
#include "styles/oggettotassello.h"

// A named group of drawing elements that behaves as one element: library
// objects, grouped selections and the frames of openings. It draws only its
// decorations; its children draw themselves. It is also the drawing a tile
// fill repeats.
class CTipoObjRec : public CTipiElementi, public QGraphicsItemGroup, public OggettoTassello
{
    Q_OBJECT

public:
    CTipoObjRec(QGraphicsItem* parent, Documento* window);
    // Deep copy, children included; the owner is source's window.
    CTipoObjRec(CTipoObjRec* source, QGraphicsItem* parent, Documento* window);
    ~CTipoObjRec() override;

    enum { Type = QGraphicsItem::UserType + TYPE_OGGETTI };
    int type() const override { return Type; }
    // The kind's reader in the table of element kinds.
    static QGraphicsItem* readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window);
    QRectF boundingRect() const override { return m_boundingRect; }
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void copia(QDataStream& out) override;
    bool clone(CTipiElementi* source) override;
    CTipiElementi* newclone() override;
    void changeParentItem(QGraphicsItem* parent) override { setParentItem(parent); }
    qreal quotaElemento() override { return m_quotaElemento; }
    void setQuotaELemento(qreal level) override { m_quotaElemento = level; }
    qreal minZ() override { return m_zMin; }
    qreal maxZ() override { return m_zMax; }
    QRectF boundingRect3D() const override { return m_boundingRect; }
    QRectF getBox() override { return mapRectToScene(m_boundingRect); }
    QPointF getCenter() override { return scenePos(); }

    // The contents that go into the record, in the group's child order.
    QList<CTipiElementi*> listItem() override;
    // Each member traces itself on floor; the object adds nothing.
    void convertToSegments(CTipoLucRec* floor) override;
    // zMin, zMax and altezza from the children.
    void calcolaAltezza();
    // The content's box in the parent's coordinates.
    QRectF calculateBoundingBox() const;

    QString getNomeObj() const { return m_nomeObj; }
    void setNomeObj(const QString& name) { m_nomeObj = name; }
    bool visible3D() const { return m_visible3D; }
    void setVisible3D(bool on) { m_visible3D = on; }
    qreal altezza() const { return m_altezza; }
    bool collegati() const { return m_collegati; }
    void setCollegati(bool on) { m_collegati = on; }
    void setBoundingRect(const QRectF& r);
    QRectF boundinginit() const { return m_boundinginit; }
    void setboundinginit(const QRectF& r) { m_boundinginit = r; }
    QTransform initTrans() const { return m_initTrans; }
    void setInitTrans(const QTransform& t) { m_initTrans = t; }
    QPointF initCenter() const { return m_initCenter; }
    void setInitCenter(QPointF p) { m_initCenter = p; }
    qreal rotationAngle() const { return m_rotationAngle; }
    qreal scaleX() const { return m_scaleX; }
    qreal scaleY() const { return m_scaleY; }

    // The drawing of a tile fill: the object's own record, and its box and
    // members to tell tiles apart.
    static OggettoTassello* nuovoTassello(Documento* window);
    void scriviTassello(QDataStream& out) override { serialize(out); }
    void leggiTassello(QDataStream& in) override;
    QRectF riquadroTassello() const override { return boundingRect(); }
    int partiTassello() const override { return childItems().size(); }
    QImage immagineTassello(Scene* scene, double offsetIniX, double offsetIniY, double offsetObjX,
                            double offsetObjY, double scaleX, double scaleY, QPointF point) override;

    // The outermost object holding item, or null when item's parent is none.
    static CTipoObjRec* finddFirsObj(QGraphicsItem* item);

private:
    void readChildren(QDataStream& in, qint32 count);

    qreal m_rotationAngle = 0;
    qreal m_scaleX = 1;
    qreal m_scaleY = 1;
    QRectF m_boundingRect;
    QRectF m_boundinginit;
    QTransform m_initTrans;
    QPointF m_initCenter;
    QPointF m_dragOffset;
    qreal m_altezza = 0;
    qreal m_quotaElemento = 0;
    bool m_collegati = true;
    QString m_nomeObj;
    qreal m_zMin = 0;
    qreal m_zMax = 0;
    bool m_visible3D = true;
};
