#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVector>

#include <vector>

#include "core/globaliunit.h"
#include "core/registrotipi.h"
#include "platform/dwgkit/odcmcolor.h"
#include "platform/dwgkit/oddbobjectid.h"
#include "platform/odbase/odgepoint3d.h"
#include "platform/dwgkit/oddbtabelle.h"
#include "platform/dwgkit/odstring.h"

class CTipiElementi;
class CTipoArcoRec;
class CTipoEllisseRec;
class MyArcGraphicItem;
class CTipoLucRec;
class CTipoMateriale;
class CTipoMeshRec;
class CTipoMurRec;
class CTipoPixmapRec;
class CTipoQuoteRec;
class CTipoRetRec;
class CTipoScalaRec;
class CTipoSegRec;
class CTipoSolSpezRec;
class CTipoTxtRec;
class MyMarkerGraphicItem;
class MyPuntoGraphicItem;
class OdDbPolyFaceMesh;
class OdDbPolygonMesh;
class QLineFEx;
class Documento;
class OdDbDatabase;
class OdDbEntity;
class OdDbHatch;
class OdDbLine;
class QGraphicsItem;
class QTextDocument;
struct Faccia3D;
enum class Solido3D;

// Fills a new drawing database with the plan: the tables (line types, the
// text style, layers), then every element of the floor, of the floors placed
// on a print sheet or of the cadastral sheet, in the user's length unit with
// y pointing up.
class DbFiller
{
public:
    DbFiller() = default;

    // The 3D export writes faces (true) or closed 3D polylines.
    void setSplitter(bool split) { m_splitter = split; }
    bool splitter() const { return m_splitter; }

    // The plan walk (no list, no cadastral floor), the print-sheet walk (a
    // list of placed floors) or the cadastral walk (docfa with its floor).
    // The formatter's factor and the natural scale are the same afterwards,
    // also when the kit raises an error half-way.
    void fillDatabase(OdDbDatabase* db, const QVector<layoutLayer>* layouts, Documento* window,
                      const QString& fileName, bool docfa, CTipoLucRec* docfaFloor, const QString& ext);

    // What the plan and the 3D model write of an element of each kind: the
    // row's function writes it; the kinds without a row write nothing.
    struct ElementoPianta
    {
        Documento* window;
        OdDbDatabase* db;
        OdDbBlockTableRecord* block;
        QGraphicsItem* item;
        const OdDbSymbolTable* linetypes;
        const QString& fileName;
        const QString& ext;
        bool docfa;
        float docfaScale;
    };
    using ScriviPianta = void (*)(DbFiller& filler, const ElementoPianta& e);
    using ScriviModello = void (*)(DbFiller& filler, Documento* window, QGraphicsItem* item, OdDbDatabase* db,
                                   CTipoLucRec* floor);
    static const RegistroTipi<ScriviPianta>& pianta();
    static const RegistroTipi<ScriviModello>& modello();

    // Writes one element into block; floor sheets, objects and DXF blocks
    // hand on their children. Null, foreign and deleted items write nothing.
    void exportGraphicElement(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block, QGraphicsItem* item,
                              const QString& fileName, const QString& ext, bool docfa, float docfaScale);

    // Table records.
    static OdDbObjectId addLayer(OdDbDatabase* db, const OdString& name, qint16 colorIndex,
                                 const OdString& linetypeName);
    static OdDbObjectId addStyle(OdDbDatabase* db, const OdString& styleName, double textSize, double xScale,
                                 double priorSize, double obliquing, const OdString& fileName, bool isShapeFile,
                                 const OdString& typeface, bool bold, bool italic, int charset, int pitchAndFamily);
    static OdDbObjectId addLinetype(OdDbDatabase* db, const OdString& name, const OdString& comments);
    // One record per line type of the document, its name kept on the line
    // type (property "name") for LinePulvak2DXF.
    static void addLinetypes(OdDbDatabase* db, Documento* window);
    // Index 0, and an index whose line type has no record in this export,
    // give "CONTINUOUS": an entity never gets a null line type.
    static OdDbObjectId LinePulvak2DXF(Documento* window, const OdDbSymbolTable* linetypes, int index);
    // The kit sets a line type by record and name together.
    static void impostaTipoLinea(OdDbEntity* entity, OdDbObjectId linetypeId);
    // The DWG weight of a real width in millimetres, rounded up.
    static OdDb::LineWeight pesoDwg(double millimetres);
    static void SetSpessoreDwg(OdDbEntity* entity, double millimetres);
    OdDbLine* ScriviLineaDWG(const OdGePoint3d& start, const OdGePoint3d& end, OdDbObjectId layerId,
                             const OdCmColor& colour, OdDbObjectId linetypeId, double millimetres,
                             OdDbBlockTableRecord* block);

    // A text as one multi-line text: its screen lines, font codes (or the
    // plain style), colour, rotation (its own plus the transform's) and the
    // height of its font.
    void ScriviTestoDWG(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block, CTipoTxtRec* text,
                        const QTransform& transform, bool plainStyle);
    // The tick of a dimension marker: two lines as long as the marker is
    // wide, along the angle and across it. x and y are the scene position
    // plus and minus the origin; spare is not read.
    void ScriviTrattinoQuoteDWG(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block,
                                MyMarkerGraphicItem* marker, double x, double y, double spare, double angle,
                                const OdCmColor& colour, double millimetres);
    // A terminator or dimension marker as lines or a solid hatch; the kinds
    // without a drawn shape write nothing. Position as for the tick.
    void ScriviMarkerDWG(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block,
                         MyMarkerGraphicItem* marker, double x, double y, double spare, double angle,
                         const OdCmColor& colour, double millimetres);
    // A 3D point's symbol at its height, and its height label when shown;
    // x = scene x + origin x, y = origin y - scene y, z in centimetres.
    void ScriviPuntoDWG(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block, MyPuntoGraphicItem* point,
                        double x, double y, double z);
    // Stairs, meshes and walls as the coloured lines of their plan, a
    // wall's with its doors and windows.
    void ScriviScalaDWG(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block, CTipoScalaRec* stairs);
    void ScriviMeshDWG(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block, CTipoMeshRec* mesh);
    void ScriviMuroDWG(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block, CTipoMurRec* wall);
    // The faces of the 3D export; the mesh must be in a database.
    static void appendPgMeshVertex(OdDbPolygonMesh* mesh, const OdGePoint3d& position);
    static void appendPfMeshVertex(OdDbPolyFaceMesh* mesh, double x, double y, double z);
    // Vertex numbers from 1; 0 as the fourth closes a triangle.
    static void appendFaceRecord(OdDbPolyFaceMesh* mesh, qint16 i1, qint16 i2, qint16 i3, qint16 i4);

    // The 3D model: every floor shown in 3D on a layer of its own, its
    // solids as faces (3D faces or closed 3D polylines, as the splitter
    // says), its meshes as polygon and polyface meshes.
    void fillDatabase3D(OdDbDatabase* db, Documento* window, const QString& fileName);
    // One item of floor; objects hidden in 3D write nothing, objects and
    // window frames hand on their children, walls their openings' frames.
    void create3DModelElementDXFDWG(Documento* window, QGraphicsItem* item, OdDbDatabase* db, CTipoLucRec* floor);
    void SalvaMuriDXF3D(Documento* window, CTipoMurRec* wall, OdDbDatabase* db, CTipoLucRec* floor);
    void SalvaSolaiDXF3D(Documento* window, CTipoSolSpezRec* slab, OdDbDatabase* db, CTipoLucRec* floor);
    void SalvaScaleDXF3D(Documento* window, CTipoScalaRec* stair, OdDbDatabase* db, CTipoLucRec* floor);
    void SalvaCubeDXF3D(Documento* window, CTipoRetRec* box, OdDbDatabase* db, CTipoLucRec* floor);
    void SalvaPiramideDXF3D(Documento* window, CTipoRetRec* pyramid, OdDbDatabase* db, CTipoLucRec* floor);
    void SalvaCilinderDXF3D(Documento* window, CTipoEllisseRec* cylinder, OdDbDatabase* db, CTipoLucRec* floor);
    void SalvaConeDXF3D(Documento* window, CTipoEllisseRec* cone, OdDbDatabase* db, CTipoLucRec* floor);
    // A face of 3 or 4 points as a 3D face (a triangle repeats its third
    // corner and hides the closing edge); other faces write nothing.
    void save3Dface(Faccia3D face, CTipoLucRec* floor, Documento* window, OdDbDatabase* db);
    // A face as a closed 3D polyline; level in centimetres.
    void DXFSalvaPoly3D(Faccia3D face, OdDbDatabase* db, Documento* window, double level);
    void SalvaGridmeshDXF3D(Documento* window, CTipoMeshRec* mesh, OdDbDatabase* db);
    // A triangle mesh as polyface meshes of at most kVerticiPolyface
    // vertices each: face records number their vertices in 16 bits.
    void SalvaTrimeshDXF3D(Documento* window, CTipoMeshRec* mesh, OdDbDatabase* db);
    static constexpr int kVerticiPolyface = 32767;
    // The material's colour, light grey without one.
    static OdCmColor coloreMateriale3D(const CTipoMateriale* material);
    // Faces written by the last 3D export (3D faces and polylines).
    quint64 facceScritte3D() const { return m_facceScritte3D; }

    // The name, or name_1, name_2 ... : the first the table does not hold.
    static OdString getUniqueLayerName(const QString& name, const OdDbSymbolTable* layers);
    // A circle of radius 12.5 at (-21.25, 10) in the block, with the
    // database's defaults; the other arguments are not used.
    static void addCurves(OdDbObjectId blockId, int row, int col, OdDbObjectId layerId, OdDbObjectId styleId);

    // The conventions every element writer follows.
    // X = (x + origin x) × f, Y = (origin y − y) × f, Z = z × f.
    OdGePoint3d puntoEsportato(Documento* window, QPointF scenePoint, double z = 0) const;
    // True colour from the pen, or index 7 for exactly black.
    static void applicaColorePenna(OdDbEntity* entity, const QColor& pen, const OdCmColor& exportColour);
    // The real width (mm) of a thickness index: an index outside the list
    // takes the second entry; a shorter list its last one, an empty one 0.25.
    static double larghezzaReale(Documento* window, int thicknessIndex);
    // The DWG thickness of the cadastral export.
    static double spessoreCatastale(float docfaScale, double millimetres) { return docfaScale * millimetres / 1000.0; }
    // Only the first bitmap fill, the solid one, is exported.
    static bool riempimentoPieno(CTipiElementi* element, Documento* window);
    // The colour index of a cadastral typology 1 to 8; -1 for any other.
    static int coloreTipologia(int tipologia);
    // The solid hatch of a filled element, after its outline; the caller
    // gives it its boundary loop. exportColour takes the area colour.
    OdDbHatch* tratteggioPieno(OdDbDatabase* db, OdDbBlockTableRecord* block, OdDbEntity* outline,
                               const QColor& areaColour, OdCmColor& exportColour, OdDbObjectId linetypeId) const;

    // The image file of a picture, without its folder: the drawing's base
    // name and the picture's number in this export, 16 hexadecimal digits.
    static QString nomeImmagine(const QString& fileName, const QString& ext, quint64 numero);
    // Pictures of this export whose image file could not be saved.
    int immaginiNonScritte() const { return m_immaginiNonScritte; }

    // The export state the walks set and the writers read.
    OdDbObjectId m_exportLayerId;
    OdDbObjectId m_docfaLayerId;
    OdDbObjectId m_textStyleId;
    double m_exportOriginX = 0;
    double m_exportOriginY = 0;

private:
    void scriviSegmento(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block, CTipoSegRec* segment,
                        const OdDbSymbolTable* linetypes, bool docfa, float docfaScale);
    // The plan row of a kind drawn with a line type and the cadastral scale.
    template <class T, void (DbFiller::*Scrivi)(Documento*, OdDbDatabase*, OdDbBlockTableRecord*, T*,
                                                const OdDbSymbolTable*, bool, float)>
    static void scriviConTratto(DbFiller& f, const ElementoPianta& e)
    {
        (f.*Scrivi)(e.window, e.db, e.block, static_cast<T*>(e.item), e.linetypes, e.docfa, e.docfaScale);
    }
    // A polygon, slab or roof, a rectangle, a dimension chain with its
    // markers, ticks and labels; a typology turns the first two into a
    // thin closed outline in the model space.
    void scriviPoligono(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block, CTipoSolSpezRec* polygon,
                        const OdDbSymbolTable* linetypes, bool docfa, float docfaScale);
    void scriviRettangolo(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block, CTipoRetRec* rect,
                          const OdDbSymbolTable* linetypes, bool docfa, float docfaScale);
    void scriviQuote(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block, CTipoQuoteRec* chain,
                     const OdDbSymbolTable* linetypes, bool docfa);
    // The picture saved beside the drawing, its definition in the image
    // dictionary and an image entity over its frame.
    void scriviImmagine(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block, CTipoPixmapRec* picture,
                        const QString& fileName, const QString& ext);
    void scriviTipologia(Documento* window, OdDbDatabase* db, const QPolygonF& scenePoints, int tipologia);
    void scriviArco(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block, CTipoArcoRec* arc,
                    const OdDbSymbolTable* linetypes);
    void scriviArcoVero(Documento* window, OdDbBlockTableRecord* block, CTipoArcoRec* arc, const QPolygonF& outline,
                        OdDbObjectId linetypeId, bool& scritto);
    void scriviCerchio(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block, CTipoEllisseRec* circle,
                       const OdDbSymbolTable* linetypes, bool docfa, float docfaScale);
    // A sector of the ellipse kind: its wedge closed as an ellipse's outline.
    void scriviSettore(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block, MyArcGraphicItem* sector,
                       const OdDbSymbolTable* linetypes, bool docfa, float docfaScale);
    // The closed outline of an ellipse or a sector through scene points,
    // thin, with its solid hatch when it has one.
    void scriviContornoChiuso(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block,
                              CTipoEllisseRec* element, const QPolygonF& contorno, OdDbObjectId tipoLinea, bool docfa,
                              float docfaScale);
    // The two radii of a sector, from its centre to the outline's ends.
    void scriviRaggi(Documento* window, OdDbBlockTableRecord* block, CTipoArcoRec* arc, QPointF centre, QPointF first,
                     QPointF last, const OdCmColor& colour, OdDbObjectId linetypeId);
    void scriviContorno(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block,
                        const QList<QLineFEx>& lines, double millimetres);
    // The solid hatch of a marker: a loop of drawing points.
    void scriviPienoMarker(OdDbDatabase* db, OdDbBlockTableRecord* block, const std::vector<OdGePoint2d>& loop,
                           const OdCmColor& colour, OdDbObjectId linetypeId) const;
    void scriviFigli(Documento* window, OdDbDatabase* db, OdDbBlockTableRecord* block, QGraphicsItem* container,
                     const QString& fileName, const QString& ext, bool soloVisibili);
    // The walks of fillDatabase.
    void percorsoFogli(OdDbDatabase* db, const QVector<layoutLayer>& layouts, Documento* window,
                       OdDbBlockTableRecord* model, const QString& fileName, const QString& ext);
    void percorsoCatastale(OdDbDatabase* db, Documento* window, CTipoLucRec* floor, OdDbBlockTableRecord* model,
                           const QString& fileName, const QString& ext);
    void percorsoPianta(OdDbDatabase* db, Documento* window, OdDbBlockTableRecord* model, const QString& fileName,
                        const QString& ext);
    // A layer of colour 7 and line type CONTINUOUS, of a name no layer has.
    static OdDbObjectId layerUnico(OdDbDatabase* db, const QString& name);

    // How a face writer treats the builder's faces with "Facce".
    enum class RegolaFacce { TriangolaGrandi, Solo3o4 };
    // The faces of one element: builder mode modoFacce as 3D faces, mode 0
    // as closed 3D polylines.
    void scriviFacce3D(Documento* window, OdDbDatabase* db, CTipoLucRec* floor, CTipiElementi* element,
                       Solido3D kind, short modoFacce, RegolaFacce regola);

    bool m_splitter = false;
    quint64 m_immaginiEsportate = 0;
    int m_immaginiNonScritte = 0;
    quint64 m_facceScritte3D = 0;
};

// The lines of a laid-out document as they show: one per wrapped line, one
// empty entry for an empty paragraph.
QStringList splitByLines(const QTextDocument* document);

// The height of one line of the text's font in scene units, every scaling
// of the item and its parents included; 0 for no item.
double getTextHeightForDxfPrecise(const CTipoTxtRec* text);
