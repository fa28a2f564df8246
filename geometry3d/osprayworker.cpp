/*
 * Carries one rendering pass from the window to renderospray(), holding its inputs and reporting
 * its end.
 */
#include "geometry3d/osprayworker.h"

#include "core/tracce.h"
#include "geometry3d/renderospray.h"

// Both settings pointers are dereferenced here and must not be null; the stop flag is only pointed
// to and must outlive the pass.
OSPRayWorker::OSPRayWorker(Documento* doc, QGraphicsView* view, QGraphicsScene* scene,
                           QGraphicsPixmapItem* item, const PreferencesOSPray* settings,
                           const ImageOptionOSPray* imageOptions, std::atomic<bool>* stop, QTime inizio)
    : m_doc(doc)
    , m_view(view)
    , m_scene(scene)
    , m_item(item)
    , m_settings(*settings)
    , m_imageOptions(*imageOptions)
    , m_stop(stop)
    , m_inizio(inizio)
{
}

void OSPRayWorker::run()
{
    qCDebug(lcTraccia) << "rendering started";
    if (!renderospray(this, m_doc, m_view, &m_settings, &m_imageOptions, m_stop))
        qCDebug(lcTraccia) << "OSPRay not initialized correctly!";
    qCDebug(lcTraccia) << "rendering ended";
    // Emitted on failure too, since the window restores its controls on this signal.
    emit finished();
}
