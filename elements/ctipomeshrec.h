#pragma once

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QImage>
#include <QMarginsF>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRegion>
#include <QVector2D>
#include <QVector>

#include <memory>

#include "elements/ctipielementi.h"
#include "elements/grigliavertici.h"
#include "elements/rigagridqobject.h"
#include "elements/tipotrymesh.h"
#include "styles/stileforma.h"

class CTipoSolSpezRec;
class QGraphicsSceneMouseEvent;
class QPainter;
class QWidget;

// The two kinds of mesh; any kind other than kGridMesh is drawn and
// handled as triangles.
enum tipoMesh : short { kGridMesh = 0, kTriMesh = 1 };

// A surface of points in plan, each with its height above the mesh's level:
// a grid of equal rows, or vertices joined by triangles.
//
// One grip index names one point: the vertex index of a triangle mesh, and
// row * (length of row 0) + column for a grid.
class CTipoMeshRec : public QGraphicsItem, public CTipiElementi
{
    Q_DECLARE_TR_FUNCTIONS(CTipoMeshRec)

public:
    CTipoMeshRec(QGraphicsItem* parent, Documento* window, short kind);
    // A mesh laid over the first four corners of quad, with prototype's
    // divisions and settings.
    CTipoMeshRec(const QPolygonF& quad, CTipoMeshRec* prototype, QGraphicsItem* parent);
    // Every property of source, through its record.
    CTipoMeshRec(CTipoMeshRec* source, QGraphicsItem* parent);
    ~CTipoMeshRec() override;

    enum { Type = QGraphicsItem::UserType + TYPE_MESH };
    int type() const override { return Type; }
    // The kind's reader in the table of element kinds.
    static QGraphicsItem* readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window);

    // Copies and record.
    bool clone(CTipiElementi* source) override;
    CTipiElementi* newclone() override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void copia(QDataStream& out) override;
    void changeParentItem(QGraphicsItem* parent) override { setParentItem(parent); }
    friend QDataStream& operator<<(QDataStream& out, CTipoMeshRec& mesh);
    friend QDataStream& operator>>(QDataStream& in, CTipoMeshRec& mesh);

    // Divisions used when a mesh is laid over a quadrilateral; nothing is
    // rebuilt when they change.
    int getNumPartiX() const { return numPartiX; }
    void setNumPartiX(int n) { numPartiX = n; }
    int getNumPartiY() const { return numPartiY; }
    void setNumPartiY(int n) { numPartiY = n; }

    // Level above the container (cm).
    void setMeshQuota(const double& level) { m_meshQuota = level; }
    qreal quotaElemento() override { return m_meshQuota; }
    void setQuotaELemento(qreal level) override { m_meshQuota = level; }

    // Style.
    QColor coloreArea() const { return m_stile.coloreArea(); }
    void setColoreArea(const QColor& colour);
    CTipoFill* fill() override { return m_stile.fill(); }
    void setfill(CTipoFill* f) { m_stile.setFill(f); }
    int tipoFill() const { return m_stile.tipoFill(); }
    int indexFill() const { return m_stile.indexFill(); }
    // Kind 0 clears the fill; kinds 1-6 take the window's entry when the
    // index is in its list and keep the fill otherwise; the index is kept.
    void setIndexFill(int index, typefill kind);
    const QPen& pen() const { return m_pen; }
    void setPen(const QPen& p) { m_pen = p; }
    void setColorItem(const QColor& colour) override;
    QColor getColorItem() override { return m_pen.color(); }
    CTipoMateriale* materiale() const { return m_materiale; }
    void setMateriale(CTipoMateriale* material) { m_materiale = material; }
    bool reticoloVisibile() const { return m_reticoloVisibile; }
    void setReticoloVisibile(bool visible) { m_reticoloVisibile = visible; }
    tipoPendenza tipoDiPendenza() const { return modoPendenza; }
    void setTipoPendenza(tipoPendenza kind) { modoPendenza = kind; }

    // Number of points, and whether it has any.
    int numeroPunti() const;

    // --- plan drawing (ctipomeshrec_paint.cpp) ---
    QRectF boundingRect() const override;
    QPainterPath shape() const override { return selectionPath; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QRectF boundingRect3D() const override;
    QRectF getBox() override;
    bool containsPoint(QPointF p) const { return shape().contains(p); }
    // The axis-aligned rectangle around the points, as outline and shape;
    // every change of the points calls it.
    void createSelectionPolygon();
    // The union of the cells or triangles, in whole centimetres.
    void createClipRegion();
    // After points have moved (grips, their undo): the region, the fill
    // picture and the repaint renewed where the moved points' cells or
    // triangles are, when that is all that changed since the region was
    // built; everything otherwise.
    void rinnovaDopoPuntiMossi();
    // The same for every mesh the window's grips have moved.
    static void rinnovaMeshModificate(Documento* window);
    // The profile swept along path's outline stood up in a vertical plane
    // (outline y is minus the height, profile y minus the depth): a new grid
    // mesh under win's current floor, in the 3D view when there is one;
    // null for an outline of fewer than two vertices or an empty profile.
    static CTipoMeshRec* CreaTubaggioVerticale(QPolygonF profile, CTipoSolSpezRec* path, Documento* win,
                                               bool smussaMesh);
    void formaRipristinata() override;
    // The fill drawn once into a picture, drawn scaled on every repaint.
    void creaImmagineRetino();
    const QPolygonF& getSelectionPolygon() const { return selectionPolygon; }
    const QRegion& getClipRegion() const { return clipRegion; }
    const QImage& getImmagineRetino() const { return immagineRetino; }

    // --- grips, snapping and mouse (ctipomeshrec_editing.cpp) ---
    void descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF& area = QRectF()) const override;
    void addHandles() override;
    void updateHandles() override;
    int totalHandles() override { return numeroPunti(); }
    void handlePositionChange(QPointF previous, QPointF current, RectHandle* grip) override;
    // The drag of one of its grips: the release renews the region where
    // the drag moved points (rinnovaMeshModificate).
    bool manigliaPremuta(RectHandle* grip) override;
    bool findSnap(TipoSelezione& kind, QPointF start, QPointF& probe, qreal eps) override;
    // The point of grip index i (item coordinates); false when there is none.
    bool puntoIndice(int i, QPointF& p) const;
    bool setPuntoIndice(int i, QPointF p);

    // ---- Conversions, 3D hand-over, properties ----
    // Edges in scene coordinates; as segments with their heights.
    QList<QLineFEx> convertToLines() override;
    void convertToSegments(CTipoLucRec* floor) override;
    // Built, or rebuilt when it has one, by the 3D view; null without one.
    Ogre::MovableObject* add3D() override;
    void update3D() override;
    // Settings through the default mesh; the surface stays each mesh's own.
    void copiaProprieta() override;
    void incollaProprieta() override;
    void modificaMateriali(int index) override;
    // The surface as a text on the mesh, in the area unit.
    void convertAttrToText() override;
    // Surface in space, cm²: a grid's cells as two triangles each, or the
    // triangles of a triangle mesh. Rows or corners a damaged record left
    // without a place are passed over.
    double superficieGriglia() const;
    double superficieTriangoli() const;

    // ---- Transforms, heights, copies, triangles, cut ----
    // Heights and levels (ctipomeshrec_heights.cpp). Heights of a plane
    // rising by pendenzaSol (degrees) away from the line p1-p2, on both of
    // its sides (item coordinates; p1 = p2: away from that point).
    void calcolaAltezzeVertici(QPointF p1, QPointF p2);
    // Without alzaVertici the level moves, with it every point's height.
    void traslaZ(qreal dz, bool alzaVertici) override;
    void deformaZeta(qreal f) override;
    // Over the points of the mesh's own kind, level included; 1e99 / -1e99
    // without points.
    qreal minZ() override;
    qreal maxZ() override;
    qreal getAbsoluteQuote() override;
    // The level above the floor sheet: the enclosing objects' and its own.
    double getAbsoluteQuoteNoLayer();
    // Plan edits (ctipomeshrec_transform.cpp): points move, heights stay,
    // and the item's position is kept on the first point.
    using CTipiElementi::ruota;
    void ruota(QPointF centre, qreal angle);
    void trasla(qreal dx, qreal dy) override;
    // Every point through t, in scene coordinates.
    void transforma(const QTransform& t);
    void deforma(QPointF centre, Ogre::Vector3 cloudCentre, qreal fx, qreal fy, qreal fz) override;
    void inverti(QPointF centre, Ogre::Vector3 cloudCentre, bool asseX, bool asseY) override;
    void rototrasla(QPointF centre, QPointF translation, qreal angle, qreal scale) override;
    void stretch(QLineF line, qreal before, qreal after) override;
    // Moves the position onto the first point; the points keep their
    // places in the scene.
    void aggiornaPos() override;
    // The point of grip index k, in item coordinates; nothing is rebuilt.
    void updateCustomItem(int k, QPointF p) override;
    // Triangles (ctipomeshrec_trimesh.cpp). A grid becomes triangles once,
    // keeping its rows; false for a triangle mesh or an irregular grid.
    bool convertiMeshinTriMesh();
    // False, with index set to it, when points holds a vertex equal to p at
    // height z; true when p is new.
    // As verifyLastNPunti over this mesh's vertices and heights, found
    // through an index kept while vertices are appended by aggiungiVertice.
    bool trovaVerticeUguale(QPointF p, double z, int& index);
    void aggiungiVertice(QPointF p, double z);
    // Frees that index; the next lookup builds it again.
    void lasciaIndiceVertici();
    bool verifyLastNPunti(QVector<QPointF>& points, QPointF p, int& index, QVector<double>& heights,
                          double z);
    // Appends the corners and one triangle to mesh, wound as r1 r2 r3 are;
    // with reuse, equal vertices already there are shared. Outline, grips
    // and 3D are the caller's to rebuild.
    void addTriangToMesh(CTipoMeshRec* mesh, QPointF p1, QPointF p2, QPointF p3, double z1, double z2,
                         double z3, QPointF r1, QPointF r2, QPointF r3, bool reuse);
    void addTriangToMeshUV(CTipoMeshRec* mesh, QPointF p1, QPointF p2, QPointF p3, double z1, double z2,
                           double z3, QPointF r1, QPointF r2, QPointF r3, QVector2D t1, QVector2D t2,
                           QVector2D t3, bool reuse);
    // Four new vertices and the triangles (p1 p2 p3), (p3 p4 p1).
    void addQuadoMesh(CTipoMeshRec* mesh, QPointF p1, QPointF p2, QPointF p3, QPointF p4, double z1,
                      double z2, double z3, double z4, QPointF t1, QPointF t2, QPointF t3, QPointF t4);
    void eliminaPuntiDoppiTrimesh();
    // Deletes the vertices of vertexList with their triangles, and the
    // vertices no triangle uses any more; refused when fewer than four
    // would remain.
    void deleteTriMeshVertex();
    CTipiElementi* copiaSenzaVertici(const QVector<int>& indici) override;
    // Cut (ctipomeshrec_cut.cpp): replaces the mesh by two triangle meshes,
    // the positive side of the scene segment under a, the other under b.
    bool Taglia(QGraphicsItem* a, QGraphicsItem* b, QLineF line);

    // ---- Generators: meshes built by the sweeps and frames ----
    // (declarations of that concern go here)

    // ---- Data read and written directly by commands, grips, importers ----
    int tipoMappatura = 0;
    double pendenzaSol = 0;
    // Kept, copied and written; nothing reads it.
    double riservato = 0;
    short m_tipoMesh = kGridMesh;
    int numPartiX = 10;
    int numPartiY = 10;
    double m_meshQuota = 0;
    bool smussaSuperficie = true;
    QVector<TipoTryMesh*> triMesh;
    QVector<QPointF> vertici;
    QVector<double> ztry;
    QVector<QPointF> uv;
    QVector<RigaGridQObject*> m_rigaGrid;
    QVector<quint64> vertexList;
    bool immagineAggiornata = false;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    // Opens the mesh page (app/panels/ctipomeshrec_doppioclic.cpp).
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void initDefaults(Documento* window);
    void posaSuQuadrilatero(const QPolygonF& quad);
    void liberaPunti();
    void ridisegnaConFigli(const QRectF& area);
    // Repaints area (item units) of the mesh and whatever lies there.
    void ridisegnaParte(const QRectF& area);
    // The rectangle, in whole item units, round the cells or triangles of
    // the points that differ from those the region was built on; false
    // when more changed than moved points (the region is built afresh).
    bool areaPuntiMossi(QRect& area) const;
    // The rectangle round the points of the cells or triangles, as the
    // outline takes it; false without any.
    bool riquadroPunti(QRectF& box) const;
    // Where the cells or triangles of point index lie, with the point at
    // before and where it is now, in item units.
    QRectF celleAttornoPunto(int index, const QPointF& before) const;
    // The region and the fill picture within area, as a whole build makes
    // them there.
    void rinnovaRegione(const QRect& area);
    void rinnovaRetino(const QRect& area);
    // Where the fill picture's pixels fall: its size and the transform
    // from item units; false when the mesh draws no fill picture.
    bool geometriaRetino(QSize& size, QTransform& toPicture) const;
    void disegnaRetino(QPainter& painter);
    // The triangles' area a paint has to draw, in item units.
    QRectF areaDaDipingere(QPainter* painter) const;
    void alzaPerSelezione(bool up);

    StileForma m_stile;
    QPen m_pen;
    CTipoMateriale* m_materiale = nullptr;
    bool m_reticoloVisibile = true;
    tipoPendenza modoPendenza = kPenGradi;
    QPolygonF selectionPolygon;
    QPainterPath selectionPath;
    QRegion clipRegion;
    // What the region was last built from, whole: the points (shared
    // copies) and the triangles' corners; m_regioneLocale when it was
    // painted from the cells (not their bounding rectangle) in one piece,
    // so that a part of it can be painted again alike.
    QVector<QPointF> m_verticiRegione;
    QVector<int> m_angoliRegione;
    QVector<QPolygonF> m_righeRegione;
    bool m_regioneLocale = false;
    QImage immagineRetino;
    // The outline rectangle the fill picture was made for.
    QRectF m_boxRetino;
    QPointF pressScenePos;
    QPointF lastScenePos;
    QPointF currentScenePos;
    // The z before the selection's raise, given back exactly on deselection.
    qreal m_zPrimaDellaSelezione = 0;
    // Between press and release: only then does a move drag the selection.
    bool m_pressed = false;
    // The append's lookup index, with shared copies of the lists it was
    // built on (see indiceVerticiValido).
    bool indiceVerticiValido() const;
    std::unique_ptr<GrigliaVertici> m_indiceVertici;
    QVector<QPointF> m_verticiIndicizzati;
    QVector<double> m_quoteIndicizzate;
};
