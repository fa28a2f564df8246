#pragma once

#include <functional>

#include <QCursor>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QTransform>
#include <QVector>

#include "core/globaliunit.h"

class CTipiElementi;
class CTipoAperturaRec;
class CTipoLucRec;
class CTipoMateriale;
class CTipoObjRec;
class CTipoSegRec;
class Documento;
class MyPuntoGraphicItem;
class QGraphicsItem;
class QGraphicsScene;
class QImage;
class QLineFEx;
class QRectF;
class QUndoCommand;

// The plan's scene as its elements reach it: the state of the tool at work,
// the picks and the selection, and the undo steps an element asks for. The
// scene implements it and installs itself in its document, which hands it
// out (Documento::scena()); a document with no scene hands out a quiet one,
// which makes no step and holds nothing. The steps are the scene's own
// commands, made here so that an element needs none of them.
class ScenaDocumento
{
public:
    virtual ~ScenaDocumento();

    // The scene of scene's document, null for any other scene.
    static ScenaDocumento* di(const QGraphicsScene* scene);
    // The document of a document's scene, null for any other.
    static Documento* documentoDi(const QGraphicsScene* scene);

    // False for the quiet one.
    virtual bool presente() const = 0;
    // The scene itself, null for the quiet one; graficaDi is null for none.
    virtual QGraphicsScene* grafica() const = 0;
    static QGraphicsScene* graficaDi(const ScenaDocumento* scena)
    {
        return scena ? scena->grafica() : nullptr;
    }
    virtual Documento* mainWin() const = 0;
    virtual TipoScena getType() const = 0;

    // --- the tool at work ---
    // The tool of the moment, the Shift key held, a text edited with the keys.
    Mode sceneMode = kDrawLine;
    bool m_shiftPressed = false;
    bool m_editingText = false;
    virtual CTipoSegRec* getSegToDraw() const = 0;
    virtual void setSegToDraw(CTipoSegRec* seg) = 0;
    virtual QGraphicsItem* getPolyToDraw() const = 0;
    virtual QGraphicsItem* getMurToDraw() const = 0;
    virtual void setMurToDraw(QGraphicsItem* wall) = 0;
    virtual void setAperToDraw(CTipoAperturaRec* opening) = 0;
    virtual void setSelectedLine(QLineF line) = 0;
    virtual void setPreviousPoint(QPointF p) = 0;
    virtual bool stocreandoOggetto() const = 0;
    virtual void setStocreandoOggetto(bool b) = 0;
    virtual bool faseTracRect() const = 0;
    virtual void setFaseTracRect(bool b) = 0;
    virtual bool undoEndMuoviElementi() const = 0;
    virtual void setUndoMuoviElementi(bool open) = 0;
    virtual double zValueMinimo() const = 0;
    virtual void setzValueMinimo(double z) = 0;
    virtual double zValueMassimo() const = 0;
    virtual void setzValueMassimo(double z) = 0;
    virtual QCursor AggEstremitaCur() const = 0;
    virtual void checkScroll(QPointF scenePos) = 0;
    virtual void aggiornaCampi(QPointF p) = 0;
    virtual void clear_list_originWallSelection() = 0;
    // The measure shown hides; the pointer and the drag follow drawing
    // (true) or selecting.
    virtual void resetMisure() = 0;
    virtual void setModoDisegno(bool disegno) = 0;
    // The selected lights on or off, as one step.
    virtual bool accendiLuci(bool on) = 0;
    virtual MyPuntoGraphicItem* markerAdd(CTipoLucRec* parentFloor) = 0;

    // --- picks and snaps ---
    virtual QPointF aggiustaPunto(QPointF pstart, QPointF pend, TipoSelezione& tipoSel,
                                  QGraphicsItem* currentItem, int indexVert = 1) = 0;
    // The topmost item whose shape holds p, other than escluso and what is
    // being drawn; null when none.
    virtual QGraphicsItem* primoAlPick(QPointF p, const QGraphicsItem* escluso) = 0;
    virtual QList<QGraphicsItem*> itemsAt(QPointF p, Qt::ItemSelectionMode mode = Qt::IntersectsItemShape,
                                          Qt::SortOrder order = Qt::DescendingOrder,
                                          const QTransform& deviceTransform = QTransform()) = 0;

    // --- selection and grips ---
    virtual QList<QGraphicsItem*> selectedItems() const = 0;
    virtual bool selezioneInCorso() const = 0;
    virtual QList<CTipiElementi*> listSelectedItem(bool ancheAperture = true, bool ancheHandle = false) = 0;
    virtual void programmaControlloManiglie(CTipiElementi* element) = 0;
    virtual void riempiPannelloDopoSelezione(const QGraphicsItem* item, int pannello) = 0;
    virtual bool maniglieDellaBanda(CTipiElementi* element) = 0;
    // item leaves its scene as a hidden item would, so that the scene
    // repaints only its box.
    virtual void togliNascosto(QGraphicsItem* item) = 0;
    // item, a deleted element of this scene that no undo step can bring
    // back, leaves its floor and the scene for the document's garbage.
    virtual void scarta(QGraphicsItem* item) = 0;
    // item, an undone element of this scene whose add step was dropped,
    // leaves its floor and the scene and is freed once the turn is over.
    virtual void liberaAnnullato(QGraphicsItem* item) = 0;
    // items are about to leave the scene one after another: the scene's
    // index lets them all go in one pass.
    virtual void usciranno(const QVector<QGraphicsItem*>& items) = 0;
    // Asks for the whole scene to be repainted when count elements within
    // area change at once and are most of the drawing. Whether it asked.
    virtual bool ridisegnaTuttoPer(qint64 count, const std::function<QRectF()>& area) = 0;

    // --- undo steps, each made for the caller to push; null from the quiet one ---
    virtual QUndoCommand* passoAggiungi(QGraphicsItem* item, QGraphicsScene* scene, QGraphicsItem* parentItem,
                                        bool clearSelection = true) = 0;
    virtual QUndoCommand* passoCancella(QGraphicsItem* item) = 0;
    // The elements that move with a drag, their move as a step.
    virtual QUndoCommand* passoMuovi(const QList<CTipiElementi*>& elements) = 0;
    // A material given to one part of element; the page is not refilled by it.
    enum ParteMateriale {
        kMaterialeApertura,
        kMaterialeCerchio,
        kMaterialeMesh,
        kMaterialeMuro,
        kMaterialeRettangolo,
        kMaterialeSolaio,
        kMaterialeAlzata,
        kMaterialePedata,
        kMaterialeFianchi,
        kMaterialeInferiore
    };
    // indice is the opening's or the wall's slot, the slab's face.
    virtual QUndoCommand* passoMateriale(ParteMateriale parte, QGraphicsItem* element, int indice,
                                         CTipoMateriale* material) = 0;
    virtual QUndoCommand* passoLinea(CTipoSegRec* seg, QLineF line) = 0;
    virtual QUndoCommand* passoAggiorna3D(CTipiElementi* element) = 0;
    // The segments of lines compacted as one step on the document's stack,
    // with every phase; false when it was stopped.
    virtual bool compatta(const QList<QLineFEx>& lines) = 0;
    // A step that only sets a tool's value for the next element.
    virtual bool soloPredefinito(const QUndoCommand* command) const = 0;

    // The picture of an object as a tile fill draws it, rendered in an
    // image scene.
    virtual QImage immagineOggetto(CTipoObjRec* obj, double offsetIniX, double offsetIniY, double offsetObjX,
                                   double offsetObjY, double scaleX, double scaleY, QPointF point) = 0;
};
