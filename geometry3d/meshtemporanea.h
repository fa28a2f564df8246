#pragma once

#include <memory>

class CTipoMeshRec;
class Documento;
class QGraphicsItem;

// A triangle mesh for one builder call: the view's window as owner, no
// change signals, never drawn on the plan while it sits under parent (which
// puts it on the element's floor), taken out of the scene when it goes.
class MeshTemporanea
{
public:
    MeshTemporanea(Documento* window, QGraphicsItem* parent);
    ~MeshTemporanea();
    MeshTemporanea(const MeshTemporanea&) = delete;
    MeshTemporanea& operator=(const MeshTemporanea&) = delete;

    CTipoMeshRec* get() const { return m_mesh.get(); }
    CTipoMeshRec* operator->() const { return m_mesh.get(); }

private:
    std::unique_ptr<CTipoMeshRec> m_mesh;
};
