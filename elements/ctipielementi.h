#pragma once

#include <QColor>
#include <QDataStream>
#include <QList>
#include <QObject>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

#include <OgreVector.h>

#include "core/globaliunit.h"
#include "core/qlinefex.h"
#include "elements/descrizionemaniglia.h"

class CTipoFill;
class CTipoLucRec;
class PacchettoFlusso;
class CTipoMateriale;
class Documento;
class QGraphicsItem;
class RectHandle;
class ScenaDocumento;
class Vista3D;

namespace Ogre {
class MovableObject;
class SceneNode;
} // namespace Ogre

// The common part of every drawing element. Each element class derives from
// one graphics item class and from this one; the two parts have different
// addresses, so code moves between them only with dynamic_cast, or with di.
//
// Creating an element: construct it with its parent item, set the owner
// window, read its record, add grips and labels, make it selectable.
class CTipiElementi : public QObject
{
    Q_OBJECT

public:
    explicit CTipiElementi(QObject* parent = nullptr);
    ~CTipiElementi() override;

    // The element part of item, null when it has none: dynamic_cast's
    // answer, for the price of a look at the item's class once that class
    // has been met (walks over many items ask it of each).
    static CTipiElementi* di(QGraphicsItem* item);
    static const CTipiElementi* di(const QGraphicsItem* item) { return di(const_cast<QGraphicsItem*>(item)); }

    // --- Virtual operations, in the order every element class relies on ---
    virtual int type() const;
    virtual void setLabelVisibility(bool visible);
    virtual void removeAllLabel();
    virtual void removeHandles();
    // For the destructors of elements outside a scene: the graphics base
    // would free the child elements at once; they leave item first and are
    // freed by the event loop, so that deferred deletion is the only one.
    static void liberaElementiFigli(QGraphicsItem* item);
    // Settles an element whose placement went wrong (a transform with NaN,
    // a segment's ends off its line) the way its kind is repaired; any
    // other item is left as it is.
    static void recalculateGeometry(QGraphicsItem* item);
    // Two ways of settling that kinds register: picked again with its
    // position, grips and labels rebuilt; its position recomputed.
    static void riparaRicostruendo(CTipiElementi& element, QGraphicsItem& item);
    static void riparaPosizione(CTipiElementi& element, QGraphicsItem& item);
    virtual void trasla(qreal dx, qreal dy);
    // Degrees. inPlace turns the element about its own origin; relative adds
    // the angle to its current rotation instead of setting it.
    virtual void ruota(QPointF centre, qreal angle, bool inPlace, bool relative);
    virtual void deforma(QPointF centre, Ogre::Vector3 cloudCentre, qreal fx, qreal fy, qreal fz);
    virtual void inverti(QPointF centre, Ogre::Vector3 cloudCentre, bool asseX, bool asseY);
    virtual void rototrasla(QPointF centre, QPointF translation, qreal angle, qreal scale);
    virtual void stretch(QLineF line, qreal before, qreal after);
    // Copies the properties of other (same kind) into this element.
    virtual bool clone(CTipiElementi* other);
    virtual CTipiElementi* newclone();
    virtual void serialize(QDataStream& out);
    virtual void deserialize(QDataStream& in);
    virtual void elaboraParallelo(qreal distance, bool both);
    virtual void espandiRiduci(QPointF point);
    virtual void setSelectableMovable();
    virtual void copia(QDataStream& out);
    virtual void changeParentItem(QGraphicsItem* parent);
    virtual void selectItem();
    // The tip the pointer shows over the element, for the kinds a drawing
    // holds by the hundred thousand: kept by each as the toolkit's tip, it
    // cost each element three allocations. Empty for the kinds that keep
    // theirs with the toolkit.
    virtual QString suggerimento() const;
    virtual void addHandles();
    virtual void addLabels();
    virtual void updateHandles();
    virtual qreal minZ();
    virtual qreal maxZ();
    virtual void setMinZ(qreal z);
    virtual void deformaZeta(qreal fz);
    virtual void setDeleted(bool d);
    virtual void setColorItem(const QColor& colour);
    virtual QColor getColorItem();
    virtual void handlePositionChange(QPointF start, QPointF point, RectHandle* handle);
    virtual bool findSnap(TipoSelezione& kind, QPointF point, QPointF& found, qreal eps);
    virtual bool findFromSnap(TipoSelezione& kind, QPointF point, QPointF& found, qreal eps);
    virtual QList<QLineFEx> convertToLines();
    virtual void convertToSegments(CTipoLucRec* floor);
    virtual QPointF getCenter();
    virtual void suddividiInPorzioni(bool all);
    virtual QRectF getBox();
    virtual void updateLabels();
    virtual void removeFrom3D();
    virtual void updatePositionChanged();
    virtual CTipoFill* fill();
    virtual tipoSolido tipo3D();
    virtual qreal quotaElemento();
    virtual void setQuotaELemento(qreal level);
    virtual qreal getAbsoluteQuote();
    virtual Ogre::MovableObject* add3D();
    virtual void update3D();
    virtual void print();
    virtual void aggiornaPos();
    virtual void copiaProprieta();
    virtual void incollaProprieta();
    virtual void deselectItem();
    virtual void updateRotationChanged();
    virtual CTipoLucRec* getLayer();
    virtual void updateScaleChanged();
    virtual QList<CTipiElementi*> listItem();
    virtual void modificaMateriali(int index);
    virtual void applicaMeteriali();
    virtual void applicaMeteriali(CTipoMateriale* material);
    virtual QPointF baricentro();
    virtual QRectF boundingRect3D() const;
    virtual void traslaZ(qreal dz, bool alzaVertici);
    virtual void convertAttrToText();
    virtual void updateCustomItem(int index, QPointF pos);
    virtual int totalHandles();
    virtual void deforma(qreal fx, qreal fy, qreal fz);
    virtual void removeAllHandles();
    virtual bool findAttachPoint(QPointF start, QPointF point, QPointF& found);
    // Deleting vertex grips: a copy of this element under the same parent
    // without the vertices of those grip indexes, which the delete command
    // swaps in for it. Null for kinds whose grips are not deleted as
    // vertices (they are hidden like any item).
    virtual CTipiElementi* copiaSenzaVertici(const QVector<int>& vertici);
    // Its shape was put back from a recorded state: rebuilds what it derives
    // from it (selection outline, rounded path, openings), before its grips
    // and labels follow.
    virtual void formaRipristinata();
    // Whether the elements standing on this one show in the 3D view: a
    // floor can be hidden there, every other element shows what it holds.
    virtual bool contenutoSu3D() const;
    // Never picked, whatever the tool and the filter: a marker that only
    // shows a position.
    virtual bool maiScelto() const { return false; }
    // Whether paint() would draw nothing but the element's line with its
    // pen (given in pen), so that a floor may draw it in a batch with
    // others; false for the kinds that are more than a line.
    virtual bool soloLinea(QPen& pen) const;
    // What the element may paint in any mode of the scene, in its own
    // coordinates: its bounds, where a kind bounds only part of itself in
    // some modes.
    virtual QRectF limitiInOgniModo() const;

    // The grips of a kind that draws them (ElementKinds::GripsDrawn), in its
    // own coordinates and the order of their indexes; a kind of many grips
    // may leave out those whose place is not within area, when one is
    // given. The element's parts with grips of their own (a polygon's holes)
    // describe theirs.
    virtual void descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF& area = QRectF()) const;

    // --- A drag of its grips: the element's own work, the grip knows no kind ---
    // A press on one of its grips, once the grip holds the selection: the
    // element may hand the grip a drag of its own (RectHandle::affida);
    // false refuses the press.
    virtual bool manigliaPremuta(RectHandle*) { return true; }
    // The point of the element a grip refers to (a segment's end its own,
    // a wall's the one across): none unless the kind says.
    virtual QPointF puntoRiferimentoManiglia(const RectHandle*) const { return {}; }
    // The height of the vertex of grip index, for the kinds that keep one.
    virtual qreal quotaManiglia(int) const { return 0; }
    virtual void setQuotaManiglia(int, qreal) {}

    // --- Common data ---
    Documento* myDocument() const { return m_myDocument; }
    void setMyDocument(Documento* window) { m_myDocument = window; }
    // Never null: the 3D view of the element's document, else a quiet one.
    Vista3D* vista3D() const;

    bool bloccato() const { return m_bloccato; }
    // Children become movable exactly when unlocked; the element's own
    // movable flag is the caller's (setMovable).
    void setBloccato(bool b);
    void setMovable(bool movable);

    bool deleted() const { return m_deleted; }
    void setOnlyDeleted(bool d) { m_deleted = d; }
    bool isTracing() const { return m_isTracing; }
    void setIsTracing(bool tracing) { m_isTracing = tracing; }

    bool bordiVisibili() const { return m_bordiVisibili; }
    void setBordiVisibili(bool visible) { m_bordiVisibili = visible; }

    Ogre::MovableObject* get3DOgreModel() const { return m_ogre3DModel; }
    void setOgre3DModel(Ogre::MovableObject* model) { m_ogre3DModel = model; }

    const QString& getAREF() const { return m_AREF; }
    void setAREF(const QString& aref) { m_AREF = aref; }

    short categoria() const { return m_categoria; }
    short insieme() const { return m_insieme; }
    void setCategoria(short c) { m_categoria = c; }
    void setInsieme(short s) { m_insieme = s; }
    // 0: category, 1: set.
    short getCatInsieme(int i) const;
    void setCatInsieme(int i, short value);

    TipoComputazione tipoDiComputazione() const { return m_tipoDiComputazione; }
    void setTipoDiComputazione(TipoComputazione kind) { m_tipoDiComputazione = kind; }
    const QString& classeIFC() const { return m_classeIFC; }
    void setClasseIFC(const QString& ifcClass) { m_classeIFC = ifcClass; }
    const QString& codice() const { return m_codice; }
    void setCodice(const QString& code) { m_codice = code; }

    bool visibileSoloInStampa() const { return m_visibileSoloInStampa; }
    void setVisibileSoloInStampa(bool b) { m_visibileSoloInStampa = b; }
    bool invisibileInStamoa() const { return m_invisibileInStampa; }
    // An object passes the flag on to what it holds.
    virtual void setInvisibileInStampa(bool b) { m_invisibileInStampa = b; }
    bool sfondoOpaco() const { return m_sfondoOpaco; }
    void setSfondoOpaco(bool b) { m_sfondoOpaco = b; }

    QPointF oldPos() const { return m_oldPos; }
    void setOldPos(const QPointF& pos) { m_oldPos = pos; }

    // --- Common operations ---
    void setPosNoSignal(QPointF p);
    CTipoLucRec* lucido() const;
    // The element's body in the 3D view shows its box while the element is
    // selected in the plan, when it has a body and its floor shows in 3D.
    void mostraSelezione3D(bool on);
    static void getLayer(QGraphicsItem* item, CTipoLucRec*& out);
    ScenaDocumento* getScene() const;
    void setCurrentLayer(QGraphicsItem* item);
    void setSelectedAll();
    // Works on a vertical or horizontal cutting line: 1 when x moved, 2 when y.
    static int StretchPunto(QPointF& p, QLineF line, qreal before, qreal after);
    // Stretches an element placed by one point: the cutting line is in
    // scene coordinates, like the place the element shows at.
    void stretchPosizione(QLineF line, qreal before, qreal after);
    bool isGraphicsElement() const;
    QPen penSpessoreStampa(QPen pen, int index) const;
    void SetZValueMax();
    void selectedIfHandles();
    // The child grip of vertex i (of a kind that draws its grips, made when
    // missing); the last grip when none has that index, null when the
    // element has no grips.
    RectHandle* getIndexHandle(int i) const;
    // Grip items are made only while they can be used: of a kind that
    // draws its grips, where the pointer comes near one, for a press or a
    // band; of the others on selection, or when the pointer comes near an
    // end. ensureHandles makes all of them when missing; handlesInUse
    // tells whether one is selected, hovered or dragged.
    void ensureHandles();
    // The grips of an element just selected; a band past the gesture's
    // grip limit leaves them to the scene (see Scene::maniglieDellaBanda).
    void maniglieAllaSelezione();
    // Grips for an element just made or remade: of a kind that makes them
    // on demand, only a selected one gets them (selecting it later makes
    // them then), unless its kind draws them: then the items it has follow.
    void remakeHandles();
    bool hasHandles() const;
    bool handlesInUse() const;

    friend QDataStream& operator<<(QDataStream& out, CTipiElementi& element);
    friend QDataStream& operator>>(QDataStream& in, CTipiElementi& element);

    // Number of this element's grips currently selected (the scene counts).
    int numHandleSeletionati = 0;
    // Reserve lists: element classes keep their newer fields here.
    QVector<qreal> listaReal;
    QVector<int> listaInt;
    QVector<bool> listaBool;
    QVector<QString> listaString;

protected:
    // Takes every field of source by writing its record and reading it back.
    void copiaDaRecord(CTipiElementi& source);
    // What serializeBase writes, taken from source: for a kind whose copy
    // goes field by field, so that a copy is counted, classed and coded as
    // its source is.
    void copiaParteComune(const CTipiElementi& source);
    // The graphics item part of this element (null for a bare base object).
    QGraphicsItem* graphicsItem() const;
    // Series of the file being read, as the owner window keeps it.
    int seriesBeingRead() const;
    // The 3D window exists, is visible and interactive 3D is on.
    bool vista3DAttiva() const;
    Ogre::SceneNode* nodo3DDaAggiornare() const;
    // A list of the one flag value, shared: a save of many elements makes
    // none of its own.
    static const QVector<bool>& listaDiUno(bool value);
    // What serialize writes of this part, into a kind's own record: a
    // kind that gathers its fields writes the whole element at once.
    void serializeBase(PacchettoFlusso& record);

private:
    // The cross-cast is costly and paint paths ask for it on every item.
    mutable QGraphicsItem* m_graphicsItem = nullptr;
    QList<QGraphicsItem*> childHandles() const;

    QString m_AREF;
    short m_categoria = kCatInsAssente;
    short m_insieme = kCatInsAssente;
    TipoComputazione m_tipoDiComputazione = kNiente;
    QString m_classeIFC;
    Documento* m_myDocument = nullptr;
    bool m_deleted = false;
    bool m_isTracing = false;
    bool m_bordiVisibili = true;
    Ogre::MovableObject* m_ogre3DModel = nullptr;
    QString m_codice;
    bool m_visibileSoloInStampa = false;
    bool m_invisibileInStampa = false;
    bool m_sfondoOpaco = false;
    QPointF m_oldPos;
    bool m_bloccato = false;
    qreal m_quotaElemento = 0;
};
