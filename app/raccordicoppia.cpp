#include "app/raccordicoppia.h"

#include <QCoreApplication>
#include <QUndoStack>

#include "app/mainwindow.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "geometry3d/ogre3dwin.h"
#include "scene/addcommand.h"
#include "scene/congiungitaglia.h"
#include "scene/deletecommand.h"
#include "scene/raccordi.h"
#include "scene/scene.h"

namespace {

// The two selected elements of the kind, in the order the scene lists them.
template <typename T>
bool coppia(Scene* scene, T* out[2])
{
    int n = 0;
    if (!scene)
        return false;
    for (QGraphicsItem* item : scene->listSelectedItemPrincipali()) {
        if (T* e = qgraphicsitem_cast<T*>(item)) {
            if (n == 2)
                return false;
            out[n++] = e;
        }
    }
    return n == 2;
}

// The run of wall pieces is built with the interactive 3D updating off:
// each wall reaches the 3D view once, through its add command.
template <typename F>
void senza3DInterattivo(MainWindow* w, F run)
{
    const bool interattivo = w->gPOG.elaborazioneInterattiva3D;
    w->gPOG.elaborazioneInterattiva3D = false;
    run();
    w->gPOG.elaborazioneInterattiva3D = interattivo;
}

// After a fillet made with the 3D view held: the two walls, and the walls
// of their floors that have no body yet (the arc's), in the 3D view.
void aggiornaMuri3D(MainWindow* w, CTipoMurRec* const (&muri)[2])
{
    if (!w->ogre3D())
        return;
    QList<QGraphicsItem*> walls;
    for (CTipoMurRec* wall : muri) {
        if (!wall)
            continue;
        walls << wall;
        if (QGraphicsItem* floor = wall->parentItem())
            for (QGraphicsItem* child : floor->childItems())
                if (auto* other = qgraphicsitem_cast<CTipoMurRec*>(child);
                    other && !other->get3DOgreModel() && !walls.contains(other))
                    walls << other;
    }
    w->ogre3D()->updateWalls(walls);
}

bool congiungiMuri(MainWindow& w, bool cancellaSpezzoni)
{
    CTipoMurRec* muri[2] = {nullptr, nullptr};
    if (!coppia(w.scene(), muri))
        return false;
    SubCongiungiTaglia(muri, cancellaSpezzoni, &w);
    return true;
}

bool congiungiSegmenti(MainWindow& w, bool cancellaSpezzoni)
{
    CTipoSegRec* segmenti[2] = {nullptr, nullptr};
    if (!coppia(w.scene(), segmenti))
        return false;
    SubCongiungiTaglia(segmenti, cancellaSpezzoni, &w);
    return true;
}

bool raccordaMuri(MainWindow& w)
{
    CTipoMurRec* muri[2] = {nullptr, nullptr};
    if (!coppia(w.scene(), muri))
        return false;
    senza3DInterattivo(&w, [&] { SubGeneraRaccordoCircolare(muri); });
    aggiornaMuri3D(&w, muri);
    return true;
}

bool raccordaSegmenti(MainWindow& w)
{
    CTipoSegRec* segmenti[2] = {nullptr, nullptr};
    if (!coppia(w.scene(), segmenti))
        return false;
    segmenti[0]->OrdinaEstremi();
    segmenti[1]->OrdinaEstremi();
    SubGeneraRaccordoCircolare(segmenti);
    return true;
}

bool raccordaMuriRaggio(MainWindow& w, const std::function<bool()>& chiediRaggio)
{
    CTipoMurRec* muri[2] = {nullptr, nullptr};
    if (!coppia(w.scene(), muri))
        return false;
    if (chiediRaggio()) {
        senza3DInterattivo(&w, [&] { SubGeneraRaccordoCircolareRaggio(muri, w.gPOF.raggioRaccordoCircCm); });
        aggiornaMuri3D(&w, muri);
    }
    return true;
}

bool raccordaSegmentiRaggio(MainWindow& w, const std::function<bool()>& chiediRaggio)
{
    CTipoSegRec* segmenti[2] = {nullptr, nullptr};
    if (!coppia(w.scene(), segmenti))
        return false;
    if (chiediRaggio() && raccordoRaggioAmmesso(segmenti, w.gPOF.raggioRaccordoCircCm)) {
        // The fillet works on copies: one undo brings the old segments
        // back as they were, their ends in their own order.
        w.undoStack->beginMacro(QCoreApplication::translate("MainWindow", "Raccordo circolare"));
        CTipoSegRec* copie[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i) {
            CTipoSegRec* old = segmenti[i];
            copie[i] = new CTipoSegRec(old, old->parentItem());
            copie[i]->setMyDocument(&w);
            w.pushUndoCommand(new DeleteCommand(old));
            w.pushUndoCommand(new AddCommand(copie[i], w.scene(), old->parentItem(), true));
            copie[i]->addHandles();
            copie[i]->setSelectableMovable();
            copie[i]->OrdinaEstremi();
        }
        SubGeneraRaccordoCircolareRaggio(copie, w.gPOF.raggioRaccordoCircCm);
        w.undoStack->endMacro();
    }
    return true;
}

} // namespace

const RaccordiCoppia::Modo RaccordiCoppia::muri = {congiungiMuri, raccordaMuri, raccordaMuriRaggio};
const RaccordiCoppia::Modo RaccordiCoppia::segmenti = {congiungiSegmenti, raccordaSegmenti,
                                                       raccordaSegmentiRaggio};

bool RaccordiCoppia::dueSegmenti(Scene* scene, CTipoSegRec* out[2])
{
    return coppia(scene, out);
}
