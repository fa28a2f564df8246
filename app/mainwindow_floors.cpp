// The main window's floors: visibility, dimming, stacking and selectability
// of the floor sheets, and the 3D refresh hook the elements rely on.

#include "mainwindow.h"

#include <QWindow>

#include "elements/ctipolucrec.h"
#include "myapplication.h"
#include "scene/scene.h"

namespace {

// z values of the sheets: the active floor above all, its background just
// below it, every other floor its own index.
constexpr qreal kZPianoAttivo = 1e4;
constexpr qreal kZSfondo = 9999;
constexpr qreal kOpacitaAttenuata = 0.2;

void enableChildren(CTipoLucRec* floor)
{
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children)
        child->setEnabled(true);
}

} // namespace

void MainWindow::aggiornaPiani(bool recalculate)
{
    const bool selAll = gPOG.selezionasuTuttiPiani;
    auto clearSelection = [this, selAll]() {
        if (selAll)
            return;
        m_list_currentSelection.clear();
        if (m_scene)
            m_scene->clearSelection();
        m_statoSelezione = kNessuna;
    };
    clearSelection();
    if (mainHdl.isEmpty())
        return;

    auto ensureInScene = [this](CTipoLucRec* floor) {
        if (m_scene && !floor->scene())
            m_scene->addItem(floor);
    };

    const int A = pnAtt;
    for (int i = 0; i < mainHdl.size(); ++i) {
        CTipoLucRec* floor = mainHdl.at(i);
        if (!floor)
            continue;
        const bool lcVis = floor->getLcVis();
        ensureInScene(floor);
        floor->setOpacity(1.0);
        floor->setEnabled(selAll);
        if (recalculate)
            floor->setVisibile(lcVis);
        floor->setZValue(i == A ? kZPianoAttivo : qreal(i));

        if (gPOG.visSoloPnAtt) {
            clearSelection();
            if (i == A) {
                floor->setOpacity(1.0);
                enableChildren(floor);
                floor->setEnabled(true);
                floor->setVisibile(true);
            } else {
                floor->setVisibile(false);
            }
        } else {
            if (i == A && lcVis) {
                floor->setOpacity(1.0);
                floor->setEnabled(true);
                floor->setVisibile(true);
            } else if (gPOG.pnAttenuati && lcVis) {
                ensureInScene(floor);
                if (recalculate)
                    floor->setVisibile(true);
                floor->setOpacity(kOpacitaAttenuata);
            }
            if ((i == A && gPOG.pnAttVisAut) || (lcVis && !gPOG.pnAttenuati)) {
                ensureInScene(floor);
                if (i == A && gPOG.pnAttVisAut) {
                    enableChildren(floor);
                    floor->setEnabled(true);
                    floor->setVisibile(true);
                }
                if (recalculate)
                    floor->setVisibile(true);
                floor->setOpacity(1.0);
            } else if (!lcVis) {
                floor->setEnabled(false);
                floor->setVisibile(false);
            }
        }
        floor->acceptMouseLayer(floor->isEnabled());
    }

    CTipoLucRec* active = currentLayer();
    if (active) {
        const int b = active->getIxSfondo();
        if (active->getSfondoVis() && b >= mainHdl.size()) {
            active->setIxSfondo(-1);
            active->setSfondoVis(false);
        } else if (b >= 0 && b < mainHdl.size() && mainHdl.at(b)) {
            CTipoLucRec* background = mainHdl.at(b);
            background->setZValue(kZSfondo);
            background->setEnabled(selAll);
            background->setOpacity(gPOG.pnAttenuati ? kOpacitaAttenuata : 1.0);
            if (!background->isVisible()) {
                background->setVisibile(true);
                ensureInScene(background);
            }
        }
        active->acceptMouseLayer(true);
    }

    usaRenderOneFrame();
    if (m_scene)
        m_scene->update();
}

bool MainWindow::usaRenderOneFrame()
{
    if (m_ogreApp && m_mainOgre3D && gPOG.elaborazioneInterattiva3D)
        m_mainOgre3D->requestUpdate();
    return false;
}
