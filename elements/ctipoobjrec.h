#pragma once

#include <QGraphicsItemGroup>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVector>

#include "elements/ctipielementi.h"
#include "styles/oggettotassello.h"

class CTipoMateriale;
class CTipoSegRec;
class LabelGraphics;
class QGraphicsSceneMouseEvent;
class RectHandle;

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
    // Over the children's own ranges; 1e99 / -1e99 when none has one.
    qreal minZ() override;
    qreal maxZ() override;
    QRectF boundingRect3D() const override { return m_boundingRect; }
    QRectF getBox() override;
    QPointF getCenter() override { return scenePos(); }

    // --- transforms and heights ---
    using CTipiElementi::deforma;
    using CTipiElementi::ruota;
    void trasla(qreal dx, qreal dy) override;
    // Moves the reference frame by d and the object to its centre.
    void trasla(QPointF d);
    void ruota(QPointF centre, qreal angle);
    // centre in the current floor's coordinates.
    void deforma(QPointF centre, Ogre::Vector3 cloudCentre, qreal fx, qreal fy, qreal fz) override;
    void inverti(QPointF centre, Ogre::Vector3 cloudCentre, bool mirrorX, bool mirrorY) override;
    void rototrasla(QPointF centre, QPointF translation, qreal angle, qreal scale) override;
    void stretch(QLineF line, qreal before, qreal after) override;
    void espandiRiduci(QPointF amount) override;
    void elaboraParallelo(qreal, bool) override {}
    // The level and the cached z range move; the height stays.
    void traslaZ(qreal dz, bool alzaVertici) override;
    void deformaZeta(qreal fz) override;
    // Floor level plus the levels of every enclosing object.
    qreal getAbsoluteQuote() override;
    qreal getAbsoluteQuoteNoLayer();
    qreal zMin() const { return m_zMin; }
    qreal zMax() const { return m_zMax; }
    // For undo: the placement and the cached heights as they were.
    void setPosa(qreal rotation, qreal sx, qreal sy)
    {
        m_rotationAngle = rotation;
        m_scaleX = sx;
        m_scaleY = sy;
    }
    void setIntervalloZ(qreal zMin, qreal zMax, qreal altezza)
    {
        m_zMin = zMin;
        m_zMax = zMax;
        m_altezza = altezza;
    }

    // --- frame: grips, size labels, placement ---
    // Drawn by its floor while selected, an item only where one is used.
    void descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF& area = QRectF()) const override;
    void addHandles() override;
    void removeHandles() override;
    // The grips back on the corners of boundingRect: where they are drawn,
    // and the items that stand for them.
    void recalculateHandles();
    int getNumHandleselected() const;
    int totalHandles() override { return 4; }
    // Grip i: 1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left; the
    // item that stands for it now, if any.
    RectHandle* cornerHandle(int i) const;
    void addLabels() override;
    void updateLabels() override;
    void removeAllLabel() override;
    LabelGraphics* label(int i) const;
    // Re-places the object from its reference state so that origin (a
    // point of boundinginit) lands on target, turned by angle and scaled.
    void reverseTrasform(bool recentre, QPointF origin, QPointF target, qreal angle, qreal sx, qreal sy,
                         bool signsOutside);
    // The scales of the current frame against the reference one; a corner
    // dragged past the opposite one gives a negative scale.
    void calculateScale(qreal& sx, qreal& sy);
    // The box of reference's children mapped into this object.
    QRectF calculateBoundingBox(QGraphicsItem* reference) const;
    // Frame and reference frame again from the contents, the origin on
    // their centre.
    void autoRecalculateBoundingBox();
    void aggiustaPos();
    void updateTransfromInit() { m_initTrans = transform(); }
    void updatePosInit() { m_initCenter = pos(); }
    void updateBoundingInit() { m_boundinginit.moveCenter(pos()); }
    int activeHandle() const { return m_activeHandle; }
    bool pressFlag() const { return m_pressFlag; }

    // The contents that go into the record, in the group's child order.
    QList<CTipiElementi*> listItem() override;
    // Each member traces itself on floor; the object adds nothing.
    void convertToSegments(CTipoLucRec* floor) override;
    // zMin, zMax and altezza from the children.
    void calcolaAltezza();
    // The contents for 3D faces and IFC, in the group's child order.
    QList<CTipiElementi*> createChild();
    // The content's box, in the object's coordinates.
    QRectF calculateBoundingBox() const;

    // --- materials, 3D and print flags ---
    // The distinct materials of the contents, each once in order of first
    // appearance; the page empties the list before it is rebuilt.
    const QVector<CTipoMateriale*>& materialList() const { return m_materialList; }
    void clearMaterialList() { m_materialList.clear(); }
    // Appends the materials item holds (an object or a floor: its contents).
    void creaListaMateriali(QGraphicsItem* item);
    // Material index of the window's list on every content, as one step.
    void modificaMateriali(int index) override;
    // In the direct contents only; nested objects keep theirs.
    void sostituisciMateriale(CTipoMateriale* from, CTipoMateriale* to);
    Ogre::MovableObject* add3D() override;
    void update3D() override;
    // Direct children too, nested objects without their contents.
    void setInvisibileInStampa(bool b) override;
    // Area or perimeter of the frame as a text beside the object.
    void convertAttrToText() override;

    // --- objects made of elements ---
    // Moves items into a new object on floor; null when none could be grouped.
    // The object is named after number, or after the floor's objects counted
    // when number is 0: a caller making many on one floor counts them itself.
    // Without labels the object makes them when it first needs them, as one
    // read from a document does.
    static CTipoObjRec* createObjFromList(Documento* window, QList<QGraphicsItem*> items, CTipoLucRec* floor,
                                          bool clean, int number = 0, bool labels = true);
    // A new object, in no scene, holding copies of the elements among items;
    // floor only numbers its name.
    static CTipoObjRec* createNewObjFromList(Documento* window, QList<QGraphicsItem*> items,
                                             CTipoLucRec* floor);
    // The cut of origine's elements along seg, the pieces into parent1 and
    // parent2; with tagliaTutto false only the active element kind.
    static void ritaglia(Documento* window, QGraphicsItem* origine, QGraphicsItem* parent1,
                         QGraphicsItem* parent2, CTipoSegRec* seg, bool tagliaTutto);

    // --- cut, re-centring and outlines through points ---
    // Splits the contents along seg into two copies, under side1 and side2.
    bool Taglia(QGraphicsItem* side1, QGraphicsItem* side2, CTipoSegRec* seg);
    // The origin on the centre of the contents, measured through reference.
    void setPosCenter(QGraphicsItem* reference);
    // A new object of open polylines through the 3D points held, on the
    // current floor as one undo step; null when nothing is traced.
    CTipoObjRec* createSectionPolygon(double penThickness, QColor colour, double minDistance, double maxGap);

    QString getNomeObj() const { return m_nomeObj; }
    void setNomeObj(const QString& name) { m_nomeObj = name; }
    bool visible3D() const { return m_visible3D; }
    void setVisible3D(bool on) { m_visible3D = on; }
    qreal altezza() const { return m_altezza; }
    void setAltezza(qreal h) { m_altezza = h; }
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
    QImage immagineTassello(ScenaDocumento* scene, double offsetIniX, double offsetIniY, double offsetObjX,
                            double offsetObjY, double scaleX, double scaleY, QPointF point) override;

    // The outermost object holding item, or null when item's parent is none.
    static CTipoObjRec* finddFirsObj(QGraphicsItem* item);
    using CTipiElementi::getLayer;
    // The floor sheet above item through any containers.
    static CTipoLucRec* getLayer(QGraphicsItem* item);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void readChildren(QDataStream& in, qint32 count);
    // Contents are emptied before a record is read into the object.
    void removeContents();
    // The grip (1-4) whose hit square holds the scene point p, else 0.
    int gripAt(QPointF p) const;
    // The grip (1-4) whose drawn square holds the scene point p, else 0;
    // with hover, the square the pointer's cursor changes over.
    int gripUnder(QPointF p, bool hover) const;
    // The corner of boundinginit and the corner index of the scene frame
    // kept in place by a scaling or corner-rotation mode.
    void fixedCorner(int mode, QPointF& origin, int& k) const;
    qreal viewScale() const;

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
    QPointF m_lastScenePos;
    QPointF m_currentScenePos;
    QVector<CTipoMateriale*> m_materialList;
    qreal m_zPrimaDellaSelezione = 0;
    // Only a drag begun by a press moves the rest of the selection along.
    bool m_inPressione = false;
    // The frame its grips stand on: boundingRect as it was when they were
    // last brought to its corners.
    QRectF m_riquadroManiglie;
    int m_activeHandle = 0;
    // The placement at the press that began a drag of the frame's grips:
    // transform, position, frame, turn and scales, and the reference state
    // the press takes in their place.
    QTransform m_trasformazionePrima;
    QPointF m_posPrima;
    QRectF m_riquadroPrima;
    qreal m_rotazionePrima = 0;
    qreal m_scalaXPrima = 1;
    qreal m_scalaYPrima = 1;
    QRectF m_riquadroInizialePrima;
    QPointF m_centroInizialePrima;
    QTransform m_trasformazioneInizialePrima;
    bool m_followMoves = true;
    QPointF m_pressPoint;
    bool m_pressFlag = false;
    QPointF m_pivotPoint;
    bool m_mousePressed = false;
};
