#include "document/scenadocumento.h"

#include <atomic>

#include <QGraphicsScene>

namespace {

// The last scene found, by thread: every element asks for its scene many
// times over (its bounds, its changes), and the cast across the scene's
// bases costs hundreds of instructions. Any document scene that goes
// makes every thread's entry stale.
std::atomic<quint64> s_scenePassate{0};

struct UltimaScena
{
    const QGraphicsScene* grafica = nullptr;
    ScenaDocumento* scena = nullptr;
    quint64 passate = 0;
};

thread_local UltimaScena t_ultima;

} // namespace

ScenaDocumento::~ScenaDocumento()
{
    s_scenePassate.fetch_add(1, std::memory_order_acq_rel);
}

ScenaDocumento* ScenaDocumento::di(const QGraphicsScene* scene)
{
    if (!scene)
        return nullptr;
    UltimaScena& last = t_ultima;
    const quint64 passate = s_scenePassate.load(std::memory_order_acquire);
    if (last.grafica == scene && last.passate == passate)
        return last.scena;
    ScenaDocumento* found = dynamic_cast<ScenaDocumento*>(const_cast<QGraphicsScene*>(scene));
    // Only a document scene is kept: its going clears the entry, which a
    // plain scene's would not.
    if (found)
        last = {scene, found, passate};
    return found;
}

Documento* ScenaDocumento::documentoDi(const QGraphicsScene* scene)
{
    const ScenaDocumento* own = di(scene);
    return own ? own->mainWin() : nullptr;
}
