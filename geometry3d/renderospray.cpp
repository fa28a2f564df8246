/*
 * Turns the document's 3D view into an OSPRay scene and renders it frame by frame, sending
 * pictures and progress through the worker. renderospray() and renderosprayPick() both go through
 * passata(), which starts the renderer, has preparaPassata() fill a PassataOSPRay, runs
 * rendiFotogrammi() on it and shuts the renderer down. That record carries the camera, world,
 * renderer and frame buffer from step to step, so the helpers depend on their order: the picture
 * size before the camera, the world before the lights. The stop flag is read once per frame.
 */
#include "geometry3d/renderospray.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QPainter>
#include <QPointF>
#include <QThread>

#include <OgreCamera.h>
#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cstdio>

#include "core/tracce.h"
#include "document/documento.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucerec.h"
#include "geometry3d/ogre3dwin.h"
#include "geometry3d/ospgruppi.h"
#include "geometry3d/osprayworker.h"
#include "scene/scene.h"

using rkcommon::math::vec3f;

namespace {

vec3f coloreDi(const QColor& c)
{
    return vec3f(float(c.redF()), float(c.greenF()), float(c.blueF()));
}

// A point of the 3D view (y the height) in the renderer's space.
vec3f inMetri(const Ogre::Vector3& p)
{
    return vec3f(float(p.x) * gCmToM, -float(p.y) * gCmToM, float(p.z) * gCmToM);
}

// Builds the renderer's camera from the document's camera element and takes projection, clipping
// and field of view from the 3D view's own camera. Needs p.w and p.h already set and at least 1,
// for the aspect ratio.
void impostaCamere(Ogre3DWin* vista, const cameraItem* cam, PassataOSPRay& p)
{
    const QVector3D e = cam->getPositionCamera();
    const QVector3D o = cam->getObservedPoint();
    Ogre::Camera* c = vista->camera();
    const float vicino = float(c->getNearClipDistance()) * 0.01f;
    const float lontano = float(c->getFarClipDistance()) * 0.01f;
    // The element has z as its height, while the renderer's space has the height on y, negated,
    // and is a hundred times smaller. An eye at (300, 200, 160) becomes (3, -1.6, 2), which
    // matches what inMetri() does to points of the 3D view.
    const vec3f posizione(0.01f * e.x(), -0.01f * e.z(), 0.01f * e.y());
    // Left unscaled, since only the orientation of this vector matters to the camera.
    const vec3f direzione(o.x() - e.x(), -(o.z() - e.z()), o.y() - e.y());
    const vec3f su(0.f, 1.f, 0.f);
    const float aspetto = float(p.w) / float(p.h);
    // Both cameras are created, but only the one matching the projection gets parameters and a
    // commit; p.camera then refers to it.
    p.prospettica = ospray::cpp::Camera("perspective");
    p.ortografica = ospray::cpp::Camera("orthographic");
    if (c->getProjectionType() == Ogre::PT_PERSPECTIVE) {
        ospray::cpp::Camera& k = p.prospettica;
        k.setParam("position", posizione);
        k.setParam("aspect", aspetto);
        k.setParam("nearClip", vicino);
        k.setParam("farClip", lontano);
        k.setParam("direction", direzione);
        k.setParam("up", su);
        k.setParam("fovy", float(c->getFOVy().valueDegrees()));
        k.commit();
        p.camera = k;
    } else {
        ospray::cpp::Camera& k = p.ortografica;
        k.setParam("aspect", aspetto);
        k.setParam("position", posizione);
        k.setParam("direction", direzione);
        k.setParam("up", su);
        k.setParam("nearClip", vicino);
        k.setParam("farClip", lontano);
        // An orthographic view has no opening angle; the height of its window is given instead,
        // scaled like the positions.
        k.setParam("height", float(c->getOrthoWindowHeight()) * 0.01f);
        k.commit();
        p.camera = k;
    }
}

// The renderer light of a 3D light and its element; null for a kind the
// renderer has no light for.
ospray::cpp::Light luceDi(Ogre::Light* l, const CTipoLuceRec* e, VariantePassata variante)
{
    // The picking pass uses its own light strengths and penumbra, so the same scene is lit
    // differently there.
    const bool scelta = variante == VariantePassata::Scelta;
    const float intensita = float(e->intensity());
    const vec3f colore = coloreDi(e->lightColor());
    Ogre::SceneNode* nodo = l->getParentSceneNode();
    const Ogre::Vector3 dove = l->getDerivedPosition();
    // An Ogre light shines along the negative z of its node; without a node that axis is taken as
    // it is.
    const Ogre::Vector3 verso = nodo ? nodo->_getDerivedOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z
                                     : Ogre::Vector3::NEGATIVE_UNIT_Z;
    const vec3f p = inMetri(dove);
    // The y is negated as in inMetri(), but nothing is scaled, because this is a direction.
    const vec3f d(float(verso.x), -float(verso.y), float(verso.z));
    const float a = float(l->getAttenuationConstant());
    const uint32_t intensitaRadiante = OSP_INTENSITY_QUANTITY_INTENSITY;
    switch (l->getType()) {
    case Ogre::Light::LT_SPOTLIGHT: {
        const float interno = float(l->getSpotlightInnerAngle().valueDegrees());
        const float esterno = float(l->getSpotlightOuterAngle().valueDegrees());
        qCDebug(lcTraccia) << "spot" << interno << esterno;
        ospray::cpp::Light s("spot");
        s.setParam("direction", d);
        s.setParam("position", p);
        s.setParam("openingAngle", esterno);
        // With an inner angle of 30 and an outer one of 50 degrees the penumbra is 20 in the
        // picking pass and 10 otherwise.
        s.setParam("penumbraAngle", scelta ? esterno - interno : (esterno - interno) / 2);
        s.setParam("color", colore);
        // The constant attenuation weakens the light: with intensity 2 and a = 1 the result is 2 *
        // 325 = 650, with a = 0 it is 1200. The picking pass ignores the attenuation and gives
        // 200.
        s.setParam("intensity", scelta ? intensita * 100 : intensita * (600 - 275 * a));
        // Tells the renderer to read the number as radiant intensity; without it the light's
        // default quantity would apply and change the brightness.
        s.setParam("intensityQuantity", intensitaRadiante);
        s.setParam("radius", 0.05f);
        s.setParam("visible", true);
        s.commit();
        return s;
    }
    case Ogre::Light::LT_DIRECTIONAL: {
        // The colour of a directional light is taken from the 3D light, its strength from the
        // element.
        const Ogre::ColourValue diffusa = l->getDiffuseColour();
        ospray::cpp::Light s("distant");
        s.setParam("intensity", intensita * 5);
        s.setParam("direction", d);
        s.setParam("color", vec3f(float(diffusa.r), float(diffusa.g), float(diffusa.b)));
        s.setParam("visible", true);
        s.commit();
        return s;
    }
    case Ogre::Light::LT_POINT: {
        qCDebug(lcTraccia) << "Posizione" << dove.x << dove.y << dove.z << "Attenuation"
                           << l->getAttenuationRange() << l->getAttenuationConstant()
                           << l->getAttenuationLinear() << l->getAttenuationQuadric();
        ospray::cpp::Light s("sphere");
        s.setParam("position", p);
        // A small radius gives the point light a surface, so its shadows get soft edges.
        s.setParam("radius", 0.05f);
        s.setParam("intensity", scelta ? intensita * 100 : intensita * (600 - 275 * a));
        s.setParam("intensityQuantity", intensitaRadiante);
        s.setParam("color", colore);
        s.setParam("visible", true);
        s.commit();
        return s;
    }
    // An empty handle, which impostaLuci() tests for before adding the light.
    default: return ospray::cpp::Light();
    }
}

// Gathers the lights of the pass, adds the ambient one and commits the world. p.mondo must already
// exist with its instance set, because the commit here is the one that makes both take effect.
void impostaLuci(Documento* doc, Ogre3DWin* vista, PassataOSPRay& p, VariantePassata variante)
{
    QList<CTipoLuceRec*> elementi;
    if (doc->scene()) {
        const QList<QGraphicsItem*> items = doc->scene()->items(Qt::DescendingOrder);
        // The type is checked before the cast, as the scene holds items of other classes as well.
        for (QGraphicsItem* item : items)
            if (item->type() == QGraphicsItem::UserType + TYPE_LIGHT)
                elementi.append(static_cast<CTipoLuceRec*>(item));
    }
    for (const auto& voce : vista->sceneManager()->getMovableObjects("Light")) {
        auto* l = static_cast<Ogre::Light*>(voce.second);
        // The 3D view's own default light has no element to light by.
        CTipoLuceRec* e = utility::getSceneLight(elementi, l);
        // Lights hidden in the 3D view stay out of the rendering too.
        if (!e || !l->isVisible())
            continue;
        qCDebug(lcTraccia) << "Luce:" << QString::fromStdString(l->getName());
        ospray::cpp::Light luce = luceDi(l, e, variante);
        if (luce)
            p.luci.push_back(luce);
    }
    // Five times the intensity, as its slider reads it.
    const int cursore = qRound(doc->luceAmbiente.intensita * 100);
    ospray::cpp::Light ambiente("ambient");
    ambiente.setParam("intensity", float(cursore / 20.0));
    ambiente.setParam("intensityQuantity", uint32_t(OSP_INTENSITY_QUANTITY_IRRADIANCE));
    ambiente.setParam("color", coloreDi(QColor::fromRgba(doc->luceAmbiente.colore)));
    ambiente.commit();
    // The ambient light is added whatever the scene holds, so the list given to the world is never
    // empty.
    p.luci.push_back(ambiente);
    p.mondo.setParam("light", ospray::cpp::CopiedData(p.luci));
    p.mondo.commit();
}

// Creates the renderer named in the settings, or the path tracer if that name yields none, and
// hands it the quality settings. The parameters count only once commit() has run.
void impostaRenderer(const PreferencesOSPray& s, PassataOSPRay& p)
{
    p.renderer = ospray::cpp::Renderer(s.renderName.toStdString());
    if (!p.renderer)
        p.renderer = ospray::cpp::Renderer("pathtracer");
    ospray::cpp::Renderer& r = p.renderer;
    r.setParam("shadows", s.enableShadow);
    // A single double is no colour to the renderer: the background stays
    // black and transparent, which the transparent copy relies on.
    r.setParam("backgroundColor", 0.8);
    r.setParam("aoSamples", s.aoSamples);
    r.setParam("pixelSamples", s.pixelSamples);
    r.setParam("lightSamples", s.lightSamples);
    r.setParam("roulettePathLength", s.roulettePathLength);
    r.setParam("varianceThreshold", s.varianceThreshold);
    r.setParam("maxPathLength", s.maxPathLength);
    r.setParam("minContribution", s.minContribution);
    r.setParam("visibleLights", true);
    r.setParam("maxScatteringEvents", s.maxScatteringEvents);
    r.setParam("denoising", s.denoise);
    r.commit();
}

void impostaFrameBuffer(const ImageOptionOSPray& o, bool denoiser, PassataOSPRay& p)
{
    // The denoiser is guided by the albedo and the normals of the frames.
    const int guide = denoiser ? OSP_FB_ALBEDO | OSP_FB_NORMAL : 0;
    // The float format is what convertFromOSPRay() expects to read. Accumulation lets successive
    // frames refine one picture, and the variance channel is what variance() reports from in
    // rendiFotogrammi().
    p.frameBuffer = ospray::cpp::FrameBuffer(p.w, p.h, OSP_FB_RGBA32F,
                                             OSP_FB_COLOR | OSP_FB_ACCUM | OSP_FB_VARIANCE | guide);
    p.frameBuffer.resetAccumulation();
    p.tonemapper = ospray::cpp::ImageOperation("tonemapper");
    ospray::cpp::ImageOperation& t = p.tonemapper;
    t.setParam("exposure", o.exposure);
    t.setParam("contrast", o.contrast);
    t.setParam("shoulder", o.shoulder);
    t.setParam("midIn", o.midIn);
    t.setParam("midOut", o.midOut);
    t.setParam("hdrMax", o.hdrMax);
    t.setParam("acesColor", o.acesColor);
    t.commit();
    std::fprintf(stderr, "tonemapper creation OK\n");
    std::vector<ospray::cpp::ImageOperation> operazioni{p.tonemapper};
    if (denoiser) {
        // Without the module the frames go with the tone mapper alone.
        p.denoiser = ospray::cpp::ImageOperation("denoiser");
        // p.denoiser stays empty when the module is missing, and rendiFotogrammi() tests that
        // handle, not the setting, to decide how often to show a picture.
        if (p.denoiser) {
            p.denoiser.commit();
            std::fprintf(stderr, "Denoiser creation OK\n");
            operazioni.push_back(p.denoiser);
        } else {
            qCDebug(lcTraccia) << "no denoiser: the frames are not denoised";
        }
    }
    p.frameBuffer.setParam("imageOperation", ospray::cpp::CopiedData(operazioni));
    p.frameBuffer.commit();
}

} // namespace

// Fills p with a complete pass, or returns false when there is no 3D view, camera or geometry. It
// reads the document and the Ogre scene, so it has to run on the thread that owns them. Callers
// may look at p.pronta instead of the result: it is set only at the very end.
bool preparaPassata(Documento* doc, const PreferencesOSPray& settings, const ImageOptionOSPray& imageOptions,
                    PassataOSPRay& p, VariantePassata variante)
{
    // Starts from an empty record, so no renderer object of an earlier pass survives in it.
    p = PassataOSPRay();
    p.n = settings.nMaxIter;
    // At least one pixel each way, as the aspect ratio divides by the height and the frame buffer
    // needs a real size.
    p.w = std::max(1, settings.dimImg.width());
    p.h = std::max(1, settings.dimImg.height());
    auto* vista = doc ? dynamic_cast<Ogre3DWin*>(doc->vista3D()) : nullptr;
    const cameraItem* cam = doc ? doc->mycamera : nullptr;
    if (!vista || !vista->sceneManager() || !vista->camera() || !cam)
        return false;
    impostaCamere(vista, cam, p);
    p.modelli = buildGroup(vista->ospBuckets());
    // The smooth and the flat meshes are built by separate functions and join the other models in
    // one group.
    for (auto* costruisci : {&buildGroupMeshSmooth, &buildGroupMeshFlat})
        for (auto& m : costruisci(vista->ospBuckets()))
            p.modelli.push_back(m);
    // With nothing to draw the pass ends here, before an empty group is made.
    if (p.modelli.empty())
        return false;
    p.gruppo = ospray::cpp::Group();
    p.gruppo.setParam("geometry", ospray::cpp::CopiedData(p.modelli));
    p.gruppo.commit();
    p.istanza = ospray::cpp::Instance(p.gruppo);
    p.istanza.commit();
    p.mondo = ospray::cpp::World();
    // The world is not committed yet: impostaLuci() adds the lights and then commits it once.
    p.mondo.setParam("instance", ospray::cpp::CopiedData(p.istanza));
    p.mondo.setParam("robustMode", true);
    impostaLuci(doc, vista, p, variante);
    impostaRenderer(settings, p);
    impostaFrameBuffer(imageOptions, settings.denoise, p);
    p.pronta = true;
    return true;
}

// Renders up to p.n frames into the same buffer, reporting progress after each and sending
// pictures to the worker. With n at zero or below nothing is rendered. The stop flag does not
// interrupt a frame under way.
void rendiFotogrammi(OSPRayWorker* worker, PassataOSPRay& p, std::atomic<bool>* stop)
{
    // With "Riduzione rumore" each picture is filtered: the last frame is
    // shown, and before it one at most every two seconds, or more rarely
    // where the filtering would take more than a tenth of the time between
    // two pictures. The frames accumulate alike, shown or not.
    const bool filtrate = bool(p.denoiser);
    constexpr qint64 kIntervallo = 2000;
    QElapsedTimer dallUltima;
    dallUltima.start();
    qint64 costoImmagine = 0;
    const int n = p.n;
    for (int i = 0; i < n;) {
        // On a stop the index jumps to n: one more frame is rendered, counts as the last and is
        // shown even with the denoiser on, and then i becomes n + 1 and the loop ends.
        const int k = stop && stop->load() ? n : i;
        ospray::cpp::Future f = p.frameBuffer.renderFrame(p.renderer, p.camera, p.mondo);
        // renderFrame() returns at once; the variance and the pixels may be read only after this
        // wait.
        f.wait();
        const qint64 trascorso = worker ? worker->inizio().msecsTo(QTime::currentTime()) : 0;
        std::printf("Variance of render %i is %f\n", k, double(p.frameBuffer.variance()));
        const QString testo = testoProgresso(k, n, trascorso);
        if (worker)
            emit worker->progressMessage(testo);
        const bool ultimo = k + 1 >= n;
        // If the last picture cost 500 ms, the next one waits until 5000 ms have passed; at 100 ms
        // the two second minimum decides.
        if (!filtrate || ultimo || dallUltima.elapsed() >= std::max(kIntervallo, 10 * costoImmagine)) {
            QElapsedTimer costo;
            costo.start();
            auto* colore = static_cast<const float*>(p.frameBuffer.map(OSP_FB_COLOR));
            // The picture is a copy of the pixels, so the buffer can be unmapped before the signal
            // carries it to another thread.
            const QImage immagine = utility::convertFromOSPRay(colore, p.w, p.h);
            p.frameBuffer.unmap(const_cast<float*>(colore));
            if (worker)
                emit worker->pixmapReady(immagine);
            costoImmagine = costo.elapsed();
            // Restarted after the conversion, so the pause between pictures does not include their
            // own cost.
            dallUltima.restart();
        }
        i = k + 1;
    }
}

// Builds the progress text with an estimate of the time left, from the average time of the k + 1
// frames done. With k = 0, n = 10 and 3000 ms elapsed it is 3000 * 10 - 3000 = 27000 ms, shown as
// 27 seconds.
QString testoProgresso(int k, int n, qint64 elapsed)
{
    const qint64 rimasto = (elapsed / (k + 1)) * n - elapsed;
    QString tempo;
    // No time is shown when the estimate is negative or a day or more, which QTime cannot hold. A
    // stop gives such a case: k = n = 10 with 11000 ms elapsed makes 1000 * 10 - 11000 = -1000. So
    // does a clock that has passed midnight.
    if (rimasto >= 0 && rimasto < 24 * 3600000LL) {
        const int ms = int(rimasto);
        tempo = QTime(ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000).toString(Qt::TextDate);
    }
    return OSPRayWorker::tr("Sto generando il rendering..... ") + QString::number(k) + QLatin1Char('/')
           + QString::number(n) + QStringLiteral(" - ") + tempo;
}

namespace {

// Gives the model under (x, y) of the screen a plain red material; a miss
// prints nothing and changes nothing.
void scegliEColora(PassataOSPRay& p, float x, float y)
{
    // Through the camera the frames use: an orthographic view is picked
    // where it is seen.
    const OSPPickResult r = p.frameBuffer.pick(p.renderer, p.camera, p.mondo, x, y);
    // The handles come with a reference each, released with these.
    const ospray::cpp::Instance istanza(r.instance);
    // This handle refers to the model already in the scene, not to a copy, so the material set
    // below lands on that model.
    ospray::cpp::GeometricModel modello(r.model);
    if (!r.hasHit)
        return;
    std::printf("picked geometry [instance: %p%f, %f, %f, , model: %p, primitive: %u]\n",
                static_cast<void*>(r.instance), double(r.worldPosition[0]), double(r.worldPosition[1]),
                double(r.worldPosition[2]), static_cast<void*>(r.model), unsigned(r.primID));
    if (!modello)
        return;
    ospray::cpp::Material rosso("obj");
    rosso.setParam("kd", vec3f(1.f, 0.f, 0.f));
    rosso.commit();
    modello.setParam("material", rosso);
    modello.commit();
}

// Runs one whole pass, from starting the renderer to shutting it down. It returns false only when
// the renderer cannot start; a scene that could not be prepared still gives true, without any
// frame. A non-null scelta adds the picking step before the frames.
bool passata(OSPRayWorker* worker, Documento* doc, const PreferencesOSPray* settings,
             const ImageOptionOSPray* imageOptions, std::atomic<bool>* stop, VariantePassata variante,
             const QPointF* scelta)
{
    std::printf("initialize OSPRay...");
    std::fflush(stdout);
    OSPDevice device = ospGetCurrentDevice();
    // A device already current is reused; otherwise ospInit() makes one and loads the denoiser
    // module along with it.
    if (!device) {
        // Kept in a variable because the argument array points into its bytes until ospInit() has
        // returned.
        const QByteArray nome = QCoreApplication::applicationName().toLocal8Bit();
        const char* argomenti[] = {nome.constData(), "--osp:load-modules=denoiser"};
        int quanti = 2;
        if (ospInit(&quanti, argomenti) != OSP_NO_ERROR || !(device = ospGetCurrentDevice())) {
            qCDebug(lcTraccia) << "OSPRay not initialized correctly!";
            return false;
        }
    }
    std::printf("OSPRay Version: %d.%d.%d\n", int(ospDeviceGetProperty(device, OSP_DEVICE_VERSION_MAJOR)),
                int(ospDeviceGetProperty(device, OSP_DEVICE_VERSION_MINOR)),
                int(ospDeviceGetProperty(device, OSP_DEVICE_VERSION_PATCH)));
    std::printf("Modulo denoiser caricato correttamente!\n");
    {
        // The inner block ends the life of the renderer objects before ospShutdown() below; their
        // handles must not be released after it.
        PassataOSPRay p;
        // The scene reads what the GUI thread owns: it is built there while
        // the GUI thread waits on nothing else.
        const auto prepara = [&] { preparaPassata(doc, *settings, *imageOptions, p, variante); };
        // A blocking queued call to the thread one is already on would wait for itself forever, so
        // there, or without a worker, the function is called directly. Otherwise the worker's
        // thread must keep serving events, as attendiFineRendering() does while it waits.
        if (worker && QThread::currentThread() != worker->thread())
            QMetaObject::invokeMethod(worker, prepara, Qt::BlockingQueuedConnection);
        else
            prepara();
        std::printf("Start \n");
        // Only renderer objects of this pass: off the GUI thread too.
        if (p.pronta && scelta)
            scegliEColora(p, float(scelta->x()), float(scelta->y()));
        if (p.pronta)
            rendiFotogrammi(worker, p, stop);
    }
    ospDeviceCommit(device);
    // Gives back the reference that ospGetCurrentDevice() added. After the shutdown no device is
    // current, so the next pass initializes the renderer again.
    ospDeviceRelease(device);
    ospShutdown();
    return true;
}

} // namespace

bool renderospray(OSPRayWorker* worker, Documento* doc, QGraphicsView*, const PreferencesOSPray* settings,
                  const ImageOptionOSPray* imageOptions, std::atomic<bool>* stop)
{
    return passata(worker, doc, settings, imageOptions, stop, VariantePassata::Normale, nullptr);
}

// Like renderospray(), but first colours the model under (x, y). The point goes unchanged to the
// renderer's pick, which counts both coordinates from 0 to 1 across the picture, not in pixels.
bool renderosprayPick(OSPRayWorker* worker, Documento* doc, QGraphicsView*, const PreferencesOSPray* settings,
                      const ImageOptionOSPray* imageOptions, std::atomic<bool>* stop, double x, double y)
{
    const QPointF punto(x, y);
    return passata(worker, doc, settings, imageOptions, stop, VariantePassata::Scelta, &punto);
}

// Draws a red ring on the image where a point of the 3D view is seen by the Ogre camera. The point
// is in the view's own units and axes, not those of inMetri().
void drawLightMarkerOnImage(QImage& image, Ogre::Camera* camera, const Ogre::Vector3& point)
{
    const Ogre::Vector4 clip = camera->getProjectionMatrixWithRSDepth() * camera->getViewMatrix()
                               * Ogre::Vector4(point.x, point.y, point.z, 1);
    qCDebug(lcTraccia) << "ClipPos:" << clip.x << clip.y << clip.z << clip.w;
    // The perspective division below needs a w other than zero.
    if (clip.w == 0)
        return;
    const double x = image.width() * (clip.x / clip.w * 0.5 + 0.5);
    // Clip space has y upwards and the image downwards, hence the 1 minus. On an 800 by 600 image
    // a point at (0.5, 0.5) after the division lands on (600, 150).
    const double y = image.height() * (1 - (clip.y / clip.w * 0.5 + 0.5));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(x, y), 8, 8);
}

// Finds the element whose 3D light is this very object, comparing pointers. Null entries are
// skipped, and null comes back when no element owns the light.
CTipoLuceRec* utility::getSceneLight(const QList<CTipoLuceRec*>& lights, Ogre::Light* light)
{
    for (CTipoLuceRec* e : lights)
        if (e && e->getLightOgre3d() == light)
            return e;
    return nullptr;
}

// Converts the renderer's float RGBA pixels into an 8 bit image of its own. The buffer must hold w
// * h * 4 floats. A null buffer or a size that gives no image returns a null picture.
QImage utility::convertFromOSPRay(const float* buffer, qreal w, qreal h)
{
    const int larghezza = int(w);
    const int altezza = int(h);
    QImage image(larghezza, altezza, QImage::Format_RGBA8888);
    if (image.isNull() || !buffer)
        return QImage();
    for (int y = 0; y < altezza; ++y) {
        // Rows keep their order: the renderer starts from the bottom row and QImage from the top,
        // which turns the picture over and makes up for the negated height of camera and lights.
        uchar* riga = image.scanLine(y);
        const float* sorgente = buffer + size_t(y) * size_t(larghezza) * 4;
        for (int x = 0; x < larghezza; ++x) {
            const float* px = sorgente + x * 4;
            const float m = std::max(px[0], std::max(px[1], px[2]));
            // A colour brighter than 1 is scaled by its largest channel, which keeps the hue
            // instead of clipping to white: (2, 1, 0.5) gives k = 127.5 and the bytes 255, 127,
            // 63.
            const float k = m > 1 ? 255 * (1 / m) : 255;
            for (int c = 0; c < 3; ++c)
                riga[x * 4 + c] = uchar(std::clamp(int(px[c] * k), 0, 255));
            // The opacity is not scaled with the colour, so a bright pixel does not become more
            // transparent.
            riga[x * 4 + 3] = uchar(std::clamp(int(px[3] * 255), 0, 255));
        }
    }
    return image;
}
