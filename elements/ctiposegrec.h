#pragma once

#include <memory>

#include <QCoreApplication>
#include <QGraphicsLineItem>
#include <QLineF>
#include <QPointF>

#include "elements/recordelemento.h"

class QGraphicsSceneMouseEvent;

// The plain segment of the 2D drawing: a line between two ends on a floor
// sheet, with a styled pen, optional terminators and an elevation per end.
// Polylines are chains of segments, and the plan camera is one too.
class CTipoSegRec : public RecordElemento<CTipoSegRec>, public QGraphicsLineItem
{
    Q_OBJECT

public:
    CTipoSegRec(QGraphicsItem* parent, Documento* window);
    CTipoSegRec(const QLineF& line, QGraphicsItem* parent, Documento* window);
    CTipoSegRec(CTipoSegRec* other, QGraphicsItem* parent);
    ~CTipoSegRec() override;

    // Element operations.
    enum { Type = QGraphicsItem::UserType + TYPE_SEGMENTI };
    int type() const override { return Type; }
    // The kind's reader in the table of element kinds.
    static QGraphicsItem* readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window);
    // The line as the reader takes it: one of no length gets 0.01 a side.
    static QLineF lineaLetta(const QLineF& line);
    // How the kind settles after a geometry repair: its ends stay where
    // they are in the scene, its transform and position are dropped.
    static void riparaEstremi(CTipiElementi& element, QGraphicsItem& item);
    void removeAllLabel() override;
    void trasla(qreal dx, qreal dy) override;
    void ruota(QPointF centre, qreal angle, bool first, bool second) override;
    void deforma(QPointF centre, Ogre::Vector3 v, qreal fx, qreal fy, qreal fz) override;
    using CTipiElementi::deforma;
    void inverti(QPointF centre, Ogre::Vector3 v, bool mirrorX, bool mirrorY) override;
    void rototrasla(QPointF a, QPointF b, qreal angle, qreal scale) override;
    void stretch(QLineF axis, qreal dx, qreal dy) override;
    bool clone(CTipiElementi* other) override;
    CTipiElementi* newclone() override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    QString suggerimento() const override;
    void elaboraParallelo(qreal distance, bool along) override;
    void espandiRiduci(QPointF amount) override;
    void addHandles() override;
    void addLabels() override;
    void updateHandles() override;
    void descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF& area = QRectF()) const override;
    void handlePositionChange(QPointF snapStart, QPointF newScenePos, RectHandle* grip) override;
    // Its end grips (ctiposegrec_grips.cpp): each stands for its end and
    // that end's height; a drag measures from the other end.
    bool manigliaPremuta(RectHandle* grip) override;
    QPointF puntoRiferimentoManiglia(const RectHandle* grip) const override;
    qreal quotaManiglia(int index) const override;
    void setQuotaManiglia(int index, qreal level) override;
    bool findSnap(TipoSelezione& kind, QPointF start, QPointF& p, qreal eps) override;
    bool findFromSnap(TipoSelezione& kind, QPointF start, QPointF& p, qreal eps) override;
    QList<QLineFEx> convertToLines() override;
    void convertToSegments(CTipoLucRec* floor) override;
    QPointF getCenter() override;
    void suddividiInPorzioni(bool asPoints) override;
    QRectF getBox() override;
    void updateLabels() override;
    void aggiornaPos() override;
    void copiaProprieta() override;
    void incollaProprieta() override;
    void convertAttrToText() override;
    void updateCustomItem(int index, QPointF p) override;
    int totalHandles() override { return 2; }
    bool findAttachPoint(QPointF start, QPointF end, QPointF& out) override;

    // Graphics item operations.
    QPainterPath shape() const override;
    // As the shape says, with the points far from its pick band told
    // without building the band.
    bool contains(const QPointF& point) const override;
    // The same for a rectangle's path, which a query by area asks with.
    bool collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode) const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    double getQuotaSegP1() const { return quotaSegP1; }
    void setQuotaSegP1(double q) { quotaSegP1 = q; }
    double getQuotaSegP2() const { return quotaSegP2; }
    void setQuotaSegP2(double q) { quotaSegP2 = q; }
    QPointF getExtraPoint() const { return extraPoint; }
    void setExtraPoint(QPointF p) { extraPoint = p; }
    int getExtraValue() const { return extraValue; }
    void setExtraValue(int v) { extraValue = v; }
    // Its length label, which it paints itself while it is drawn or
    // picked: whether it has one (addLabels gives it, removeAllLabel takes
    // it away), its text, and the place of the label's own coordinates
    // (its text's box from the origin) in the segment's.
    bool haEtichetta() const { return m_etichetta != nullptr; }
    QString testoEtichetta() const;
    QTransform trasformaEtichetta() const;
    // The same for a text of that size, measured once by the caller.
    QTransform trasformaEtichetta(const QSizeF& size) const;
    // Whether the label paints now.
    bool etichettaMostrata() const;
    int spessore() const { return m_spessore; }
    int tipoLineaIndex() const { return m_tipoLineaIndex; }
    void setTipoLineaIndex(int i) { m_tipoLineaIndex = i; }
    double z1() const { return m_z1; }
    void setZ1(double z) { m_z1 = z; }
    double z2() const { return m_z2; }
    void setZ2(double z) { m_z2 = z; }
    MarkerType getTerminatore1() const { return MarkerType(m_terminatore1); }
    void setTerminatore1(MarkerType kind) { m_terminatore1 = kind; }
    MarkerType getTerminatore2() const { return MarkerType(m_terminatore2); }
    void setTerminatore2(MarkerType kind) { m_terminatore2 = kind; }
    double terminatoreSize() const { return m_terminatoreSize; }
    void setTerminatoreSize(double size) { m_terminatoreSize = size; }
    double getAngle0() const { return m_angle0; }
    void setAngle0(double a) { m_angle0 = a; }
    bool isPressed() const { return m_pressed; }
    void setPressed(bool pressed) { m_pressed = pressed; }

    // A selected segment paints its halo in screen pixels: its bounds follow
    // the selection and, while selected, the zoom. The scene calls this
    // before painting.
    void aggiornaAlone();
    // Selected segments show a halo while the selection holds no more than
    // these; past them, a light tint instead.
    static constexpr int kMaxConAlone = 9;

    bool soloLinea(QPen& pen) const override;

    // The toolkit's setters, which also tell the floor that paints from its
    // record of its children.
    void setLine(const QLineF& line);
    void setPen(const QPen& pen);

    // The parent as a floor sheet (null when the parent is not one).
    CTipoLucRec* layer() const;

    // Pen styles from the document's tables.
    void setTratteggio(int index);
    void setPenSpessore(int index);

    // Ends in scene coordinates.
    QLineF getLineaScene() const;
    QLineFEx getLineaExScene();
    QPointF getP1Scene() const;
    QPointF getP2Scene() const;
    QPointF getPScene(short i) const;

    // Undoable: each pushes one ModificaLinea (nothing while undo is suspended).
    void setP1(QPointF p);
    void setP2(QPointF p);
    void setP1P2(QPointF p1, QPointF p2);
    void setP1Scene(QPointF p);
    void setP2Scene(QPointF p);
    void setP1P2Scene(QPointF p1, QPointF p2);
    void setPScene(short i, QPointF p);

    void setP1P2NoUNDO(QPointF p1, QPointF p2);
    void setP1SceneNoUndo(QPointF p);
    void setP2SceneNoUndo(QPointF p);
    void setP1P2SceneNoUndo(QPointF p1, QPointF p2);
    void setPSceneNoUndo(short i, QPointF p);

    bool OrdinaEstremi();
    void aggiornaPosNoLabels();
    bool isSimilar(CTipoSegRec* other) const;

    void addMarkers();
    void updateMarkers();

    // Bakes the item's transform into its line.
    void annullaTrasformaRotazione();
    void transforma(const QTransform& t);
    bool Taglia(QGraphicsItem* parentA, QGraphicsItem* parentB, QLineF cut);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void initDefaults();
    void pushLine(const QLineF& line);
    qreal viewScale() const;
    // Half the pick band's width: the band reaches that far from the line,
    // and up to 1.42 times as far at its square ends' corners.
    qreal mezzaBanda() const;
    // The label's place in the bounds, after a change of the line, the
    // selection or the label.
    void aggiornaAreaEtichetta();
    static QRectF strokeBounds(const QLineF& line, qreal width);
    // The z before the selection's raise, given back exactly on deselection.
    qreal m_zPrimaDellaSelezione = 0;

    double quotaSegP1 = 0;
    double quotaSegP2 = 0;
    QPointF extraPoint;
    qint32 extraValue = 0;
    bool m_pressed = false;
    QPointF m_pressPoint;
    QPointF m_lastScenePos;
    QPointF m_newScenePos;
    int m_spessore = 1;
    int m_tipoLineaIndex = 0;
    double m_z1 = 0;
    double m_z2 = 0;
    int m_terminatore1 = nessuno;
    int m_terminatore2 = nessuno;
    double m_terminatoreSize = 15;
    double m_angle0 = 0;
    bool m_alone = false;
    qreal m_scalaAlone = 0;
    // The label's scale as last placed, and where it paints while it may
    // show (picked or drawn), null otherwise: part of the bounds. Only
    // segments with a label have one: most of a drawing has none.
    struct Etichetta
    {
        qreal scala = 1;
        QRectF area;
    };
    std::unique_ptr<Etichetta> m_etichetta;
};
