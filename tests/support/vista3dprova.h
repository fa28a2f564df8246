#pragma once

#include <QImage>
#include <QRect>
#include <QPoint>
#include <QString>

#include <OgreVector.h>

class CTipoLucRec;
class MainWindow;

// For the GL tests: true on the xcb platform; a test elsewhere skips, or
// fails under CI, so that it never passes unseen.
bool piattaformaGL();
// The first step of a GL test case, which skips or fails as above.
#define RICHIEDE_GL()                                                                                              \
    do {                                                                                                           \
        if (!piattaformaGL()) {                                                                                    \
            if (qEnvironmentVariableIsSet("CI"))                                                                   \
                QFAIL("the GL tests need the xcb platform under CI");                                             \
            QSKIP("needs an X server");                                                                            \
        }                                                                                                          \
    } while (false)
// Shows the window with its 3D dock and starts the 3D view in it; false
// when the view did not start or its window was not exposed.
bool avviaVista3D(MainWindow* window);
// Only that floor shown in the 3D model (of the window's floors), and its
// counterpart, every floor shown again.
void mostraIn3DSolo(MainWindow* window, const CTipoLucRec* floor);
void mostraIn3DTutti(MainWindow* window);
// The plan camera south-west of the drawing, looking down at its middle.
void guardaDaSudOvest(MainWindow* window);
// What the on-screen 3D window shows: the pending events run, one frame
// drawn, its pixels read back from the window system.
QImage mostratoIn3D(MainWindow* window);
// The same with no frame drawn first: what the window shows by itself.
QImage schermoIn3D(MainWindow* window);
// The pixels of a picture of the 3D window that differ from a fresh build's
// inside the fresh build's faces (its eight neighbours of one colour):
// where two surfaces meet, or a selection box lies on a body's edge, which
// one a pixel shows follows the order they are drawn in, which a build may
// change (a floor's batch draws its bodies together, an edited body draws
// alone); a stale body, a wrong colour or a shadow left behind differs
// inside. where, when given, grows to hold them.
int diversiDentro3D(const QImage& shown, const QImage& fresh, QRect* where = nullptr);
// pixelMismatch for those.
QString differenzeDentro3D(const QImage& shown, const QImage& fresh, const QString& name, const QString& step);
// What a full rebuild of the window's 3D model does to the plan's scene,
// after one rebuild and the pending events: one line for changes reported
// (which repaint the plan) and one for items put or left in it; empty when
// it leaves the plan alone.
QString ricostruzioneNelPiano(MainWindow* window);
// The pixel of the 3D window where a world point shows through the view's
// camera.
QPoint pixelIn3D(MainWindow* window, const Ogre::Vector3& world);
