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
        ruotaPianoCm(pn, QPointF(0, 0), Ogre::Vector3::ZERO, 90);
    }
    const QRectF box = pn->getBoundingRect();
    if (box.width() > larghezza || box.height() > altezza)
        return false;
    const QRectF foglio(box.center().x() - larghezza / 2, box.center().y() - altezza / 2, larghezza, altezza);
    auto* cornice = new CTipoRetRec(pn, pn->myDocument());
    cornice->setRect(foglio);
    cornice->setObjectName(QStringLiteral("Docfa_Ret"));
    traslaPianoCm(pn, -foglio.left(), -(foglio.top() + foglio.height()));
    return true;
}

namespace {
CTipiElementi* nuovoElemento(int tipo, QGraphicsItem* parent, Documento* win)
{
    switch (tipo) {
    case TYPE_SEGMENTI:
        return new CTipoSegRec(parent, win);
    case TYPE_POLYGON:
        return new CTipoSolSpezRec(parent, win);
    case TYPE_WALL:
        return new CTipoMurRec(parent, win);
    case TYPE_ARC:
        return new CTipoArcoRec(parent, win);
    case TYPE_CIRCLE:
        return new CTipoEllisseRec(parent, win);
    case TYPE_MESH:
        return new CTipoMeshRec(parent, win, 0);
    case TYPE_DIMENSION:
        return new CTipoQuoteRec(parent);
    case TYPE_RECT:
        return new CTipoRetRec(parent, win);
    case TYPE_STAIRS:
        return new CTipoScalaRec(parent, win);
    case TYPE_TEXT:
        return new CTipoTxtRec(parent, win);
    case TYPE_MARKER:
        return new MyMarkerGraphicItem(parent);
    case TYPE_PUNTO:
        return new MyPuntoGraphicItem(parent);
    case TYPE_OGGETTI:
        return new CTipoObjRec(parent, nullptr);
    case TYPE_DXFGRAPHICITEM:
        return new DXFGraphicsItem(parent);
    default:
        return nullptr;
    }
}
} // namespace

void duplicateListLayer(QList<QGraphicsItem*> listItems, CTipoLucRec* pnEnd, Documento* win)
{
    if (!pnEnd)
        return;
    for (QGraphicsItem* item : qAsConst(listItems)) {
        auto* sorgente = dynamic_cast<CTipiElementi*>(item);
        if (!sorgente || sorgente->deleted())
            continue;
        CTipiElementi* copia = nuovoElemento(item->type() - QGraphicsItem::UserType, pnEnd, win);
        if (!copia)
            continue;
        copia->setMyDocument(win);
        copia->clone(sorgente);
    }
}

void duplicateLayer(CTipoLucRec* pnStart, CTipoLucRec* pnEnd)
{
    if (!pnStart || !pnEnd)
        return;
    duplicateListLayer(pnStart->childItems(), pnEnd, pnEnd->myDocument());
}
