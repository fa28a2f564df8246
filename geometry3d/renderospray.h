#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QTime>

#include <atomic>
#include <vector>

#include <ospray/ospray_cpp.h>

#include "core/globaliunit.h"

class CTipoLuceRec;
class Documento;
class OSPRayWorker;
class QGraphicsView;

#include <OgrePrerequisites.h>

// One photoreal rendering of the 3D model as it stands: the plan camera,
// the 3D view's lights, the ambient light and the geometry buckets become a
// renderer scene in metres (X = x, Y = -height, Z = y, times 0.01), which is
// rendered frame by frame, each accumulated frame handed to the worker's
// window as a picture.

// What the scene-building steps leave for the frames; every object is
// released with it.
struct PassataOSPRay
{
    int n = 0;
    int w = 0;
    int h = 0;
    // The camera the frames use: perspective or orthographic as "myCam" is.
    ospray::cpp::Camera camera;
    ospray::cpp::Camera prospettica;
    ospray::cpp::Camera ortografica;
    std::vector<ospray::cpp::GeometricModel> modelli;
    ospray::cpp::Group gruppo{nullptr};
    ospray::cpp::Instance istanza{nullptr};
    ospray::cpp::World mondo{nullptr};
    std::vector<ospray::cpp::Light> luci;
    ospray::cpp::Renderer renderer;
    ospray::cpp::FrameBuffer frameBuffer;
    ospray::cpp::ImageOperation tonemapper;
    // After the tone mapper when the settings ask for it ("Riduzione rumore").
    ospray::cpp::ImageOperation denoiser;
    // False when there is nothing to render: no 3D view, or no surface.
    bool pronta = false;
};

// The pick pass lights its spots and points by 100 times their intensity,
// with the whole cone difference as penumbra.
enum class VariantePassata { Normale, Scelta };

// The steps that read what the GUI thread owns (buckets, materials, cameras,
// light elements, ambient light): on the GUI thread only. The library must
// be started. False, with no world, when nothing can be rendered.
bool preparaPassata(Documento* doc, const PreferencesOSPray& settings, const ImageOptionOSPray& imageOptions,
                    PassataOSPRay& passata, VariantePassata variante = VariantePassata::Normale);

// The n frames of a prepared pass, each with its progress text and its
// picture; with "Riduzione rumore" the pictures, filtered, come at a
// bounded rate, the last frame's always. A stop found at the start of a
// frame lets that frame render, labelled n/n, and ends the loop.
void rendiFotogrammi(OSPRayWorker* worker, PassataOSPRay& passata, std::atomic<bool>* stop);

// The progress text of frame k of n, elapsed milliseconds after the start:
// the remaining time, empty when it is negative or a day or more.
QString testoProgresso(int k, int n, qint64 elapsed);

// One pass: starts the library, builds the scene on the GUI thread (a
// blocking call when run elsewhere), renders n frames and shuts the library
// down. A stop found at the start of a frame lets that frame render,
// labelled n/n, and ends the loop. False when the library did not start.
bool renderospray(OSPRayWorker* worker, Documento* doc, QGraphicsView* view,
                  const PreferencesOSPray* settings, const ImageOptionOSPray* imageOptions,
                  std::atomic<bool>* stop);

// The same pass with the pick's lights, which before its frames picks the
// surface under (x, y) of the screen (0 to 1 across the picture, 0 its first
// column and its top row) through the frames' camera, and gives the model
// hit a plain red material: the frames show it red. A miss changes nothing.
bool renderosprayPick(OSPRayWorker* worker, Documento* doc, QGraphicsView* view,
                      const PreferencesOSPray* settings, const ImageOptionOSPray* imageOptions,
                      std::atomic<bool>* stop, double x, double y);

// Marks a point of the 3D view's space on an image of what camera sees: a
// red circle 16 pixels across; nothing when the point's clip w is 0.
void drawLightMarkerOnImage(QImage& image, Ogre::Camera* camera, const Ogre::Vector3& point);

namespace utility {

// The light element of a 3D light, or null.
CTipoLuceRec* getSceneLight(const QList<CTipoLuceRec*>& lights, Ogre::Light* light);

// The picture of a frame buffer's colour channel, four floats a pixel, its
// first row on top. A pixel brighter than 1 is scaled down to its largest
// colour component, keeping its hue.
QImage convertFromOSPRay(const float* buffer, qreal w, qreal h);

} // namespace utility
