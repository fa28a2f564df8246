// The rows of the property table for walls.
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "document/vista3d.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "scene/propertykinds.h"
#include "scene/scene.h"
#include "scene/tabellaproprieta.h"
#include "scene/rigacampo.h"

// The rows' own changes of one wall: end 0 is the first, any other the
// second.
namespace {

bool cambiaQuotaMuro(Documento* w, QGraphicsItem* item, double value, short end)
{
    auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item);
    if (!wall)
        return false;
    if (end != 0)
        wall->setQuotaP2(value);
    else
        wall->setQuotaP1(value);
    // The frames stand on the lower end: they follow it.
    wall->aggiornaQuotaInfissi();
    if (w->vista3D()->presente())
        wall->update3D();
    return true;
}

bool cambiaAltezzaMuro(Documento* w, QGraphicsItem* item, double value, short end)
{
    auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item);
    if (!wall)
        return false;
    if (end != 0)
        wall->setAltezP2(value);
    else
        wall->setAltezP1(value);
    if (w->vista3D()->presente())
        wall->update3D();
    w->finestra()->usaRenderOneFrame();
    return true;
}

bool cambiaDistMaxMuro(Documento*, QGraphicsItem* item, double value, short end)
{
    auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item);
    if (!wall)
        return false;
    wall->setDistMaxInters(end != 0 ? 1 : 0, value);
    return true;
}

// True only when the 3D view exists to show it.
bool cambiaMaterialeMuro(Documento* w, QGraphicsItem* item, int face, CTipoMateriale* material)
{
    auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item);
    if (!wall)
        return false;
    wall->setMuroMat(face, material);
    // The whole wall is built again: its faces are not sub-objects one can
    // rename safely, and a wall inside an object is built with the object.
    const bool presente = w->vista3D()->presente();
    QGraphicsItem* parent = wall->parentItem();
    if (parent && !qgraphicsitem_cast<CTipoObjRec*>(parent) && presente)
        wall->update3D();
    return presente;
}

} // namespace

// One face material of the listed walls: 0 exterior, 1 top, 2 interior,
// 3 bottom, 4 both ends. With no wall listed the default wall takes it.
namespace rigaMaterialeMuro {

bool daiMateriale(Documento* w, QGraphicsItem* item, int face, CTipoMateriale* material)
{
    return w->scene() && cambiaMaterialeMuro(w, item, face, material);
}

template <int Face>
PropertyCommand<CTipoMateriale*>::Kind kindOf()
{
    return materialSlotKind<CTipoMurRec, Face, &CTipoMurRec::muroMat, daiMateriale, &Documento::defaultWall>(
        kMuroPanel);
}

} // namespace rigaMaterialeMuro

void righeMuri(TabellaProprieta& t)
{
    // The height of the first end of the listed walls; with none listed the default wall takes it.
    t.aggiungi(Proprieta::AltezzaMuro1, QT_TRANSLATE_NOOP("QObject", "Altezza Muro Estremo 1"),
               wallEndKind<int, &CTipoMurRec::altezP, cambiaAltezzaMuro, 0>())
        .parti = 2;
    // The height of the second end of the listed walls; with none listed the default wall takes it.
    t.aggiungi(Proprieta::AltezzaMuro2, QT_TRANSLATE_NOOP("QObject", "Altezza Muro Estremo 2"),
               wallEndKind<int, &CTipoMurRec::altezP, cambiaAltezzaMuro, 1>());
    // How far the first end of the listed walls reaches for a crossing; with none listed the default wall
    // takes it.
    t.aggiungi(Proprieta::DistMaxInters1, QT_TRANSLATE_NOOP("QObject", "Dist. Max intersezione 1"),
               wallEndKind<short, &CTipoMurRec::distMaxInters, cambiaDistMaxMuro, 0>())
        .parti = 2;
    // How far the second end of the listed walls reaches for a crossing; with none listed the default wall
    // takes it.
    t.aggiungi(Proprieta::DistMaxInters2, QT_TRANSLATE_NOOP("QObject", "Dist. Max intersezione 2"),
               wallEndKind<short, &CTipoMurRec::distMaxInters, cambiaDistMaxMuro, 1>());
    // The side where the stratigraphy of the listed walls starts (0 inside on
    // the right, 1 inside on the left).
    t.aggiungi(Proprieta::InizioStratigrafia, QT_TRANSLATE_NOOP("QObject", "Inizio stratigrafia"),
               rigaCampo<int, &CTipoMurRec::inizioStratigrafia, &CTipoMurRec::setInizioStratigrafia, nullptr,
                         ridisegna<CTipoMurRec>>(-1, RidisegnaTutto));
    t.aggiungi(Proprieta::MaterialeMuroEsterno, QT_TRANSLATE_NOOP("QObject", "Materiale muro"),
               rigaMaterialeMuro::kindOf<0>())
        .parti = 5;
    t.aggiungi(Proprieta::MaterialeMuroSopra, QT_TRANSLATE_NOOP("QObject", "Materiale muro"),
               rigaMaterialeMuro::kindOf<1>());
    t.aggiungi(Proprieta::MaterialeMuroInterno, QT_TRANSLATE_NOOP("QObject", "Materiale muro"),
               rigaMaterialeMuro::kindOf<2>());
    t.aggiungi(Proprieta::MaterialeMuroSotto, QT_TRANSLATE_NOOP("QObject", "Materiale muro"),
               rigaMaterialeMuro::kindOf<3>());
    t.aggiungi(Proprieta::MaterialeMuroTestate, QT_TRANSLATE_NOOP("QObject", "Materiale muro"),
               rigaMaterialeMuro::kindOf<4>());
    // The level of the first end of the listed walls; with none listed the default wall takes it.
    t.aggiungi(Proprieta::QuotaMuro1, QT_TRANSLATE_NOOP("QObject", "Quota Muro Estremo 1"),
               wallEndKind<int, &CTipoMurRec::quotaP, cambiaQuotaMuro, 0>())
        .parti = 2;
    // The level of the second end of the listed walls; with none listed the default wall takes it.
    t.aggiungi(Proprieta::QuotaMuro2, QT_TRANSLATE_NOOP("QObject", "Quota Muro Estremo 2"),
               wallEndKind<int, &CTipoMurRec::quotaP, cambiaQuotaMuro, 1>());
}
