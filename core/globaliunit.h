#pragma once

// Vocabulary shared by the whole program: item type codes, document series,
// enumerations, panel pages, settings file names and common constants.
// Type codes and enumerator values are written into documents, settings files
// and the clipboard: never renumber them, only append.

#include <QColor>
#include <QDataStream>
#include <QGraphicsItem>
#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>
#include <QtGlobal>
#include <QtMath>

// ---------------------------------------------------------------------------
// Item type codes: an item answers type() = QGraphicsItem::UserType + code.
// That value also precedes every element record in the files.

inline constexpr int TYPE_PIANI = 1;
inline constexpr int TYPE_OGGETTI = 2;
inline constexpr int TYPE_IMMAGINI = 3;
inline constexpr int TYPE_SEGMENTI = 4;
inline constexpr int TYPE_LABEL = 5;
inline constexpr int TYPE_HANDLE = 6;
inline constexpr int TYPE_POLYGON = 7;
inline constexpr int TYPE_CIRCLE = 8;
inline constexpr int TYPE_ARC = 9;
inline constexpr int TYPE_SECTOR = 10;
inline constexpr int TYPE_POLYGON_EXT = 11; // reserved
inline constexpr int TYPE_TEXT = 12;
inline constexpr int TYPE_DIMENSION = 13;
inline constexpr int TYPE_MARKER = 14;
inline constexpr int TYPE_SNAP_POINT = 15; // reserved
inline constexpr int TYPE_CAMERA = 16;
inline constexpr int TYPE_RECT = 17;
inline constexpr int TYPE_STAIRS = 18;
inline constexpr int TYPE_MESH = 19;
inline constexpr int TYPE_PICT = 20;
inline constexpr int TYPE_CAMERAHANDLE = 21;
inline constexpr int TYPE_NEARFAR = 22;
inline constexpr int TYPE_LIGHT = 23;
inline constexpr int TYPE_WALL = 24;
inline constexpr int TYPE_OPENING = 25;
inline constexpr int TYPE_PUNTO = 26;
inline constexpr int TYPE_DXFGRAPHICITEM = 27;
inline constexpr int TYPE_HANDLEDXF = 28; // block grips answer the bare code
inline constexpr int TYPE_INFISSO = 29;
inline constexpr int TYPE_CLOUD = 30;

// ---------------------------------------------------------------------------
// Document series and stream version.

// Series of the record formats this program writes (100 was the first).
inline constexpr qint32 serieDocumento = 123;
// Stream version of every file and clipboard record.
inline constexpr QDataStream::Version _DataStream_ = QDataStream::Qt_5_15;

inline const QString MIME_DATA = QStringLiteral("Velto.Cad");

// ---------------------------------------------------------------------------
// Enumerations. Values are stored: append only.

// Tool mode of the drawing scene. The _1/_2 pairs are the two phases of tools
// that insert by two clicks instead of by dragging.
enum Mode {
    kNoMode = 0,
    kSelectObject,
    kSelectImage,
    kDrawLine,
    kDrawWall,
    kDrawOpening,
    kDrawPolygon,
    kDrawCircle,
    kDrawArc,
    kDrawArc2,
    kDrawText, // 10
    kDrawDimension,
    kPosDimension,
    kDrawRect,
    kDrawSlab,
    kDrawStair,
    kDrawMesh,
    kDrawLight,
    kZoomWindow,
    kSetOrigin,
    kSetClickMouseRotation, // 20
    kSetClickMouseReversal,
    kSetClickMouseDeformation,
    kSetClickMouseRototrasla_1,
    kSetClickMouseRototrasla_2,
    kSetClickMouseRototrasla_3,
    kSetClickMouseRototrasla_4,
    kSetStretch,
    kSetTrim,
    kMakeHole,
    kDrawPunto, // 30
    kSecchielloClick,
    kSecchielloRettangolo,
    kSecchielloEntrambi,
    kAreaDisegno,
    kTraslaDisegno,
    kTaglia,
    kTagliaAttivi,
    kIntersezioneDiagonali,
    kSelectCloud,
    kMisure_1, // 40
    kMisure_2,
    kSetClickMouseSeg_1,
    kSetClickMouseSeg_2,
    kSetClickMouseMur_1,
    kSetClickMouseMur_2,
    kSetClickMouseCircle_1,
    kSetClickMouseCircle_2,
    kSetClickMouseArc_1,
    kSetClickMouseArc_2,
    kSetClickMouseRect_1, // 50
    kSetClickMouseRect_2,
    kSetClickMouseStair_1,
    kSetClickMouseStair_2,
    kSetClickMouseOpening_1,
    kSetClickMouseOpening_2 // 55
};

// Kind of a snap point.
enum TipoSelezione {
    kNulla = 0,
    kAbsoluteOrigin,
    kRelativeOrigin,
    kEstremo1,
    kEstremo2,
    kBaricentro,
    kAsse,
    kOrthogonal,
    kTangente,
    kAsseTrac,
    kFrontEdge,
    kBackEdge,
    kAggHandle // 12
};

// Kind of the current selection.
enum TipoSelezioneMultipla {
    kNessuna = 0,
    kMista,
    kSegmento,
    kOggetto,
    kSoloDueSegmenti,
    kSoloDueMuri,
    kSoloArcoSegmento,
    kSolspez,
    kOvale,
    kArcoPath,
    kSector, // 10
    kImmagine,
    kSlab,
    kDimension,
    kTesto,
    kStair,
    kHandle,
    kRect,
    kMesh,
    kMuro,
    kApertura, // 20
    kPunto,
    kLuce,
    kDXFDWG,
    kLabel,
    kCloud // 25
};

// Drawing sub-mode kept by the main window. The last five are the ways of
// tracing dimensions.
enum tipoModoOperativo {
    modoPassivo = 0,
    modoSegmentoLibero,
    modoSegOrtog,
    modoSegObliquo,
    modoSegmentoLiberoPC,
    modoSegOrtogPC,
    modoSegObliquoPC,
    modoMuroLibero,
    modoMuroOrtog,
    modoMuroObliquo,
    modoMuroLiberoPC, // 10
    modoMuroOrtogPC,
    modoMuroObliquoPC,
    modoPorta,
    modoPortaPC,
    modoFinestra,
    modoFinestraPC,
    modoOggetti,
    modoSolaio,
    modoSolaioZero,
    modoFalda, // 20
    modoFaldaZero,
    modoPadiglione,
    modoQuote,
    modoTesto,
    modoTestoRect,
    modoScala,
    modoOvaleCE,
    modoOvalePC,
    modoOvaleEE,
    modoRettangolo, // 30
    modoRettangoloPC,
    modoArco,
    modoCerchio3Pt,
    modoPoligono,
    modoMesh,
    modoPtAgg,
    modoPICT,
    modoLuce,
    modoCamera,
    modoManoLibera, // 40
    modoDistanzaQuote,
    modoMinMax3D,
    modoArco3Pt,
    kOrizzontaleVerticale,
    kOrizzontale,
    kVerticale,
    kAngoloTecnigrafo,
    kPuntiEstremi // 48
};

// Computation kind of an element in the bill of quantities.
enum TipoComputazione {
    kNiente = 0,
    kNumero,
    kLunghezza,
    kPerimetro,
    kUnaSuperficie,
    kSupImpronta,
    kSupInferiore,
    kSupSuperiore,
    kDueSuperfici,
    kSuperficiFianchi,
    kSuperficieTotale,
    kVolume,
    kContenuto,
    kNumTipiComputazione // 13: number of kinds
};

// Fill kind: the number each fill class answers.
enum typefill { undefined = 0, bitmap, image, diagonali, tassello, autocad, gradiente };

// Marker and line-end shapes.
enum MarkerType {
    asterisco = 0,
    triangolo,
    quadrato,
    cerchio,
    croce,
    puntino,
    attacco,
    freccie,
    frecciepiene,
    trattino,
    quotasolaio,
    nessuno,
    posizione
};

// Solid kind of a 2D shape.
enum tipoSolido { dueDim = 0, treDim, prisma, cilindro, cono, sfera, piramide, solaio, tetto };

// Slope unit.
enum tipoPendenza { kPenGradi = 0, kPenPercent };

enum TipoLuce { kPointLight = 0, kDirectionLight, kSpotLight };

enum ArcType { settore = 0, arco };

enum TipoScena { kDrawing = 0, kImage };

// Snap scope.
enum TipoAggancio { kAggSoloPnAtt = 0, kAggTuttiPiani };

// Area selection.
enum ModoSelezioneAVanzata { kindefinito = 0, kInclusi, kIntersecati };

// Photoreal material kind.
enum TipoMatOsp { OBJ = 0, METAL, GLASS, LUMINOUS, THINGLASS, ALLOY, CARPAINT, METALLICPAINT, PRINCIPLED };

// Photoreal metal.
enum TipoMetalOsp { ARGENTO = 0, ALLUMINIO, ORO, CROMO, RAME };

// Slots of the remembered folders (one line each in the last-path file).
enum defaultPathListIndex {
    pathDocumentOpen = 0,
    pathDocumentSave,
    pathImageOpen,
    pathImageSave,
    pathDxfDwgOpen,
    pathDxfDwgSave,
    path3dModelOpen,
    pathObjOpen,
    pathObjSave,
    totDefaultPath // 9: number of slots
};

// ---------------------------------------------------------------------------
// Pages of the element property panel.

inline constexpr int kTestoPanel = 0;
inline constexpr int kCloudPanel = 1;
inline constexpr int kSegmentiPanel = 2;
inline constexpr int kQuotePanel = 3;
inline constexpr int kPoligonoPanel = 4;
inline constexpr int kMeshPanel = 5;
inline constexpr int kCerchioPanel = 6;
inline constexpr int kArcoPanel = 7;
inline constexpr int kRettangoloPanel = 8;
inline constexpr int kScalaPanel = 9;
inline constexpr int kImmaginePanel = 10;
inline constexpr int kOggettoPanel = 11;
inline constexpr int kCameraoPanel = 12;
inline constexpr int kMuroPanel = 13;
inline constexpr int kAperturaPanel = 14;
inline constexpr int kLucePanel = 15;
inline constexpr int kMarkerPanel = 16;
inline constexpr int kAltroPanel = 17;
inline constexpr int kkAltroCloud = 18;
inline constexpr int kDWGDXFPanel = 19;

// ---------------------------------------------------------------------------
// Small code sets.

// Paint-bucket fill modes.
inline constexpr short kSecchielloClickNum = 0;      // around the click
inline constexpr short kSecchielloRettangoloNum = 1; // inside a rectangle
inline constexpr short kSecchielloEntrambiNum = 2;   // both

// Scope of the bill of quantities.
inline constexpr int kInteroDisegno = 0;
inline constexpr int kSoloPianiVisibili = 1;
inline constexpr int kSoloPianoAttivo = 2;

// Frame kinds of openings.
inline constexpr int kNessunInfisso = 0;
inline constexpr int kSoloVetro = 1;
inline constexpr int kParametrico = 2;
inline constexpr int kApplicaInfisso = 3;

// Side where a wall's stratigraphy starts.
inline constexpr int kStratigrafiaDestra = 0;
inline constexpr int kStratigrafiaSinistra = 1;

// Rounding of automatic dimensions.
inline constexpr short kArrNessuno = 1;
inline constexpr short kArr5 = 2;
inline constexpr short kArr10 = 3;

// No category or set.
inline constexpr short kCatInsAssente = 0;

// Placing new doors and windows.
inline constexpr short kPFconMouse = 0;
inline constexpr short kPFdistanzaFissa = 1;
inline constexpr short kPFlarghezzaFissa = 2;
inline constexpr short kPFlargEdistFisse = 3;
inline constexpr short kPFcentrataSuMuro = 4;
inline constexpr short kPFcentrataLargFissa = 5;
inline constexpr short kPFcentrataDistFissa = 6;

// Opening outline.
inline constexpr short kPFNumTipiForma = 6;
inline constexpr short kPFnormale = 0;
inline constexpr short kPFarcoSemicircolare = 1;
inline constexpr short kPFcentroRibassato = 2;
inline constexpr short kPFarcoRibassato = 3;
inline constexpr short kPFcircolare = 4;
inline constexpr short kPFovale = 5;

// Opening jambs in plan (numbered from 1).
inline constexpr short kPFNumTipiMazzette = 6;
inline constexpr short kPFnoMazzette = 1;
inline constexpr short kPFMazzRette = 2;
inline constexpr short kPFMazzObliq = 3;
inline constexpr short kPFNicchiaRetta = 4;
inline constexpr short kPFNicchiaObliq = 5;
inline constexpr short kPFInvisibile = 6;

// Opening sizes, in cm.
inline constexpr qreal kDimArcDef = 8.0;       // lintel
inline constexpr qreal kDimMazzDef = 8.0;      // jambs
inline constexpr qreal kMinDistPF = 1.0;       // least distance from a wall end
inline constexpr qreal kMinDimPF = 1.0;        // least width
inline constexpr short kNumConciArchiPF = 10;  // voussoirs of an arched opening
inline constexpr short kLungAssePortaCm = 120; // axis added to the wall thickness
inline constexpr short kLungAsseFinestraCm = 20;
inline constexpr short kDimMazz = 8;

// Circle construction.
inline constexpr int kcurvecentroraggio = 0;
inline constexpr int kcurvetrepunti = 1;
inline constexpr int kcurverettangolo = 2;
inline constexpr int kcurvecentrorettangolo = 3;

// Rectangle construction.
inline constexpr int kRettangoloCentro = 0;
inline constexpr int kRettangoloDiagonale = 1;

// Stairs construction.
inline constexpr int kScaleDiagonale = 0;
inline constexpr int kScaleLarghezzavariabile = 1;
inline constexpr int kScaleLarghezzafissa = 2;

// AREF codes with a meaning of their own.
inline const QString kAREF1 = QStringLiteral("#1#");       // generated polylines
inline const QString kAREFRAPP = QStringLiteral("##RAPP"); // application rectangle

// ---------------------------------------------------------------------------
// Numeric constants.

// No value; also the start of minimum (1e99) and maximum (-1e99) searches.
inline constexpr qreal _MAX_REAL_ = 1e99;
// Plus infinity of the hidden-line and clipping code.
inline constexpr qreal kInfinitoDbl = 1.0e20;
// Lifts a selected element above all others; above kZValueInAltoCfr an
// element counts as lifted.
inline constexpr qreal kzValueInAlto = 1e6;
inline constexpr qreal kZValueInAltoCfr = 1e5;
// Prolongation of segments when looking for intersections.
inline constexpr qreal kOffsetLancio = 100000;

// Graded zero tolerances.
inline constexpr qreal kZeroExt1 = 0.1;
inline constexpr qreal kZeroExt2 = 0.01;
inline constexpr qreal kZeroExt3 = 0.001;
inline constexpr qreal kZeroExt4 = 0.0001;
inline constexpr qreal kZeroExt6 = 1e-6;
inline constexpr qreal kZeroExt7 = 1e-7;
inline constexpr qreal kZeroExt10 = 1e-10;
inline constexpr qreal kTolleranzaZero = 1e-11;

inline constexpr qreal kRad45 = M_PI / 4;
inline constexpr qreal kRad90 = M_PI / 2;
inline constexpr qreal kRad180 = M_PI;
inline constexpr qreal kRad270 = 3 * M_PI / 2;
inline constexpr qreal kRad360 = 2 * M_PI;

// Centimetres per pixel at 72 pixels per inch.
inline constexpr qreal convPixelToCm = 2.54 / 72;
// Sides of the polygons that stand for round shapes.
inline constexpr int kNLatiPol = 40;
inline constexpr qreal _TRANSPARENT_REF_POINT_ = 0.3;

// 3D colour of elements without material.
inline constexpr QColor COLOR_NEUTRAL_3D = QColor(230, 230, 230);

// How elements that are not printed look on screen.
inline constexpr int spessoreNonInSTampa = 2;
inline const QColor coloreNonInStampa = QColor(Qt::gray);
inline constexpr Qt::PenStyle stileNonInStampa = Qt::DashLine;

// Grips.
inline const QColor handleOriginColor = QColor(Qt::darkRed);
inline constexpr QGraphicsItem::GraphicsItemFlags defauktHandleFlags =
    QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemSendsGeometryChanges;

// ---------------------------------------------------------------------------
// Plain records.

struct tPunto
{
    qreal x = 0;
    qreal y = 0;
    qreal z = 0;
};

struct tipoDueDouble
{
    qreal d1 = 0;
    qreal d2 = 0;
};

// A floor placed on a print-layout sheet.
struct layoutLayer
{
    int indexLayer = 0; // floor index
    QPointF position;   // placement on the sheet
    qreal scale = 1.0;
};
using layoutDXF = layoutLayer;

struct tipoLuceAmbiente
{
    // Its slider shows the intensity as a percentage, 0 to 100.
    static bool intensitaValida(double value) { return value >= 0 && value <= 1; }

    qreal intensita = 0.4;
    QRgb colore = 0xFFFFFFFF;
};

struct CColorLineF
{
    QPointF m_p1;
    QPointF m_p2;
    QColor m_color = QColor(Qt::black);
    bool m_visible = false;
};

// Subtotals of one category, one per computation kind.
struct tipoCompTotRec
{
    bool usato = false; // at least one subtotal used
    qreal tot[kNumTipiComputazione] = {};
};
// One entry per category.
using tipoListaCompTot = QVector<tipoCompTotRec>;

struct pcloud
{
    float xc = 0;
    float yc = 0;
    float zc = 0;
};

struct poly3D
{
    QPolygonF pol;
    qreal zMin = 0;
    qreal zMax = 0;
};

struct ClosestEdgeResult
{
    QLineF edge;
    QPointF nearestPoint;
    bool usable = false;
};

// Photoreal render preferences (ranges are those the dialog offers).
struct PreferencesOSPray
{
    int aoSamples = 0;
    float varianceThreshold = 0.0f;
    bool enableShadow = true;
    int maxPathLength = 20;         // 1 to 50
    float minContribution = 0.001f; // 0.001 to 0.1
    int pixelSamples = 1;           // 1 to 64
    int lightSamples = -1;          // -1 to 32
    QString renderName = QStringLiteral("pathtracer");
    int roulettePathLength = 1; // 1 to 64
    float volumeSamplingRate = 1.0f;
    int nMaxIter = 5;
    QSize dimImg = QSize(1024, 768);
    int maxScatteringEvents = 20;
    bool denoise = true;
    QVector<qreal> listaReal;
    QVector<int> listaInt;
    QVector<bool> listaBool;
    QVector<QString> listaString;
};

// Tone mapping of the photoreal image.
struct ImageOptionOSPray
{
    float exposure = 1.0f;
    float contrast = 1.6773f;
    float shoulder = 0.9714f;
    float midIn = 0.18f;
    float midOut = 0.18f;
    float hdrMax = 11.0785f;
    bool acesColor = true;
};

Q_DECLARE_TYPEINFO(tPunto, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(tipoDueDouble, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(pcloud, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(tipoCompTotRec, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(layoutLayer, Q_MOVABLE_TYPE);
Q_DECLARE_TYPEINFO(poly3D, Q_MOVABLE_TYPE);

// ---------------------------------------------------------------------------
// Option records of the main window. Initial values are the declared ones;
// the main window's initPOx then applies the built-in defaults.

// Global operating parameters.
struct tipoPOG
{
    short epsAggPix = 5;        // snap distance, screen pixels
    bool assiMsVisibili = true; // axes following the mouse
    bool origVisibile = true;
    qreal grigliaPassoX = 10;
    qreal grigliaPassoY = 10;
    bool grigliaVisibile = true;
    bool pnAttenuati = true; // inactive floors dimmed
    bool pnAttVisAut = true; // active floor made visible
    bool visSoloPnAtt = false;
    bool selezionasuTuttiPiani = false;
    QRectF areaLavoro = QRectF(-5000, -5000, 10000, 10000);
    qreal dupOffXCm = 100;
    qreal dupOffYCm = 0;
    qreal dupOffZCm = 0;
    qreal dupOffAng = 0; // sexagesimal degrees
    bool offsetAttivo = false;
    bool aggancioVertici = true;
    bool aggancioAsse = true;
    bool aggancioBaricentro = true;
    bool aggancioIntersezioni = true;
    bool grigliaAttiva = true;
    bool aggancioTangente = true;
    bool aggancioOrtogonale = true;
    bool tracciamentoOrtogonale = true;
    bool tracciamentoParallelo = true;
    QRgb coloreSfondoRGB = 0xFFF0F0F0; // drawing window
    QRgb coloreSfondo3D = 0xFF0066B2;  // 3D window
    QRgb coloreSfondoVR = 0xFFF0F0F0;  // vector view
    bool elaborazioneInterattiva3D = true;
    bool proiettaOmbre3D = true;
    bool PFTrasparenti = true;
    bool selUltimoElem = false;
    bool modificaNumerica = false;
    bool visibilitaAsseMuro = false;
    QString pathFolderBackup; // filled from the documents location
    short nMaxBackup = 10;
    bool nearFar = true;
};

// Extension of the global parameters.
struct tipoPOF
{
    qreal scalaNaturale = 100; // 1:100
    qreal origLocX = 0;
    qreal origLocY = 0;
    qreal raggioRaccordoCircCm = 100;
    qreal dupOffParalleloCm = 50;
    qreal valEspRidGen = 10;
    qreal angoloTecnigrafoUtente = 0;
    qreal passoFreccia = 1;          // arrow-key step
    qreal raggioRiempConSpez = 1000; // paint-bucket radius
    qreal limite_apertura_vuotoxpieno = 100 * 150;
    qreal latitudineRad = 0.6981317007977318; // 40 degrees
    qreal oraDecimale = 12.0;
    int numPorzioni = 2;
    int modoSecchiello = kSecchielloClickNum;
    int applicaComputoA = kSoloPianoAttivo;
    short elaboraSu = 0; // about the origin or the click
    bool stretchMurPorFin = false;
    bool stretchPuntiAggancio = false;
    bool stretchLuci = false;
    bool stretchOggetti = false;
    bool elaboraParallelo = false;
    bool bdPorteVis = true;
    bool bdFinVis = true;
    bool hlFinVis = false;
    bool hlPorVis = false;
    bool visSoloPnAtt3D = false;
    bool soloSubTotali = false;
    bool compattaObjCmp = true;
    bool subTotTC = true;
    bool posizioneAttualeVisibile = true;
    TipoAggancio aggancioA = kAggTuttiPiani;
};

// Second extension.
struct tipoPOX
{
    qreal orientamentoNord = 270; // degrees
    qreal traslazioneX = 0;
    qreal traslazioneY = 0;
    qreal traslazioneZ = 0;
    qreal rotazione = 0;
    qreal defX = 1.0;
    qreal defY = 1.0;
    qreal defZ = 1.0;
    qreal rotoTraslazioneCentroX = 0;
    qreal rotoTraslazioneCentroY = 0;
    qreal rotoTraslazioneX = 0;
    qreal rotoTraslazioneY = 0;
    qreal rotoTraslazioneAng = 0;
    qreal rotoTraslazioneScalVal = 1;
    int numGiorno = 1; // day of the year
    int numOra = 12;
    int numMinuto = 0;
    int ixLatitudine = 0; // index into the city table
    short nRipetiOffset = 1;
    short tipoTracciamentoPorFin = kPFconMouse;
    short refInv = 0;
    short refDef = 0;
    bool origineLocale = false;
    bool SFancheSeg = false;
    bool SFancheSol = true;
    bool SFancheObj = true;
    bool SFancheInfSupMuri = false;
    bool SFancheFacceSpez = false;
    bool SFancheBordiSpez = false;
    bool generaSolaioMuriAlti = false;
    bool generaPoligonoMuriAlti = false;
    bool spengiTutteLeLuci = false;
    bool trasVert = false;
    bool clickMouse = false;
    bool invAsseX = false;
    bool invAsseY = false;
    bool rotoTraslazioneScal = false;
    bool rotoTraslazioneUseMouse = false;
};

// Element parameters.
struct tipoPOE
{
    int maxSegSpezzata = 40;   // segments approximating an arc
    double hMaxMurBassi = 230; // mean height of a low wall
    bool dsPorFinVis = false;
    bool antialiasing = true;
    bool luceDirezionaleDefault = true;
    bool aperturaFileSistema = false; // plain file dialog
    bool informazioniContastuali = true;
    bool oKColoreSezionePianta = true;
    int numeroLivelliAnnullaRipeti = 20;
    QColor colorePianoSezione = QColor(0, 0, 255, 100);
    QColor coloreSezionePianta = QColor(Qt::red);
    qreal spessoreSezione = 5;
    qreal distanzaMinimaCLoud = 2;
    qreal dimensionePunti = 2;
    QVector<qreal> listaReal;
    QVector<int> listaInt;
    QVector<bool> listaBool;
    QVector<QString> listaString;
    bool deformazAssialeSegMur = false;
};

// ---------------------------------------------------------------------------
// Settings files in the per-user application-data folder.

inline const QString COLOR_SAVE = QStringLiteral("colors3.vltcfg");
inline const QString ANGLE_SAVE = QStringLiteral("angles3.vltcfg");
inline const QString OLD_MATERIALS_SAVE = QStringLiteral("materials2.vltcfg");
inline const QString MATERIALS_SAVE = QStringLiteral("materials3.vltcfg");
inline const QString ADVANCED_MATERIALS = QStringLiteral("Advanced_materials.mats");
inline const QString SUPERROT_SAVE = QStringLiteral("superrot2.vltcfg");
inline const QString SUPERPIPE_SAVE = QStringLiteral("superpipe2.vltcfg");
inline const QString ESTRUSION_SAVE = QStringLiteral("estrusion2.vltcfg");
inline const QString SUPER2D3D_SAVE = QStringLiteral("super2d3d2.vltcfg");
inline const QString SUPERRAIL_SAVE = QStringLiteral("superrail2.vltcfg");
inline const QString SPIRALSTAIR_SAVE = QStringLiteral("spiralstair2.vltcfg");
inline const QString FLOORANDROOF_SAVE = QStringLiteral("floorandroof2.vltcfg");
inline const QString ROOFTALES_SAVE = QStringLiteral("rooftales2.vltcfg");
inline const QString SPESSORI_SAVE = QStringLiteral("thikness3.vltcfg");
inline const QString FILLS_SAVE = QStringLiteral("fills2.vltcfg");
inline const QString DEFAULT_SAVE = QStringLiteral("default2.vltcfg");
inline const QString UNIT_SAVE = QStringLiteral("unit2.vltcfg");
inline const QString SUNLIGHT_SAVE = QStringLiteral("sunlight3.vltcfg");
inline const QString VECTORIAL_SAVE = QStringLiteral("vectorial2.vltcfg");
inline const QString CAMERA_SAVE = QStringLiteral("camera.vltcfg");
inline const QString STRATI_SAVE = QStringLiteral("strati.vltcfg");
inline const QString STRATIGRAFIE_SAVE = QStringLiteral("stratigrafie.vltcfg");
inline const QString RECENT_SAVE = QStringLiteral("recentsave.vltcfg");
inline const QString FORMATOXYZ_SAVE = QStringLiteral("xyzformat.vltcfg");
inline const QString LAST_PATH = QStringLiteral("lastpath25.vltcfg");
inline const QString OSPRAY_PATH = QStringLiteral("ospray.vltcfg");
inline const QString MODULOK_SAVE = QStringLiteral("modulok.vltcfg");
// Lives next to the application bundle, not in the data folder.
inline const QString EXTERNAL_PATH = QStringLiteral("linkUpdate.json");

// Prefix of a document's backup sub-folder.
inline const QString BACK_SUF = QStringLiteral("bak_");
inline const QString TEXTURE_FOLDER = QStringLiteral("textures");

// ---------------------------------------------------------------------------
// Names of the parts of an element's 3D model.

inline const QString SLAB_TOP = QStringLiteral("slab_top");
inline const QString SLAB_BOTTOM = QStringLiteral("slab_bottom");
inline const QString SLAB_EDGE = QStringLiteral("slab_edge");
inline const QString WALL_FRONT = QStringLiteral("wall_front");
inline const QString WALL_BACK = QStringLiteral("wall_back");
inline const QString WALL_UP = QStringLiteral("wall_up");
inline const QString WALL_DOWN = QStringLiteral("wall_down");
inline const QString WALL_RIGHT = QStringLiteral("wall_right");
inline const QString WALL_LEFT = QStringLiteral("wall_left");
inline const QString WALL_NO_TEXTURE = QStringLiteral("wall_no_texture");
inline const QString OPENING_BACK = QStringLiteral("opening_back");
// Stair parts: used whole, the trailing '#' included.
inline const QString SCAL_MAT = QStringLiteral("scal_mat#");
inline const QString SCAL_ALZATE_MAT = QStringLiteral("scal_alzate_mat#");
inline const QString SCAL_FIANCHI_MAT = QStringLiteral("scal_fianchi_mat#");
inline const QString SCAL_INF_MAT = QStringLiteral("scal_inf_mat#");
