#pragma once

#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QGraphicsPolygonItem>
#include <QPainterPath>
#include <QPolygonF>
#include <QVector>

#include "elements/recordelemento.h"
#include "styles/stileforma.h"

class CTipoStratigrafia;
class TaglioBuchi;
class TrattoMemorizzato;
class LabelGraphics;
class QGraphicsSceneMouseEvent;

// Every many-vertex outline of the drawing: open polylines, closed
// polygons, slabs and roof pitches. Extra contours follow one another in the
// vertex list (m_listCountour holds their ends); holes are child polygons.
class CTipoSolSpezRec : public RecordElemento<CTipoSolSpezRec>, public QGraphicsPolygonItem
{
    Q_OBJECT

public:
    CTipoSolSpezRec(const QPolygonF& vertices, QGraphicsItem* parent);
    CTipoSolSpezRec(QGraphicsItem* parent, Documento* window);
    // Deep copy, holes included unless withHoles is false.
    CTipoSolSpezRec(CTipoSolSpezRec* source, QGraphicsItem* parent, bool withHoles = true);
    ~CTipoSolSpezRec() override;

    // Element operations.
    enum { Type = QGraphicsItem::UserType + TYPE_POLYGON };
    int type() const override { return Type; }
    // A copy takes its pick outline from its own vertices.
    void copiaAncheIn(CTipoSolSpezRec& copy) const { copy.createSelectionPolygon(); }
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    QColor getColor() const { return pen().color(); }
    CTipoFill* fill() override { return m_stile.fill(); }
    tipoSolido tipo3D() override { return m_tipo3D; }
    qreal quotaElemento() override { return quota; }
    void setQuotaELemento(qreal level) override { quota = level; }
    QPointF baricentro() override;
    QRectF boundingRect3D() const override { return m_selectionPolygon.boundingRect(); }

    // Graphics item operations.
    QPainterPath shape() const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Shape style accessors.
    QColor coloreArea() const { return m_stile.coloreArea(); }
    void setColoreArea(const QColor& colour) { m_stile.setColoreArea(colour); }
    int indexFill() const { return m_stile.indexFill(); }
    void setIndexFill(int index, typefill kind) { m_stile.setIndexFill(myDocument(), index, kind); }
    int tipoFill() const { return m_stile.tipoFill(); }
    void setFill(CTipoFill* f) { m_stile.setFill(f); }
    void setTratteggio(int index);
    void setPenSpessore(int index);
    int spessore() const { return m_stile.spessore(); }
    int tipoLineaIndex() const { return m_stile.tipoLineaIndex(); }

    // Copies style and solid properties, no geometry.
    void copyProperty(CTipoSolSpezRec& other);

    // Outlines: one per contour, in item or scene coordinates.
    QVector<QPolygonF> getListPolygon(bool inScene) const;
    QPainterPath* createSmothedPath();
    void createSelectionPolygon();
    void updateSelectionPolygon();
    QPolygonF selectionPolygon() const { return m_selectionPolygon; }
    // Area of the contours less the holes, total boundary length, centroid.
    void areaPerimetro();
    QPolygonF getScenePolygon() const;
    // Vertex i while drawing (item coordinates): with Shift the side from
    // vertex i - 1 is made horizontal or vertical.
    void setAdjustedPoly(int i, QPointF p, Qt::KeyboardModifiers m);
    // The child polygons that are live holes.
    QList<CTipoSolSpezRec*> holes() const;

    // Plain accessors.
    qreal coeffArrotondamento() const { return m_coeffArrotondamento; }
    void setCoeffArrotondamento(qreal k) { m_coeffArrotondamento = k; }
    bool arrotonda() const { return m_arrotonda; }
    void setArrotonda(bool b) { m_arrotonda = b; }
    QPainterPath* path() const { return m_path; }
    QPainterPath* getPath() const { return m_path; }
    // Takes ownership of p.
    void setPath(QPainterPath* p);
    bool isSimple() const { return m_isSimple; }
    void setIsSimple(bool b) { m_isSimple = b; }
    bool isHole() const { return m_isHole; }
    void setIsHole(bool b) { m_isHole = b; }
    bool getMsmussa() const { return m_smussa; }
    void setMsmussa(bool b) { m_smussa = b; }
    bool chiuso() const { return m_chiuso; }
    void setChiuso(bool b);
    qreal lunghezza() const { return m_lunghezza; }
    void setLunghezza(qreal v) { m_lunghezza = v; }
    qreal perimetro() const { return m_perimetro; }
    void setPerimetro(qreal v) { m_perimetro = v; }
    qreal area() const { return m_area; }
    void setArea(qreal v) { m_area = v; }
    void setBaricentro(QPointF p) { m_baricentro = p; }
    bool orarioPoligono() const { return m_orario; }
    void setTipo3D(tipoSolido kind) { m_tipo3D = kind; }
    bool complanare() const { return m_complanare; }
    void setComplanare(bool b) { m_complanare = b; }
    CTipoStratigrafia* stratigrafia() const { return m_stratigrafia; }
    void setStratigrafia(CTipoStratigrafia* s) { m_stratigrafia = s; }
    CTipoMateriale* solaioMat(int i) const { return i >= 0 && i < 3 ? m_solaioMat[i] : nullptr; }
    void setSolaioMat(int i, CTipoMateriale* m)
    {
        if (i >= 0 && i < 3)
            m_solaioMat[i] = m;
    }
    bool parteVisibile(int i) const { return i >= 0 && i < 3 && m_parteVisibile[i]; }
    // The sub-mesh of the 3D object that shows part i: one per visible part,
    // top, sides, bottom. -1 for a hidden part.
    int sottoMeshParte(int i) const
    {
        if (!parteVisibile(i))
            return -1;
        int sub = 0;
        for (int part = 0; part < i; ++part)
            sub += m_parteVisibile[part] ? 1 : 0;
        return sub;
    }
    void setParteVisibile(int i, bool b)
    {
        if (i >= 0 && i < 3)
            m_parteVisibile[i] = b;
    }
    bool mouseDoubleClickEventEnabled() const { return m_doubleClick; }
    void setmouseDoubleClickEvent(bool b) { m_doubleClick = b; }

    // Snapping (ctiposolspezrec_snap.cpp). An open outline has no closing
    // edge to snap to.
    bool findSnap(TipoSelezione& kind, QPointF start, QPointF& point, qreal eps) override;
    bool findFromSnap(TipoSelezione& kind, QPointF start, QPointF& point, qreal eps) override;
    bool findAttachPoint(QPointF from, QPointF to, QPointF& out) override;
    // p in item coordinates, against shape().
    bool containsPoint(QPointF p) const;
    // Scene coordinates.
    QPointF getCenter() override;
    QRectF getBox() override;
    // Transforms (ctiposolspezrec_transform.cpp): on the scene vertices,
    // written back into the element; the item transform stays.
    void trasla(qreal dx, qreal dy) override;
    void transforma(const QTransform& t);
    void trasformaPoly() {}
    void deforma(QPointF centre, Ogre::Vector3 v, qreal fx, qreal fy, qreal fz) override;
    using CTipiElementi::deforma;
    void inverti(QPointF centre, Ogre::Vector3 v, bool asseX, bool asseY) override;
    void rototrasla(QPointF centre, QPointF translation, qreal angle, qreal scale) override;
    void stretch(QLineF axis, qreal before, qreal after) override;
    // Both offset each contour on its own, open or closed as chiuso says;
    // a contour that splits becomes several, one that vanishes goes. A
    // shape that would vanish whole stays, and the user is told.
    void espandiRiduci(QPointF amount) override;
    void elaboraParallelo(qreal distance, bool both) override;
    // Outline operations (ctiposolspezrec_ops.cpp). Taglia replaces the
    // element by its pieces on either side of cut (scene coordinates): those
    // right of it, seen y-up, go under a, the others under b.
    bool Taglia(QGraphicsItem* a, QGraphicsItem* b, QLineF cut);
    // Interior vertices that coincide with the next one or continue the
    // straight run of their neighbours; the ends stay.
    static void CompattaVerticiAllineati(CTipoSolSpezRec* pol);
    // Consecutive repeats and a closing repeat go; true when more than one
    // vertex is left.
    bool CompattaVerticiSolaio(CTipoSolSpezRec* pol);
    QList<QLineFEx> convertToLines() override;
    void convertToSegments(CTipoLucRec* floor) override;
    void suddividiInPorzioni(bool markers) override;
    // Measure texts (ctiposolspezrec_computo.cpp): the quantity of the
    // computation kind as text elements beside the element, no undo step.
    void convertAttrToText() override;
    // The surface of the plane through the vertices at their heights; the
    // plan area for a flat outline. cm², scene units.
    qreal superficieInclinata() const;

    QVector<qreal> mz;
    // The side the last snap found on the outline; -1 for none.
    int foundIndex = -1;
    QVector<int> m_listCountour;
    qreal spessoreSolaio = 20;
    qreal quota = 0;
    qreal pendenzaSol = 30;
    tipoPendenza getTipoPendenza = kPenGradi;
    qint16 tipologia = 0;
    // Kept, copied and written; nothing reads it.
    qreal riservato = 0;
    bool riferimento = false;

    // --- Heights, contours, holes, levels; grips, labels and the panel ---
    // Heights of the pitch plane rising from the first edge towards vertex 2,
    // for the element and its holes.
    void calcolaAltezzeVertici();
    // The same plane with its edge and rising side taken from reference.
    void calcolaAltezzeVerticiReferenza(CTipoSolSpezRec* reference);
    // Gives the flat holes of a slab or roof the heights of its slope;
    // whether the element has a hole.
    bool updateQuoteHole();
    void setArrayQuote(QVector<qreal> heights) { mz = heights; }
    // The heights of the element, then of each hole, as undo keeps them.
    QVector<QVector<qreal>> altezzeConFori() const;
    void setAltezzeConFori(const QVector<QVector<qreal>>& heights);
    // The heights cut like the outlines, one list per contour.
    QVector<QVector<qreal>> getListQuotePolygon() const;
    void setListCountour(const QVector<int>& ends) { m_listCountour = ends; }
    QVector<int> getListCountour() const { return m_listCountour; }
    void addContour(QPolygonF contour);
    void addHole(CTipoSolSpezRec* hole);
    qreal getAbsoluteQuote() override;
    qreal minZ() override;
    qreal maxZ() override;
    void deformaZeta(qreal fz) override;
    void traslaZ(qreal dz, bool alzaVertici) override;
    void updatePositionChanged() override;
    // The 3D body of a slab, roof or 3D polygon: made, or renewed when the
    // element has one; a 2D polygon has none.
    Ogre::MovableObject* add3D() override;
    void update3D() override;
    // The material of that index on the three faces, as three undo steps.
    void modificaMateriali(int index) override;
    // Through the window's default polygon, which holds no geometry.
    void copiaProprieta() override;
    void incollaProprieta() override;

    void descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF& area = QRectF()) const override;
    void addHandles() override;
    void updateHandles() override;
    void removeAllHandles() override;
    bool handles_exist() const;
    void muoviManiglie(bool movable);
    int totalHandles() override { return polygon().size(); }
    int getNumVertex() const { return polygon().size(); }
    void addLabels() override;
    void updateLabels() override;
    void removeAllLabel() override;
    void handlePositionChange(QPointF snapStart, QPointF newPos, RectHandle* grip) override;
    void updateCustomItem(int index, QPointF pos) override;
    void scorriVerticiMeno();
    void scorriVerticiPiu();
    // Removes the vertices listed in vertexList; never below 3 vertices.
    void deletePoligonVertex();
    CTipiElementi* copiaSenzaVertici(const QVector<int>& vertici) override;
    void formaRipristinata() override;
    void aggiornaPos() override;
    QVector<quint64> vertexList;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // Lifted above the rest while selected; the z before comes back exactly.
    void alzaPerSelezione(bool up);

private:
    qreal labelScale() const;
    void placeGeneralLabel(LabelGraphics* label, qreal s);
    void placeSegmentLabel(LabelGraphics* label, QPointF a, QPointF b, qreal s);
    QPolygonF labelPoints() const;
    // Every vertex, the holes' too, through f in scene coordinates.
    void mappaVertici(const std::function<QPointF(QPointF)>& f);
    // The holes re-anchored after their vertices moved.
    void riancoraFori();
    // The offset of espandiRiduci and elaboraParallelo, holes included;
    // pulisci first drops the superfluous vertices. frame maps the vertices
    // where the offset is measured; a hole (foro) may vanish, the shape
    // may not: false when it stays as it was.
    bool spostaContorni(qreal distance, bool pulisci, const QTransform& frame, bool foro);
    bool m_pressed = false;
    QPointF m_pressPoint;
    QPointF m_startPos;
    QPointF m_currentPos;
    // The z before the selection's raise, given back exactly on deselection.
    qreal m_zPrimaDellaSelezione = 0;
    // The start one vertex on (forward) or back, heights with it.
    void scorriVertici(bool forward);

public:
    // --- end of heights, grips, labels and panel ---

private:
    void initDefaults();
    QPainterPath outlinePath() const;
    QPainterPath holesPath() const;
    qreal viewScale() const;
    void writeStyleIndices(qint32& lineType, qint32& thickness, qint32& fillIndex) const;

    StileForma m_stile;
    QPolygonF m_selectionPolygon;
    QPainterPath* m_path = nullptr;
    // The outline less the holes, as last painted.
    std::unique_ptr<TaglioBuchi> m_tagli;
    // The outline's stroke, kept while the element or the shape it is a
    // hole of is selected.
    std::unique_ptr<TrattoMemorizzato> m_tratto;
    tipoSolido m_tipo3D = dueDim;
    bool m_chiuso = true;
    bool m_arrotonda = false;
    qreal m_coeffArrotondamento = 0.5;
    bool m_parteVisibile[3] = {true, true, true};
    bool m_smussa = false;
    bool m_complanare = true;
    CTipoMateriale* m_solaioMat[3] = {nullptr, nullptr, nullptr};
    CTipoStratigrafia* m_stratigrafia = nullptr;
    bool m_isHole = false;
    bool m_isSimple = true;
    qreal m_area = 0;
    qreal m_perimetro = 0;
    qreal m_lunghezza = 0;
    QPointF m_baricentro;
    bool m_orario = false;
    bool m_doubleClick = false;
};
