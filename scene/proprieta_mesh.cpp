// The rows of the property table for meshes.
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "document/vista3d.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "scene/propertykinds.h"
#include "scene/scene.h"
#include "scene/tabellaproprieta.h"
#include "scene/rigacampo.h"
#include "styles/ctipomateriale.h"

namespace {

// The mesh's body, or the object's it is part of, built again in its new
// material; without one it shows the neutral one.
void materialeMesh3D(Documento* w, CTipoMeshRec* mesh)
{
    if (w->vista3D()->presente() && (mesh->get3DOgreModel() || CTipoObjRec::finddFirsObj(mesh)))
        mesh->applicaMeteriali(mesh->materiale());
}

bool cambiaQuotaMesh(Documento* w, QGraphicsItem* item, qreal level)
{
    auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item);
    if (!mesh)
        return false;
    mesh->m_meshQuota = level;
    // The level places the whole body: it is built again at its height.
    if (w->vista3D()->presente())
        w->vista3D()->updateMesh(mesh);
    if (w)
        w->finestra()->usaRenderOneFrame();
    return true;
}

bool cambiaPendenzaMesh(Documento* w, QGraphicsItem* item, qreal slope)
{
    auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item);
    if (!mesh)
        return false;
    // The slope is what the next height tool uses: the heights stay.
    mesh->pendenzaSol = slope;
    if (w)
        w->finestra()->usaRenderOneFrame();
    return true;
}

// A flag of one mesh that changes only how it is drawn.
template <auto Set>
bool cambiaDisegnoMesh(Documento*, QGraphicsItem* item, bool visible)
{
    auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item);
    if (!mesh)
        return false;
    (mesh->*Set)(visible);
    mesh->update();
    return true;
}

bool cambiaMeshSmussa(Documento* w, QGraphicsItem* item, bool smooth)
{
    auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item);
    if (!mesh)
        return false;
    mesh->smussaSuperficie = smooth;
    mesh->update3D();
    if (w)
        w->finestra()->usaRenderOneFrame();
    return true;
}

bool cambiaMappaturaMesh(Documento* w, QGraphicsItem* item, int kind)
{
    auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item);
    if (!mesh)
        return false;
    mesh->tipoMappatura = kind;
    // Coordinates of the old mapping would contradict the new one.
    mesh->uv.clear();
    if (w)
        w->finestra()->usaRenderOneFrame();
    return true;
}

// One value of the meshes, read with Get (a member or a reader) and written
// on the default mesh with Set; the selected meshes take it through Change
// with its refreshes.
template <typename V, auto Get, auto Set, bool (*Change)(Documento*, QGraphicsItem*, V)>
const typename PropertyCommand<V>::Kind& meshKind()
{
    static const typename PropertyCommand<V>::Kind kind = [] {
        typename PropertyCommand<V>::Kind k;
        k.types = {TYPE_MESH};
        k.read = [](QGraphicsItem* item) {
            auto* mesh = static_cast<CTipoMeshRec*>(item);
            if constexpr (std::is_member_function_pointer_v<decltype(Get)>)
                return V((mesh->*Get)());
            else
                return V(mesh->*Get);
        };
        k.field = rigacampo_detail::campoDi<V>();
        k.apply = [](Documento* w, QGraphicsItem* item, const V& v) {
            if (CTipoMeshRec* def = w->defaultMesh(); item == def) {
                if constexpr (std::is_member_function_pointer_v<decltype(Set)>) {
                    (def->*Set)(v);
                } else {
                    using M = std::remove_reference_t<decltype(def->*Set)>;
                    def->*Set = M(v);
                }
                return true;
            }
            return w->scene() && Change(w, item, v);
        };
        k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultMesh(); };
        k.pending3D = true;
        k.pannello = kMeshPanel;
        return k;
    }();
    return kind;
}

} // namespace

void righeMesh(TabellaProprieta& t)
{
    // Whether the listed meshes draw their edges, or of the default mesh when none is listed.
    t.aggiungi(Proprieta::BordiVisibiliMesh, QT_TRANSLATE_NOOP("QObject", "Bordi visibili"),
               meshKind<bool, &CTipoMeshRec::bordiVisibili, &CTipoMeshRec::setBordiVisibili,
                        cambiaDisegnoMesh<&CTipoMeshRec::setBordiVisibili>>());
    // The texture mapping of the listed meshes (0 along Z, 1 along X, 2 along Y), or of the default mesh when
    // none is listed.
    t.aggiungi(
        Proprieta::MappaturaMesh, QT_TRANSLATE_NOOP("QObject", "Tipo di mappatura"),
        meshKind<int, &CTipoMeshRec::tipoMappatura, &CTipoMeshRec::tipoMappatura, cambiaMappaturaMesh>());
    // The 3D material of the listed meshes. With no mesh listed the default
    // mesh takes it.
    t.aggiungi(
         Proprieta::MaterialeMesh, QT_TRANSLATE_NOOP("QObject", "Materiale"),
         rigaCampoOgnuno<CTipoMateriale*, &CTipoMeshRec::materiale, &CTipoMeshRec::setMateriale,
                         &Documento::defaultMesh, materialeMesh3D, conScena<CTipoMateriale*>>(-1, Con3D))
        .pannelloDopo = kMeshPanel;
    // Whether the listed meshes are smoothed in 3D, or of the default mesh when none is listed.
    t.aggiungi(
        Proprieta::MeshSmussa, QT_TRANSLATE_NOOP("QObject", "Smussa superficie"),
        meshKind<bool, &CTipoMeshRec::smussaSuperficie, &CTipoMeshRec::smussaSuperficie, cambiaMeshSmussa>());
    // The slope of the listed meshes, in degrees, or of the default mesh when none is listed.
    t.aggiungi(Proprieta::PendenzaMesh, QT_TRANSLATE_NOOP("QObject", "Pendenza"),
               meshKind<qreal, &CTipoMeshRec::pendenzaSol, &CTipoMeshRec::pendenzaSol, cambiaPendenzaMesh>());
    // The level of the listed meshes, or of the default mesh when none is listed.
    t.aggiungi(Proprieta::QuotaMesh, QT_TRANSLATE_NOOP("QObject", "Quota"),
               meshKind<qreal, &CTipoMeshRec::m_meshQuota, &CTipoMeshRec::m_meshQuota, cambiaQuotaMesh>());
    // Whether the listed meshes draw their grid, or of the default mesh when none is listed.
    t.aggiungi(Proprieta::ReticoloVisibileMesh, QT_TRANSLATE_NOOP("QObject", "Reticolo visibile"),
               meshKind<bool, &CTipoMeshRec::reticoloVisibile, &CTipoMeshRec::setReticoloVisibile,
                        cambiaDisegnoMesh<&CTipoMeshRec::setReticoloVisibile>>());
}
