#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <OgreEdgeListBuilder.h>
#include <OgrePrerequisites.h>
#include <OgreVector.h>

#include "geometry3d/corpoinlotto.h"

namespace Ogre {
class Entity;
class HardwareBuffer;
class Mesh;
class MovableObject;
class SceneManager;
class SceneNode;
class SubMesh;
} // namespace Ogre

// The bodies of each floor drawn from one mesh of the floor, one submesh a
// material, instead of one draw a submesh of every body. A full build
// writes each body's triangles straight into its floor's batch, in world
// positions, and keeps of the body a record (CorpoInLotto) on the node its
// entity would have had: no mesh or entity of its own. A body taken out
// (edited, moved, turned) has its triangles in the batch drawn together
// into nothing, and is drawn by itself from then on. With cast shadows the
// batch casts them from the edges each body has by itself, so that its
// shadow volumes are the bodies' own, and a body taken out has its corners
// in the batch drawn together too, which leaves nothing of it in the
// batch's shadows.
class Lotti3D
{
public:
    using Parte = CorpoInLotto::Parte;

    Lotti3D();
    ~Lotti3D();
    Lotti3D(const Lotti3D&) = delete;
    Lotti3D& operator=(const Lotti3D&) = delete;

    // A full build, on the scene of manager, with cast shadows or without:
    // the floors one after the other, each element's bodies built into
    // meshes from bozza, made records by corpo, taken by accogli once
    // placed, the floor's batch made by chiudiPiano; finisci ends it.
    void inizia(Ogre::SceneManager* manager, bool shadows);
    // A node below none for a body of the build; finisci puts it in the
    // scene graph, or leaves it out.
    Ogre::SceneNode* nodo();
    // One of them destroyed during the build.
    void dimenticaNodo(const Ogre::SceneNode* node);
    // A mesh for a body of the build, kept by no manager: its builder
    // widens its bounds, and gives its submeshes to pezzo instead.
    Ogre::MeshPtr bozza(const std::string& name);
    bool inBozza(const Ogre::Mesh* mesh) const;
    bool senzaPezzi(const Ogre::Mesh* mesh) const;
    void pezzo(const Ogre::Mesh* mesh, CorpoInLotto::Pezzo piece);
    // The record of the body built in the mesh, which it takes over; an
    // empty one's mesh is given up with scarta.
    CorpoInLotto* corpo(const Ogre::MeshPtr& bozza);
    void scarta(const Ogre::Mesh* mesh);
    // The records made since the last call, on their placed nodes: those
    // the floor's batch can draw as they would be drawn alone go into it;
    // the others are given back, still holding their pieces, to be drawn
    // by themselves (then togli).
    std::vector<CorpoInLotto*> accogli();
    // The floor's batch made of what it took: a node of its own at the
    // origin.
    void chiudiPiano();
    // The build over: a body's top node whose bodies are all drawn by the
    // batches, with no box shown, stays out of the scene graph, so that a
    // frame walks only what it draws; the others go below the root.
    void finisci();

    // A record's submeshes in its node's frame: the pieces it holds while
    // built, or read back from its batch (within the rounding of the
    // world positions).
    static std::vector<CorpoInLotto::Pezzo> pezziDi(CorpoInLotto* record);
    // The record gone: its triangles in its batch drawn together into
    // nothing, its node left and the record deleted.
    void togli(CorpoInLotto* record);
    // A body out of the scene graph comes back into it, below the root:
    // it shows its selection box there, or leaves its batch.
    void rientra(const Ogre::MovableObject* body);
    // Forgotten with the scene that held the batches: the records deleted.
    void svuota();

    // Whether the object is a batch; a record (a body a batch draws), and
    // the record it is, or null.
    static bool lotto(const Ogre::MovableObject* object);
    static bool inLotto(const Ogre::MovableObject* object);
    static CorpoInLotto* record(Ogre::MovableObject* object);
    static const CorpoInLotto* record(const Ogre::MovableObject* object);
    // A record's triangles in world positions, as OgreRay reads an
    // entity's: vertices and three indices into them a triangle.
    static void triangoli(const CorpoInLotto* record, std::vector<Ogre::Vector3>& vertices,
                          std::vector<std::uint64_t>& indices);
    // The sum of a record's vertices in world positions, and their count.
    static Ogre::Vector3 sommaVertici(const CorpoInLotto* record, size_t& count);

    // A new submesh of mesh in the layout every element builder writes and
    // a batch reads and writes: position, normal and one pair of texture
    // coordinates, kFloat floats a vertex interleaved in one buffer, and
    // 32-bit indices, both with a copy in memory (picking, the centroid and
    // the shadows' edge lists read them back). No material yet.
    static constexpr size_t kFloat = 8;
    static Ogre::SubMesh* sottomesh(Ogre::Mesh& mesh, const std::vector<float>& vertices,
                                    const std::vector<Ogre::uint32>& indices);
    // Whether a buffer reads back without the GPU: it keeps a copy in
    // memory, or lives there alone.
    static bool leggibile(const Ogre::HardwareBuffer* buffer);
    // The parts of a body in its batch in the order of its submeshes;
    // empty for one drawn by itself.
    std::vector<Parte> parti(const Ogre::MovableObject* body) const;
    Ogre::Entity* lottoDi(const Ogre::MovableObject* body) const;
    int numeroCorpi() const { return int(m_corpi.size()); }
    const std::vector<CorpoInLotto*>& corpi() const { return m_corpi; }

private:
    // One material's triangles of a floor in world positions, filled up to
    // its submesh's share and then sent to the GPU; with cast shadows the
    // edges of its triangles, each body's own.
    struct Gruppo
    {
        std::string materiale;
        unsigned short sub = 0;
        bool pieno = false;
        std::vector<float> vertici;
        std::vector<Ogre::uint32> indici;
        // The parts it holds: the record and which of its parts.
        std::vector<std::pair<CorpoInLotto*, size_t>> parti;
        size_t numeroVertici = 0;
        std::vector<Ogre::EdgeData::Triangle> triangoli;
        std::vector<Ogre::Vector4> normali;
        std::vector<Ogre::EdgeData::Edge> spigoli;
    };
    Gruppo& gruppo(const std::string& material, size_t vertices);
    void scrivi(CorpoInLotto* record, const Ogre::Vector3& at, const Ogre::Quaternion& turn);
    void spigoliDi(const CorpoInLotto* record, const std::vector<const Gruppo*>& groups);
    void chiudi(Gruppo& group);
    static bool unibile(const CorpoInLotto* record, bool shadows);
    static void raccogli(const Parte& part);
    void aggiungiCorpo(CorpoInLotto* record);

    Ogre::SceneManager* m_manager = nullptr;
    bool m_ombre = false;
    std::uint64_t m_numero = 0;
    // Every record, and each one's place in the list.
    std::vector<CorpoInLotto*> m_corpi;
    std::unordered_map<const CorpoInLotto*, size_t> m_posto;
    // The build's meshes with their bodies' pieces, and the records not yet
    // taken.
    std::unordered_map<const Ogre::Mesh*, std::vector<CorpoInLotto::Pezzo>> m_bozze;
    std::vector<CorpoInLotto*> m_nuovi;
    // The floor being batched: its mesh, its groups by material and piece,
    // the piece being filled of each material, and whether its edges are
    // all shared.
    Ogre::MeshPtr m_mesh;
    std::vector<std::unique_ptr<Gruppo>> m_gruppi;
    std::map<std::string, Gruppo*> m_aperto;
    Ogre::AxisAlignedBox m_limiti;
    bool m_chiuso = true;
    std::vector<CorpoInLotto*> m_delPiano;
    // The build's top nodes, and its batches' nodes, below none until
    // finisci.
    std::vector<Ogre::SceneNode*> m_cime;
    std::vector<Ogre::SceneNode*> m_nodiLotti;
    // Reused by each body's edges: its corners by position, and its edges
    // waiting for their second triangle by their shared corners.
    struct Attesa;
    std::unique_ptr<Attesa> m_attesa;
};
