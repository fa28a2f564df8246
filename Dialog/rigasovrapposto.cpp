#include "Dialog/rigasovrapposto.h"

#include <QGraphicsItem>

#include <iterator>

#include "core/globaliunit.h"
#include "document/documento.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mypuntographicitem.h"

namespace {

template <class T>
T* come(QGraphicsItem* item)
{
    return static_cast<T*>(item);
}

template <class T>
QPolygonF sceneBox(QGraphicsItem* item)
{
    return item->mapToScene(come<T>(item)->boundingRect());
}

template <class T>
QPolygonF sceneRect(QGraphicsItem* item)
{
    return item->mapToScene(come<T>(item)->rect());
}

template <class T>
QPolygonF scenePolygon(QGraphicsItem* item)
{
    return item->mapToScene(come<T>(item)->polygon());
}

QPolygonF lineaSegmento(QGraphicsItem* item)
{
    const QLineF l = come<CTipoSegRec>(item)->line();
    return item->mapToScene(QPolygonF(QVector<QPointF>{l.p1(), l.p2()}));
}

// The marker's position read as a point of its own: what tells two points
// apart is where they stand.
QPolygonF puntoScena(QGraphicsItem* item)
{
    return QPolygonF(QVector<QPointF>{item->mapToScene(item->pos())});
}

bool nessuna(QGraphicsItem*, QGraphicsItem*)
{
    return true;
}

bool stessoTesto(QGraphicsItem* a, QGraphicsItem* b)
{
    return come<CTipoTxtRec>(a)->toPlainText() == come<CTipoTxtRec>(b)->toPlainText();
}

template <class T>
bool solido(QGraphicsItem* a, QGraphicsItem* b)
{
    T* x = come<T>(a);
    T* y = come<T>(b);
    return x->tipo3D() == y->tipo3D() && x->quotaElemento() == y->quotaElemento()
           && x->altezza() == y->altezza();
}

bool stessoOggetto(QGraphicsItem* a, QGraphicsItem* b)
{
    auto* x = come<CTipoObjRec>(a);
    auto* y = come<CTipoObjRec>(b);
    return x->quotaElemento() == y->quotaElemento() && x->altezza() == y->altezza();
}

bool stessoArco(QGraphicsItem* a, QGraphicsItem* b)
{
    auto* x = come<CTipoArcoRec>(a);
    auto* y = come<CTipoArcoRec>(b);
    return x->angoloIniziale() == y->angoloIniziale() && x->angoloFinale() == y->angoloFinale()
           && x->TipoArco() == y->TipoArco();
}

bool stessoPunto(QGraphicsItem* a, QGraphicsItem* b)
{
    auto* x = come<MyPuntoGraphicItem>(a);
    auto* y = come<MyPuntoGraphicItem>(b);
    return x->quotaElemento() == y->quotaElemento() && x->markerType() == y->markerType();
}

bool stessaMesh(QGraphicsItem* a, QGraphicsItem* b)
{
    return come<CTipoMeshRec>(a)->quotaElemento() == come<CTipoMeshRec>(b)->quotaElemento();
}

bool stessaScala(QGraphicsItem* a, QGraphicsItem* b)
{
    auto* x = come<CTipoScalaRec>(a);
    auto* y = come<CTipoScalaRec>(b);
    return x->getPedata() == y->getPedata() && x->getScalaQuota() == y->getScalaQuota()
           && x->getDislivello() == y->getDislivello()
           && x->getPianerottoloIniziale() == y->getPianerottoloIniziale()
           && x->getPianerottolo() == y->getPianerottolo() && x->getVentaglio() == y->getVentaglio();
}

bool stessoPoligono(QGraphicsItem* a, QGraphicsItem* b)
{
    auto* x = come<CTipoSolSpezRec>(a);
    auto* y = come<CTipoSolSpezRec>(b);
    return x->quota == y->quota && x->spessoreSolaio == y->spessoreSolaio;
}

bool stessaQuota(QGraphicsItem* a, QGraphicsItem* b)
{
    return come<CTipoQuoteRec>(a)->marker() == come<CTipoQuoteRec>(b)->marker();
}

template <class T>
QGraphicsItem* copiaDi(QGraphicsItem* sorgente, QGraphicsItem* parent, Documento* win)
{
    auto* copia = new T(come<T>(sorgente), parent);
    copia->setMyDocument(win);
    return copia;
}

// A segment copy keeps its source's window.
QGraphicsItem* copiaSegmento(QGraphicsItem* sorgente, QGraphicsItem* parent, Documento*)
{
    return new CTipoSegRec(come<CTipoSegRec>(sorgente), parent);
}

QGraphicsItem* copiaOggetto(QGraphicsItem* sorgente, QGraphicsItem* parent, Documento* win)
{
    auto* copia = new CTipoObjRec(come<CTipoObjRec>(sorgente), parent, nullptr);
    copia->setMyDocument(win);
    return copia;
}

QGraphicsItem* copiaMesh(QGraphicsItem* sorgente, QGraphicsItem* parent, Documento* win)
{
    auto* copia = new CTipoMeshRec(come<CTipoMeshRec>(sorgente), parent);
    copia->setMyDocument(win);
    copia->setParentItem(parent);
    return copia;
}

void niente(QGraphicsItem*) {}

void marcatoriSegmento(QGraphicsItem* copia)
{
    come<CTipoSegRec>(copia)->addMarkers();
}

void marcatoriQuota(QGraphicsItem* copia)
{
    auto* q = come<CTipoQuoteRec>(copia);
    q->addMarkers(q->marker());
}

CTipiElementi* elemento(QGraphicsItem* item)
{
    return dynamic_cast<CTipiElementi*>(item);
}

void etichetteEManiglie(QGraphicsItem* item)
{
    if (CTipiElementi* e = elemento(item)) {
        e->addLabels();
        e->addHandles();
    }
}

// Segments are coloured after the cut: only their labels, grips and markers.
void segmentoDemolito(QGraphicsItem* copia, const QColor&, Documento*)
{
    etichetteEManiglie(copia);
    marcatoriSegmento(copia);
}

void penna(QGraphicsItem* copia, const QColor& colore, Documento*)
{
    elemento(copia)->setColorItem(colore);
    etichetteEManiglie(copia);
}

template <class T>
void pennaEArea(QGraphicsItem* copia, const QColor& colore, Documento*)
{
    come<T>(copia)->setColorItem(colore);
    come<T>(copia)->setColoreArea(colore);
    etichetteEManiglie(copia);
}

// New work of a filled kind shows its area in the colour too.
template <class T>
void area(QGraphicsItem* item, const QColor& colore, Documento*)
{
    come<T>(item)->setColoreArea(colore);
}

void rettangoloDemolito(QGraphicsItem* copia, const QColor& colore, Documento*)
{
    come<CTipoRetRec>(copia)->setColoreArea(colore);
    come<CTipoRetRec>(copia)->setColorItem(colore);
    etichetteEManiglie(copia);
}

void oggettoDemolito(QGraphicsItem* copia, const QColor& colore, Documento* win)
{
    etichetteEManiglie(copia);
    RigaSovrapposto::tratteggio(copia, colore, win);
}

void quotaDemolita(QGraphicsItem* copia, const QColor& colore, Documento*)
{
    auto* q = come<CTipoQuoteRec>(copia);
    q->setColorItem(colore);
    q->addMarkers(q->marker());
    etichetteEManiglie(copia);
}

const RigaSovrapposto kRighe[] = {
    {TYPE_SEGMENTI, lineaSegmento, nessuna, copiaSegmento, marcatoriSegmento, segmentoDemolito},
    {TYPE_TEXT, sceneBox<CTipoTxtRec>, stessoTesto, copiaDi<CTipoTxtRec>, niente, penna},
    {TYPE_RECT, sceneRect<CTipoRetRec>, solido<CTipoRetRec>, copiaDi<CTipoRetRec>, niente,
     rettangoloDemolito},
    {TYPE_OGGETTI, sceneBox<CTipoObjRec>, stessoOggetto, copiaOggetto, niente, oggettoDemolito},
    {TYPE_CIRCLE, sceneRect<CTipoEllisseRec>, solido<CTipoEllisseRec>, copiaDi<CTipoEllisseRec>, niente,
     pennaEArea<CTipoEllisseRec>},
    {TYPE_ARC, sceneBox<CTipoArcoRec>, stessoArco, copiaDi<CTipoArcoRec>, niente, pennaEArea<CTipoArcoRec>},
    {TYPE_PUNTO, puntoScena, stessoPunto, copiaDi<MyPuntoGraphicItem>, niente, penna},
    {TYPE_MESH, sceneBox<CTipoMeshRec>, stessaMesh, copiaMesh, niente, pennaEArea<CTipoMeshRec>},
    {TYPE_STAIRS, sceneRect<CTipoScalaRec>, stessaScala, copiaDi<CTipoScalaRec>, niente, penna},
    {TYPE_POLYGON, scenePolygon<CTipoSolSpezRec>, stessoPoligono, copiaDi<CTipoSolSpezRec>, niente,
     pennaEArea<CTipoSolSpezRec>},
    {TYPE_DIMENSION, scenePolygon<CTipoQuoteRec>, stessaQuota, copiaDi<CTipoQuoteRec>, marcatoriQuota,
     quotaDemolita},
};

} // namespace

const RigaSovrapposto* RigaSovrapposto::begin()
{
    return std::begin(kRighe);
}

const RigaSovrapposto* RigaSovrapposto::end()
{
    return std::end(kRighe);
}

const RigaSovrapposto* RigaSovrapposto::di(int codice)
{
    if (codice >= QGraphicsItem::UserType)
        codice -= QGraphicsItem::UserType;
    for (const RigaSovrapposto& r : kRighe) {
        if (r.codice == codice)
            return &r;
    }
    return nullptr;
}

void RigaSovrapposto::tratteggio(QGraphicsItem* oggetto, const QColor& colore, Documento* win)
{
    auto* obj = dynamic_cast<CTipoObjRec*>(oggetto);
    if (!obj)
        return;
    auto* rett = new CTipoRetRec(obj->boundingRect(), obj);
    rett->setMyDocument(win);
    rett->setColoreArea(colore);
    rett->setColorItem(colore);
    // Index 1 of the bitmap fills: the first hatch after the solid one.
    rett->setIndexFill(1, bitmap);
}

void RigaSovrapposto::segnaNuovo(QGraphicsItem* item, const QColor& colore, Documento* win)
{
    if (CTipiElementi* e = elemento(item)) {
        e->setColorItem(colore);
        e->addHandles();
        e->addLabels();
        e->setSelectableMovable();
    }
    const Nuovo* nuovo = nuovi().riga(item->type() - QGraphicsItem::UserType);
    if (nuovo)
        (*nuovo)(item, colore, win);
}

const RegistroTipi<RigaSovrapposto::Nuovo>& RigaSovrapposto::nuovi()
{
    static const RegistroTipi<Nuovo> registro(
        {
            {TYPE_OGGETTI, tratteggio},
            {TYPE_RECT, area<CTipoRetRec>},
            {TYPE_CIRCLE, area<CTipoEllisseRec>},
            {TYPE_POLYGON, area<CTipoSolSpezRec>},
            {TYPE_MESH, area<CTipoMeshRec>},
            {TYPE_ARC, area<CTipoArcoRec>},
        },
        // A wall keeps its area's colour.
        {TYPE_PIANI, TYPE_IMMAGINI, TYPE_SEGMENTI, TYPE_LABEL, TYPE_HANDLE, TYPE_SECTOR, TYPE_POLYGON_EXT,
         TYPE_TEXT, TYPE_DIMENSION, TYPE_MARKER, TYPE_SNAP_POINT, TYPE_CAMERA, TYPE_STAIRS, TYPE_PICT,
         TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_LIGHT, TYPE_WALL, TYPE_OPENING, TYPE_PUNTO,
         TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF, TYPE_INFISSO, TYPE_CLOUD});
    return registro;
}
