#pragma once

#include <QFont>
#include <QPolygonF>
#include <QVector>

#include <functional>

#include "elements/ctiposolspezrec.h"
#include "elements/misurequota.h"

class LabelGraphics;
struct TestoQuota;
class MyFormatter;
class QGraphicsSceneMouseEvent;

// A dimension chain: an open run of points on one straight base line, a
// marker at every point and a label with the measured length over every
// segment. Segment i runs from point i - 1 to point i and its label has
// index i. It keeps the polygon's points, pen, styles and painting.
class CTipoQuoteRec : public CTipoSolSpezRec
{
    Q_OBJECT

public:
    explicit CTipoQuoteRec(QGraphicsItem* parent);
    CTipoQuoteRec(const QPolygonF& points, QGraphicsItem* parent);
    // Points projected onto the base line the sub-mode gives; angle (radians)
    // is the drafting-machine direction for kAngoloTecnigrafo.
    CTipoQuoteRec(const QPolygonF& points, QGraphicsItem* parent, Documento* window, tipoModoOperativo mode,
                  double angle);
    // A chain through the traced outline's points, projected with the
    // window's dimension sub-mode; parent must already be in a scene.
    CTipoQuoteRec(CTipoSolSpezRec* outline, QGraphicsItem* parent);
    // A copy with the source's points and settings as they are.
    CTipoQuoteRec(CTipoQuoteRec* source, QGraphicsItem* parent);
    ~CTipoQuoteRec() override;

    enum { Type = QGraphicsItem::UserType + TYPE_DIMENSION };
    int type() const override { return Type; }
    // The kind's reader in the table of element kinds.
    static QGraphicsItem* readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window);

    // Graphics item operations.
    QRectF boundingRect() const override;

    // Element operations.
    void trasla(qreal dx, qreal dy) override;
    void rototrasla(QPointF centre, QPointF translation, qreal angle, qreal scale) override;
    CTipiElementi* newclone() override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    // Its measures' records, as its record writes them.
    QVector<TestoQuota> testi() const;
    // Its measures are held as records, painted by the chain (MisureQuota),
    // while none is used: these make their label items, in their place,
    // and the chain holds them as records again once none of them is in
    // use and the pointer is away (registraMisure).
    // The items that show its measures now, whatever their index, in the
    // order its record writes them.
    QList<LabelGraphics*> misure() const;
    // The item that shows its measure of index i now; null when none does.
    // Steps held in the history keep a measure by its index: the chain
    // makes its measures again as new items.
    LabelGraphics* misura(int i) const;
    // Its measures made again from their records, each as it was.
    void rimettiTesti(const QVector<TestoQuota>& texts);
    // Whether its measures are held as records now, with no items.
    bool misureRegistrate() const { return m_registro; }
    // Its measures' items go, their records kept, unless one is in use:
    // picked, typed into or held by the mouse.
    void registraMisure();
    bool misureInUso() const;
    void removeAllLabel() override;
    void descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF& area = QRectF()) const override;
    void addHandles() override;
    void updateHandles() override;
    void addLabels() override;
    void setColorItem(const QColor& colour) override;
    // Its end marks are drawn with its pen: they take the new width too.
    void setPenSpessore(int index);
    QColor getColorItem() override { return pen().color(); }
    void handlePositionChange(QPointF snapStart, QPointF newPos, RectHandle* grip) override;
    void convertToSegments(CTipoLucRec* floor) override;
    QRectF getBox() override;
    void updateLabels() override;
    void aggiornaPos() override;
    void copiaProprieta() override;
    void incollaProprieta() override;
    int totalHandles() override { return polygon().size(); }
    CTipiElementi* copiaSenzaVertici(const QVector<int>& vertici) override;
    // Points put back: the selection outline and the end marks follow them
    // (a chain has no rounded path).
    void formaRipristinata() override;

    // Settings; none refreshes labels or markers but setArrotondamento.
    QFont font() const { return m_font; }
    void setFont(const QFont& f) { m_font = f; }
    double trattini() const { return m_trattini; }
    void setTrattini(const double& size) { m_trattini = size; }
    double distanzaTesto() const { return m_distanzaTesto; }
    void setDistanzaTesto(const double& distance) { m_distanzaTesto = distance; }
    double angolo() const { return m_angolo; }
    double getAngolo() const { return m_angolo; }
    void setAngolo(const double& a) { m_angolo = a; }
    MarkerType marker() const { return m_marker; }
    MarkerType getMarker() const { return m_marker; }
    void setMarker(const MarkerType& kind) { m_marker = kind; }
    int arrotondamento() const { return m_arrotondamento; }
    // Formats every label again.
    void setArrotondamento(int kind);

    // The text of a measured length (cm) in the formatter's unit with the
    // rounding kind (kArrNessuno, kArr5, kArr10); other kinds give an empty
    // text. Openings round their measures by the same rule.
    static QString testoMisura(double length, const MyFormatter& format, int rounding);

    // Labels: texts and placement. The update operations refresh the
    // existing labels of index 1 .. n - 1 and leave any other alone.
    void updateLabelsFixedTxt();
    void updateLabelsFont();
    void updateLabelFont(LabelGraphics* label);
    void updateLabelsPosition();
    void updateLabelsColor();

    // Markers: one per point, of the given kind (callers pass marker()).
    void addMarkers(MarkerType kind);
    void removeAllMarkers();
    void updateMarkers();

    // Removes the points listed in vertexList (distinct indices), unless
    // fewer than two would remain.
    void deletePoligonVertex();
    QVector<int> vertexList;

    // Labels to texts and the chain to segments on the current floor, each
    // new element one undo step.
    void convertAttrToTextGen();

    // After a change of units: every dimension label of the window's floors
    // formatted again, every opening repainted.
    static void aggiornaQuote(Documento* window);
    static void aggiornaQuoteItem(QGraphicsItem* item);

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void applyCommonDefaults();
    void applyPlainDefaults();
    // The colour, rounding and marker of the window's prototype dimension.
    void applyPrototypeLook(Documento* window);
    // Points 1 .. n - 1 onto the base line from point 0 that mode gives.
    static QPolygonF proietta(QPolygonF points, tipoModoOperativo mode, double angle, double& direction);
    void setProjectedPoints(const QPolygonF& points, tipoModoOperativo mode, double angle);
    // Whether label measures one of its segments (index 1 .. n - 1).
    bool diUnTratto(const LabelGraphics& label) const;
    // Its label children as they stand, none made.
    QList<LabelGraphics*> figliMisure() const;
    // Its measures as items, made from their records where it held them so.
    void misureInOggetti() const;
    // Its measures held as these records, its items gone.
    void tieniRegistrate(QVector<MisureQuota::Misura> measures);
    // Its measures, records and items alike, in the order of its children.
    QVector<MisureQuota::Misura> misureInOrdine();
    // Each measure given to change: its item, or a label made from its
    // record and the record taken back; with inRange, those of index
    // 1 .. n - 1 only.
    void perMisura(bool inRange, const std::function<void(LabelGraphics*)>& change);
    QString testoSegmento(int i) const;
    // Places label i beside its segment, turned to read left to right.
    void posizionaEtichetta(LabelGraphics* label) const;
    // What updateLabelsFont does to one measure, as reading the chain does.
    void laidOutAsRead(LabelGraphics& label) const;
    // Every point mapped through a scene transform.
    void trasformaPunti(const QTransform& t);
    qreal scalaEtichette() const;

    QFont m_font;
    double m_trattini = 20;
    double m_distanzaTesto = 5;
    double m_angolo = 0;
    MarkerType m_marker = trattino;
    int m_arrotondamento = kArrNessuno;
    MisureQuota* m_registro = nullptr;
    friend class MisureQuota;
};
