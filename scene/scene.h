#pragma once

#include <functional>

#include <QCursor>
#include <QFont>
#include <QGraphicsScene>
#include <QHash>
#include <QSet>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QVector>

#include "core/globaliunit.h"
#include "document/scenadocumento.h"
#include "scene/guardeditem.h"
#include "scene/proprieta.h"

class Documento;
class Vista3D;
class QGraphicsLineItem;
class QGraphicsRectItem;
class QGraphicsTextItem;
class QKeyEvent;
class QPainterPath;
class QTimer;
class CTipiElementi;
class CTipoSegRec;
class CTipoMurRec;
class CTipoAperturaRec;
class CTipoQuoteRec;
class CTipoEllisseRec;
class MyArcGraphicItem;
class CTipoTxtRec;
class CTipoRetRec;
class CTipoScalaRec;
class CTipoArcoRec;
class CTipoSolSpezRec;
class TextWithBackground;
class QLineFEx;

// The 2D drawing sheet: holds the document's items and runs the drawing tools.
// An image scene (kImage) has no main window and is only rendered. It is
// its document's ScenaDocumento: its elements reach it through that.
class Scene : public QGraphicsScene, public ScenaDocumento
{
    Q_OBJECT

public:
    enum ScrollDirection { noScroll = 0, leftScroll, upScroll, rightScroll, bottomScroll };

    explicit Scene(Documento* parent = nullptr);
    ~Scene() override;

    Documento* mainWin() const override { return m_mainWin; }
    // What the elements ask of their scene that it holds under other names
    // (scene_documento.cpp).
    bool presente() const override { return true; }
    QGraphicsScene* grafica() const override { return const_cast<Scene*>(this); }
    void togliNascosto(QGraphicsItem* item) override { togliComeNascosto(item); }
    QUndoCommand* passoAggiungi(QGraphicsItem* item, QGraphicsScene* scene, QGraphicsItem* parentItem,
                                bool clearSelection = true) override;
    QUndoCommand* passoCancella(QGraphicsItem* item) override;
    QUndoCommand* passoMuovi(const QList<CTipiElementi*>& elements) override;
    QUndoCommand* passoMateriale(ParteMateriale parte, QGraphicsItem* element, int indice,
                                 CTipoMateriale* material) override;
    QUndoCommand* passoLinea(CTipoSegRec* seg, QLineF line) override;
    bool accendiLuci(bool on) override;
    QUndoCommand* passoAggiorna3D(CTipiElementi* element) override;
    bool compatta(const QList<QLineFEx>& lines) override;
    bool soloPredefinito(const QUndoCommand* command) const override;
    QImage immagineOggetto(CTipoObjRec* obj, double offsetIniX, double offsetIniY, double offsetObjX,
                           double offsetObjY, double scaleX, double scaleY, QPointF point) override;
    // The tile of a tile fill: obj rendered transparent in an image scene of
    // its own, repeated with the offsets so that the tile joins seamlessly,
    // at the scale of win, whose painting flags are put back after.
    static QImage immagineTassello(CTipoObjRec* obj, Documento* win, double offsetIniX, double offsetIniY,
                                   double offsetObjX, double offsetObjY, double scaleX, double scaleY);
    void setMainWin(Documento* window) { m_mainWin = window; }
    // Asks for the whole scene to be repainted, before or just after count
    // elements within area change at once, when they are at least half of
    // what the floors hold: the toolkit following each of thousands of
    // items costs more than a repaint of everything, which then holds at
    // most as much again. Never when area reaches past the scene's rect,
    // the part a whole repaint takes in. Whether it asked.
    bool ridisegnaTuttoPer(qint64 count, const std::function<QRectF()>& area) override;
    // Never null: the 3D view of the scene's document, else a quiet one.
    Vista3D* vista3D() const;

    TipoScena type() const { return m_tipoScena; }
    TipoScena getType() const override { return m_tipoScena; }
    void setType(TipoScena kind) { m_tipoScena = kind; }

    // The one place a tool change goes through: it leaves the measure tool
    // unless the new mode is the measure itself.
    void setMode(Mode mode);
    void setModoDisegno(bool disegno) override;
    void makeItemsControllable(bool areControllable);

    void setDefaultCursor();
    void setPenCursor() { showCursor(m_PennaCur); }
    void setSelectionCursor() { showCursor(m_SelCur); }
    void setRotateCursor() { showCursor(m_clickRot); }
    void setDeformaCursor() { showCursor(m_clickDeforma); }
    void setInvertiCursor() { showCursor(m_clickRibalta); }
    void setRototrasla_1Cursor() { showCursor(m_rototrasla_1); }
    void setRototrasla_2Cursor() { showCursor(m_rototrasla_2); }
    void setRototrasla_3Cursor() { showCursor(m_rototrasla_3); }
    void setRototrasla_4Cursor() { showCursor(m_rototrasla_4); }
    void setStretchCursor() { showCursor(m_stretch); }
    void setTrimCursor() { showCursor(m_Trim); }
    void setSecchielloCursor() { showCursor(m_secchiello); }
    void setTagliaCursor() { showCursor(m_taglia); }
    void setSegclick_1() { showCursor(m_segclick_1); }
    void setSegclick_2() { showCursor(m_segclick_2); }
    QCursor distanza_1() const { return m_distanza_1; }
    QCursor distanza_2() const { return m_distanza_2; }
    QCursor lasso() const { return m_lasso; }

    void setMorigPoint(const QPointF& p);
    void setOrigPoint(const QPointF& p);
    QPointF origPoint() const { return morigPoint; }
    QPointF currentPos() const { return mcurrentPos; }
    void setCurrentPos(const QPointF& p) { mcurrentPos = p; }
    double currentZeta() const { return mzcorrente; }
    void setCurrentZeta(double z) { mzcorrente = z; }

    void createAxes();
    void setAxesXY(qreal lineX, qreal lineY);
    QGraphicsLineItem* getAxisMouseX() const { return m_axisX; }
    QGraphicsLineItem* getAxisMouseY() const { return m_axisY; }

    // The grips, the segment tool and the press handler refresh the
    // inspector through aggiornaCampi (declared with the segments).

    // Status bar text, inspector fields and the floating measure label.
    void updateStatusBar(QPointF p1, QPointF p2);
    void createLabelMeasure();
    void setMeasureScale(float sc);
    void resetMisure() override;
    QGraphicsTextItem* label_Measure() const;

    // Nudge step of the arrow keys for the event's modifiers, cm.
    qreal calculatePasso(QKeyEvent* event) const;

    QTimer* timer() const { return m_timer; }
    ScrollDirection isScrolling() const { return m_isScrolling; }
    int tipoCurve() const { return m_tipoCurve; }
    void setTipoCurve(int kind) { m_tipoCurve = kind; }
    ArcType tipoArco() const { return mtipoArco; }
    void setTipoArco(ArcType kind) { mtipoArco = kind; }
    int tipoRettangolo() const { return m_tipoRettangolo; }
    void setTipoRettangolo(int kind) { m_tipoRettangolo = kind; }
    int tipoScale() const { return m_tipoScale; }
    void setTipoScale(int kind) { m_tipoScale = kind; }
    bool faseInserimento() const { return m_faseInserimento; }
    void setFaseInserimento(bool on) { m_faseInserimento = on; }
    void setMurToDraw(QGraphicsItem* wall) override { murToDraw = wall; }
    void setAperToDraw(CTipoAperturaRec* opening) override { aperToDraw = opening; }
    void setPolyToDraw(QGraphicsItem* poly) { polyToDraw = poly; }
    CTipoArcoRec* getArcPathToDraw() const { return arcPathToDraw; }
    void setArcPathToDraw(CTipoArcoRec* arc) { arcPathToDraw = arc; }
    void setLineToDraw(QGraphicsLineItem* line) { lineToDraw = line; }
    QGraphicsItem* getItemFromSnap() const { return itemFromSnap; }
    void setItemFromSnap(QGraphicsItem* item) { itemFromSnap = item; }
    double zValueMinimo() const override { return mzValueMinimo; }
    void setzValueMinimo(double z) override { mzValueMinimo = z; }
    double zValueMassimo() const override { return mzValueMassimo; }
    void setzValueMassimo(double z) override { mzValueMassimo = z; }
    void setUndoMuoviElementi(bool open) override { m_undoEndMuoviElementi = open; }
    bool getMiddleButtonPressed() const { return m_MiddleButtonPressed; }
    void setMiddleButtonPressed(bool pressed) { m_MiddleButtonPressed = pressed; }
    bool movimentoMinimo() const { return m_movimentoMinimo; }

    // The arc tool (scene_arcs.cpp).
    bool arcoTrePunti() const;
    void premiArco(class CTipoLucRec* floor);
    void muoviArcoRaggio();
    void muoviArcoFine();
    void rilasciaArcoRaggio(QGraphicsSceneMouseEvent* event);
    void rilasciaArcoFine(QGraphicsSceneMouseEvent* event);
    void creaArcoTrePunti(CTipoSolSpezRec* outline);
    void muoviArcoTrePunti();
    void completaArcoTrePunti(CTipoSolSpezRec* outline);

    // The element panel's one setter (scene_proprieta.cpp): the property, a
    // row of the property table, given to the selection as one undo step,
    // or with nothing of its kinds selected to the default element for the
    // next one drawn. A number, flag or marker takes the row's type. False
    // without a window, for a value of another type, and for the text
    // styles when no selected text took it.
    bool applicaProprieta(Proprieta id, qreal value);
    bool applicaProprieta(Proprieta id, int value);
    bool applicaProprieta(Proprieta id, bool value);
    bool applicaProprieta(Proprieta id, MarkerType value);
    bool applicaProprieta(Proprieta id, const QColor& value);
    bool applicaProprieta(Proprieta id, const QFont& value);
    bool applicaProprieta(Proprieta id, class CTipoMateriale* value);

    // The mesh tool (scene_mesh.cpp): the mesh laid over four clicked corners.
    void creaMesh(CTipoSolSpezRec* outline);
    // Tool state shared by the press, move, release and key handlers.
    bool mouseDoubleCLicked = false;
    Mode previousMode = kNoMode;
    QRectF m_rectSel;
    QPointF morigPoint;
    QPointF mcurrentPos;
    QPointF mclickedPoint;
    CTipoAperturaRec* aperToDraw = nullptr;
    // Guarded: a chain left waiting when the tool changes may be deleted.
    QPointer<CTipoQuoteRec> dimensionToDraw;
    CTipoEllisseRec* circleToDraw = nullptr;
    MyArcGraphicItem* arcToDraw = nullptr;
    CTipoTxtRec* textToDraw = nullptr;
    CTipoRetRec* rectToDraw = nullptr;
    CTipoScalaRec* stairToDraw = nullptr;
    CTipoArcoRec* arcPathToDraw = nullptr;
    // Owned by the overlay sheet, which may be rebuilt with the drawing.
    QPointer<TextWithBackground> m_label_Measure;
    bool m_faseInserimento = false;
    QGraphicsLineItem* lineToDraw = nullptr;
    QPointF firstClick;
    TipoSelezione m_tipoSel = kNulla;
    bool dragOver = false;
    int m_tipoCurve = kcurvecentroraggio;
    int m_tipoRettangolo = 1;
    int m_tipoScale = kScaleDiagonale;
    ArcType mtipoArco = arco;
    double mzValueMinimo = 0;
    double mzValueMassimo = 0;
    double mzcorrente = 0;
    QGraphicsRectItem* m_zoomRectItem = nullptr;
    QList<CTipoMurRec*> m_list_originWallSelection;
    QList<CTipiElementi*> m_currentList;
    QList<CTipiElementi*> m_foro_currentSelection;
    bool m_MiddleButtonPressed = false;
    qint64 m_firstClickTime = 0;
    // Moves this soon after a press (ms) in the selection state are no drag.
    static constexpr qint64 kRitardoTrascinamentoMs = 150;
    bool m_movimentoMinimo = false;
    QPointF polygonLastPoint;
    double salvaLunghezzaMinima = 0;

    // The sheet, axes and grid behind the drawing, for pictures of it.
    void disegnaSfondo(QPainter* painter, const QRectF& rect) { drawBackground(painter, rect); }

    // How many calls queued to the scene it has served (its own processing
    // of changed items among them).
    quint64 chiamateServite() const { return m_chiamateServite; }

protected:
    bool event(QEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void helpEvent(QGraphicsSceneHelpEvent* event) override;

public:
    // --- segments and grips ---
    // The point snapped to the drawing (5 screen pixels of tolerance);
    // current is the item being edited, which never snaps to itself.
    QPointF aggiustaPunto(QPointF pstart, QPointF pend, TipoSelezione& tipoSel, QGraphicsItem* currentItem,
                          int indexVert = 1) override;
    // pend kept on the edited element's direction through pstart or on its
    // perpendicular.
    QPointF deformazioneAssiale(QPointF pstart, QPointF pend, QGraphicsItem* currentItem, int index = 1);
    // The element under pend that offers a snap point becomes itemFromSnap
    // (null when none) and pend moves onto that point.
    void findItemFromSnap(QPointF& pend, QGraphicsItem* currentItem);
    void gridSnap(QPointF& punto);
    qreal Arrotonda(const qreal& val);
    qreal attaccoGriglia();
    bool snapIsValid(QGraphicsItem* item);
    // Items' bounds carry no pick tolerance: the query is widened by it
    // (screen pixels) instead.
    QGraphicsItem* primoAlPick(QPointF p, const QGraphicsItem* escluso) override;
    static constexpr int kPickMarginPixels = 16;
    // What the toolkit's items(rect, mode, order, deviceTransform) gives,
    // the same items in the same order, with the floors' records of their
    // children standing in for the pass over every element.
    QList<QGraphicsItem*> itemsIn(const QRectF& rect, Qt::ItemSelectionMode mode, Qt::SortOrder order,
                                  const QTransform& deviceTransform);
    // What itemsIn finds with the grips that selected elements of a kind
    // that draws them show, each where its grip item would be among the
    // items: an entry of grip zero or more is the grip of that index of
    // element item, at pos (scene coordinates).
    struct Trovato
    {
        QGraphicsItem* item = nullptr;
        int grip = -1;
        QPointF pos;
    };
    QVector<Trovato> itemsEManiglieIn(const QRectF& rect, Qt::ItemSelectionMode mode, Qt::SortOrder order,
                                      const QTransform& deviceTransform);
    // The same for items(p, mode, order, deviceTransform).
    QList<QGraphicsItem*> itemsAt(QPointF p, Qt::ItemSelectionMode mode = Qt::IntersectsItemShape,
                                  Qt::SortOrder order = Qt::DescendingOrder,
                                  const QTransform& deviceTransform = QTransform()) override;
    // The segment being traced or edited (null when none).
    void setSegToDraw(class CTipoSegRec* seg) override { segToDraw = seg; }
    CTipoSegRec* getSegToDraw() const override { return segToDraw; }
    QGraphicsItem* getPolyToDraw() const override { return polyToDraw; }
    QGraphicsItem* getMurToDraw() const override { return murToDraw; }
    void setSelectedLine(QLineF line) override { m_selectedLine = line; }
    QLineF selectedLine() const { return m_selectedLine; }
    bool stocreandoOggetto() const override { return m_stocreandoOggetto; }
    void setStocreandoOggetto(bool b) override { m_stocreandoOggetto = b; }
    bool faseTracRect() const override { return m_faseTracRect; }
    void setFaseTracRect(bool b) override { m_faseTracRect = b; }
    bool undoEndMuoviElementi() const override { return m_undoEndMuoviElementi; }
    QPointF previousPoint() const { return m_previousPoint; }
    void setPreviousPoint(QPointF p) override { m_previousPoint = p; }
    // --- stacking order of the selection ---
    // To the bottom, to the top, one step down, one step up; each change is
    // one undo step. A step down or up is false when nothing overlapped.
    void PortaIndietro();
    void PortaAvanti();
    bool PortaSotto();
    bool PortaSopra();
    // --- holes and subtraction ---
    // The hole tool's start: the selected polygons, circles and rectangles
    // will be the holes of the element clicked next.
    void setForatura();
    // Pierces target with those shapes, as one undo step; refuses a target
    // that is a hole or one of the shapes.
    void foraPoligono(CTipoSolSpezRec* target);
    // Two selected polygons: the upper one taken from the lower one, shown
    // as a red area on the current floor (not an element).
    void sottraiPoligono();
    // --- splitting into segments ---
    // Polygons, circles, rectangles, walls, openings, arcs, meshes, objects,
    // dimensions and stairs trace themselves with segments.
    static bool separabileInSegmenti(const QGraphicsItem* item);
    // Each selected element of those kinds gives way to its segments on the
    // current floor, as one undo step "Separa in segmenti".
    void separaSelezioneInSegmenti();
    // --- cutting pictures ---
    // A new picture from the one picture of lista, transparent inside its
    // visible child shapes (or outside them, cropped to them), as one undo
    // step; the source goes unless kept. True when a picture was made.
    bool creaMascheraPixMap(QList<QGraphicsItem*> lista, bool ritagliaInterno, bool conservaOriginale);
    // The hole tool's shapes cut the picture, as the crop dialog asks.
    void foraImmagine(QGraphicsItem* picture);
    // --- selection and deletion ---
    // The selected elements as the program works on them: no grips, labels
    // of selected elements, holes, camera lines or deleted items twice or at
    // all; with ancheHandle the selected grips, a complete set of an
    // element's grips standing for the element.
    QList<class CTipiElementi*> listSelectedItem(bool ancheAperture = true, bool ancheHandle = false) override;
    QList<QGraphicsItem*> listSelectedItemPrincipali();
    // The mouse axes turned by angle degrees (the drafting-machine angle).
    void setAngleMouseAxes(qreal angle);
    // The selection changed: the window's list, status text and edit menu
    // follow it.
    void selezioneCambiata(bool isSingleClick);
    // Elements the user draws and selects, not their parts.
    bool isElementoPrincipale(QGraphicsItem* item) const;
    // item lies inside contenitore: its own shape, in the scene, is held
    // by the container's.
    bool myCollideItem(QGraphicsItem* contenitore, QGraphicsItem* item) const;
    QList<QGraphicsItem*> myCollideItems(QGraphicsItem* contenitore);
    void saveCurrentSelection();
    // Elements left half-drawn go, without any undo step.
    void annullaElementiInSospeso();
    // The selection deleted as one undo step; walls leave their joints.
    void deleteSelectedElements();
    QCursor AggEstremitaCur() const override;
    // Grips of an element that no longer needs them go at the next turn of
    // the event loop, unless one is in use by then.
    void programmaControlloManiglie(CTipiElementi* element) override;
    // The toolkit's, as one change of the selection: past a few hundred
    // elements the view is repainted once, whole, and none of them asks for
    // its own area.
    void clearSelection();
    // Runs change, which changes the selection of count elements, so.
    void cambiaSelezioneDiMolti(qint64 count, const std::function<void()>& change);
    static constexpr int kAreeSeparateMassime = 256;
    // An element whose selection changes asks for its page (pannello); once
    // the change is over, the page is filled when that element is the one
    // item selected. A band over many elements fills it once, not once each,
    // and elements leaving the selection one by one ask nothing.
    void riempiPannelloDopoSelezione(const QGraphicsItem* item, int pannello) override;
    // Makes the grips of the elements with an end near p (hover and press
    // on an unselected element's end work as before) and drops those made
    // earlier for elements the pointer has left. At a press (allaPressione)
    // it does so while drawing too, for the selected elements.
    void maniglieVicinoA(QPointF p, bool allaPressione = false);
    // The measures of the dimension chains within area (scene coordinates)
    // made items, for a press, a hover or a band to reach them; with near,
    // they are those near the pointer, and the chains it left hold theirs
    // as records again once they are not used.
    void misureEntro(const QRectF& area, bool near);
    // After a rubber band selection step: the grips of newly selected
    // elements that lie inside the band are selected with them.
    void selezionaManiglieNellaBanda(const QPainterPath& band);
    // The grips of an element a band has just selected (true: handled
    // here). Made and, inside the band, selected at once while the
    // gesture's grip limit is not reached; past it they would neither take
    // the selection nor paint, so the element waits for the next press.
    bool maniglieDellaBanda(CTipiElementi* element) override;
    // After a press, which starts the count again: the grips of the waiting
    // elements still selected.
    void faiManiglieRimandate();
    void checkScroll(QPointF scenePos) override;
    void aggiornaCampi(QPointF p) override;
    void clear_list_originWallSelection() override { m_list_originWallSelection.clear(); }
    CTipoSegRec* segToDraw = nullptr;
    QGraphicsItem* polyToDraw = nullptr;
    QGraphicsItem* murToDraw = nullptr;
    // While it is drawn, a wall or a line stands by itself over its floor,
    // at the floor's height: had it a place among the floor's elements,
    // each move would have the toolkit look over all of them for what
    // changed, and the view could keep no picture of the floor under it.
    // It takes its place, and this height among them, at the release.
    qreal m_zInCorso = 0;
    // Whether an element being drawn can stand over floor as if it were in
    // it: the floor lays nothing of its own over its elements' places.
    static bool sopraIlPiano(const QGraphicsItem* floor);
    // item, new, is set up for its drawing on floor, on top of the floor's
    // elements: by itself over the floor when it looks the same there
    // (true), in the floor otherwise.
    bool sopraIlPianoInCorso(QGraphicsItem* item, QGraphicsItem* floor);
    // At the release: an item drawn over floor takes its place in it.
    void entraNelPiano(QGraphicsItem* item, QGraphicsItem* floor);
    // The element being drawn by itself over its floor, if any: what the
    // views paint under it stays as it is until the release.
    QGraphicsItem* inCorsoSopraIlPiano() const;
    // For a view's picture of what lies under it (scene_toolkit.cpp): the
    // top-level items in the order the toolkit paints them; whether the
    // scene is to be repainted whole, or any of items, or anything they
    // hold, waits to be repainted.
    QList<QGraphicsItem*> primoLivelloDipinto() { return primoLivello(); }
    bool inAttesaDiRidisegno(const QList<QGraphicsItem*>& items);
    // Takes item out of its scene as the toolkit takes a hidden item: with
    // anyone following the scene's changes, a shown item taken out repaints
    // the whole scene. What it painted is the caller's to repaint first.
    static void togliComeNascosto(QGraphicsItem* item);
    // While the toolkit changes many selections in one go (a clear, a band)
    // and tells of them once, at the end.
    bool selezioneInCorso() const override;
    // The selected items, as the toolkit's own call gives them, without its
    // making its table of them again at every call: a window asks for them
    // several times after each change, and a floor's selection is large.
    QList<QGraphicsItem*> selectedItems() const override;
    // The one item selected; null with none or more than one, told by the
    // second one met, not by the whole selection.
    QGraphicsItem* soloSelezionato() const;
    // While it lives, items (top-level) and all they hold are left out of
    // the toolkit's paints, and of nothing else: their state is untouched.
    class NascostiPerUnaPittura
    {
    public:
        explicit NascostiPerUnaPittura(const QList<QGraphicsItem*>& items);
        ~NascostiPerUnaPittura();
        NascostiPerUnaPittura(const NascostiPerUnaPittura&) = delete;
        NascostiPerUnaPittura& operator=(const NascostiPerUnaPittura&) = delete;

    private:
        QList<QGraphicsItem*> m_items;
    };
    QGraphicsItem* itemFromSnap = nullptr;
    QGraphicsItem* itemClick = nullptr;
    bool m_undoEndMuoviElementi = false;
    bool m_stocreandoOggetto = false;
    bool m_faseTracRect = false;
    quint64 m_chiamateServite = 0;
    QLineF m_selectedLine;
    QPointF m_previousPoint;

    // --- texts, labels, markers and points ---

    // --- plan camera and lights ---
    static bool isLight(const QGraphicsItem* item);

    // --- objects ---
    // Takes an object and its labels out of the drawing.
    void removeObjFromScene(class CTipoObjRec* object);

    // --- vertex insertion ---
    // One "Aggiungi punto" step per selected grip of a polygon, in one macro.
    void addVertexSelectedElements();
    // One undo step putting the scene point on the side after vertex index.
    void addVertexElement(QGraphicsItem* element, int index, QPointF point);
    void dxfGraphicsPathAddHndles(class QGraphicsPathItem* path);

    // --- mouse press ---
    // Closes the "Muovi elementi" step the press opened: gone again when no
    // drag followed or the selection came back where it was.
    void chiudiMuoviElementi(QPointF releasePos);
    // Ends the selection's move: its grips, which wrote no numbers while
    // it moved, write them again where they are now.
    void lasciaMuoviElementi();
    // The numbers of the selection's grips written again where they are.
    void riscriviNumeriManiglie();
    // At the first real drag step of the selection: the hidden copies of
    // its walls, which the joins of the moved walls start from.
    void copiaMuriSelezionati();
    // Takes the item's add step back when it is the last step done.
    bool ritiraAggiunta(QGraphicsItem* item);
    // Drops an element in progress, with its add step when it has one.
    void scartaElementoInCorso(QGraphicsItem* item);

    // --- mouse release ---
    // One screen pixel in scene units at the current zoom: elements shorter
    // than that are dropped on release.
    qreal unPixelSchermo() const;

    // --- polyline and polygon input ---
    // Starts an outline at mcurrentPos under the floor; nothing when one is
    // in progress.
    void polyFirstPoint(QGraphicsItem* parentFloor);
    // Fixes the moving vertex at the scene point and adds a new moving one.
    void polyAddPoint(QPointF currentPos, Qt::KeyboardModifiers modifiers);
    // Makes the element of the outline in progress, or drops an outline of
    // one click.
    void polyEnd(Qt::KeyboardModifiers modifiers);
    // A finished lasso outline selects the elements it encloses or crosses
    // and goes; the tool in use before it comes back.
    void chiudiLasso(CTipoSolSpezRec* outline);

    // --- doors and windows ---
    // Where a new opening starts along wall and how wide it is, for a press
    // whose foot on the axis is foot, by the window's placement rule; the
    // default opening gives the fixed distances and width.
    static void posizioneNuovaApertura(const class CTipoMurRec* wall, QPointF foot, short rule,
                                       const CTipoAperturaRec* def, double& dist, double& larg);

    // --- points on elements ---
    // A new point, copied from the window's default point, at the current
    // origin point under the given floor; recorded as one undo step.
    class MyPuntoGraphicItem* markerAdd(class CTipoLucRec* parentFloor) override;

    // --- dimension chains ---
    // The trace of a chain takes the default dimension's look.
    void avviaContornoQuota(CTipoSolSpezRec* outline);
    // The traced outline becomes the chain, one undo step, left waiting in
    // dimensionToDraw to be placed; a chain that measures nothing is dropped.
    void chiudiQuota(CTipoSolSpezRec* outline);
    // The waiting chain's line follows the pointer across its direction.
    void muoviQuota(QPointF eventPos);
    // The release of the dimension tool; false when it has nothing to do.
    bool rilasciaQuota(QGraphicsSceneMouseEvent* event);
    // Drops the waiting chain with its add step.
    void scartaQuotaInCorso();

    // item, a deleted element that no undo step can bring back, leaves its
    // floor and the scene for the window's garbage. It waits, hidden, until
    // a share of the floor's children waits with it, and they leave
    // together: one by one, each would have the toolkit number every child
    // of the floor again when the next one came.
    void scarta(QGraphicsItem* item) override;
    // The waiting ones leave now.
    void staccaScarti();
    // item, an undone element whose add step was dropped, leaves its floor
    // and the scene with the others dropped in the same turn, and is freed:
    // the history's steps after the current one go together.
    void liberaAnnullato(QGraphicsItem* item) override;
    void usciranno(const QVector<QGraphicsItem*>& items) override { togliDallIndice(items); }
    // items, made this turn and never part of a step, leave their parents
    // and the scene together, and are freed.
    void liberaInBlocco(const QVector<QGraphicsItem*>& items);

private:
    void initialize();
    // items, children of parent (top-level items when it is null), leave it
    // and the scene, for the window's garbage or, with liberi, freed.
    void staccaDalGenitore(QGraphicsItem* parent, const QVector<QGraphicsItem*>& items, bool liberi = false);
    // The toolkit's index without items and what they hold, in one pass.
    void togliDallIndice(const QVector<QGraphicsItem*>& items);
    void liberaAnnullati();
    // Undone elements whose add step was dropped, waiting for the turn's end.
    QVector<GuardedItem> m_annullatiDaLiberare;
    // Deleted elements waiting to leave, by floor.
    QHash<QGraphicsItem*, QVector<GuardedItem>> m_scarti;
    // The top-level items, stacked as the toolkit stacks them.
    QList<QGraphicsItem*> primoLivello();
    QList<QGraphicsItem*> itemsQuery(const QRectF& rect, bool atPoint, Qt::ItemSelectionMode mode,
                                     Qt::SortOrder order, const QTransform& deviceTransform);
    // Whether a move without buttons has hover events to give.
    bool hoverDaInviare(QGraphicsSceneMouseEvent* event);
    bool m_hoverPrecedente = true;
    // The toolkit's press, with the pick tolerance for thin elements.
    void pressioneBase(QGraphicsSceneMouseEvent* event);
    // Gives the toolkit, before it handles a press, the items under the
    // mouse from the floors' own index: left to itself it looks at every
    // element of every floor.
    void sottoMouseDalIndice(QGraphicsSceneMouseEvent* event);
    // The toolkit's release, with the hover after the last button's release
    // given the items under the pointer from the index.
    void rilascioDalIndice(QGraphicsSceneMouseEvent* event);
    // The press of a drawing tool; true when it ends the press.
    bool premiDisegno(QGraphicsSceneMouseEvent* event);
    void premiContorno(QGraphicsSceneMouseEvent* event, class CTipoLucRec* floor);
    void premiTesto(CTipoLucRec* floor);
    void premiLuce(CTipoLucRec* floor);
    // The opening tools: the press places an opening in the wall under it,
    // the moves size it, the release commits it or drops it.
    bool premiApertura();
    void muoviApertura();
    void rilasciaApertura();
    // The circle tool (scene_circles.cpp): the press starts the circle or
    // ellipse, the moves size it, the release commits it or drops it.
    bool premiCerchio(QGraphicsSceneMouseEvent* event, CTipoLucRec* floor);
    void muoviCerchio();
    void rilasciaCerchio();
    // A circle from the default circle at the scene point, zero sized and
    // being traced; and a traced circle committed as one undo step.
    CTipoEllisseRec* nuovoCerchio(CTipoLucRec* floor, QPointF centre);
    void confermaCerchio(CTipoEllisseRec* circle);
    // Through three points on the outline input: shown from the second
    // click, added at the third.
    bool cerchioTrePunti() const;
    void creaCerchioTrePunti(CTipoSolSpezRec* outline);
    void muoviCerchioTrePunti();
    void completaCerchioTrePunti(CTipoSolSpezRec* outline);
    void prossimoZ(QGraphicsItem* item);
    // The release's pieces, by what the gesture made.
    void rilascioBase(QGraphicsSceneMouseEvent* event);
    void rilasciaSegmento();
    void rilasciaSegmentoDueClick();
    void rilasciaMuro();
    void rilasciaTesto();
    // False when the release ends there (a click on the selection).
    bool rilascioSelezione(QGraphicsSceneMouseEvent* event);
    void codaRilascio(QGraphicsSceneMouseEvent* event);
    // The coordinate fields show the current point, which becomes the origin.
    void avanzaPunti();
    // The moves' reshaping of the element in progress.
    void muoviSegmento();
    void muoviMuro();
    void muoviContorno(QGraphicsSceneMouseEvent* event);
    void vincolaSottoModo(QGraphicsSceneMouseEvent* event);
    // The rectangle tool: the press starts the rectangle at the point, the
    // moves size it by the rectangle input kind, the release commits it or
    // drops one without area.
    void premiRettangolo(CTipoLucRec* floor);
    void muoviRettangolo();
    void rilasciaRettangolo();
    // The stairs tool: the press starts the stairs from the default stairs,
    // the moves size or turn them by the stairs input kind, the release
    // commits them; false when it drops stairs too short for a tread.
    void premiScala(CTipoLucRec* floor);
    void muoviScala();
    bool rilasciaScala();
    // One step back of the element in progress, or out of the tool.
    void esc();
    // The arrows on the selection; false when nothing is selected.
    bool frecciaSelezione(QKeyEvent* event);
    // --- click tools: zoom window, drawing area, transforms by click, measure ---
    // The press of a click tool; true when it ends the press.
    bool premiStrumentoModifica(QGraphicsSceneMouseEvent* event, bool handedOn);
    void premiRettangoloZoom();
    void premiRototrasla4();
    void premiTrim();
    // The polygon clicked (or its grip) pierced by the hole tool's shapes.
    bool premiForo(QGraphicsSceneMouseEvent* event, bool handedOn);
    // The stretch line: started at the press, kept horizontal or vertical
    // by the moves, the stretch asked for and run at the release.
    void premiStiramento();
    void muoviStiramento();
    void rilasciaStiramento();
    // The release of a click tool; true when it ends the release.
    bool rilasciaStrumento(QGraphicsSceneMouseEvent* event);
    // The paint bucket: its press, its rectangle while dragged, its fill.
    void premiSecchiello();
    void muoviSecchiello();
    void rilasciaSecchiello();
    // The cut line's release: the cut along it.
    void rilasciaTaglio();
    void rilasciaRettangoloZoom(QGraphicsSceneMouseEvent* event);
    // --- moves: rectangles, measure, rubber band ---
    // True when the move ends there.
    bool muoviRettangoloZoom();
    void muoviMisura(QGraphicsSceneMouseEvent* event);
    void muoviSelezione(QGraphicsSceneMouseEvent* event);
    // The rubber band's crossing selection and the snapped drag point.
    void bandaElastica(QGraphicsSceneMouseEvent* event);
    // The selection is one grip or label of a segment or wall, which snaps
    // along its own axis.
    bool gripDiSegmentoOMuro();
    // Free-hand spacing: saved once as an outline starts, back as it ends.
    void salvaSpaziaturaManoLibera(qreal spacing);
    void ripristinaSpaziaturaManoLibera();
    bool m_copieMuriFatte = false;
    // Bounds of selected segments that paint a halo follow the zoom.
    void aggiornaAloniSelezione();
    // The selection grew past the count of segments that show a halo, or
    // came back under it.
    void seguiSogliaAloni();
    bool m_selezioneAmpia = false;
    // A press near, not on, a thin element goes to it as a press on its
    // nearest point; the gesture keeps that offset until the release.
    bool spostaSuElementoVicino(QGraphicsSceneMouseEvent* event);
    void applicaSpostamento(QGraphicsSceneMouseEvent* event) const;
    void controllaManiglie();
    // The grips of item inside band join the selection.
    void selezionaManiglieDi(QGraphicsItem* item, const QPainterPath& band);
    void riempiPannelloRichiesto();
    // Each change of the selection while pages are asked for.
    void programmaRiempimentoPannello();
    // The areas the toolkit repaints for changed items, widened in each view
    // showing the drawing smaller than a pixel a unit by as far as the thick
    // pens then reach past the items' boxes.
    void ridisegnaPenneSpesse(const QList<QRectF>& areas);
    // Those of the asking elements that the change leaves selected.
    QSet<const QGraphicsItem*> m_richiedentiSelezionati;
    // The pages asked for since the last change, by the asking element (only
    // compared, never followed).
    QHash<const QGraphicsItem*, int> m_pannelliRichiesti;
    // A selection made item by item that the page waits for.
    bool m_selezioneInCorso = false;
    QList<QPointer<CTipiElementi>> m_maniglieDaControllare;
    QList<QPointer<CTipiElementi>> m_maniglieVicine;
    // Where the pointer made the grips of m_maniglieVicine.
    QRectF m_vicinanza;
    // The chains whose measures the pointer made items.
    QList<QPointer<CTipiElementi>> m_misureVicine;
    // Each element once: a band swept back and forth meets it again. The
    // key is only compared, never followed.
    QHash<const CTipiElementi*, QPointer<CTipiElementi>> m_maniglieRimandate;
    bool m_controlloManiglieProgrammato = false;
    bool m_spostamentoAttivo = false;
    QPointF m_spostamentoScena;
    QPoint m_spostamentoSchermo;
    qreal m_scalaAloni = 0;
    // The cursor of a snapping mode when nothing was snapped.
    QCursor idleSnapCursor() const;
    // A face snap of the wall in progress on target: its centre line meets
    // target's axis there, so that end joins that axis.
    void hookWallAxis(CTipoMurRec* target, int indexVert);
    void showCursor(const QCursor& cursor);

    QTimer* m_timer = nullptr;
    ScrollDirection m_isScrolling = noScroll;
    Documento* m_mainWin = nullptr;
    QGraphicsLineItem* m_axisX = nullptr;
    QGraphicsLineItem* m_axisY = nullptr;
    TipoScena m_tipoScena = kDrawing;

public:
    // Built once by the constructor from the program's cursor images.
    QCursor m_PennaCur, m_SelCur, m_AggAsseCur, m_AggBariCur, m_AggEstremitaCur, m_AggPerTracCur;
    QCursor m_ZoomCur, m_SetOriginCur, m_clickRot, m_clickDeforma, m_clickRibalta;
    QCursor m_rototrasla_1, m_rototrasla_2, m_rototrasla_3, m_rototrasla_4, m_stretch;
    QCursor m_AggAsseTracCur, m_AggInters, m_Aggsuperp, m_AggTangente, m_Trim, m_Foratura;
    QCursor m_secchiello, m_taglia, m_distanza_1, m_distanza_2, m_lasso;
    QCursor m_segclick_1, m_segclick_2;
};

// A snap point (a point of the attach kind) on the current floor at every
// crossing, inside both segments, of two lines of different elements; one
// undo step for them all. True when at least one point was made.
bool findAllIntersections(QList<QLineFEx>* lines, Scene* scene);

// The measure label's text: the distance, or with alt the offsets (y up)
// and the angle too.
QString testoEtichettaMisura(Documento* win, bool alt, qreal dist, qreal dx, qreal dy, qreal angle);
