#include "exchange/esportazionemodello.h"

#include <QGraphicsItem>

#include "core/globaliunit.h"
#include "elements/ctipielementi.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"

const RegistroTipi<EsportazioneModello::Forma>& EsportazioneModello::forme()
{
    static const RegistroTipi<Forma> registro(
        {
            {TYPE_OGGETTI, Forma::Oggetto},
            {TYPE_WALL, Forma::Muro},
            {TYPE_POLYGON, Forma::Poligono},
            {TYPE_STAIRS, Forma::Scala},
            {TYPE_RECT, Forma::Rettangolo},
            {TYPE_CIRCLE, Forma::Cerchio},
            {TYPE_MESH, Forma::Mesh},
        },
        // Segments, texts, dimensions, pictures and the helpers have no
        // body; frames go with their wall, clouds and drawings stay out.
        {TYPE_PIANI, TYPE_IMMAGINI, TYPE_SEGMENTI, TYPE_LABEL, TYPE_HANDLE, TYPE_ARC, TYPE_SECTOR,
         TYPE_POLYGON_EXT, TYPE_TEXT, TYPE_DIMENSION, TYPE_MARKER, TYPE_SNAP_POINT, TYPE_CAMERA, TYPE_PICT,
         TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_LIGHT, TYPE_OPENING, TYPE_PUNTO, TYPE_DXFGRAPHICITEM,
         TYPE_HANDLEDXF, TYPE_INFISSO, TYPE_CLOUD});
    return registro;
}

void EsportazioneModello::esportaElemento(QGraphicsItem* item, const CTipoLucRec* floor)
{
    CTipiElementi* element = CTipiElementi::di(item);
    // A deleted element is left out at every level, objects too.
    if (!element || element->deleted())
        return;
    const Forma* forma = forme().riga(item->type() - QGraphicsItem::UserType);
    if (!forma)
        return;
    switch (*forma) {
    case Forma::Oggetto: {
        auto* object = dynamic_cast<CTipoObjRec*>(item);
        if (!object || !object->visible3D())
            return;
        for (QGraphicsItem* child : item->childItems())
            esportaElemento(child, floor);
        break;
    }
    case Forma::Muro:
        if (auto* wall = dynamic_cast<CTipoMurRec*>(item))
            esportaMuro(wall, floor);
        break;
    case Forma::Poligono:
        if (element->tipo3D() != dueDim)
            esportaCorpo(element, Corpo::Solaio, floor);
        break;
    case Forma::Scala: esportaCorpo(element, Corpo::Scala, floor); break;
    case Forma::Rettangolo:
        if (element->tipo3D() == prisma)
            esportaCorpo(element, Corpo::Cubo, floor);
        else if (element->tipo3D() == piramide)
            esportaCorpo(element, Corpo::Piramide, floor);
        break;
    case Forma::Cerchio:
        if (element->tipo3D() == cilindro)
            esportaCorpo(element, Corpo::Cilindro, floor);
        else if (element->tipo3D() == cono)
            esportaCorpo(element, Corpo::Cono, floor);
        break;
    case Forma::Mesh: esportaCorpo(element, Corpo::Mesh, floor); break;
    }
}
