#include "exchange/esportazionemodello.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include <QGraphicsItem>

#include "core/globaliunit.h"
#include "elements/ctipielementi.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"

namespace {

using Corpo = EsportazioneModello::Corpo;

// The body of the element's solid among those of its kind; none for
// another shape.
std::optional<Corpo> solido(CTipiElementi* element,
                            std::initializer_list<std::pair<tipoSolido, Corpo>> solids)
{
    const tipoSolido shape = element->tipo3D();
    for (const auto& s : solids) {
        if (s.first == shape)
            return s.second;
    }
    return std::nullopt;
}

} // namespace

const RegistroTipi<EsportazioneModello::Esporta>& EsportazioneModello::forme()
{
    static const RegistroTipi<Esporta> registro(
        {
            {TYPE_OGGETTI,
             [](EsportazioneModello& e, QGraphicsItem* item, CTipiElementi*, const CTipoLucRec* floor) {
                 auto* object = dynamic_cast<CTipoObjRec*>(item);
                 if (!object || !object->visible3D())
                     return;
                 for (QGraphicsItem* child : item->childItems())
                     e.esportaElemento(child, floor);
             }},
            {TYPE_WALL,
             [](EsportazioneModello& e, QGraphicsItem* item, CTipiElementi*, const CTipoLucRec* floor) {
                 if (auto* wall = dynamic_cast<CTipoMurRec*>(item))
                     e.esportaMuro(wall, floor);
             }},
            {TYPE_POLYGON,
             [](EsportazioneModello& e, QGraphicsItem*, CTipiElementi* element, const CTipoLucRec* floor) {
                 if (element->tipo3D() != dueDim)
                     e.esportaCorpo(element, Corpo::Solaio, floor);
             }},
            {TYPE_STAIRS, [](EsportazioneModello& e, QGraphicsItem*, CTipiElementi* element,
                             const CTipoLucRec* floor) { e.esportaCorpo(element, Corpo::Scala, floor); }},
            {TYPE_RECT,
             [](EsportazioneModello& e, QGraphicsItem*, CTipiElementi* element, const CTipoLucRec* floor) {
                 if (const std::optional<Corpo> corpo =
                         solido(element, {{prisma, Corpo::Cubo}, {piramide, Corpo::Piramide}}))
                     e.esportaCorpo(element, *corpo, floor);
             }},
            {TYPE_CIRCLE,
             [](EsportazioneModello& e, QGraphicsItem*, CTipiElementi* element, const CTipoLucRec* floor) {
                 if (const std::optional<Corpo> corpo =
                         solido(element, {{cilindro, Corpo::Cilindro}, {cono, Corpo::Cono}}))
                     e.esportaCorpo(element, *corpo, floor);
             }},
            {TYPE_MESH, [](EsportazioneModello& e, QGraphicsItem*, CTipiElementi* element,
                           const CTipoLucRec* floor) { e.esportaCorpo(element, Corpo::Mesh, floor); }},
        },
        // Segments, texts, dimensions, pictures and the helpers have no
        // body; frames go with their wall, clouds and drawings stay out.
        {TYPE_PIANI,  TYPE_IMMAGINI,       TYPE_SEGMENTI,     TYPE_LABEL,     TYPE_HANDLE, TYPE_ARC,
         TYPE_SECTOR, TYPE_POLYGON_EXT,    TYPE_TEXT,         TYPE_DIMENSION, TYPE_MARKER, TYPE_SNAP_POINT,
         TYPE_CAMERA, TYPE_PICT,           TYPE_CAMERAHANDLE, TYPE_NEARFAR,   TYPE_LIGHT,  TYPE_OPENING,
         TYPE_PUNTO,  TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF,    TYPE_INFISSO,   TYPE_CLOUD});
    return registro;
}

void EsportazioneModello::esportaElemento(QGraphicsItem* item, const CTipoLucRec* floor)
{
    CTipiElementi* element = CTipiElementi::di(item);
    // A deleted element is left out at every level, objects too.
    if (!element || element->deleted())
        return;
    if (const Esporta* esporta = forme().riga(item->type() - QGraphicsItem::UserType))
        (*esporta)(*this, item, element, floor);
}
