#pragma once

#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QPolygonF>

#include "elements/recordelemento.h"
#include "styles/stileforma.h"

class LabelGraphics;
class QGraphicsSceneMouseEvent;

// The rectangle of the drawing, flat or standing as a box or a pyramid.
// Its rectangle stays axis-aligned in item coordinates and, after every
// committed edit, centred on the item origin; rotation and mirroring live
// only in the item transform.
class CTipoRetRec : public RecordElemento<CTipoRetRec>, public QGraphicsRectItem
{
    Q_OBJECT

public:
    CTipoRetRec(QGraphicsItem* parent, Documento* window);
    CTipoRetRec(const QRectF& rect, QGraphicsItem* parent);
    // Every property of other, through its record.
    CTipoRetRec(CTipoRetRec* other, QGraphicsItem* parent);
    ~CTipoRetRec() override;

    enum { Type = QGraphicsItem::UserType + TYPE_RECT };
    int type() const override { return Type; }

    // Copies and record; a copy takes the origin too.
    void copiaAncheIn(CTipoRetRec& copy) const { copy.m_origine = m_origine; }
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;

    // Graphics item.
    QRectF boundingRect() const override { return rect(); }
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Shape style accessors. setIndexFill clears the fill first: an index or
    // kind the tables do not hold leaves no fill, the index kept.
    QColor coloreArea() const { return m_stile.coloreArea(); }
    void setColoreArea(const QColor& colour) { m_stile.setColoreArea(colour); }
    int indexFill() const { return m_stile.indexFill(); }
    void setIndexFill(int index, int kind) { m_stile.setIndexFill(myDocument(), index, kind, true); }
    int tipoFill() const { return m_stile.tipoFill(); }
    // Through the common part too, as every shape with a fill answers it.
    CTipoFill* fill() override { return m_stile.fill(); }
    void setTratteggio(int index);
    void setPenSpessore(int index);
    int spessore() const { return m_stile.spessore(); }
    int tipoLineaIndex() const { return m_stile.tipoLineaIndex(); }

    // Measures in scene lengths: base |p0 p1|, height |p1 p2|.
    void areaPerimetro();
    qreal area() const { return m_area; }
    qreal perimetro() const { return m_perimetro; }
    qreal baseScena() const;
    qreal altezzaScena() const;
    // Corners top-left, top-right, bottom-right, bottom-left, in the scene.
    QPolygonF getScenePolygon() const;
    QRectF boundingRect3D() const override { return rect(); }

    // Solid and heights (cm).
    tipoSolido tipo3D() override { return m_tipo3D; }
    tipoSolido tipoSolidoRet() const { return m_tipo3D; }
    void setTipo3D(tipoSolido kind);
    qreal quota() const { return m_quota; }
    void setQuota(qreal level) { m_quota = level; }
    qreal altezza() const { return m_altezza; }
    void setAltezza(qreal height) { m_altezza = height; }
    qreal quotaElemento() override { return m_quota; }
    void setQuotaELemento(qreal level) override { m_quota = level; }
    qreal minZ() override;
    qreal maxZ() override;
    void deformaZeta(qreal fz) override;
    void traslaZ(qreal dz, bool alzaVertici) override;
    qreal getAbsoluteQuote() override;
    CTipoMateriale* materiale() const { return m_materiale; }
    void setMateriale(CTipoMateriale* material) { m_materiale = material; }
    bool collegaDimensioni() const { return m_collegaDimensioni; }
    void setCollegaDimensioni(bool linked) { m_collegaDimensioni = linked; }
    int tipologia() const { return m_tipologia; }
    int getTipologia() const { return m_tipologia; }
    void setTipologia(int typology) { m_tipologia = typology; }
    QPointF origine() const { return m_origine; }
    void setOrigine(QPointF p) { m_origine = p; }
    // Kept, copied and written; nothing reads it.
    qreal riservato = 0;

    // 3D hooks; nothing without the 3D view.
    Ogre::MovableObject* add3D() override;
    void update3D() override;
    void updatePositionChanged() override;

    // --- editing (ctiporetrec_editing.cpp, ctiporetrec_snap.cpp) ---
    void descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF& area = QRectF()) const override;
    void addHandles() override;
    void updateHandles() override;
    int totalHandles() override { return 9; }
    void handlePositionChange(QPointF previous, QPointF current, RectHandle* grip) override;
    void updateCustomItem(int index, QPointF p) override;
    void addLabels() override;
    void updateLabels() override;
    void removeAllLabel() override;
    void aggiornaPos() override;
    QPointF getCenter() override;
    QRectF getBox() override;
    bool containsPoint(QPointF p) const { return shape().contains(p); }
    bool findSnap(TipoSelezione& kind, QPointF start, QPointF& point, qreal eps) override;
    bool findFromSnap(TipoSelezione& kind, QPointF start, QPointF& point, qreal eps) override;
    bool findAttachPoint(QPointF a, QPointF b, QPointF& out) override;

    // --- transforms and conversions (ctiporetrec_transform.cpp) ---
    void deforma(QPointF centre, Ogre::Vector3 centre3D, qreal fx, qreal fy, qreal fz) override;
    using CTipiElementi::deforma;
    void inverti(QPointF centre, Ogre::Vector3 centre3D, bool asseX, bool asseY) override;
    void rototrasla(QPointF centre, QPointF translation, qreal angle, qreal scale) override;
    void stretch(QLineF axis, qreal before, qreal after) override;
    void elaboraParallelo(qreal d, bool both) override;
    void espandiRiduci(QPointF delta) override;
    // The scene base or height becomes the value: the rectangle is rebuilt
    // centred on the item origin, the transform loses its scaling, and
    // with linked sides the other side follows in the same ratio. False,
    // and nothing changed, for a side that is not positive or a rectangle
    // with nothing to scale from.
    bool setBaseScena(qreal base);
    bool setAltezzaScena(qreal height);
    // Rectangle, transform and position as they were before such a change.
    void ripristinaForma(const QRectF& r, const QTransform& t, QPointF p);
    void convertToSegments(CTipoLucRec* floor) override;
    QList<QLineFEx> convertToLines() override;
    void convertAttrToText() override;
    // The quantity text, empty for kNumero.
    QString testoComputo();
    bool Taglia(QGraphicsItem* a, QGraphicsItem* b, QLineF line);

    // --- property copy (app/panels/ctiporetrecpanel.cpp) ---
    void copiaProprieta() override;
    void incollaProprieta() override;
    void modificaMateriali(int index) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void initDefaults();
    qreal viewScale() const;
    void placeLabel(LabelGraphics* label) const;
    QPointF labelScale() const;
    void writeStyleIndices(qint32& lineType, qint32& thickness, qint32& material, qint32& fillIndex) const;
    void readStyleIndices(qint32 lineType, qint32 thickness, qint32 material, qint32 fillIndex,
                          qint32 fillKind);
    void aggiornaTooltip();
    bool ridimensionaScena(qreal value, bool base);
    void rifiniturePerForma();
    void ridisegnaConFigli();

    StileForma m_stile;
    qreal m_area = 0;
    qreal m_perimetro = 0;
    QPointF m_origine;
    bool m_collegaDimensioni = false;
    tipoSolido m_tipo3D = dueDim;
    qreal m_quota = 0;
    qreal m_altezza = 100;
    CTipoMateriale* m_materiale = nullptr;
    int m_tipologia = 0;
    // The z before the selection's raise, given back exactly on deselection.
    qreal m_zPrimaDellaSelezione = 0;
    void alzaPerSelezione(bool up);
    bool m_pressed = false;
    QPointF m_pressPoint;
    QPointF m_startPos;
    QPointF m_currentPos;
};
