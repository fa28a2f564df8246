// The values the light rows of the property page and the light sliders
// give: each sets one light, draws it again and refreshes its 3D light.
#include "elements/ctipolucerec.h"

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "document/vista3d.h"

namespace {

// The light of item changed by set, drawn again and refreshed in 3D; false
// for an item of another kind.
template <typename Set>
bool cambia(Documento* w, QGraphicsItem* item, Set set)
{
    // The cast gives null for a null item as well as for one of another kind, and set is then not
    // called.
    auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
    if (!light)
        return false;
    set(light);
    light->update();
    // The result is dropped on purpose of the contract: a light with no 3D counterpart has still
    // been changed, and the caller gets true.
    CTipoLuceRec::aggiorna3D(w, light);
    return true;
}

} // namespace

bool CTipoLuceRec::aggiorna3D(Documento* w, CTipoLuceRec* light)
{
    Vista3D* vista = Documento::vista3DDi(w);
    // The tests run left to right, so a light without an Ogre light returns before the view is
    // asked anything.
    if (!light || !light->getLightOgre3d() || !vista->presente())
        return false;
    vista->updateLight(light);
    // The frame is requested after updateLight, so that it shows the new values.
    if (w)
        w->finestra()->usaRenderOneFrame();
    return true;
}

bool CTipoLuceRec::cambiaDirezioneOrizzontale(Documento* w, QGraphicsItem* item, double degrees)
{
    auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
    if (!light)
        return false;
    light->setAngoloOrizzontale(degrees);
    // The angle is held twice: the field is what the record and the copies carry, the item's
    // rotation turns the rays drawn in plan. Setting 90 must change both, or symbol and value
    // disagree.
    light->setRotation(degrees);
    light->update();
    Documento::vista3DDi(w)->updateLight(light);
    return true;
}

bool CTipoLuceRec::cambiaDirezioneVerticale(Documento* w, QGraphicsItem* item, double degrees)
{
    auto* light = qgraphicsitem_cast<CTipoLuceRec*>(item);
    if (!light)
        return false;
    // This angle has no effect on the plan symbol; what changes is the light in 3D.
    light->setAngoloVerticale(degrees);
    light->update();
    Documento::vista3DDi(w)->updateLight(light);
    return true;
}

bool CTipoLuceRec::cambiaIntensita(Documento* w, QGraphicsItem* item, double factor)
{
    return cambia(w, item, [&](CTipoLuceRec* light) { light->setIntensity(factor); });
}

bool CTipoLuceRec::cambiaAngoloEsterno(Documento* w, QGraphicsItem* item, double degrees)
{
    return cambia(w, item, [&](CTipoLuceRec* light) { light->setAngoloEsterno(degrees); });
}

bool CTipoLuceRec::cambiaAngolo(Documento* w, QGraphicsItem* item, double degrees)
{
    return cambia(w, item, [&](CTipoLuceRec* light) {
        light->setAngolo(degrees);
        // With 30 inside and 40 outside, an inner 35 leaves the outer at 40, while 50 raises it to
        // 50. Going back to 30 does not lower it again.
        if (degrees > light->angoloEsterno())
            light->setAngoloEsterno(degrees);
    });
}

bool CTipoLuceRec::cambiaAttenuazioneCostante(Documento* w, QGraphicsItem* item, double value)
{
    // A page value of 50 gives 1.0, the field's default.
    return cambia(w, item, [&](CTipoLuceRec* light) { light->setConstantAttenuation(value / 50); });
}

bool CTipoLuceRec::cambiaAttenuazioneLineare(Documento* w, QGraphicsItem* item, double value)
{
    // A finer scale than the constant term: 50 gives 0.01.
    return cambia(w, item, [&](CTipoLuceRec* light) { light->setLinearAttenuation(value / 5000); });
}

bool CTipoLuceRec::cambiaAttenuazioneQuadratica(Documento* w, QGraphicsItem* item, double value)
{
    // Finer by another factor of 100, as this term grows with the square of the distance: 50 gives
    // 0.0001.
    return cambia(w, item, [&](CTipoLuceRec* light) { light->setQuadraticAttenuation(value / 500000); });
}
