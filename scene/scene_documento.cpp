// The steps the elements ask of their scene: the scene's own commands, as
// the elements made them themselves before.
#include "scene/scene.h"

#include <QImage>

#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "scene/addcommand.h"
#include "scene/compattacommand.h"
#include "scene/deletecommand.h"
#include "scene/modificalinea.h"
#include "scene/movecommand.h"
#include "scene/passoproprieta.h"
#include "scene/propertycommand.h"
#include "scene/tabellaproprieta.h"
#include "scene/update3dcommand.h"

namespace {

// A material step that leaves the element's page as it is.
QUndoCommand* senzaRiempire(Proprieta id, QGraphicsItem* element, CTipoMateriale* material, Documento* win)
{
    // The list holds just this element, so one call makes a step for one item; several items need
    // several steps.
    auto* command = new PropertyCommand<CTipoMateriale*>(id, {element}, material, win);
    // Set before the step is handed back: pushing a command on a QUndoStack runs its redo at once,
    // and a flag set after that would come too late for the first run.
    command->setChiamaUserFill(false);
    return command;
}

} // namespace

// Hands the step back without pushing it, as the other passo methods here do, so the caller
// decides which history it joins. The target scene is the argument and not this object, so the two
// may differ.
QUndoCommand* Scene::passoAggiungi(QGraphicsItem* item, QGraphicsScene* scene, QGraphicsItem* parentItem,
                                   bool clearSelection)
{
    return new AddCommand(item, scene, parentItem, clearSelection);
}

QUndoCommand* Scene::passoCancella(QGraphicsItem* item)
{
    return new DeleteCommand(item);
}

// Unlike passoAggiungi, this ties the step to this scene, so the elements passed should be
// standing in it.
QUndoCommand* Scene::passoMuovi(const QList<CTipiElementi*>& elements)
{
    return new MoveCommand(this, elements);
}

// Picks the property that stands for the part and wraps it in a step that leaves the page alone.
// The result may be null, so the caller has to test it before pushing. The index counts only for
// openings, walls and floor slabs, where TabellaProprieta::parte turns the first property of the
// family and the index into the one wanted; the other parts ignore it.
QUndoCommand* Scene::passoMateriale(ParteMateriale parte, QGraphicsItem* element, int indice,
                                    CTipoMateriale* material)
{
    Documento* win = m_mainWin;
    switch (parte) {
    case kMaterialeApertura:
        return senzaRiempire(TabellaProprieta::parte(Proprieta::MaterialeAperturaTelaio, indice), element, material,
                             win);
    case kMaterialeCerchio: return senzaRiempire(Proprieta::MaterialeCerchio, element, material, win);
    case kMaterialeMesh: return senzaRiempire(Proprieta::MaterialeMesh, element, material, win);
    case kMaterialeMuro:
        // The wall properties are offered to a CTipoMurRec alone: any other element, or a null
        // one, gets no step. The other parts make no such check, so there the caller must pass a
        // fitting element.
        if (!dynamic_cast<CTipoMurRec*>(element))
            return nullptr;
        return senzaRiempire(TabellaProprieta::parte(Proprieta::MaterialeMuroEsterno, indice), element, material,
                             win);
    case kMaterialeRettangolo: return senzaRiempire(Proprieta::MaterialeRettangolo, element, material, win);
    case kMaterialeSolaio:
        return senzaRiempire(TabellaProprieta::parte(Proprieta::MaterialeSolaioSopra, indice), element, material,
                             win);
    case kMaterialeAlzata: return senzaRiempire(Proprieta::MaterialeAlzata, element, material, win);
    case kMaterialePedata: return senzaRiempire(Proprieta::MaterialePedata, element, material, win);
    case kMaterialeFianchi: return senzaRiempire(Proprieta::MaterialeFianchi, element, material, win);
    case kMaterialeInferiore: return senzaRiempire(Proprieta::MaterialeInferiore, element, material, win);
    }
    // The switch has no default, so a part added to the enumeration without a case here ends up as
    // a null step.
    return nullptr;
}

// Gives back the outcome of applicaProprieta and no command, so there is nothing for the caller to
// push.
bool Scene::accendiLuci(bool on)
{
    return applicaProprieta(Proprieta::LuceAccesa, on);
}

QUndoCommand* Scene::passoLinea(CTipoSegRec* seg, QLineF line)
{
    return new ModificaLinea(seg, line, nullptr);
}

QUndoCommand* Scene::passoAggiorna3D(CTipiElementi* element)
{
    return new Update3DCommand(element);
}

// Runs with default-made options and reports the result as a bool; like accendiLuci, it hands no
// step back.
bool Scene::compatta(const QList<QLineFEx>& lines)
{
    return CompattaCommand::compatta(m_mainWin, lines, CompattaCommand::Opzioni());
}

bool Scene::soloPredefinito(const QUndoCommand* command) const
{
    // A null command and a command of another kind both fail the cast, so both answer false.
    const auto* passo = dynamic_cast<const PassoProprieta*>(command);
    return passo && passo->soloPredefinito();
}

QImage Scene::immagineOggetto(CTipoObjRec* obj, double offsetIniX, double offsetIniY, double offsetObjX,
                              double offsetObjY, double scaleX, double scaleY, QPointF)
{
    // The scene's own document comes first and the object's is the fallback; with neither a
    // document nor an object, immagineTassello is given a null one.
    Documento* win = m_mainWin ? m_mainWin : obj ? obj->myDocument() : nullptr;
    return immagineTassello(obj, win, offsetIniX, offsetIniY, offsetObjX, offsetObjY, scaleX, scaleY);
}
