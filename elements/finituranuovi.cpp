/*
 * Builds one row of flags and callbacks for each kind that needs its own treatment when elements
 * are gathered into an object, copied or pasted, and finds the row again from an item's type. Each
 * builder starts from an empty Riga and sets just the fields in which its kind departs from the
 * defaults. Several callbacks cast the item statically to the class of their kind, so they may be
 * run only on items of the kind whose row they came from. The rows are made once, at the first
 * lookup, and shared from then on.
 */
#include "elements/finituranuovi.h"

#include <QGraphicsItem>

#include "core/globaliunit.h"
#include "elements/ctipielementi.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"

namespace {

// A null item is of no kind, so the result of parentItem() can be passed unchecked.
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
            // An opening selected along with its wall would otherwise stand in the list by itself
            // too; one not listed is left as it is.
            items.removeAll(child);
            if (clean)
                if (CTipiElementi* opening = dynamic_cast<CTipiElementi*>(child))
                    opening->removeHandles();
        }
    }
    // The wall stays in the list, unlike an object for which presaOggetto answers true after
    // taking it out.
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

// Openings of one pass are set one after another along their wall.
double copiaApertura(const QGraphicsItem* item, QGraphicsItem* copy)
{
    // Under the same parent, the positions of copy and original are in the same coordinates.
    copy->setParentItem(item->parentItem());
    return static_cast<const CTipoAperturaRec*>(item)->larghezza();
}

using Riga = FinituraNuovi::Riga;

Riga muro()
{
    Riga r{};
    r.presaInOggetto = presaMuro;
    r.figliNonElaborati = true;
    return r;
}

Riga oggetto()
{
    Riga r{};
    r.presaInOggetto = presaOggetto;
    return r;
}

Riga maniglia()
{
    Riga r{};
    r.nonRaggruppabile = true;
    // Holds whatever the parent is, where a label's answer depends on it.
    r.fuoriDalGruppo = [](const QGraphicsItem*) { return true; };
    return r;
}

// Only an opening's labels go with it.
Riga etichetta()
{
    // A label without a parent stays out as well, since diTipo is false for null.
    Riga r{};
    r.fuoriDalGruppo = [](const QGraphicsItem* item) { return !diTipo(item->parentItem(), TYPE_OPENING); };
    return r;
}

Riga infisso()
{
    // Both flags concern the children; the camera's row also sets the one for the element itself.
    Riga r{};
    r.figliNonRaggruppabili = true;
    r.figliFuoriDalGruppo = true;
    return r;
}

Riga segmento()
{
    Riga r{};
    r.posaSeparato = [](QGraphicsItem* item) { static_cast<CTipoSegRec*>(item)->aggiornaPosNoLabels(); };
    // Its end markers at its ends.
    r.finituraIncollato = [](QGraphicsItem* item) { static_cast<CTipoSegRec*>(item)->updateMarkers(); };
    return r;
}

Riga mesh()
{
    Riga r{};
    r.dopoSelezione = [](QGraphicsItem* item) { static_cast<CTipoMeshRec*>(item)->createSelectionPolygon(); };
    r.copiaSenzaManiglie = true;
    return r;
}

Riga testo()
{
    Riga r{};
    r.finituraCopia = [](QGraphicsItem* item) {
        auto* text = static_cast<CTipoTxtRec*>(item);
        text->setFlag(QGraphicsItem::ItemIsFocusable, true);
        text->setTextInteractionFlags(Qt::NoTextInteraction);
    };
    r.finituraIncollato = [](QGraphicsItem* item) {
        auto* text = static_cast<CTipoTxtRec*>(item);
        text->addHandles();
        text->setTextInteractionFlags(Qt::NoTextInteraction);
    };
    return r;
}

Riga quota()
{
    Riga r{};
    r.senzaEtichette = true;
    return r;
}

Riga nuvola()
{
    Riga r{};
    r.nonRaggruppabile = true;
    r.senzaCopia = true;
    return r;
}

// A wall's hole is the wall's.
Riga poligono()
{
    Riga r{};
    // Looks at the direct parent alone: a top-level polygon answers false.
    r.restaAlContenitore = [](const QGraphicsItem* item) { return diTipo(item->parentItem(), TYPE_WALL); };
    return r;
}

Riga apertura()
{
    Riga r{};
    r.copiaAccanto = copiaApertura;
    r.finituraIncollato = [](QGraphicsItem* item) { static_cast<CTipoAperturaRec*>(item)->addHandles(); };
    return r;
}

// A camera and its parts, and a light, stay out of objects.
Riga camera()
{
    Riga r{};
    r.nonRaggruppabile = true;
    r.figliNonRaggruppabili = true;
    return r;
}

Riga luce()
{
    Riga r{};
    r.nonRaggruppabile = true;
    return r;
}

Riga bloccoDisegno()
{
    Riga r{};
    r.copieDeiNipotiSulPiano = true;
    return r;
}

} // namespace

const RegistroTipi<FinituraNuovi::Riga>& FinituraNuovi::righe()
{
    static const RegistroTipi<Riga> registro(
        {
            {TYPE_WALL, muro()},
            {TYPE_OGGETTI, oggetto()},
            {TYPE_HANDLE, maniglia()},
            {TYPE_LABEL, etichetta()},
            {TYPE_INFISSO, infisso()},
            {TYPE_SEGMENTI, segmento()},
            {TYPE_MESH, mesh()},
            {TYPE_TEXT, testo()},
            {TYPE_DIMENSION, quota()},
            {TYPE_CLOUD, nuvola()},
            {TYPE_POLYGON, poligono()},
            {TYPE_OPENING, apertura()},
            {TYPE_CAMERA, camera()},
            {TYPE_LIGHT, luce()},
            {TYPE_DXFGRAPHICITEM, bloccoDisegno()},
        },
        {TYPE_PIANI, TYPE_IMMAGINI, TYPE_CIRCLE, TYPE_ARC, TYPE_SECTOR, TYPE_POLYGON_EXT, TYPE_MARKER,
         TYPE_SNAP_POINT, TYPE_RECT, TYPE_STAIRS, TYPE_PICT, TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_PUNTO,
         TYPE_HANDLEDXF});
    return registro;
}

const FinituraNuovi::Riga* FinituraNuovi::di(const QGraphicsItem* item)
{
    // Rows are keyed by the bare code: an item answering UserType + TYPE_WALL gets the row muro()
    // built. A null item gives null, so test the result before reading a field.
    return item ? righe().riga(item->type() - QGraphicsItem::UserType) : nullptr;
}
