#pragma once

#include <memory>

class CTipoMeshRec;
class Documento;
class QGraphicsItem;

// A triangle mesh for one builder call: the view's window as owner, no
// change signals, never drawn. Under parent it stands on the element's
// floor, in the scene, taken out when it goes; without one it stays out of
// any scene, which costs nothing: an item put in the scene and taken out
// again makes the scene search the items it has not prepared yet, which
// after a drawing is read are all of them.
class MeshTemporanea
{
public:
    explicit MeshTemporanea(Documento* window, QGraphicsItem* parent = nullptr);
    ~MeshTemporanea();
    MeshTemporanea(const MeshTemporanea&) = delete;
    MeshTemporanea& operator=(const MeshTemporanea&) = delete;

    CTipoMeshRec* get() const { return m_mesh.get(); }
    CTipoMeshRec* operator->() const { return m_mesh.get(); }

private:
    std::unique_ptr<CTipoMeshRec> m_mesh;
};
