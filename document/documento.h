#pragma once

#include <functional>
#include <memory>

#include <QColor>
#include <QPageLayout>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVector>

#include "core/globaliunit.h"
#include "core/letturaxyz.h"
#include "core/myformatter.h"

class CTipoFill;
class CTipoMateriale;
class FinestraDocumento;
class QDataStream;
class QGraphicsItem;
class QObject;
class QPageSetupDialog;
class QPrinter;
class QUndoCommand;
class QUndoStack;
class Scene;
class ScenaDocumento;
class QGraphicsScene;
class TipooLocalita;
class Vista3D;

// The document: its floors, style tables, prototypes, formatters, option
// records and undo stack, with or without a window. The window derives from
// it; what only a window can do is asked of finestra(), which a document
// with no window answers quietly.
class Documento
{
public:
    Documento();
    Documento(const Documento&) = delete;
    Documento& operator=(const Documento&) = delete;
    virtual ~Documento();

    // Never null: the window installed, else a quiet one.
    FinestraDocumento* finestra() const;
    void setFinestra(FinestraDocumento* finestra);
    // Never null: the 3D view installed, else a quiet one. Not owned.
    Vista3D* vista3D() const;
    void setVista3D(Vista3D* vista);
    // Never null: what the elements ask of the scene installed (the scene
    // installs itself), else a quiet one. Not owned.
    ScenaDocumento* scena() const;
    void setScena(ScenaDocumento* scena) { m_scena = scena; }
    // The scene installed, null when none.
    ScenaDocumento* scenaInstallata() const { return m_scena; }
    // The graphics scene of the scene installed, null when none.
    QGraphicsScene* scenaGrafica() const;
    // The 3D view of documento; the quiet one for none.
    static Vista3D* vista3DDi(const Documento* documento)
    {
        return documento ? documento->vista3D() : nessunaVista3D();
    }
    // Fills that page of the window's element panel; nothing with no document.
    static void riempiPannello(Documento* documento, int pannello);
    // Opens that page for a double click (FinestraDocumento::apriPannello);
    // with no document only pressione runs.
    static void apriPannello(Documento* documento, int pannello, const std::function<void()>& pressione);
    // The object the document's own objects hang on and its timers run in:
    // the window, or one of the document's own when it has none.
    QObject* oggetto() const { return m_oggetto; }
    static QObject* oggettoDi(const Documento* documento)
    {
        return documento ? documento->oggetto() : nullptr;
    }
    // The document an object of oggetto() answers for, null for any other.
    static Documento* di(const QObject* object);
    // Called with each document as it closes, while it is still whole,
    // when set: the tests save and reopen there every document they build.
    using AllaChiusura = void (*)(Documento* documento);
    static void setAllaChiusura(AllaChiusura chiamata);
    // What the document's owner calls first as it closes.
    void chiusura();
    // The scene the document's floors are shown in; set by whoever makes it.
    void setScene(Scene* scene)
    {
        m_scene = scene;
        if (!scene)
            m_scena = nullptr;
    }

    qreal getPixelCm() const { return m_pixelCm; }
    qreal pixelCm() const { return m_pixelCm; }
    // Pins the screen pixels per cm of the documents made from now on
    // (0 follows the first screen again): offscreen and virtual displays
    // report made-up resolutions, and pixel measures need a known one.
    static void setPixelCmFisso(qreal pixelsPerCm);
    // The pinned value, else the first screen's physical pixels per cm.
    static qreal pixelCmSchermo();

    Scene* scene() const { return m_scene; }

    QUndoStack* getUndoStack() const { return undoStack; }

    tipoPOG gPOG;
    tipoPOF gPOF;
    tipoPOX gPOX;
    tipoPOE gPOE;
    // The layout of point lists last accepted in the XYZ format dialog:
    // the five columns' roles (LetturaXYZ::Campo) and the separator.
    tFormatoXYZ mformatoxyz;
    int formatoXYZ(int index) const { return index >= 0 && index < 5 ? mformatoxyz.indexCampi[index] : -1; }
    void setFormatoXYZ(int index, int value)
    {
        if (index >= 0 && index < 5)
            mformatoxyz.indexCampi[index] = value;
    }
    QChar separatore() const { return mformatoxyz.separatore; }
    void setSeparatore(QChar c) { mformatoxyz.separatore = c; }
    int separatoreIndex() const { return mformatoxyz.indexSeparatore; }
    void setSeparatoreIndex(int index) { mformatoxyz.indexSeparatore = index; }

    QUndoStack* undoStack = nullptr;
    qreal dotsPerInch = 0;

    int angoloAttuale = 0;
    QPrinter* printer = nullptr;
    // The page set-up dialog on printer; null while printer is not a system
    // one, which refuses a page set-up.
    QPageSetupDialog* printSetup = nullptr;
    // The remembered folder of image files.
    QString imagesPath;

    TipoSelezioneMultipla m_statoSelezione = kNessuna;

    int m_maxNumOperazioni = 300;

    bool m_salvataggioAutomatico = true;

    bool m_apertoFile = false;
    // Escape pressed outside a drawing operation; long operations poll it
    // and lower it once they have asked whether to stop.
    bool m_isEscapePressed = false;
    bool isEscapePressed() const { return m_isEscapePressed; }
    // Also ends the scene's measuring and puts back its drawing or
    // selecting mode (documento_selezione.cpp).
    void setIsEscapePressed(bool pressed);
    qreal lunghezzaManoLibera = 50;

    // Declared defaults other parts of the window rely on.
    int maxHandleSelezionati = 1000;
    bool salvaAggancioAsse = true;
    qreal coeffSpessoriStampa = 1.0;
    int currentPanel = -1;

    QColor m_selectionColor = QColor(100, 100, 100, 50);

    bool m_senzaManiglie = false;
    bool m_vediStratigrafia = true;
    qreal m_scalaVediStratigrafia = 200;
    bool m_stampaStratigrafia = true;
    // Wall strata and tile fills are drawn in detail: in print as the print
    // switch says, on screen while shown and the displayed scale's
    // denominator is below the threshold.
    bool dettaglioStratigrafie(qreal denominator, bool inStampa) const;
    // The painter draws for a printer (or at the print scale).
    bool pitturaInStampa(const class QPainter* painter) const;

    // --- segments and grips ---
    // Grips selected since the scene's last press; none beyond the limit.
    int numeroHandleSelezionati = 0;
    // Past it no grip takes the selection or paints until the next press.
    bool limiteManiglieRaggiunto() const { return numeroHandleSelezionati >= maxHandleSelezionati; }
    // The grip-moving flag, on from a grip press to its release.
    void setMovingPhase(bool on) { m_movingHandle = on; }
    // While raised, edits apply directly and push no undo command.
    bool sospendiUndoRedo() const { return m_SospendiUndoRedo; }
    void setSospendiUndoRedo(bool on) { m_SospendiUndoRedo = on; }
    bool m_SospendiUndoRedo = false;
    // Off while an edit of many elements runs: the 3D view waits for its end.
    bool renderOgniPasso() const { return m_usaRenderOneFrame; }
    void setRenderOgniPasso(bool on) { m_usaRenderOneFrame = on; }
    // The item pointer is still one of the scene's. The pointer is never
    // followed, so one to a freed item answers false; the check walks the
    // scene's items, so callers holding many pointers guard them instead.
    bool myGraphicsItemValid(QGraphicsItem* item);
    // --- line and area properties ---
    // One value for one element, for the kinds that carry it; any other
    // item is left unchanged. Indexes are into the line-type and thickness
    // tables.
    void changeStyleItem(QGraphicsItem* item, int index);
    void changeWidthItem(QGraphicsItem* item, int index);
    void changeColorItem(QGraphicsItem* item, const QColor& colour);
    void changeColorAreaItem(QGraphicsItem* item, const QColor& colour);
    // The fill of that index in the table of that kind (undefined: none),
    // for polygons, circles and walls.
    void changeFillAreaItem(QGraphicsItem* item, int index, typefill kind);

    // --- undo stack ---
    // Pushes command on the undo stack; while undo is suspended the change
    // is applied at once instead and the command discarded, never dropped.
    void pushUndoCommand(class QUndoCommand* command);

    // Items of discarded delete commands, freed after a save; each once. A
    // set: a long session hands over thousands of them.
    QSet<QGraphicsItem*> m_garbageCollector;
    // Prototype of new segments and store of their copied properties.
    class CTipoSegRec* defaultSegment();
    CTipoSegRec* m_defaultSegment = nullptr;
    // Prototype of new polygons, slabs and roofs.
    class CTipoSolSpezRec* defaultPolygon();
    CTipoSolSpezRec* m_defaultPolygon = nullptr;
    // --- circles and ellipses (mainwindow_circles.cpp) ---
    // Prototype of new circles; what the circle page shows with none
    // selected. Never in the drawing. Made on first use.
    class CTipoEllisseRec* defaultCircle();
    CTipoEllisseRec* m_defaultCircle = nullptr;

    // Floor files, library objects and clipboard copies store style indices
    // as positions in these lists of the resources they use.
    bool salvaApriOggetto = false;
    QVector<int> indiceTipiLinea;
    QVector<int> indiceSpessori;
    // Length and coordinate formatters of the document.
    class MyFormatter* FormatLunghezza();
    MyFormatter* FormatCoordinate();
    std::unique_ptr<MyFormatter> m_formatLunghezza;
    std::unique_ptr<MyFormatter> m_formatCoordinate;

    // --- walls ---
    // Prototype of new walls and store of their copied properties; also what
    // the wall page shows with nothing selected. Made on first use.
    class CTipoMurRec* defaultWall();
    CTipoMurRec* m_defaultWall = nullptr;
    // The last wall piece, null before the first or once it is freed: the
    // wall maker's to remember and to read (CostruttoreMuri::muroPrecedente).
    QObject* pezzoPrecedente() const { return m_muroPrecedente.data(); }
    void setPezzoPrecedente(QObject* wall) { m_muroPrecedente = wall; }
    // The next piece starts on its own, joined to no earlier one.
    void dimenticaMuroPrecedente() { m_muroPrecedente.clear(); }
    // Prototype of new doors and windows; what the opening page shows with
    // none selected. Never in the drawing. Made on first use.
    class CTipoAperturaRec* defaultOpening();
    CTipoAperturaRec* m_defaultOpening = nullptr;
    // Prototype of new dimension chains; what the dimension page shows with
    // none selected. Never in the drawing. Made on first use.
    class CTipoQuoteRec* defaultDimension();
    CTipoQuoteRec* m_defaultDimension = nullptr;

    // --- texts, labels, markers and points ---
    // Prototypes that new texts and points copy; also what the panels show
    // with nothing selected and the store of property copy and paste.
    // Made on first use, owned by the window.
    class CTipoTxtRec* defaultText();
    class MyPuntoGraphicItem* defaultPunto();
    // Type code of the element whose properties were copied last.
    void setTipoCopiaProprieta(int type) { m_tipoCopiaProprieta = type; }
    int tipoCopiaProprieta() const { return m_tipoCopiaProprieta; }
    qreal pixelCmLogical() const { return m_pixelCmLogical; }
    // Whether item may be picked now (selection filter of the palette).
    bool currentStateId(class QGraphicsItem* item);
    // Print scale (above 1 while printing) and the picture-making state.
    qreal mscalaStampa = 1;
    qreal scalaStampa() const { return mscalaStampa; }
    void setScalaStampa(qreal scale) { mscalaStampa = scale; }
    // The print-layout window is printing or exporting a sheet.
    bool stoStampando() const { return m_stoStampando; }
    void setStoStampando(bool on) { m_stoStampando = on; }
    bool m_stoStampando = false;
    // Bitmap fills in print follow it (1 on screen).
    qreal mscalaRetinoStampa = 1;
    qreal scalaRetinoStampa() const { return mscalaRetinoStampa; }
    void setScalaRetinoStampa(qreal scale) { mscalaRetinoStampa = scale; }
    // The page layout a print puts on the printer before its dialog.
    QPageLayout m_myPageLayout;
    QPageLayout myPageLayout() const { return m_myPageLayout; }
    void setMyPageLayout(const QPageLayout& layout) { m_myPageLayout = layout; }
    bool m_faseCreaImmagine = false;
    bool faseCreaImmagine() const { return m_faseCreaImmagine; }
    qreal m_rapportoRisoluzione = 1;
    qreal rapportoRisoluzione() const { return m_rapportoRisoluzione; }
    bool insidePicture = false;
    // Off-screen rendering of a selection into an image; hit shapes of
    // polygons are their whole area while selecting without a click.
    bool renderOffScreen = false;
    bool selezioneSenzaClick = false;
    bool m_mostraPos = false;
    bool aggiornaSubito3D = true;
    bool m_movingHandle = false;

    CTipoTxtRec* m_defaultText = nullptr;
    MyPuntoGraphicItem* m_defaultPunto = nullptr;
    // No item answers a negative type: a paste before any copy finds nothing.
    int m_tipoCopiaProprieta = -1;

    class MyFormatter* FormatAngle();
    std::unique_ptr<MyFormatter> m_formatAngle;

    // --- floors and elements ---
    // Series of the file being read; outside reading the program's own.
    int fileVersion() const { return m_serieDocumentoLetto; }
    void setFileVersion(int series) { m_serieDocumentoLetto = series; }

    // The floor sheets in floor order and the index of the active one.
    QList<class CTipoLucRec*> mainHdl;
    int pnAtt = 0;
    // Null when pnAtt is not an index of mainHdl.
    CTipoLucRec* currentLayer() const { return mainHdl.value(pnAtt, nullptr); }

    // While raised every element is selectable whatever its kind.
    bool selezionaTutto = false;
    // While a command selects a whole floor: the elements leave the list of
    // the selection and the page to its end.
    bool selezioneInBlocco = false;
    // While a change of the selection of many elements repaints the whole
    // view: the elements ask for no area of their own.
    bool selezioneRidisegnataIntera = false;
    QList<class CTipiElementi*> m_list_currentSelection;
    // An element selected or deselected on its own: it joins the list once,
    // at its end (the kind becomes the selection's when it is the first),
    // or leaves it. A block leaves the list to its end.
    void annotaSelezione(class CTipiElementi* element, bool selezionato, TipoSelezioneMultipla tipo);
    // The elements that left the list while the toolkit changed many
    // selections in one go are taken out of it, in one pass.
    void assestaSelezione();
    // The document's pen thicknesses; elements store an index into it.
    QVector<class CSpessoreLinee*> m_listSpessorePenne;

    // --- plan camera and lights ---
    // The current plan camera, on the overlay sheet.
    class cameraItem* mycamera = nullptr;
    // Makes cam the current camera; the window shows its projection.
    void setMycamera(cameraItem* cam);
    // The elements of items that make up the 3D model, in item order:
    // floors, drawings and objects shown in 3D by their children, solids,
    // stairs, meshes and clouds, walls with their openings' frames (not the
    // openings); nothing deleted (documento_elementi3d.cpp).
    QList<QGraphicsItem*> get3DElementFromList(const QList<QGraphicsItem*>& items) const;

    // Prototype of new lights; the light page shows it with no light selected.
    class CTipoLuceRec* defaultLight();
    CTipoLuceRec* m_defaultLight = nullptr;

    // The 3D model has changes still to show.
    bool daAggiornare3D = false;
    // Whether cleaning a cloud acts on the points inside its regions
    // ("- Interni") or outside: every cleaning dialog of the document starts
    // from the last choice; a thinning sets it back to inside.
    bool puliziaPuntiInterni = true;
    // The innermost wall fusion running in this document, null when none.
    class FusioneMuri* fusioneInCorso = nullptr;

    // The markers of the current position and of the end point, on the
    // overlay sheet.
    class MyMarkerGraphicItem* puntoOrigine() const { return mpuntoOrigine; }
    void setPuntoOriginePos(QPointF p);
    MyMarkerGraphicItem* puntoEnd() const { return m_puntoEnd; }

    // --- tool palette ---
    bool modoDisegno = true;                       // drawing (pencil) rather than selecting (arrow)
    bool m_insert2Click = false;                   // tools insert by two clicks instead of a drag
    tipoModoOperativo modoOperativo = modoPassivo; // segments and walls
    tipoModoOperativo modoOperativoPoligoni = modoPoligono;
    tipoModoOperativo modoOperativoQuote = kOrizzontaleVerticale;
    tipoModoOperativo modoOperativoTesti = modoTesto; // free texts or texts in a frame
    // The first point of a segment given by two clicks.
    QPointF m_tmpointVal1;
    // --- click tools: what the command that started them left for the press ---
    // Rotation angle or scale factors (x, y, z); mirror axes or roto-
    // translation scaling; the roto-translation's second and third points.
    double m_tmpdoubleVal1 = 0;
    double m_tmpdoubleVal2 = 1;
    double m_tmpdoubleVal3 = 1;
    bool m_tmpboolVal1 = false;
    bool m_tmpboolVal2 = false;
    QPointF m_tmpointVal2;
    QPointF m_tmpointVal3;
    bool rotoTraslaInteroDisegno = false;
    QList<class CTipiElementi*> listaPerRototrala4Punti;

    // The polygon sub-mode a lasso outline replaced, back when it ends.
    tipoModoOperativo mdoOperativoCorrente = modoPoligono;
    // A lasso outline is being traced to select what it encloses or crosses;
    // at most one of the two is on.
    bool selezioneInclusi() const { return m_selezioneInclusi; }
    bool selezioneIntersecati() const { return m_selezioneIntersecati; }
    void setSelezioneInclusi(bool on) { m_selezioneInclusi = on; }
    void setSelezioneIntersecati(bool on) { m_selezioneIntersecati = on; }

    // Prototype of new arcs and store of their copied properties; what the
    // arc page shows with none selected. Made on first use.
    class CTipoArcoRec* defaultArcPat();
    CTipoArcoRec* m_defaultArcPat = nullptr;

    // --- meshes ---
    // Prototype of new meshes (a grid) and store of their copied
    // properties; never in the drawing. Made on first use.
    class CTipoMeshRec* defaultMesh();
    CTipoMeshRec* m_defaultMesh = nullptr;
    // Meshes whose points a grip drag moved: their fill is renewed when the
    // grip is released.
    QList<CTipoMeshRec*> listaMeshModificate;

    // The six fill libraries; a subset of used fills while salvaApriOggetto.
    void fillsSerialize(QDataStream& stream);
    void fillsDeserialize(QDataStream& stream);
    // Stratigraphy and strata libraries.
    void saveStratigrafie(QDataStream& stream);
    void loadStratigrafie(QDataStream& stream);
    void saveStrati(QDataStream& stream);
    void loadStrati(QDataStream& stream);

    // Entry 0 of both lists is the "absent" entry.
    QVector<QString> listaCategorie;
    QVector<QString> listaInsieme;

    bool visibiliPolDocfa = true; // typology fills of polygons and rectangles shown
    bool m_fastPrint = false;
    bool m_vectorialPrinting = true;

    // Saved views: clones of the plan camera taken out of the scene.
    QList<class cameraItem*> savedView;
    QVector<class TipoLayout*> layoutList;
    // Index in layoutList of the sheet the print-layout window shows.
    int layoutCorrente = 0;
    QVector<class CTipoFillBitmap*> bitmapFill;
    QVector<class CTipoFillImage*> bitmapImage;
    QVector<class CTipoDiagonaleFill*> diagonaleFill;
    QVector<class CTipoTasselloFill*> tasselloFill;
    QVector<class CTipoGradienteFill*> gradienteFill;
    QVector<class CTipoHatchRecFill*> hatchFill;
    // Where the fills editor opens its diagonal and hatch-pattern pages.
    int digonaleFillCorrente = 0;
    int hatchFillCorrente = 0;
    QVector<int> riempimentiBitMap;
    QVector<int> riempimentiImage;
    QVector<int> riempimentiDiagonale;
    QVector<int> riempimentiTassello;
    QVector<int> riempimentiGradiente;
    QVector<int> riempimentiAutocad;
    QVector<class CtipoStrato*> strato;
    QVector<class CTipoStratigrafia*> stratigrafia;

    // While raised the writer writes the older series 122.
    bool salvaVersione25 = false;
    // Raised while a document is read into the window: input and the
    // autosave must leave the half-filled window alone.
    bool m_caricamentoDocumento = false;

    // --- document file ---
    // The document's line types in menu order; elements hold an index.
    QVector<class CTipoLinea*> m_listTipoLinea;
    int mTipoLineaIndex = 0;
    QVector<QColor> coloriPreferiti;
    QVector<QString> nomiColoriPreferiti;
    // The tab current when the last fills editor of the document closed.
    short schedaRiempimenti = 0;
    // Slot 0 is the empty entry, "no material".
    QVector<class CTipoMateriale*> materiale;
    int numMateriali = 0;
    // The lookup over materiale while the document reads records that name
    // their materials whole (IndiceMateriali); null otherwise.
    class IndiceMateriali* indiceMaterialiInLettura = nullptr;
    // The document being read, while and after loadGraphics.
    QString pathDocumentOpening;
    // The file being written, while a document or floor file is saved.
    QString nomeFileInScrittura;
    // The number in the side-file names of the next cloud written; it runs
    // over the document's clouds from save to save.
    int indiceFileNuvola = 1;

    // The printer set-up record of a document.
    void printerSerialize(QDataStream& stream, QPrinter& p);
    void printerDeserialize(QDataStream& stream, QPrinter& p);

    MyFormatter* FormatArea();
    MyFormatter* FormatVolume();
    MyFormatter* FormatCoefficienti();
    MyFormatter* FormatForze();
    MyFormatter* FormatMomenti();
    MyFormatter* FormatPressione();
    // The setters copy the given formatter into the window's own.
    void setFormatLunghezza(const MyFormatter& f);
    void setFormatAngle(const MyFormatter& f);
    void setFormatForze(const MyFormatter& f);
    void setFormatMomenti(const MyFormatter& f);
    void setFormatCoordinate(const MyFormatter& f);
    void setFormatPressione(const MyFormatter& f);
    void setFormatArea(const MyFormatter& f);
    void setFormatVolume(const MyFormatter& f);
    void setFormatCoefficienti(const MyFormatter& f);
    std::unique_ptr<MyFormatter> m_formatForze;
    std::unique_ptr<MyFormatter> m_formatMomenti;
    std::unique_ptr<MyFormatter> m_formatPressione;
    std::unique_ptr<MyFormatter> m_formatArea;
    std::unique_ptr<MyFormatter> m_formatVolume;
    std::unique_ptr<MyFormatter> m_formatCoefficienti;
    // The user unit of length, in cm, and the names of the user units.
    double lughezzaUM = 1;
    QString nomeUMlineare = QStringLiteral("cm");
    QString nomeUMaree = QStringLiteral("m2");
    QString nomeUMvolume = QStringLiteral("m3");
    // Gives the four formatters their units and precisions: lengths and
    // coordinates the length unit, areas the area unit, volumes its cube.
    // The user unit (code 0) takes its factors from lughezzaUM: 1/L for
    // lengths, 1/L² and 1/L³ for areas and volumes.
    void impostaUnitaMisura(int lengthUnit, int lengthPrecision, int areaUnit, int areaPrecision);

    int tratteggioCorrente() const { return mTipoLineaIndex; }
    void setTratteggioCorrente(int index) { mTipoLineaIndex = index; }
    int spessoreCorrente() const { return mSpessoreIndex; }
    void setSpessoreCorrente(int index) { mSpessoreIndex = index; }

    int mSpessoreIndex = 0;
    QColor coloreAttuale = Qt::black;
    QColor coloreAttualeAree = Qt::black;
    CTipoMateriale* materialeAttuale = nullptr;

    CTipoFill* myfillAttuale = nullptr;
    // Position of the current fill in its list, as the fill picker chose it.
    int m_fillAttualeIndex = 0;

    // The overlay sheet: above every floor, never in mainHdl.
    CTipoLucRec* overlayLayer = nullptr;
    class MyMarkerGraphicItem* mpuntoOrigine = nullptr;
    MyMarkerGraphicItem* m_puntoEnd = nullptr;

    // Group move: the press fills listaSelezionata, every step of the
    // dragged item moves the others, restoreMove (after the release) ends it.
    void posizioniIniziali(QGraphicsItem* itemBase);
    void muoviAssieme(QGraphicsItem* itemBase, QPointF trasl);
    void restoreMove();
    // restoreMove once the last step has been painted: the wait grows with
    // the time a step took.
    void restoreMoveLater();
    QList<QGraphicsItem*> listaSelezionata;
    qint64 m_tempoDisegnoLocco = 0;

    // --- floor files and library objects ---
    // Materials used by the piece being written or read; entry 0 is "none".
    QVector<int> indiceMateriali;

    // --- rectangles ---
    // Prototype of new rectangles, boxes and pyramids and store of their
    // copied properties; what the rectangle page shows with none selected.
    // Never in the drawing. Made on first use.
    class CTipoRetRec* defaultRect();
    CTipoRetRec* m_defaultRect = nullptr;

    // --- the defaults block (io/documento_predefiniti.cpp) ---
    // The saved operating environment: inside every document and the whole
    // of the defaults file. What only a window has is asked of finestra();
    // with none the document writes back what it last read.
    void serializeDefault(QDataStream& stream);
    void deserializeDefault(QDataStream& stream);
    // Sun record: places, day and hour, north, lights off, chosen place.
    void saveParametriSole(QDataStream& stream);
    void leggiParametriSole(QDataStream& stream);
    // The sun record as the user's "sunlight3.vltcfg", and read back from it
    // (else the program's copy); a damaged file is told and changes nothing.
    void salvaParametriSoleDefault();
    void leggiParametriSoleDefault();
    // Units record: the whole of "unit2.vltcfg" and part of the defaults block.
    void openParametriUnitaMisura(QDataStream& stream);
    void saveParametriUnitaMisura(QDataStream& stream);

    tipoLuceAmbiente luceAmbiente;
    // The places of the sun settings, owned.
    QVector<TipooLocalita*> localitaLatitudine;
    // The window's layout, place and splitter sizes as last read.
    QByteArray statoFinestre;
    QByteArray statoGeometria;
    QList<int> dimensioniDivisore;
    QList<int> dimensioniDivisore3D;
    int posizionePannelloElementi = 0;
    PreferencesOSPray m_ospPrefViewer;
    ImageOptionOSPray m_ospImageOpt;
    // Minutes between autosaves, 0 for none.
    int m_minuteSave = 40;
    bool m_includiIntersecati = false;

    // --- stairs ---
    // Prototype of new stairs and store of their copied properties; what
    // the stair page shows with none selected. Never in the drawing.
    class CTipoScalaRec* defaultStairs();
    CTipoScalaRec* m_defaultStair = nullptr;

    // --- start-up ---
    // Makes a new document's own: option records, undo stack, formatters,
    // overlay sheet and floors (on the scene, which must be set), style
    // libraries, prototypes and the plan camera. Runs once.
    void inizializza();
    // Built-in defaults of the option records.
    void initPOG();
    void initPOF();
    void initPOX();
    void initPOE();
    // The overlay sheet above every floor with its two position markers.
    void createOverlayLayer();
    // The ten floors of a new drawing.
    void createLayer();
    void createCamera();
    // Start-up libraries: the settings files, else the built-ins.
    void creaColoriPreferiti();
    void materialiDefault();
    void initSpessoriLinee();
    void lineeDefault();
    // The nine built-in line types, new children of parent.
    static QVector<class CTipoLinea*> tipiLineaPredefiniti(QObject* parent);
    // How many elements and hatch line families use line type index.
    int usiTipoLinea(int index);
    // Every element's thickness index taken again from its pen's width:
    // the first entry of that width, else the nearest. No undo step.
    void ricalcolaIndiciSpessori();
    // The same for radice and all it holds alone.
    void ricalcolaIndiciSpessori(QGraphicsItem* radice);
    // The table becomes tabella and the elements', hatch families' and
    // current thickness index i becomes nuovo[i]; the pens are set again.
    void rinumeraSpessori(const QVector<class CSpessoreLinee*>& tabella, const QVector<int>& nuovo);
    // Every thickness index of the elements and prototypes that the table
    // does not hold brought into it, as a pen given that index is.
    void spessoriNellaTabella();
    // The same for the line types.
    void rinumeraTipiLinea(const QVector<class CTipoLinea*>& lista, const QVector<int>& nuovo);
    // How many elements, prototypes and strata hold fill, the current fill
    // counted too.
    int usiFill(const CTipoFill* fill);
    // After entries of that kind left their list: every fill index held
    // follows its fill's new position.
    void rinumeraFill(int kind);
    void leggiRiempimentiDefault();
    // One "fills2.vltcfg" into the fill lists: the series its date calls
    // for, then the fill list. False when the file cannot be read so.
    bool leggiFileRiempimenti(class QFile& file);
    // The built-in fill library, appended to the lists in this order.
    void creamenuRiempimenti();
    void riempimentiDiagonali();
    void riempimentiHatch();
    void stratiDefault();
    // True when a strata file was read; a damaged one leaves the library
    // as it was, with the message telling it in damaged.
    bool leggiStratiDefault(QString* damaged = nullptr);
    // Strata library file: a strata list (count, records) read whole, or
    // nothing with the stream marked damaged (a negative thickness is
    // damage too); and the library written into
    // the user's language folder, which is made when missing.
    QVector<class CtipoStrato*> leggiListaStrati(QDataStream& stream);
    // How long the lists a stratum read appends to are, to give a refused
    // file's entries back: materials (and their count), categories, sets.
    struct LunghezzeListe
    {
        int materiali = 0;
        int numMateriali = 0;
        int categorie = 0;
        int insiemi = 0;
    };
    LunghezzeListe lunghezzeListe() const;
    void tornaALunghezze(const LunghezzeListe& lengths);
    bool salvaStratiDefault(QString* error = nullptr);
    // True when a stratigraphy file was read.
    bool leggiStratigrafieDefault();
    // The stratigraphy library as the user's default file, its folder made
    // when missing; false when it could not be written whole.
    bool salvaStratigrafieDefault();
    // A stratigraphy list file in place of the library. A damaged one is
    // refused whole: the library, materials, categories and sets stay as
    // they were.
    bool leggiFileStratigrafie(class QIODevice& file);
    int indexMaterialeAttuale = 0;
    // The favourite drafting angles, degrees.
    QVector<qreal> angoliPreferiti;
    // Language sub-folder of the preset files: a path piece, never translated.
    QString LINGUAGGIO_SAVE = QStringLiteral("italian/");

protected:
    // Off while an edit of many elements runs: the 3D view waits for its end.
    bool m_usaRenderOneFrame = true;
    // The window makes itself the document's object.
    void setOggetto(QObject* object);

    // The group's items still alive; dead ones leave listaSelezionata.
    QList<QGraphicsItem*> membriGruppoVivi();
    // Guards of the group's items: an item deleted meanwhile is never touched.
    QHash<QGraphicsItem*, QPointer<QObject>> m_guardieGruppo;
    // Set while a group move runs: the moves it makes must not start another.
    bool m_gruppoInMovimento = false;
    int m_serieDocumentoLetto = serieDocumento;
    qreal m_pixelCm = 1;
    qreal m_pixelCmLogical = 1;
    Scene* m_scene = nullptr;

private:
    bool m_inizializzato = false;
    QObject* m_oggetto = nullptr;
    std::unique_ptr<QObject> m_oggettoProprio;
    FinestraDocumento* m_finestra = nullptr;
    Vista3D* m_vista3D = nullptr;
    static Vista3D* nessunaVista3D();
    ScenaDocumento* m_scena = nullptr;
    bool m_selezioneInclusi = false;
    bool m_selezioneIntersecati = false;
    // The last wall piece made; null once it is freed with its history.
    QPointer<QObject> m_muroPrecedente;
    // What the list holds, for a band's thousands of elements asking each.
    // The copy shares the list's data while nothing else has changed it: a
    // change made elsewhere parts them, and the table is made again.
    QSet<class CTipiElementi*> m_nellaSelezione;
    QList<class CTipiElementi*> m_selezioneContata;
    // Elements that left the table and are still in the list.
    bool m_usciteInSospeso = false;
    // The list no longer shares the data of the copy last kept with it.
    bool listaCambiataAltrove() const;
};
