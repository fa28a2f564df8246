#pragma once

#include <QCoreApplication>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPolygonF>

#include "elements/recordelemento.h"
#include "styles/stileforma.h"

class CTipoSolSpezRec;
class LabelGraphics;
class QGraphicsSceneMouseEvent;

// An arc of a circle: open (the region between arc and chord takes the fill)
// or closed by two radii into a sector. The circle's centre, radius and two
// angles are the element's geometry; the drawn path is rebuilt from them.
// Angles are degrees counter-clockwise as seen on screen; the point at angle
// a is (cx + r cos a, cy - r sin a) in item coordinates.
class CTipoArcoRec : public QGraphicsPathItem, public RecordElemento<CTipoArcoRec>
{
    Q_DECLARE_TR_FUNCTIONS(CTipoArcoRec)

public:
    enum { Type = QGraphicsItem::UserType + TYPE_ARC };

    CTipoArcoRec(QGraphicsItem* parent, Documento* window);
    CTipoArcoRec(const QPainterPath& path, QGraphicsItem* parent);
    // Every property of source, its grips added.
    CTipoArcoRec(CTipoArcoRec* source, QGraphicsItem* parent);
    ~CTipoArcoRec() override;


    // Graphics item operations.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return Type; }

    // Element operations.
    void removeAllLabel() override;
    void trasla(qreal dx, qreal dy) override;
    void deforma(QPointF centre, Ogre::Vector3 v, qreal fx, qreal fy, qreal fz) override;
    using CTipiElementi::deforma;
    void inverti(QPointF centre, Ogre::Vector3 v, bool asseX, bool asseY) override;
    void rototrasla(QPointF centre, QPointF translation, qreal angle, qreal scale) override;
    void stretch(QLineF line, qreal before, qreal after) override;
    // A copy takes the arc kind too.
    void copiaAncheIn(CTipoArcoRec& copy) const { copy.setTipoArco(m_tipoArco); }
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void elaboraParallelo(qreal distance, bool both) override;
    void espandiRiduci(QPointF amount) override;
    void descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF& area = QRectF()) const override;
    void addHandles() override;
    void addLabels() override;
    void updateHandles() override;
    void handlePositionChange(QPointF start, QPointF point, RectHandle* grip) override;
    bool findSnap(TipoSelezione& kind, QPointF start, QPointF& point, qreal eps) override;
    bool findFromSnap(TipoSelezione& kind, QPointF start, QPointF& point, qreal eps) override;
    QList<QLineFEx> convertToLines() override;
    void convertToSegments(CTipoLucRec* floor) override;
    // Cut as an open polygon of the arc on the current floor.
    bool Taglia(QGraphicsItem* a, QGraphicsItem* b, QLineF line);
    QPointF getCenter() override;
    QRectF getBox() override;
    void updateLabels() override;
    CTipoFill* fill() override { return m_stile.fill(); }
    void aggiornaPos() override {}
    void copiaProprieta() override;
    void incollaProprieta() override;
    void convertAttrToText() override;
    void updateCustomItem(int, QPointF) override {}
    int totalHandles() override { return 3; }
    bool findAttachPoint(QPointF start, QPointF point, QPointF& found) override;

    // Geometry. The setters store the value only; rebuildPath draws it.
    // The values an arc takes: a positive finite radius, a finite angle.
    static bool raggioValido(qreal raggio);
    static bool angoloValido(qreal angolo);
    qreal radius() const { return m_radius; }
    void setRadius(qreal r) { m_radius = r; }
    QPointF center() const { return m_center; }
    void setCenter(QPointF c) { m_center = c; }
    qreal angoloIniziale() const { return m_angoloIniziale; }
    void setAngoloIniziale(qreal a) { m_angoloIniziale = a; }
    qreal angoloFinale() const { return m_angoloFinale; }
    void setAngoloFinale(qreal a) { m_angoloFinale = a; }
    ArcType TipoArco() const { return m_tipoArco; }
    void setTipoArco(ArcType kind) { m_tipoArco = kind; }
    // Kept and copied; nothing reads it.
    qreal riservato = 0;

    // Counter-clockwise from the start to the end angle, in [0, 360).
    qreal span() const;
    // The point of the circle at angle degrees, item coordinates.
    QPointF puntoAngolo(qreal degrees) const;
    QPointF startPoint() const { return puntoAngolo(m_angoloIniziale); }
    QPointF endPoint() const { return puntoAngolo(m_angoloFinale); }
    QPointF getStartPointScene() const { return mapToScene(startPoint()); }
    QPointF getEndPointScene() const { return mapToScene(endPoint()); }
    // n points from the start to the end angle (n >= 2), item coordinates;
    // a sector's list starts with the centre.
    QPolygonF puntiArco(int n) const;
    // The path of the arc (and the two radii of a sector) from the geometry.
    QPainterPath canonicalPath() const;
    void rebuildPath();
    // Uniform scale and translation only: the stored circle is exact.
    bool isArc() const;
    bool isCircle() const { return isArc(); }
    // The figure's area and closed perimeter, scene units, into the caches.
    void areaPerimetro();
    qreal area() const { return m_area; }
    qreal perimetro() const { return m_perimetro; }
    // p in item coordinates, against shape().
    bool containsPoint(QPointF p) const { return shape().contains(p); }

    // Shape style accessors.
    QColor coloreArea() const { return m_stile.coloreArea(); }
    void setColoreArea(const QColor& colour) { m_stile.setColoreArea(colour); }
    int indexFill() const { return m_stile.indexFill(); }
    void setIndexFill(int index, int kind) { m_stile.setIndexFill(myDocument(), index, kind); }
    int tipoFill() const { return m_stile.tipoFill(); }
    void setfill(CTipoFill* f) { m_stile.setFill(f); }
    void setTratteggio(int index);
    void setPenSpessore(int index);
    int spessore() const { return m_stile.spessore(); }
    int tipoLineaIndex() const { return m_stile.tipoLineaIndex(); }

    // After a stretch that crossed the arc: the open polyline that takes its
    // place (the caller adds it and drops the arc), else null.
    CTipoSolSpezRec* sostitutoStirato() const { return m_sostitutoStirato; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void initDefaults();
    qreal viewScale() const;
    void labelScale(qreal& sx, qreal& sy) const;
    void placeInfoLabel(LabelGraphics* label, qreal sx, qreal sy);
    void placeRadiusLabel(LabelGraphics* label, qreal sx, qreal sy);
    void repaintArea();
    void alzaPerSelezione(bool up);

    qreal m_angoloIniziale = 0;
    qreal m_angoloFinale = 0;
    qreal m_radius = 0;
    QPointF m_center;
    qreal m_area = 0;
    qreal m_perimetro = 0;
    ArcType m_tipoArco = arco;
    StileForma m_stile;
    CTipoSolSpezRec* m_sostitutoStirato = nullptr;

    bool m_pressed = true;
    QPointF m_pressPoint;
    QPointF m_startPos;
    QPointF m_currentPos;
    qreal m_zPrimaDellaSelezione = 0;
};
