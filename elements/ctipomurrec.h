#pragma once

#include <QCoreApplication>
#include <QGraphicsLineItem>
#include <QLineF>
#include <QPainterPath>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QVector>

#include "elements/ctipielementi.h"

class CTipoAperturaRec;
class CTipoFill;
class CTipoMateriale;
class CTipoSolSpezRec;
class CTipoStratigrafia;
class LabelGraphics;

// One straight wall of a floor: a band of constant thickness around its
// axis in plan, a prism between a base and a top height at each end in 3D.
//
// The axis is the line item's line, first end P1 to second end P2, in item
// coordinates. With a the axis angle, n = (sin a, cos a) points to the right
// of P1->P2 on screen: the front face lies on the +n side, the back face on
// the -n side, the right cap at P1 and the left cap at P2. The four lines run
// as one closed loop: front, right cap, back, left cap.
class CTipoMurRec : public QGraphicsLineItem, public CTipiElementi
{
    Q_DECLARE_TR_FUNCTIONS(CTipoMurRec)

public:
    // Tracing modes of the outline about the axis.
    enum Tracciamento { kDestra = 0, kCentrato = 1, kSinistra = 2 };

    CTipoMurRec(QGraphicsItem* parent, Documento* doc);
    CTipoMurRec(CTipoMurRec* src, QGraphicsItem* parent);
    ~CTipoMurRec() override;
    // Every property of src but its openings, grips, label and the state of
    // a press or drag in progress; this wall keeps its own openings.
    CTipoMurRec& operator=(const CTipoMurRec& src);
    CTipoMurRec(const CTipoMurRec&) = delete;

    // --- graphics item ---
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // The strata as bands across the wall, clipped to area (item coordinates).
    void paintStratigrafia(QPainter* painter, QPainterPath area);
    enum { Type = QGraphicsItem::UserType + TYPE_WALL };
    int type() const override { return Type; }
    // The kind's reader in the table of element kinds.
    static QGraphicsItem* readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window);

    // --- element operations ---
    void ruota(QPointF centre, qreal angle, bool inPlace, bool relative) override;
    bool clone(CTipiElementi* source) override;
    CTipiElementi* newclone() override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void copia(QDataStream& out) override;
    void changeParentItem(QGraphicsItem* parent) override;
    void descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF& area = QRectF()) const override;
    void addHandles() override;
    void updateHandles() override;
    void removeAllHandles() override;
    int totalHandles() override { return 6; }
    void setColorItem(const QColor& colour) override;
    QColor getColorItem() override { return pen().color(); }
    void handlePositionChange(QPointF snapStart, QPointF newScenePos, RectHandle* grip) override;
    // A drag of one of its grips (ctipomurrec_grips.cpp): in selection mode
    // it edits the wall as one undo step. An end's grip refers to the
    // other end, a corner's to the corner across the wall.
    bool manigliaPremuta(RectHandle* grip) override;
    QPointF puntoRiferimentoManiglia(const RectHandle* grip) const override;
    void updateCustomItem(int index, QPointF p) override;
    // Corner grip k + 2 moved to the item point p: one end along the axis,
    // one face across it. A drag past the opposite face puts p back.
    void aggiustaLineaPerp(int k, QPointF& p);
    void addLabels() override;
    void updateLabels() override { addLabels(); }
    void removeAllLabel() override;
    // End markers at their ends: the second-end marker at P2, others at P1.
    void updateMarkers();
    bool findSnap(TipoSelezione& kind, QPointF origin, QPointF& point, qreal tol) override;
    bool findFromSnap(TipoSelezione& kind, QPointF origin, QPointF& point, qreal tol) override;
    QList<QLineFEx> convertToLines() override;
    QRectF getBox() override;
    QRectF boundingRect3D() const override;
    qreal quotaElemento() override { return m_quotaP[0]; }
    void setQuotaELemento(qreal level) override { m_quotaP[0] = level; }
    CTipoFill* fill() override { return m_fill; }
    void aggiornaPos() override;
    static void aggiornaPos(CTipoMurRec* muro);
    // The square of a hook circle round an end, on whole units, as the aids
    // have always been drawn.
    static QRect cerchioAggancio(QPointF centre, double radius);

    // Both high or both low: only such walls hook and join.
    bool isConcordant(const CTipoMurRec* other) const;

    // --- axis ---
    QLineF getAxeScene() const;
    QLineF getLineaScene() const { return getAxeScene(); }
    QLineF getAxeInvScene() const;
    QPointF getP1Scene() const;
    QPointF getP2Scene() const;
    // end 0 is P1, any other value P2.
    QPointF getSceneExt(short end) const;
    void setAxe(QPointF a, QPointF b);
    void setP1P2Scene(QPointF a, QPointF b);
    // Moves P1 (the names and the ends cross): P2 stays.
    void setAxeP2Scene(QPointF p);
    // Moves P2: P1 stays.
    void setAxeP1Scene(QPointF p);
    QGraphicsScene* getMyScene() const { return scene(); }

    // --- outline lines: kFront, kRight, kBack, kLeft ---
    enum OutlineLine { kFront = 0, kRight, kBack, kLeft };
    // In item coordinates.
    QLineF outlineLine(int which) const { return m_lines[which]; }
    void setOutlineLine(int which, const QLineF& l);
    void setOutlineLine(int which, QPointF a, QPointF b) { setOutlineLine(which, QLineF(a, b)); }
    // In scene coordinates (i: 0 first point, other second).
    QLineF lineScene(int which) const;
    QPointF lineSceneExt(int which, short i) const;
    void setLineScenePoint(int which, short i, QPointF p);

    // --- per-end values (index 0 first end, 1 second end) ---
    double spessP(int i) const { return m_spessP[end(i)]; }
    double altezP(int i) const { return m_altezP[end(i)]; }
    double quotaP(int i) const { return m_quotaP[end(i)]; }
    double getEpsAgg(short i) const { return m_epsAgg[end(i)]; }
    double distMaxInters(short i) const { return m_distMaxInters[end(i)]; }
    void setSpessP(double first, double second);
    void setSpessP(const double (&values)[2]) { setSpessP(values[0], values[1]); }
    void setQuotaP(double first, double second);
    void setQuotaP(const double (&values)[2]) { setQuotaP(values[0], values[1]); }
    void setQuotaP1(double q) { m_quotaP[0] = q; }
    void setQuotaP2(double q) { m_quotaP[1] = q; }
    void setEpsAgg(short i, double value);
    void setDistMaxInters(short i, double value) { m_distMaxInters[end(i)] = value; }
    // Height setters store, then classify the wall as high or low.
    void setAltezP(double first, double second);
    void setAltezP(const double (&values)[2]) { setAltezP(values[0], values[1]); }
    void setAltezP1(double h);
    void setAltezP2(double h);
    void setIfMuroAlto();
    bool getAlto() const { return m_alto; }
    void setAlto(bool alto) { m_alto = alto; }

    // --- faces shown (plan drawing and 3D) ---
    bool getVis_Front() const { return m_visFront; }
    bool getVis_Back() const { return m_visBack; }
    bool getVis_Right() const { return m_visRight; }
    bool getVis_Left() const { return m_visLeft; }
    bool getVis_up() const { return m_visUp; }
    bool getVis_down() const { return m_visDown; }
    void setVis_Front(bool b) { m_visFront = b; }
    void setVis_Back(bool b) { m_visBack = b; }
    void setVis_Right(bool b) { m_visRight = b; }
    void setVis_Left(bool b) { m_visLeft = b; }
    void setVis_up(bool b) { m_visUp = b; }
    void setVis_down(bool b) { m_visDown = b; }

    // --- style and build-up ---
    // 0 external face, 1 top, 2 internal face, 3 bottom, 4 end faces.
    CTipoMateriale* muroMat(int i) const { return (i >= 0 && i < 5) ? m_muroMat[i] : nullptr; }
    void setMuroMat(int i, CTipoMateriale* material);
    CTipoStratigrafia* getStratigrafia() const { return m_stratigrafia; }
    void setStratigrafia(CTipoStratigrafia* s) { m_stratigrafia = s; }
    int inizioStratigrafia() const { return m_inizioStratigrafia; }
    void setInizioStratigrafia(int side) { m_inizioStratigrafia = side; }
    int indexFill() const { return m_indexFill; }
    typefill tipoFill() const { return m_tipoFill; }
    // The fill object is looked up in the window's table of that kind.
    void setIndexFill(int index, typefill kind);
    QColor coloreArea() const { return m_coloreArea; }
    void setColoreArea(const QColor& c) { m_coloreArea = c; }
    QLineF auxLine() const { return m_auxLine; }
    void setAuxLine(const QLineF& l) { m_auxLine = l; }
    double angolo3D() const { return m_angolo3D; }
    void setAngolo3D(double a) { m_angolo3D = a; }
    const QList<CTipoSolSpezRec*>& polSolai() const { return m_polSolai; }

    // --- pen ---
    // The stored index, or 2 when it is outside the thickness table.
    int spessore() const;
    // The index the wall is drawn with: a low wall's is 1.
    int spessoreDisegnato() const { return m_alto ? spessore() : 1; }
    void setSpessore(int index) { m_spessore = index; }
    void setPenSpessore(int index);
    // As the line item's, telling the floor's record of its children.
    void setLine(const QLineF& line);
    void setLine(qreal x1, qreal y1, qreal x2, qreal y2) { setLine(QLineF(x1, y1, x2, y2)); }
    void setPen(const QPen& pen);

    double getAngle0() const { return m_angle0; }
    void setAngle0(const double& a) { m_angle0 = a; }
    void setItemChangeSelection(bool b) { m_itemChangeSelection = b; }
    bool itemChangeSelection() const { return m_itemChangeSelection; }
    LabelGraphics* getLabel() const { return m_label; }

    // --- geometry ---
    // The outline from the axis; mode 0 right, 1 centred, other left.
    void updateSelectionPolygon(short mode);
    // Centred recomputation of one end (0, 1) or of the whole outline.
    void refreshSelectionPolygon(short end = -1);
    // The closed outline, corners shared by consecutive lines written once.
    QPolygonF getDrawPolygon() const;
    // The outline alone while a rectangle is traced or an object made, the
    // full bounds otherwise; and the axis, which fusion looks along.
    QRectF limitiInOgniModo() const override;
    // The axis stroked 2 x spessP(0) wide with flat caps.
    QPolygonF getDrawWall() const;
    // The plan drawing with the openings cut in, item coordinates: returns
    // the filled area (one closed piece per subpath) and appends the front
    // and back face stretches (P1 side towards P2), six boundary records per
    // opening (none for an invisible cut) and each opening's void, eight
    // points. showPieces also puts every piece into the scene, to look at.
    QPainterPath getListDrawPolygon(QVector<QLineF>& frontStretches, QVector<QLineF>& backStretches,
                                    QVector<CColorLineF>& records, QVector<QPolygonF>& voids,
                                    bool showPieces = false) const;
    // Too thin to show a band: picked by its axis, within the same few
    // screen pixels as a segment.
    bool pickPerAsse() const;
    // Narrower, pixel being a screen pixel in scene units, than the band of
    // bandaPickPixels() screen pixels a segment is picked by: a click is
    // picked as near its axis as near a segment.
    bool strettoSulloSchermo(qreal pixel) const;
    qreal bandaPickPixels() const;
    bool containsPoint(QPointF p) const;
    bool containsFrontPoint(QPointF p) const;
    bool containsBackPoint(QPointF p) const;
    QPointF getEdgeOrtAxe(double d) const;
    QPointF getEdgeOrtFront(double d) const;
    QPointF getEdgeOrtBack(double d) const;
    void CalcolaOffsetEstremi();
    double offsetApertura1() const { return m_offsetEstremi[0]; }
    double offsetApertura2() const { return m_offsetEstremi[1]; }
    // Bakes the item transform into the axis and the outline lines.
    void annullaTrasformaRotazione();
    // Item position to P1, axis from the origin, outline recentred.
    void adjustPos();

    // --- joining with the walls it meets ---
    // One wall with an end at the junction being worked.
    struct FusionWall
    {
        CTipoMurRec* muro = nullptr;   // as found: hidden and deleted by the fusion
        CTipoMurRec* copia = nullptr;  // the working copy that replaces it
        bool suSecondoEstremo = false; // touches the junction with P2
        double angolo = 0;             // direction seen from the junction, degrees
        bool aggiunta = false;         // the copy's add command is pushed
    };
    static bool compareFusionWalls(const FusionWall& a, const FusionWall& b) { return a.angolo < b.angolo; }
    // Joins muro with the walls of listaElementi it meets, inside the
    // caller's undo macro: every wall that changes is replaced by a working
    // copy, the copies take the place of the walls in listaElementi.
    // estremo -1 both ends, 0 or 1 that end only, other values none;
    // senzaSuddivisione leaves the length of other walls alone.
    static bool fondiMuro(CTipoMurRec* muro, QList<QGraphicsItem*>& listaElementi,
                          bool senzaSuddivisione = false, short estremo = -1);
    // One wall spanning two parallel walls whose ends meet (null when they
    // do not, *sovrapposti true when they overlap). Pushes the commands.
    static CTipoMurRec* unisciCoassiali(CTipoMurRec* primo, CTipoMurRec* secondo, double angoloPrimo,
                                        double angoloSecondo, bool* sovrapposti, double tolleranza);
    // Takes the wall out of its joints: the first neighbour at each end
    // worked is replaced by a copy fused again at that end. The caller has
    // pushed the wall's own delete command.
    void CancellaMuro(short estremo = -1);
    // Walls of the list other than this one, deleted ones included.
    int countWall(const QList<QGraphicsItem*>& lista) const;
    // The two axes, each shortened by accorcia in all and stroked as wide
    // as its wall's spessP(0), overlap.
    bool intersect(CTipoMurRec* altro, double accorcia) const;
    // The walls of the list whose axis passes within reach of p, in list
    // order: the candidates of a junction, found without looking at the
    // geometry of the others.
    static QList<CTipoMurRec*> muriVicini(const QList<QGraphicsItem*>& lista, QPointF p, double reach);
    // What fusion of the wall needs of its floor: the walls near its ends
    // (itself among them), found without taking the floor's children.
    static QList<QGraphicsItem*> listaFusione(CTipoMurRec* wall);
    // One wall piece from p1 to p2 (floor coordinates) on the active floor:
    // a copy of modello (the default wall when null) placed by modo (0
    // right, 1 centred, 2 left; the window's tracing mode when negative),
    // its ends at those heights and extended to meet the piece before
    // (precedente, read only); epsPropria1/2 give that end the model's own
    // extension. Added as its own undo step, fused with the floor's walls,
    // and remembered as the document's last piece.
    static CTipoMurRec* nuovoSpezzone(Documento* window, QPointF p1, QPointF p2, const QLineF& precedente,
                                      double quotaP1, double quotaP2, bool epsPropria1, bool epsPropria2,
                                      CTipoMurRec* modello = nullptr, int modo = -1);
    // A wall piece along the segment, after the document's last one.
    static void muriSuSegmento(class CTipoSegRec* seg);
    // One wall piece along each edge of the polygon, the closing one too
    // when it is closed (modello and modo as for nuovoSpezzone); the polygon
    // keeps its vertices.
    static void muriSuPoligono(class CTipoSolSpezRec* polygon, CTipoMurRec* modello = nullptr, int modo = -1);

    // --- openings (children of the wall, placed from their distance) ---
    // The live openings by ascending distance from the first end.
    QVector<CTipoAperturaRec*> getListOpening() const;
    static bool compareOpenings(const CTipoAperturaRec* a, const CTipoAperturaRec* b);
    // Places every opening on the axis and works out the gaps between them.
    void updateOpening();
    // Places every opening on the axis; the gaps stay.
    void recalculateOpeningPos();
    // Shifts every opening, deleted ones too, by delta along the axis: after
    // the first end moved by delta they keep their place in the scene.
    void offsetOpening(double delta);
    // Turns the openings' frames with the wall.
    void updateInfissi();
    void formaRipristinata() override;
    // Takes every opening out of the wall and frees it.
    void removeAllOpenings();
    // A new opening made from templ (its parameters and frame), start cm
    // from the first end and width wide; every opening is laid out again.
    // The caller has checked that it fits.
    CTipoAperturaRec* addOpeningNew(double start, double width, CTipoAperturaRec* templ);
    // This wall's openings become full copies of src's live ones.
    void copiaAperture(const CTipoMurRec& src);
    // Whether the stretch [start, start + width] fits on the axis: inside
    // it and overlapping no other opening by a positive length (touching is
    // fine); skip is the opening being checked itself. startOnly checks only
    // that start lies in no other opening.
    bool validateOpening(double start, double width, const CTipoAperturaRec* skip, bool startOnly) const;
    // The openings that no longer fit leave through a delete command in the
    // caller's undo macro; the others are laid out again.
    void validateOpenings();
    // Indices in getListOpening() of the last opening ending before x and
    // of the first starting after it, -1 when none.
    void getLeftRightOpening(double x, int& left, int& right) const;
    // a and b (scene) lie in one opening-free stretch of the back face
    // (onBack) or of the front face.
    bool checkWallForOpenings(QPointF a, QPointF b, bool onBack) const;
    // How far along the axis from its first end a scene point lies, with its
    // sign: a point before the start is not as far into the wall.
    double distanzaSullAsse(QPointF scenePoint) const;
    // Each opening's frame object stands on the wall's lower base plus the
    // door's threshold or the window's sill.
    void aggiornaQuotaInfissi();
    void updateRotationChanged() override;
    bool findAttachPoint(QPointF a, QPointF b, QPointF& out) override;

    // --- record, heights, properties ---
    void removeFrom3D() override;
    // The body in the 3D view: made, or renewed when the wall has one.
    Ogre::MovableObject* add3D() override;
    void update3D() override;
    qreal getAbsoluteQuote() override;
    void copiaProprieta() override;
    void incollaProprieta() override;
    // All five faces take the material of that list index, one undo step
    // each; an index outside the list changes nothing.
    void modificaMateriali(int index) override;
    void setFill(CTipoFill* f);
    // Base height of an end (0 first, other second) above the floor's or the
    // object's origin: relative adds the floor's level or the object's own
    // elevation, absolute the floor's level and every containing object's,
    // no-layer only the containing objects'.
    double getRelativeWallQuote(short end) const;
    double getAbsoluteWallQuote(short end) const;
    double getAbsoluteQuoteNoLayer(short end) const;
    // The live openings in child order, as the record keeps them.
    QList<CTipoAperturaRec*> aperturePerRecord() const;
    void eliminaPolSolai();

    // --- transforms and cutting ---
    void trasla(qreal dx, qreal dy) override;
    void elaboraParallelo(qreal d, bool along) override;
    void deforma(QPointF p0, Ogre::Vector3 v, qreal fx, qreal fy, qreal fz) override;
    using CTipiElementi::deforma;
    void inverti(QPointF p0, Ogre::Vector3 v, bool mirrorX, bool mirrorY) override;
    void rototrasla(QPointF first, QPointF second, qreal angle, qreal scale) override;
    void transforma(const QTransform& t);
    void stretch(QLineF line, qreal d1, qreal d2) override;
    void espandiRiduci(QPointF amount) override;
    void deformaZeta(qreal f) override;
    void traslaZ(qreal dz, bool heightOnly) override;
    qreal minZ() override;
    qreal maxZ() override;
    // The outline again from the axis, the corners of that end (0 first,
    // 1 second) kept where they are in the scene.
    void refreshPartWall(short end);
    // Two walls in place of this one, cut by the scene line: 1 when cut,
    // 0 when the line runs along the axis.
    int Taglia(QGraphicsItem* firstSide, QGraphicsItem* secondSide, QLineF cut);

    // --- conversions ---
    void convertToSegments(CTipoLucRec* floor) override;
    void convertAttrToText() override;
    // The quantity convertAttrToText writes, without the text element;
    // empty for a kind that has none.
    QString testoComputo() const;
    void info() const;

    // --- roofs, slab outlines, footprint ---
    // Heights (with above, base heights too) from the plane of a roof
    // pitch or slab; the wall's axis is where the plane is met.
    void SubMuriSottotetto(CTipoSolSpezRec* roof, bool above);
    void creaPolSolai();
    QVector<QPointF> getFootprintPolygon() const;
    // End 1 and end 2 exchanged, the wall staying where it is.
    void invertiMuro();

    friend QDataStream& operator<<(QDataStream& out, CTipoMurRec& wall);
    friend QDataStream& operator>>(QDataStream& in, CTipoMurRec& wall);

    // Per end: attach that end to another wall's axis at the scene point
    // when the drawing or the grip drag ends.
    bool m_agganciaAsse[2] = {false, false};
    QPointF m_ptAggancia[2];
    // From a press on the wall to its release: its moves drag the press
    // group along.
    bool mousePressedNow() const { return m_mousePressed; }
    // The z without the raise a selected wall takes above the others.
    qreal zStabile() const;
    // Made or changed by the fusion in progress.
    bool toccatoDaFusione = false;
    short m_currentIndex = 0;
    // A grip of the wall is being dragged.
    bool m_noChange = false;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    static int end(int i) { return i == 0 ? 0 : 1; }
    // Axis unit vector and normal (towards the front) of the item line.
    QPointF axisUnit() const;
    QPointF axisNormal() const;
    // The point of face across the axis at distance d from P1.
    QPointF edgeAcross(double d, const QLineF& face) const;
    void classify(bool reapplyPen);
    // The four outline lines from scene lines; mirrored, the faces trade
    // sides and take their materials and shown flags along.
    void applicaLinee(const QLineF (&scena)[4], bool specchiata);
    double lowWallLimit() const;

    QLineF m_lines[4];
    // The index asks every wall of a floor for its bounds at every query:
    // kept until the geometry, the axis or the pen changes.
    mutable QRectF m_bounds;
    mutable QLineF m_boundsAxis;
    mutable qreal m_boundsPen = -1;
    mutable bool m_boundsImage = false;
    mutable bool m_boundsDirty = true;
    double m_spessP[2] = {15, 15};
    double m_altezP[2] = {290, 290};
    double m_quotaP[2] = {0, 0};
    double m_epsAgg[2] = {35, 35};
    double m_distMaxInters[2] = {60, 60};
    bool m_visFront = true;
    bool m_visBack = true;
    bool m_visRight = true;
    bool m_visLeft = true;
    bool m_visUp = true;
    bool m_visDown = true;
    bool m_alto = true;
    CTipoMateriale* m_muroMat[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    CTipoStratigrafia* m_stratigrafia = nullptr;
    int m_inizioStratigrafia = 0;
    CTipoFill* m_fill = nullptr;
    int m_indexFill = 0;
    typefill m_tipoFill = undefined;
    QColor m_coloreArea = Qt::black;
    int m_spessore = 2;
    double m_angle0 = 0;
    QLineF m_auxLine;
    double m_angolo3D = 0;
    double m_offsetEstremi[2] = {0, 0};
    QList<CTipoSolSpezRec*> m_polSolai;
    bool m_itemChangeSelection = true;
    LabelGraphics* m_label = nullptr;
    void alzaPerSelezione(bool up);
    qreal m_zPrimaDellaSelezione = 0;
    bool m_mousePressed = false;
    QPointF m_pressScenePos;
    QPointF m_pressItemPos;
    QPointF m_currentScenePos;
};
