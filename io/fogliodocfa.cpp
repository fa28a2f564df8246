/*
 * Fits a floor into the drawing area of a sheet, and copies the drawing elements of one floor
 * under another. The area is sized from the scale and the floor is measured against it; only a
 * floor that fits gains a frame and is moved. Copying goes through a table that leads from an
 * element's kind to a function making a blank element, which then clones its source. The table is
 * built on first use and shared by later calls.
 */
#include "fogliodocfa.h"

#include <QGraphicsItem>

#include "core/globaliunit.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/dxfgraphicsitem.h"
#include "elements/myarcgraphicitem.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/mypuntographicitem.h"
#include "scene/trasformaselezione.h"

bool creaRettangoloDocfa(CTipoLucRec* pn, short tipoFoglioDocfa, qreal scalaExpDocfa)
{
    if (!pn)
        return false;
    qreal larghezza = 19.5 * scalaExpDocfa;
    qreal altezza = 23.5 * scalaExpDocfa;
    if (tipoFoglioDocfa != 0) {
        larghezza = 26 * scalaExpDocfa;
        altezza = 40.5 * scalaExpDocfa;
        // The turn comes before the box is measured, so the fit is judged on the floor as turned.
        // A floor that then fails the check stays turned.
        ruotaPianoCm(pn, QPointF(0, 0), Ogre::Vector3::ZERO, 90);
    }
    const QRectF box = pn->getBoundingRect();
    if (box.width() > larghezza || box.height() > altezza)
        return false;
    // The area is centred on the floor. With sheet 0, scale 50 and a box centred on (500, 300), it
    // runs from (12.5, -287.5) to (987.5, 887.5).
    const QRectF foglio(box.center().x() - larghezza / 2, box.center().y() - altezza / 2, larghezza, altezza);
    auto* cornice = new CTipoRetRec(pn, pn->myDocument());
    cornice->setRect(foglio);
    cornice->setObjectName(QStringLiteral("Docfa_Ret"));
    // Y grows downwards, so the lower edge is top plus height: in that example the shift is
    // (-12.5, -887.5).
    traslaPianoCm(pn, -foglio.left(), -(foglio.top() + foglio.height()));
    return true;
}

namespace {

template <typename T>
CTipiElementi* nuovo(QGraphicsItem* parent, Documento* win)
{
    return new T(parent, win);
}

// The kinds made without their document; the copy gives it them.
template <typename T>
CTipiElementi* nuovoSenzaDocumento(QGraphicsItem* parent, Documento*)
{
    return new T(parent);
}

} // namespace

const RegistroTipi<NuovoInCopia>& tipiInCopia()
{
    static const RegistroTipi<NuovoInCopia> registro(
        {
            {TYPE_SEGMENTI, &nuovo<CTipoSegRec>},
            {TYPE_POLYGON, &nuovo<CTipoSolSpezRec>},
            {TYPE_WALL, &nuovo<CTipoMurRec>},
            {TYPE_ARC, &nuovo<CTipoArcoRec>},
            {TYPE_CIRCLE, &nuovo<CTipoEllisseRec>},
            {TYPE_SECTOR, &nuovoSenzaDocumento<MyArcGraphicItem>},
            {TYPE_MESH, [](QGraphicsItem* parent, Documento* win) -> CTipiElementi* {
                 return new CTipoMeshRec(parent, win, 0);
             }},
            {TYPE_DIMENSION, &nuovoSenzaDocumento<CTipoQuoteRec>},
            {TYPE_RECT, &nuovo<CTipoRetRec>},
            {TYPE_STAIRS, &nuovo<CTipoScalaRec>},
            {TYPE_TEXT, &nuovo<CTipoTxtRec>},
            {TYPE_MARKER, &nuovoSenzaDocumento<MyMarkerGraphicItem>},
            {TYPE_PUNTO, &nuovoSenzaDocumento<MyPuntoGraphicItem>},
            {TYPE_OGGETTI, [](QGraphicsItem* parent, Documento*) -> CTipiElementi* {
                 return new CTipoObjRec(parent, nullptr);
             }},
            {TYPE_DXFGRAPHICITEM, &nuovoSenzaDocumento<DXFGraphicsItem>},
        },
        // Floors, pictures, labels, grips, cameras, lights, clouds and the
        // parts of walls stay out of the copy.
        {TYPE_PIANI, TYPE_IMMAGINI, TYPE_LABEL, TYPE_HANDLE, TYPE_POLYGON_EXT, TYPE_SNAP_POINT,
         TYPE_CAMERA, TYPE_PICT, TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_LIGHT, TYPE_OPENING, TYPE_HANDLEDXF,
         TYPE_INFISSO, TYPE_CLOUD});
    return registro;
}

void duplicateListLayer(QList<QGraphicsItem*> listItems, CTipoLucRec* pnEnd, Documento* win)
{
    if (!pnEnd)
        return;
    for (QGraphicsItem* item : qAsConst(listItems)) {
        auto* sorgente = dynamic_cast<CTipiElementi*>(item);
        // The cast gives null both for a null entry and for an item that is no element, so type()
        // below is not reached for either.
        if (!sorgente || sorgente->deleted())
            continue;
        const NuovoInCopia* nuovo = tipiInCopia().riga(item->type() - QGraphicsItem::UserType);
        if (!nuovo)
            continue;
        CTipiElementi* copia = (*nuovo)(pnEnd, win);
        // Some rows build their element without a document, so it is set here for them all, before
        // clone runs.
        copia->setMyDocument(win);
        copia->clone(sorgente);
    }
}

void duplicateLayer(CTipoLucRec* pnStart, CTipoLucRec* pnEnd)
{
    if (!pnStart || !pnEnd)
        return;
    // childItems() returns a list of its own, so copies added under pnEnd do not lengthen the
    // walk, even when both floors are the same.
    duplicateListLayer(pnStart->childItems(), pnEnd, pnEnd->myDocument());
}
