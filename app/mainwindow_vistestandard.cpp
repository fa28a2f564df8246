// The plan camera placed on the standard and saved views of the 3D model.
#include "mainwindow.h"

#include <QCoreApplication>

#include <OgreAxisAlignedBox.h>

#include "app/panels/pannellielementi.h"
#include "elements/cameraitem.h"
#include "geometry3d/ogre3dwin.h"
#include "vistastandard.h"

// Rows 0 to 7 are computed from the model's box; from 8 on, the row points into savedView at view
// - 8. With two saved views, 9 takes entry 1 and 10 returns false. Every refusal comes before the
// first change to the camera.
bool MainWindow::cambiaVista3D(int view)
{
    cameraItem* cam = mycamera;
    if (!m_ogreApp || !cam || view < 0)
        return false;
    if (view >= 8 && view - 8 >= savedView.size())
        return false;
    // One pass over the model for the whole view.
    const Ogre::AxisAlignedBox box = m_ogreApp->modelBoundingBox();
    // Ogre calls neither an empty nor an infinite box finite, and neither has corners to place a
    // camera by.
    if (!box.isFinite())
        return false;
    const Ogre::Vector3 lo = box.getMinimum(), hi = box.getMaximum();
    const VistaStandard vista(QVector3D(lo.x, lo.y, lo.z), QVector3D(hi.x, hi.y, hi.z));

    // Orbiting starts again around the new target.
    if (m_ogreApp->modeNavigation() == OgreBites::CS_ORBIT) {
        m_ogreApp->setModeNavigation(OgreBites::CS_MANUAL);
        m_ogreApp->setModeNavigation(OgreBites::CS_ORBIT);
    }
    // Filled with the camera's present values, so what colloca leaves alone is written back
    // unchanged.
    VistaStandard::Camera valori;
    valori.occhio = cam->getP1Scene();
    valori.osservato = cam->getP2Scene();
    valori.altezzaOcchio = cam->altezzaCamera();
    valori.altezzaOsservato = cam->altezzaOsservato();
    valori.minima = cam->distanzaMinima();
    valori.massima = cam->distanzaMassima();
    valori.ampiezza = cam->ampiezzaCampo();
    if (view >= 8) {
        // Measured before the clone, which overwrites the points it is taken from.
        const double d0 = double((cam->getObservedPoint() - cam->getPositionCamera()).length());
        cam->clone(savedView.at(view - 8));
        cam->setDistanzaMinima(vista.minimaPer(d0));
    } else {
        vista.colloca(view, cam->angoloCampo(), cam->tipoproiezione() == 1, gPOF.scalaNaturale, valori);
        // The item keeps its line in its own coordinates, while valori holds scene points.
        cam->setLine(QLineF(cam->mapFromScene(valori.occhio), cam->mapFromScene(valori.osservato)));
        cam->setAltezzaCamera(valori.altezzaOcchio);
        cam->setAltezzaOsservato(valori.altezzaOsservato);
        cam->setDistanzaMinima(valori.minima);
        cam->setDistanzaMassima(valori.massima);
        // The field of view and its panel are touched only when colloca changed the value.
        if (valori.ampiezza != cam->ampiezzaCampo()) {
            cam->setAmpiezzaCampo(valori.ampiezza);
            aggiornaAmpiezzaCampo();
            PannelliElementi::riempiCamera(this);
        }
    }
    cam->updateMarkers();
    cam->updateHandle();
    cam->CreateNearFar();
    if (view == 7)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_ogreApp->setCameraUpdate(cam);
    return true;
}
