#pragma once

#include <QImage>
#include <QObject>
#include <QTime>

#include <atomic>

#include "core/globaliunit.h"

class Documento;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QGraphicsView;

// Runs one photoreal pass beside the GUI thread. It keeps its own copies of
// the two settings records, taken on the GUI thread when it is made, so the
// pass never reads what the window may change meanwhile. It lives on the GUI
// thread; only run() goes elsewhere, and what it emits reaches the window
// queued.
class OSPRayWorker : public QObject
{
    Q_OBJECT

public:
    OSPRayWorker(Documento* doc, QGraphicsView* view, QGraphicsScene* scene, QGraphicsPixmapItem* item,
                 const PreferencesOSPray* settings, const ImageOptionOSPray* imageOptions,
                 std::atomic<bool>* stop, QTime inizio);

    const PreferencesOSPray& settings() const { return m_settings; }
    const ImageOptionOSPray& imageOptions() const { return m_imageOptions; }
    // When the window started the rendering, for the remaining time.
    QTime inizio() const { return m_inizio; }

public slots:
    void run();

signals:
    void finished();
    void pixmapReady(const QImage& frame);
    void progressMessage(const QString& text);

private:
    Documento* m_doc;
    QGraphicsView* m_view;
    QGraphicsScene* m_scene;
    QGraphicsPixmapItem* m_item;
    PreferencesOSPray m_settings;
    ImageOptionOSPray m_imageOptions;
    std::atomic<bool>* m_stop;
    QTime m_inizio;
};
