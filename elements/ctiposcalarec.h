#pragma once

#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QPointF>

#include "elements/recordelemento.h"

class CTipoMateriale;
class CTipoSolSpezRec;
class LabelGraphics;
class QGraphicsSceneMouseEvent;

// A straight flight drawn in plan as a rectangle. Along the item's x axis,
// from the right end to the left: the start landing, the treads, the end
// landing; the extent along y is the stair's width. The tread depth is
// always derived from the rectangle (calcPedata), never stored.
class CTipoScalaRec : public QGraphicsRectItem, public RecordElemento<CTipoScalaRec>
{
public:
    CTipoScalaRec(QGraphicsItem* parent, Documento* window);
    CTipoScalaRec(const QRectF& rect, QGraphicsItem* parent);
    // Every stair field zero: the drawing tool copies them from the default.
    CTipoScalaRec(double x, double y, double w, double h, QGraphicsItem* parent);
    CTipoScalaRec(CTipoScalaRec* source, QGraphicsItem* parent);
    ~CTipoScalaRec() override;

    enum { Type = QGraphicsItem::UserType + TYPE_STAIRS };
    int type() const override { return Type; }
    // The kind's reader in the table of element kinds.
    static QGraphicsItem* readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window);

    // --- copies and record (ctiposcalarec.cpp) ---
    bool clone(CTipiElementi* source) override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;

    // --- flight geometry ---
    int numAlzate() const;
    void calcolaAlzata();
    void calcolaDislivello();
    void calcPedata();
    // The rectangle the flight fields describe, the click at the right end
    // of its bottom edge: (-l, -largScal, l, largScal) with l the landings
    // and the treads.
    QRectF rettangoloDaCampi() const;

    // --- materials (not owned; null is none) ---
    CTipoMateriale* getScalMat() const { return m_scalMat; }
    void setScalMat(CTipoMateriale* m) { m_scalMat = m; }
    CTipoMateriale* getScalAlzateMat() const { return m_scalAlzateMat; }
    void setScalAlzateMat(CTipoMateriale* m) { m_scalAlzateMat = m; }
    CTipoMateriale* getScalFianchiMat() const { return m_scalFianchiMat; }
    void setScalFianchiMat(CTipoMateriale* m) { m_scalFianchiMat = m; }
    CTipoMateriale* getScalInfMat() const { return m_scalInfMat; }
    void setScalInfMat(CTipoMateriale* m) { m_scalInfMat = m; }

    // Cached w·h and 2w + 2h of the rectangle.
    void areaPerimetro();
    double area() const { return m_area; }
    double perimetro() const { return m_perimetro; }

    // --- fields ---
    int getNumPedate() const { return numPedate; }
    void setNumPedate(int n) { numPedate = n; }
    double getPedata() const { return pedata; }
    void setPedata(double p) { pedata = p; }
    int getPedateVis() const { return pedateVis; }
    void setPedateVis(int n) { pedateVis = n; }
    double getScalaQuota() const { return scalaQuota; }
    void setScalaQuota(double q) { scalaQuota = q; }
    double getDislivello() const { return dislivello; }
    void setDislivello(double d) { dislivello = d; }
    double getPianerottolo() const { return pianerottolo; }
    void setPianerottolo(double l) { pianerottolo = l; }
    double getPianerottoloIniziale() const { return pianerottoloIniziale; }
    void setPianerottoloIniziale(double l) { pianerottoloIniziale = l; }
    int getVentaglio() const { return ventaglio; }
    void setVentaglio(int v) { ventaglio = v; }
    int getVentaglioIniziale() const { return ventaglioIniziale; }
    void setVentaglioIniziale(int v) { ventaglioIniziale = v; }
    double getSoletta() const { return soletta; }
    void setSoletta(double s) { soletta = s; }
    double getAlzata() const { return alzata; }
    void setAlzata(double a) { alzata = a; }
    bool getFrecciaVisibile() const { return frecciaVisibile; }
    void setFrecciaVisibile(bool b) { frecciaVisibile = b; }
    double getSpessorePedata() const { return spessorePedata; }
    void setSpessorePedata(double s) { spessorePedata = s; }
    double getAggettoPedata() const { return aggettoPedata; }
    void setAggettoPedata(double a) { aggettoPedata = a; }
    bool getMostraStruttura() const { return mostraStruttura; }
    void setMostraStruttura(bool b) { mostraStruttura = b; }
    bool getScLarghFissa() const { return scLarghFissa; }
    void setScLarghFissa(bool b) { scLarghFissa = b; }
    double getLargScal() const { return largScal; }
    void setLargScal(double w) { largScal = w; }

    // --- graphics item (ctiposcalarec_paint.cpp) ---
    QRectF boundingRect() const override { return rect(); }
    QPainterPath shape() const override;
    bool containsPoint(QPointF p) const { return shape().contains(p); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // --- grips and labels (ctiposcalarec_grips.cpp) ---
    void descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF& area = QRectF()) const override;
    void addHandles() override;
    void updateHandles() override;
    int totalHandles() override { return 9; }
    void handlePositionChange(QPointF start, QPointF pos, RectHandle* grip) override;
    void updateCustomItem(int index, QPointF q) override;
    void addLabels() override;
    void updateLabels() override;
    void removeAllLabel() override;
    bool findFromSnap(TipoSelezione& sel, QPointF start, QPointF& point, qreal eps) override;

    // Transforms, conversions, properties, 3D, panel
    // --- transforms and levels (ctiposcalarec_transform.cpp) ---
    void ruota(QPointF centre, qreal angle, bool inPlace, bool relative) override;
    void rototrasla(QPointF centre, QPointF translation, qreal angle, qreal scale) override;
    // A line across the stair leaves it and makes its stretched outline, a
    // closed polyline beside it, for the caller to add.
    void stretch(QLineF line, qreal before, qreal after) override;
    CTipoSolSpezRec* contornoStirato() const { return m_contornoStirato; }
    void espandiRiduci(QPointF d) override;
    void elaboraParallelo(qreal d, bool both) override;
    void traslaZ(qreal dz, bool alzaVertici) override;
    void deformaZeta(qreal f) override;
    qreal minZ() override;
    qreal maxZ() override;
    QRectF getBox() override;
    void aggiornaPos() override;
    QRectF boundingRect3D() const override { return rect(); }
    qreal getAbsoluteQuote() override;
    qreal getAbsoluteQuoteNoLayer();
    // The plan symbol's lines in the scene.
    QList<QLineFEx> convertToLines() override;
    void convertToSegments(CTipoLucRec* floor) override;
    // Quantities: the slope of one step, the underside, both sides and the
    // volume; the quantity text, empty for kNumero.
    double lunghezzaRampaGradino() const;
    double superficieInferiore() const;
    double superficieFianchi() const;
    double volumeComputo() const;
    QString testoComputo();
    void convertAttrToText() override;

    // --- properties and 3D (ctiposcalarec_properties.cpp) ---
    void copiaProprieta() override;
    void incollaProprieta() override;
    void modificaMateriali(int index) override;
    Ogre::MovableObject* add3D() override;
    void update3D() override;
    void updateRotationChanged() override;

    // Fields in declaration order; the tool and the panel copy them.
    int numPedate = 8;
    double pedata = 28;
    int pedateVis = 6;
    double scalaQuota = 0;
    double dislivello = 162;
    double pianerottolo = 100;
    double pianerottoloIniziale = 0;
    int ventaglio = 0;
    int ventaglioIniziale = 0;
    double soletta = 12;
    double alzata = 18;
    bool frecciaVisibile = true;

protected:
    // --- mouse and selection (ctiposcalarec_interaction.cpp) ---
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void initStair();
    void azzeraCampi();
    void placeLabel(LabelGraphics* label);
    double labelScale() const;
    void ridisegnaConFigli();

    CTipoMateriale* m_scalMat = nullptr;
    CTipoMateriale* m_scalAlzateMat = nullptr;
    CTipoMateriale* m_scalFianchiMat = nullptr;
    CTipoMateriale* m_scalInfMat = nullptr;
    // The outline the last stretch across the stair made, or null.
    CTipoSolSpezRec* m_contornoStirato = nullptr;
    // The four material indices of the last record written or read.
    qint32 m_indiciMateriali[4] = {0, 0, 0, 0};

public:
    double spessorePedata = 3;
    double aggettoPedata = 3;
    bool mostraStruttura = true;
    // Kept, copied and stored; nothing depends on it.
    bool scLarghFissa = true;
    double largScal = 100;

private:
    bool pressedOnce = false;
    // Only the press's own drag moves the rest of the selection along.
    bool m_trascinando = false;
    // The z before the selection's lift, given back exactly on deselection.
    double m_zPrimaDellaSelezione = 0;
    double m_area = 0;
    double m_perimetro = 0;
    QPointF pressPoint;
    QPointF lastScenePos;
    QPointF currentScenePos;
};
