// The rows of the property table for meshes.
#include "document/documento.h"
#include "elements/ctipomeshrec.h"
#include "scene/propertykinds.h"
#include "scene/scene.h"
#include "scene/tabellaproprieta.h"

// The 3D material of the listed meshes. With no mesh listed the default
// mesh takes it.
namespace rigaMaterialeMesh {

using Command = PropertyCommand<CTipoMateriale*>;

Command::Kind kindOfMesh()
{
    Command::Kind k;
    k.types = {TYPE_MESH};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoMeshRec*>(item)->materiale(); };
    k.field = &ElaboratedItems::mat;
    k.apply = [](Documento* w, QGraphicsItem* item, CTipoMateriale* const& material) {
        return w->scene()->changeMaterialeMeshItem(item, material);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultMesh(); };
    k.pending3D = true;
    return k;
}

const Command::Kind kMeshKind = kindOfMesh();

} // namespace rigaMaterialeMesh

void righeMesh(TabellaProprieta& t)
{
    // Whether the listed meshes draw their edges, or of the default mesh when none is listed.
    t.aggiungi(Proprieta::BordiVisibiliMesh, QT_TRANSLATE_NOOP("QObject", "Bordi visibili"),
               meshKind<bool, &CTipoMeshRec::bordiVisibili, &CTipoMeshRec::setBordiVisibili,
                        &Scene::changeBordoVisibiliMeshItem>());
    // The texture mapping of the listed meshes (0 along Z, 1 along X, 2 along Y), or of the default mesh when
    // none is listed.
    t.aggiungi(Proprieta::MappaturaMesh, QT_TRANSLATE_NOOP("QObject", "Tipo di mappatura"),
               meshKind<int, &CTipoMeshRec::tipoMappatura, &CTipoMeshRec::tipoMappatura,
                        &Scene::changeMappaturaMeshItem>());
    t.aggiungi(Proprieta::MaterialeMesh, QT_TRANSLATE_NOOP("QObject", "Materiale"),
               rigaMaterialeMesh::kMeshKind)
        .pannelloDopo = kMeshPanel;
    // Whether the listed meshes are smoothed in 3D, or of the default mesh when none is listed.
    t.aggiungi(Proprieta::MeshSmussa, QT_TRANSLATE_NOOP("QObject", "Smussa superficie"),
               meshKind<bool, &CTipoMeshRec::smussaSuperficie, &CTipoMeshRec::smussaSuperficie,
                        &Scene::changeMeshSmussaItem>());
    // The slope of the listed meshes, in degrees, or of the default mesh when none is listed.
    t.aggiungi(Proprieta::PendenzaMesh, QT_TRANSLATE_NOOP("QObject", "Pendenza"),
               meshKind<qreal, &CTipoMeshRec::pendenzaSol, &CTipoMeshRec::pendenzaSol,
                        &Scene::changePendenzaMeshItem>());
    // The level of the listed meshes, or of the default mesh when none is listed.
    t.aggiungi(Proprieta::QuotaMesh, QT_TRANSLATE_NOOP("QObject", "Quota"),
               meshKind<qreal, &CTipoMeshRec::m_meshQuota, &CTipoMeshRec::m_meshQuota,
                        &Scene::changeQuotaMeshItem>());
    // Whether the listed meshes draw their grid, or of the default mesh when none is listed.
    t.aggiungi(Proprieta::ReticoloVisibileMesh, QT_TRANSLATE_NOOP("QObject", "Reticolo visibile"),
               meshKind<bool, &CTipoMeshRec::reticoloVisibile, &CTipoMeshRec::setReticoloVisibile,
                        &Scene::changeReticoloVisibileMeshItem>());
}
