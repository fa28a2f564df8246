#pragma once

#include <QGraphicsEllipseItem>
#include <QPainterPath>
#include <QPolygonF>

#include "elements/recordelemento.h"
#include "styles/stileforma.h"

class LabelGraphics;
class QGraphicsSceneMouseEvent;

// Circles and ellipses: the ellipse inscribed in the item rectangle. On the
// sheet an outline with an optional fill; in 3D a cylinder or a cone rising
// from its base height. After aggiornaPos the item sits on the centre and
// the rectangle is centred on the item origin; rotation, mirroring and any
// scaling live in the item transform, so the sizes the user sees are
// measured through it. The sector element derives from this class.
class CTipoEllisseRec : public RecordElemento<CTipoEllisseRec>, public QGraphicsEllipseItem
{
    Q_OBJECT

public:
    CTipoEllisseRec(QGraphicsItem* parent, Documento* window);
    CTipoEllisseRec(const QRectF& rect, QGraphicsItem* parent);
    CTipoEllisseRec(qreal x, qreal y, qreal w, qreal h, QGraphicsItem* parent)
        : CTipoEllisseRec(QRectF(x, y, w, h), parent)
    {
    }
    CTipoEllisseRec(CTipoEllisseRec* other, QGraphicsItem* parent);
    ~CTipoEllisseRec() override;

    enum { Type = QGraphicsItem::UserType + TYPE_CIRCLE };
    int type() const override { return Type; }

    // Copies and record; a copy takes the centre too.
    bool clone(CTipiElementi* other) override;
    void copiaAncheIn(CTipoEllisseRec& copy) const { copy.m_centro = m_centro; }
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;

    // Graphics item.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // p in item coordinates, against shape().
    bool containsPoint(QPointF p) const { return shape().contains(p); }

    // Measures, in scene units through the transform.
    void areaPerimetro();
    qreal area() const { return m_area; }
    qreal perimetro() const { return m_perimetro; }
    // Half the scene width and height of the ellipse.
    qreal raggioXScena() const;
    qreal raggioYScena() const;
    // Equal radii and an unrotated, unsheared transform of equal scales.
    bool isCircle() const;
    // n points of the outline (item coordinates), the last angle first.
    QPolygonF contorno(int n) const;

    // Geometry fields.
    qreal radius() const { return m_raggio; }
    // Both radii.
    void setRadius(qreal r)
    {
        m_raggio = r;
        m_raggio2 = r;
    }
    qreal radius2() const { return m_raggio2; }
    void setRadius2(qreal r) { m_raggio2 = r; }
    QPointF center() const { return m_centro; }
    void setCenter(const QPointF& c) { m_centro = c; }
    qreal riservato() const { return m_riservato; }
    void setRiservato(qreal v) { m_riservato = v; }
    bool collegaRaggi() const { return m_collegaRaggi; }
    void setCollegaRaggi(bool b) { m_collegaRaggi = b; }

    // Solid.
    tipoSolido tipo3D() override { return m_tipo3D; }
    tipoSolido tipoSolidoCorrente() const { return m_tipo3D; }
    void setTipo3D(tipoSolido kind) { m_tipo3D = kind; }
    qreal quota() const { return m_quota; }
    void setQuota(qreal level) { m_quota = level; }
    qreal altezza() const { return m_altezza; }
    void setAltezza(qreal h) { m_altezza = h; }
    CTipoMateriale* materiale() const { return m_materiale; }
    void setMateriale(CTipoMateriale* material) { m_materiale = material; }
    bool smussa() const { return m_smussa; }
    void setSmussa(bool b) { m_smussa = b; }
    bool isSolid() const { return m_tipo3D != dueDim; }

    // Heights.
    qreal quotaElemento() override { return m_quota; }
    void setQuotaELemento(qreal level) override { m_quota = level; }
    qreal minZ() override;
    qreal maxZ() override;
    void deformaZeta(qreal fz) override;
    void traslaZ(qreal dz, bool alzaVertici) override;
    qreal getAbsoluteQuote() override;
    QRectF boundingRect3D() const override { return rect(); }

    // 3D hooks.
    Ogre::MovableObject* add3D() override;
    void update3D() override;
    void updatePositionChanged() override;
    void modificaMateriali(int index) override;

    // Property copy through the window's default circle.
    void copiaProprieta() override;
    void incollaProprieta() override;

    // Shape style accessors.
    CTipoFill* fill() override { return m_stile.fill(); }
    void setfill(CTipoFill* f) { m_stile.setFill(f); }
    QColor coloreArea() const { return m_stile.coloreArea(); }
    void setColoreArea(const QColor& colour) { m_stile.setColoreArea(colour); }
    int indexFill() const { return m_stile.indexFill(); }
    void setIndexFill(int index, typefill kind) { m_stile.setIndexFill(myDocument(), index, kind); }
    int tipoFill() const { return m_stile.tipoFill(); }
    void setTratteggio(int index);
    void setPenSpessore(int index);
    int spessore() const { return m_stile.spessore(); }
    int tipoLineaIndex() const { return m_stile.tipoLineaIndex(); }

    // --- editing on the sheet (ctipoellisserec_editing.cpp, _snap.cpp) ---
    // Nine grips: the centre, the four sides, the four corners.
    void descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF& area = QRectF()) const override;
    void addHandles() override;
    void updateHandles() override;
    int totalHandles() override { return 9; }
    // Item coordinates of grip index.
    QPointF posizioneManiglia(int index) const;
    void handlePositionChange(QPointF snapStart, QPointF newPos, RectHandle* grip) override;
    void updateCustomItem(int index, QPointF pos) override;
    // Labels: 0 perimeter and area, 1 radius X, 2 radius Y.
    void addLabels() override;
    void updateLabels() override;
    void removeAllLabel() override;
    // Transforms, on the item transform and position.
    void trasla(qreal dx, qreal dy) override;
    void deforma(QPointF centre, Ogre::Vector3 v, qreal fx, qreal fy, qreal fz) override;
    using CTipiElementi::deforma;
    void inverti(QPointF centre, Ogre::Vector3 v, bool asseX, bool asseY) override;
    void rototrasla(QPointF centre, QPointF translation, qreal angle, qreal scale) override;
    void ruota(QPointF centre, qreal angle);
    using CTipiElementi::ruota;
    void stretch(QLineF axis, qreal before, qreal after) override;
    void elaboraParallelo(qreal distance, bool both) override;
    void espandiRiduci(QPointF amount) override;
    // The radius as the scene shows it, by rescaling the transform along
    // the ellipse's own axes (both when the radii are linked); false for a
    // flat ellipse that has no such size to scale, and for a value that is
    // not positive.
    bool cambiaRaggioXScena(qreal value);
    bool cambiaRaggioYScena(qreal value);
    // The transform before a radius change, set back with the same refreshes.
    void ripristinaTrasformazione(const QTransform& t);
    void aggiornaPos() override;
    // A new solid kind: a flat ellipse leaves the 3D view.
    void cambiaTipoSolido(tipoSolido kind);
    // Scene coordinates.
    QPointF getCenter() override;
    QRectF getBox() override;
    // Cut as a polygon of the outline on the current floor.
    bool Taglia(QGraphicsItem* a, QGraphicsItem* b, QLineF line);
    bool findSnap(TipoSelezione& kind, QPointF from, QPointF& p, qreal tol) override;
    bool findFromSnap(TipoSelezione& kind, QPointF start, QPointF& p, qreal tol) override;
    bool findAttachPoint(QPointF a, QPointF b, QPointF& out) override;
    QList<QLineFEx> convertToLines() override;
    void convertToSegments(CTipoLucRec* floor) override;
    // A text of the measure the computation kind names, beside the element.
    void convertAttrToText() override;


protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // Grip index 1-8 moved to p (item coordinates): the opposite side stays.
    void cambiaRettangolo(int index, QPointF p);
    void scalaEtichette(qreal& sx, qreal& sy) const;
    void posizionaEtichetta(LabelGraphics* label);
    void dopoCambioRaggi();
    // Selected elements are drawn above the others.
    void alzaPerSelezione(bool up);
    qreal m_zPrimaDellaSelezione = 0;
    // The scale of the scene's first view (1 without one).
    qreal scalaVista() const;

    StileForma m_stile;
    qreal m_area = 0;
    qreal m_perimetro = 0;
    qreal m_raggio = 0;
    // From a press on the element to its release: only then do its moves
    // drag the rest of the selection along.
    bool m_trascinabile = false;
    qreal m_raggio2 = 0;
    QPointF m_centro;
    qreal m_riservato = 0;
    bool m_collegaRaggi = false;
    tipoSolido m_tipo3D = dueDim;
    qreal m_quota = 0;
    qreal m_altezza = 100;
    CTipoMateriale* m_materiale = nullptr;
    // Scene point of the last press, the scene position at the press (or
    // after the last step of a move together) and during such a step.
    QPointF m_pressPoint;
    QPointF m_startPos;
    QPointF m_currentPos;
    bool m_smussa = false;

private:
    void initDefaults();
};
