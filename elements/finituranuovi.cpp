#include "elements/finituranuovi.h"

#include <QGraphicsItem>

#include "core/globaliunit.h"
#include "elements/ctipielementi.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"

namespace {

bool diTipo(const QGraphicsItem* item, int kind)
{
    return item && item->type() == QGraphicsItem::UserType + kind;
}

// A wall's openings stay its children, without grips when the object is
// made clean.
bool presaMuro(QGraphicsItem* item, QList<QGraphicsItem*>& items, bool clean)
{
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children) {
        if (diTipo(child, TYPE_OPENING)) {
            items.removeAll(child);
            if (clean)
                if (CTipiElementi* opening = dynamic_cast<CTipiElementi*>(child))
                    opening->removeHandles();
        }
    }
    return false;
}

// An object that is part of a frame stays in the frame.
bool presaOggetto(QGraphicsItem* item, QList<QGraphicsItem*>& items, bool)
{
    if (!diTipo(item->parentItem(), TYPE_INFISSO))
        return false;
    items.removeAll(item);
    return true;
}

} // namespace

const RegistroTipi<FinituraNuovi::Riga>& FinituraNuovi::righe()
{
    static const RegistroTipi<Riga> registro(
        {
            {TYPE_WALL, {presaMuro, nullptr, false, nullptr, nullptr, false, nullptr, false}},
            {TYPE_OGGETTI, {presaOggetto, nullptr, false, nullptr, nullptr, false, nullptr, false}},
            {TYPE_HANDLE,
             {nullptr, [](const QGraphicsItem*) { return true; }, false, nullptr, nullptr, false, nullptr, false}},
            // Only an opening's labels go with it.
            {TYPE_LABEL,
             {nullptr, [](const QGraphicsItem* item) { return !diTipo(item->parentItem(), TYPE_OPENING); }, false,
              nullptr, nullptr, false, nullptr, false}},
            {TYPE_INFISSO, {nullptr, nullptr, true, nullptr, nullptr, false, nullptr, false}},
            {TYPE_SEGMENTI,
             {nullptr, nullptr, false, [](QGraphicsItem* item) { static_cast<CTipoSegRec*>(item)->aggiornaPosNoLabels(); },
              nullptr, false, nullptr, false}},
            {TYPE_MESH,
             {nullptr, nullptr, false, nullptr,
              [](QGraphicsItem* item) { static_cast<CTipoMeshRec*>(item)->createSelectionPolygon(); }, true, nullptr,
              false}},
            {TYPE_TEXT,
             {nullptr, nullptr, false, nullptr, nullptr, false,
              [](QGraphicsItem* item) {
                  auto* text = static_cast<CTipoTxtRec*>(item);
                  text->setFlag(QGraphicsItem::ItemIsFocusable, true);
                  text->setTextInteractionFlags(Qt::NoTextInteraction);
              },
              false}},
            {TYPE_DIMENSION, {nullptr, nullptr, false, nullptr, nullptr, false, nullptr, true}},
        },
        {TYPE_PIANI,       TYPE_IMMAGINI,     TYPE_POLYGON,       TYPE_CIRCLE,  TYPE_ARC,     TYPE_SECTOR,
         TYPE_POLYGON_EXT, TYPE_MARKER,       TYPE_SNAP_POINT,    TYPE_CAMERA,  TYPE_RECT,    TYPE_STAIRS,
         TYPE_PICT,        TYPE_CAMERAHANDLE, TYPE_NEARFAR,       TYPE_LIGHT,   TYPE_OPENING, TYPE_PUNTO,
         TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF, TYPE_CLOUD});
    return registro;
}

const FinituraNuovi::Riga* FinituraNuovi::di(const QGraphicsItem* item)
{
    return item ? righe().riga(item->type() - QGraphicsItem::UserType) : nullptr;
}
