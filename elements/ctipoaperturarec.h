#pragma once

#include <QCoreApplication>
#include <QGraphicsLineItem>
#include <QLineF>
#include <QPointF>

#include "elements/ctipielementi.h"

class CTipoInfissoRec;
class CTipoMateriale;
class CTipoMurRec;
class LabelGraphics;

// A door or a window: always a child of one wall, its line on the wall's
// axis from its start (the end nearer the wall's first end) for its width.
// The wall orders and places its openings from their distance along the
// axis and draws their plan symbols; the opening carries the parameters
// and answers what the 3D faces and exports ask of it.
class CTipoAperturaRec : public QGraphicsLineItem, public CTipiElementi
{
    Q_DECLARE_TR_FUNCTIONS(CTipoAperturaRec)

public:
    enum { Type = QGraphicsItem::UserType + TYPE_OPENING };
    // Plan types (the panel shows code - 1).
    enum TipoPianta {
        kPFnoMazzette = 1,
        kPFMazzRette,
        kPFMazzObliq,
        kPFNicchiaRetta,
        kPFNicchiaObliq,
        kPFInvisibile
    };
    // Head shapes of the 3D model.
    enum FormaTesta {
        kPFnormale = 0,
        kPFarcoSemicircolare,
        kPFcentroRibassato,
        kPFarcoRibassato,
        kPFcircolare,
        kPFovale,
        kPFNumTipiForma
    };

    CTipoAperturaRec(QGraphicsItem* parent, Documento* owner);
    // The opening a wall makes from a template (the default opening).
    CTipoAperturaRec(double dist, double larghezza, const CTipoAperturaRec* tpl, Documento* owner,
                     QGraphicsItem* parent);
    ~CTipoAperturaRec() override;

    // --- graphics item ---
    int type() const override { return Type; }
    // The line with the cross mark, the selection band and the end rings.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    // The pick band of an opening in a wall of the drawing: its line,
    // lengthened by the jambs, and its width. False elsewhere (the toolkit's
    // own band of a line item holds).
    bool bandaPresa(QLineF& band, qreal& width) const;

    // --- element operations ---
    void trasla(qreal dx, qreal dy) override;
    bool clone(CTipiElementi* source) override;
    CTipiElementi* newclone() override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void elaboraParallelo(qreal d, bool along) override;
    void changeParentItem(QGraphicsItem* parent) override { setParentItem(parent); }
    void deformaZeta(qreal f) override;
    void setColorItem(const QColor& colour) override;
    QColor getColorItem() override { return pen().color(); }
    void convertToSegments(CTipoLucRec* floor) override;
    void removeFrom3D() override;
    void updatePositionChanged() override;
    void update3D() override;
    void modificaMateriali(int index) override;
    void traslaZ(qreal dz, bool alzaVertici) override;
    void updateCustomItem(int index, QPointF p) override;
    int totalHandles() override { return 3; }
    QRectF boundingRect3D() const override { return QGraphicsLineItem::boundingRect(); }
    QRectF boundingRect3d() const { return QGraphicsLineItem::boundingRect(); }

    CTipoMurRec* parentWall() const;

    // --- geometry ---
    QLineF getAxeScene() const;
    void setAxeScene(const QLineF& l);
    void setAxeScene(QPointF a, QPointF b) { setAxeScene(QLineF(a, b)); }
    void setP1Scene(QPointF p);
    void setP2Scene(QPointF p);
    // The opening's stretch of the wall axis from its stored distance, in
    // the wall's coordinates.
    QLineF getLineToWall() const;
    // The cross line through the middle, across the wall and a little
    // beyond (more for a door, whose leaf swings out).
    QLineF getMiddleLine() const;

    // --- values of the wall under the opening (end 0 start, 1 end) ---
    double getQuoteParentWall(short end) const;
    double getHeightParentWall(short end) const;
    double getHeightFrontParentWall(short end) const;
    double getHeightBackParentWall(short end) const;

    // --- fields ---
    bool getPortaSI() const { return m_portaSI; }
    // A door reaches further across the wall: the bounds change with it.
    // The IFC class of the kind goes with the kind; one chosen apart stays.
    void setPortaSI(bool door)
    {
        if (door != m_portaSI) {
            prepareGeometryChange();
            if (classeIFC() == classeIfcDelTipo(m_portaSI))
                setClasseIFC(classeIfcDelTipo(door));
        }
        m_portaSI = door;
    }
    static QString classeIfcDelTipo(bool door)
    {
        return door ? QStringLiteral("IfcDoor") : QStringLiteral("IfcWindow");
    }
    double dist_extr_1() const { return m_distExtr1; }
    void setDist_extr_1(const double& d) { m_distExtr1 = d; }
    double dist_abs_extr_1() const { return m_distAbsExtr1; }
    void setDist_abs_extr_1(const double& d) { m_distAbsExtr1 = d; }
    double larghezza() const { return m_larghezza; }
    // Stores the width and stretches the line to it, keeping its direction.
    void setLarghezza(const double& w);
    double getDavanzale() const { return m_davanzale; }
    void setDavanzale(double d) { m_davanzale = d; }
    double getSoglia() const { return m_soglia; }
    void setSoglia(double s) { m_soglia = s; }
    // The threshold of a door, the sill of a window.
    double getDavSoglia() const { return m_portaSI ? m_soglia : m_davanzale; }
    void setDavSoglia(double v);
    double getAltezza() const { return m_altezza; }
    void setAltezza(const double& h) { m_altezza = h; }
    double getAltezzaFinestra() const { return m_altezzaFinestra; }
    void setAltezzaFinestra(double h) { m_altezzaFinestra = h; }
    double getAltezzaPorta() const { return m_altezzaPorta; }
    void setAltezzaPorta(double h) { m_altezzaPorta = h; }
    double getSpessDavPF() const { return m_spessDavPF; }
    void setSpessDavPF(const double& s) { m_spessDavPF = s; }
    // Jambs by side: 0 left, 1 right.
    double getAmpMazzPF(int side) const { return m_ampMazzPF[lato(side)]; }
    void setAmpMazzPF(int side, double v) { m_ampMazzPF[lato(side)] = v; }
    double getDimMazzPF(int side) const { return m_dimMazzPF[lato(side)]; }
    void setDimMazzPF(int side, double v) { m_dimMazzPF[lato(side)] = v; }
    double getValPF() const { return m_valPF; }
    void setValPF(double v) { m_valPF = v; }
    bool getDimAutoPF() const { return m_dimAutoPF; }
    void setDimAutoPF(bool b) { m_dimAutoPF = b; }
    int getTipoPF() const { return m_tipoPF; }
    void setTipoPF(int t) { m_tipoPF = t; }
    int getFormaPF() const { return m_formaPF; }
    void setFormaPF(int f) { m_formaPF = f; }
    bool getBiPF() const { return m_biPF; }
    void setBiPF(bool b) { m_biPF = b; }
    bool getHlVisibPF() const { return m_hlVisibPF; }
    void setHlVisibPF(bool b) { m_hlVisibPF = b; }
    bool getDsVisibPF() const { return m_dsVisibPF; }
    void setDsVisibPF(bool b) { m_dsVisibPF = b; }
    int getTipoVisibilita() const { return m_tipoVisibilita; }
    void setTipoVisibilita(int v) { m_tipoVisibilita = v; }
    // Slot 0 the frame, 1 the glass or panel.
    CTipoMateriale* getMateriale(int slot) const
    {
        return slot == 0 ? m_matInterno : slot == 1 ? m_matEsterno : nullptr;
    }
    CTipoMateriale* getMatInterno() const { return m_matInterno; }
    CTipoMateriale* getMatEsterno() const { return m_matEsterno; }
    // The frame's material also reaches the frame's object.
    void setMateriale(int slot, CTipoMateriale* m);
    CTipoInfissoRec* infisso() const { return m_infisso; }
    void setInfisso(CTipoInfissoRec* frame) { m_infisso = frame; }
    // Deletes the frame item with its object; the opening is left unframed.
    void eliminaInfisso();
    int spessore() const { return m_spessore; }

    // --- plan marks, labels, grips (slots: 0 width, 1 height, 2 sill or
    // threshold, 3 area; 0 and 1 swap when the labels are turned) ---
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void addLabels() override;
    void updateLabels() override;
    void upodateAllLabels(const QFont& font);
    void removeAllLabel() override;
    void ricreateAllLabel();
    QFont getFont() const;
    LabelGraphics* etichetta(int slot) const { return slot >= 0 && slot < 4 ? m_etichette[slot] : nullptr; }
    // Labels read upside down from this angle of the line on: they turn.
    static bool etichetteRuotate(double lineAngle, bool biPF);
    // The labels' font: the default dimension's.
    QFont fontEtichette() const;
    void descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF& area = QRectF()) const override;
    void addHandles() override;
    void updateHandles() override;
    void removeAllHandle();
    void removeAllHandles() override { removeAllHandle(); }
    void handlePositionChange(QPointF oldPos, QPointF newPos, RectHandle* grip) override;
    // A drag of one of its grips (ctipoaperturarec_grips.cpp), only while
    // the openings tool is on: grips 0 and 1 resize the opening along its
    // wall, grip 2 flips it, each as one undo step.
    bool manigliaPremuta(RectHandle* grip) override;
    QPointF puntoRiferimentoManiglia(const RectHandle* grip) const override;
    // While a drag pushes the opening past a neighbour or a wall end.
    bool oltreLimite() const { return m_oltreInizio || m_oltreFine; }
    QLineF lineaLimite() const { return m_lineaLimite; }

    // --- clipboard, property copy, information ---
    void copia(QDataStream& out) override;
    void copiaProprieta() override;
    void incollaProprieta() override;
    void info() const;
    void convertAttrToText() override;
    // A text on the current floor for every label of the opening.
    void convertAttrToTextGen();
    // The clipboard entry of an opening after its type word: the record,
    // its scene position and its axis midpoint. It goes into the wall of
    // floor found at the midpoint at the saved distance, when that wall
    // takes it; null when it adds nothing. ok false: the record was bad.
    static CTipoAperturaRec* incollaDaAppunti(QDataStream& in, CTipoLucRec* floor, Documento* window,
                                              bool& ok);

    friend QDataStream& operator<<(QDataStream& out, CTipoAperturaRec& opening);
    friend QDataStream& operator>>(QDataStream& in, CTipoAperturaRec& opening);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    static int lato(int side) { return side == 0 ? 0 : 1; }
    bool isDefault() const;
    // Added to the wall thickness by the cross line and the hit shape.
    double ingombro() const { return m_portaSI ? 120 : 20; }
    // Reveals of the hole on one face (r0 start side, r1 end side).
    void rivelazioni(bool suFaccia, double& r0, double& r1) const;
    double altezzaSuFaccia(short end, const QLineF& face, QPointF from, bool rivela) const;

    bool m_portaSI = false;
    double m_distExtr1 = 10;
    double m_distAbsExtr1 = 10;
    double m_larghezza = 90;
    double m_davanzale = 85;
    double m_soglia = 5;
    double m_altezza = 145;
    double m_altezzaFinestra = 145;
    double m_altezzaPorta = 200;
    double m_spessDavPF = 16;
    double m_ampMazzPF[2] = {8, 8};
    double m_dimMazzPF[2] = {8, 8};
    double m_valPF = 50;
    bool m_dimAutoPF = true;
    int m_tipoPF = kPFnoMazzette;
    int m_formaPF = kPFnormale;
    bool m_biPF = false;
    bool m_hlVisibPF = false;
    bool m_dsVisibPF = false;
    CTipoMateriale* m_matInterno = nullptr;
    CTipoMateriale* m_matEsterno = nullptr;
    int m_tipoVisibilita = 0;
    CTipoInfissoRec* m_infisso = nullptr;
    int m_spessore = 1;
    LabelGraphics* m_etichette[4] = {nullptr, nullptr, nullptr, nullptr};
    // A slide along the wall: the stretch it may not leave, in the wall's
    // coordinates, and where it is held while the mouse goes past it.
    QLineF m_lineaLimite;
    QPointF m_limiteInizio;
    QPointF m_limiteFine;
    bool m_oltreInizio = false;
    bool m_oltreFine = false;
};
