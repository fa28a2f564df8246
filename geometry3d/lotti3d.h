#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QVector>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <OgrePrerequisites.h>

namespace Ogre {
class Entity;
class HardwareBuffer;
class SceneNode;
class Mesh;
class SceneManager;
class SubMesh;
} // namespace Ogre

class CTipoLucRec;

// The unchanged bodies of each floor drawn from one mesh of the floor, one
// submesh a material, instead of one draw a submesh of every body. Each
// body keeps its entity and node (picking, the selection box, the edits),
// only left out of the drawing while its batch draws it; taken out, its
// triangles in the batch become degenerate and its entity draws again.
// With cast shadows the batch casts them from the edges each body has by
// itself, so that its shadow volumes are the bodies' own; a body taken out
// has its corners in the batch drawn together too, which leaves nothing of
// it in the batch's shadows.
class Lotti3D
{
public:
    // Where one submesh of a body lies in its batch's submesh of its
    // material: world positions.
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

    // The bodies of the floors' elements that can be merged go into one
    // batch a floor, on a node of its own at the origin.
    void costruisci(Ogre::SceneManager* manager, const QList<CTipoLucRec*>& floors, bool shadows);
    // The body drawn by itself again; nothing for one in no batch.
    void togli(Ogre::Entity* body);
    // A body its batch draws, with nothing below its node drawn otherwise
    // nor boxed, is out of the scene graph, so that a frame walks only what
    // it draws: picked from the index of the boxes, it comes back into the
    // graph to show its selection box or to leave its batch.
    void rientra(const Ogre::Entity* body);
    // Forgotten with the scene that held the batches.
    void svuota();

    // Whether the entity is a batch, or a body a batch draws.
    static bool lotto(const Ogre::Entity* entity);
    static bool inLotto(const Ogre::Entity* entity);
    // A new submesh of mesh in the layout every element builder writes and
    // a batch reads and writes: position, normal and one pair of texture
    // coordinates, kFloat floats a vertex interleaved in one buffer, and
    // 32-bit indices, both with a copy in memory (picking, the centroid and
    // the shadows' edge lists read them back). No material yet.
    // With inMemoria the buffers are in memory alone, for a body a batch is
    // to draw: nothing of it goes to the GPU (sullaScheda sends it there if
    // no batch takes it).
    static constexpr size_t kFloat = 8;
    static Ogre::SubMesh* sottomesh(Ogre::Mesh& mesh, const std::vector<float>& vertices,
                                    const std::vector<Ogre::uint32>& indices, bool inMemoria = false);
    static void sullaScheda(Ogre::Mesh& mesh);
    // Whether a buffer reads back without the GPU: it keeps a copy in
    // memory, or lives there alone.
    static bool leggibile(const Ogre::HardwareBuffer* buffer);
    // The parts of a body in its batch in the order of its submeshes;
    // empty for one drawn by itself.
    QVector<Parte> parti(const Ogre::Entity* body) const { return m_parti.value(body); }
    Ogre::Entity* lottoDi(const Ogre::Entity* body) const { return m_lottoDi.value(body); }
    int numeroCorpi() const { return m_parti.size(); }

private:
    // One material's triangles of a floor, in world positions.
    struct Gruppo
    {
        std::string materiale;
        std::vector<float> vertici;
        std::vector<Ogre::uint32> indici;
        std::vector<std::pair<Ogre::Entity*, Parte>> parti;
    };
    void aggiungi(std::map<std::string, Gruppo>& gruppi, Ogre::Entity* body);
    // A part's corners in its batch drawn together, in the copy the shadow
    // volumes extrude too.
    static void raccogli(const Parte& part);
    void unisci(Ogre::SceneManager* manager, std::map<std::string, Gruppo>& gruppi, bool shadows);
    // The batch's edges for its shadows: each body's own, in one list.
    static void spigoli(Ogre::Mesh& batch, const std::vector<std::pair<Ogre::Entity*, Parte>>& parts);

    void fuoriDalGrafo(Ogre::SceneManager* manager);

    QHash<const Ogre::Entity*, QVector<Parte>> m_parti;
    QSet<Ogre::SceneNode*> m_fuori;
    QHash<const Ogre::Entity*, Ogre::Entity*> m_lottoDi;
    quint64 m_numero = 0;
    bool m_ombre = false;
    // The submesh of each material being filled on the floor being batched.
    std::map<std::string, int> m_pezzo;
};
