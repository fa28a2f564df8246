// The steps the elements ask of their scene: the scene's own commands, as
// the elements made them themselves before.
#include "scene/scene.h"

#include <QImage>

#include "core/utility.h"
#include "elements/ctipomurrec.h"
#include "scene/addcommand.h"
#include "scene/changematerialalzatacommand.h"
#include "scene/changematerialaperturacommand.h"
#include "scene/changematerialcirclecommand.h"
#include "scene/changematerialfianchicommand.h"
#include "scene/changematerialinferiorecommand.h"
#include "scene/changematerialmeshcommand.h"
#include "scene/changematerialmurocommand.h"
#include "scene/changematerialpedatacommand.h"
#include "scene/changematerialrectcommand.h"
#include "scene/changematerialsolaiocommand.h"
#include "scene/compattacommand.h"
#include "scene/deletecommand.h"
#include "scene/modificalinea.h"
#include "scene/movecommand.h"
#include "scene/passoproprieta.h"
#include "scene/update3dcommand.h"

namespace {

// A material step that leaves the element's page as it is.
template <typename Command, typename... Args>
QUndoCommand* senzaRiempire(Args&&... args)
{
    auto* command = new Command(std::forward<Args>(args)...);
    command->setChiamaUserFill(false);
    return command;
}

} // namespace

QUndoCommand* Scene::passoAggiungi(QGraphicsItem* item, QGraphicsScene* scene, QGraphicsItem* parentItem,
                                   bool clearSelection)
{
    return new AddCommand(item, scene, parentItem, clearSelection);
}

QUndoCommand* Scene::passoCancella(QGraphicsItem* item)
{
    return new DeleteCommand(item);
}

QUndoCommand* Scene::passoMuovi(const QList<CTipiElementi*>& elements)
{
    return new MoveCommand(this, elements);
}

QUndoCommand* Scene::passoMateriale(ParteMateriale parte, QGraphicsItem* element, int indice,
                                    CTipoMateriale* material)
{
    Documento* win = m_mainWin;
    const QList<QGraphicsItem*> list{element};
    switch (parte) {
    case kMaterialeApertura: return senzaRiempire<ChangeMaterialAperturaCommand>(list, indice, material, win);
    case kMaterialeCerchio: return senzaRiempire<ChangeMaterialCircleCommand>(list, material, win);
    case kMaterialeMesh: return senzaRiempire<ChangeMaterialMeshCommand>(list, material, win);
    case kMaterialeMuro:
        if (auto* wall = dynamic_cast<CTipoMurRec*>(element))
            return senzaRiempire<ChangeMaterialMuroCommand>(wall, indice, material, win);
        return nullptr;
    case kMaterialeRettangolo: return senzaRiempire<ChangeMaterialRectCommand>(list, material, win);
    case kMaterialeSolaio: return senzaRiempire<ChangeMaterialSolaioCommand>(list, indice, material, win);
    case kMaterialeAlzata: return senzaRiempire<ChangeMaterialAlzataCommand>(list, material, win);
    case kMaterialePedata: return senzaRiempire<ChangeMaterialPedataCommand>(list, material, win);
    case kMaterialeFianchi: return senzaRiempire<ChangeMaterialFianchiCommand>(list, material, win);
    case kMaterialeInferiore: return senzaRiempire<ChangeMaterialInferioreCommand>(list, material, win);
    }
    return nullptr;
}

QUndoCommand* Scene::passoLinea(CTipoSegRec* seg, QLineF line)
{
    return new ModificaLinea(seg, line, nullptr);
}

QUndoCommand* Scene::passoAggiorna3D(CTipiElementi* element)
{
    return new Update3DCommand(element);
}

bool Scene::compatta(const QList<QLineFEx>& lines)
{
    return CompattaCommand::compatta(m_mainWin, lines, CompattaCommand::Opzioni());
}

bool Scene::soloPredefinito(const QUndoCommand* command) const
{
    const auto* passo = dynamic_cast<const PassoProprieta*>(command);
    return passo && passo->soloPredefinito();
}

QImage Scene::immagineOggetto(CTipoObjRec* obj, double offsetIniX, double offsetIniY, double offsetObjX,
                              double offsetObjY, double scaleX, double scaleY, QPointF point)
{
    return utility::imageFromObject(obj, this, offsetIniX, offsetIniY, offsetObjX, offsetObjY, scaleX, scaleY,
                                    point);
}
