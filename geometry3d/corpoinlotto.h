#pragma once

#include <string>
#include <vector>

#include <OgreAxisAlignedBox.h>
#include <OgreMesh.h>
#include <OgreMovableObject.h>

namespace Ogre {
class Entity;
class SubMesh;
} // namespace Ogre

// A body its floor's batch draws, kept as a record beside the batch rather
// than as a mesh and an entity of its own: the name its mesh would bear,
// its bounds in the frame of its node (which places it as it would place
// the entity, out of the scene graph until it shows its selection box),
// and where each of its submeshes lies in the batch. It draws nothing;
// the element holds it as its body, and it is picked, boxed and centred on
// through what it records. While its element is being built it holds its
// triangles a part, in its node's frame, until they go into the batch.
class CorpoInLotto : public Ogre::MovableObject
{
public:
    static const Ogre::String kTipo;

    // Where one submesh of the body lies in its batch's submesh of its
    // material, in world positions.
    struct Parte
    {
        const Ogre::SubMesh* sub = nullptr;
        // Which submesh of the body it is.
        unsigned indice = 0;
        size_t primoVertice = 0;
        size_t vertici = 0;
        size_t primoIndice = 0;
        size_t indici = 0;
    };
    // One submesh of the body as its builder wrote it: its material, its
    // vertices in the builders' layout and its triangles.
    struct Pezzo
    {
        std::string materiale;
        std::vector<float> vertici;
        std::vector<Ogre::uint32> indici;
    };

    // bozza is the mesh its builder filled its bounds into.
    CorpoInLotto(std::string mesh, Ogre::MeshPtr bozza);

    const Ogre::String& getMovableType() const override;
    const Ogre::AxisAlignedBox& getBoundingBox() const override;
    Ogre::Real getBoundingRadius() const override;
    void _updateRenderQueue(Ogre::RenderQueue* queue) override;
    void visitRenderables(Ogre::Renderable::Visitor* visitor, bool debugRenderables) override;

    const std::string& nomeMesh() const { return m_mesh; }
    // Null until its floor's batch is made, and once it has left it.
    Ogre::Entity* lotto() const { return m_lotto; }
    const std::vector<Parte>& parti() const { return m_parti; }

    // For the batches (Lotti3D): the pieces while it is built, its bounds
    // taken from its builder's mesh once the build is over, its parts and
    // batch once it is drawn from there.
    std::vector<Pezzo>& pezzi() { return m_pezzi; }
    const std::vector<Pezzo>& pezzi() const { return m_pezzi; }
    void chiudiLimiti();
    std::vector<Parte>& parti() { return m_parti; }
    void setLotto(Ogre::Entity* batch) { m_lotto = batch; }

private:
    std::string m_mesh;
    Ogre::MeshPtr m_bozza;
    Ogre::AxisAlignedBox m_limiti;
    Ogre::Real m_raggio = 0;
    std::vector<Pezzo> m_pezzi;
    std::vector<Parte> m_parti;
    Ogre::Entity* m_lotto = nullptr;
};
