#include "document/scenadocumento.h"

#include <atomic>

#include <QGraphicsScene>

namespace {

// Each element a selection changes asks whose scene its own is, and a
// cross cast costs as much as the rest of its change: the last answer is
// kept while no document's scene has gone since.
std::atomic<quint64> scenePassate{0};

struct UltimaRisposta
{
    const QGraphicsScene* scena = nullptr;
    ScenaDocumento* propria = nullptr;
    quint64 passate = 0;
};

thread_local UltimaRisposta ultima;

} // namespace

ScenaDocumento::~ScenaDocumento()
{
    // Its place may hold another scene next.
    scenePassate.fetch_add(1, std::memory_order_acq_rel);
}

ScenaDocumento* ScenaDocumento::di(const QGraphicsScene* scene)
{
    if (!scene)
        return nullptr;
    const quint64 passate = scenePassate.load(std::memory_order_acquire);
    UltimaRisposta& u = ultima;
    if (u.scena == scene && u.passate == passate)
        return u.propria;
    auto* own = dynamic_cast<ScenaDocumento*>(const_cast<QGraphicsScene*>(scene));
    // Only a document's scene is kept: a plain one may become a document's
    // as it is being made.
    if (own)
        u = UltimaRisposta{scene, own, passate};
    return own;
}
Documento* ScenaDocumento::documentoDi(const QGraphicsScene* scene)
{
    const ScenaDocumento* own = di(scene);
    return own ? own->mainWin() : nullptr;
}
