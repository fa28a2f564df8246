/*
 * Merges the triangles of many bodies into a few meshes, one for each floor. After inizia, drafts
 * are filled by bozza and pezzo, and corpo turns a draft into a record; accogli writes the records
 * that can be merged into groups by material and hands back the others. chiudiPiano makes the
 * groups one mesh and one entity, and finisci hangs the nodes in the scene. Later calls read a
 * body back from the shared buffers through its parts, or take it out with togli. The records
 * belong to m_corpi until togli or svuota deletes them.
 */
#include "geometry3d/lotti3d.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreMath.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include "geometry3d/ogre3dwin.h"

namespace {

// The key under which chiudiPiano marks a batch's entity and by which lotto knows it again.
constexpr const char* kLotto = "lotto3d";
constexpr size_t kPasso = Lotti3D::kFloat * sizeof(float);
// A shadow volume addresses a submesh's corners and their extruded copies
// with 16-bit indices: with cast shadows a batch's submesh holds at most
// this many corners. Without, a submesh goes to the GPU once it holds this
// many, so that no floor's copy waits whole in memory.
constexpr size_t kVerticiOmbra = 32767;
constexpr size_t kVerticiLotto = size_t(1) << 20;
// A triangle of the batch's edges while its floor is filled: its group in
// the high bits, its place among the group's triangles below.
constexpr int kBitTriangolo = 40;

// Place 5 of group 2 becomes 2 * 2^40 + 5. The final place is unknown while groups still grow, so
// chiudiPiano replaces these numbers once the groups' sizes are fixed.
size_t triangoloDi(size_t group, size_t local)
{
    return (group << kBitTriangolo) | local;
}

// The elements of a batch's submesh, which with cast shadows keeps its
// positions in a buffer of their own.
struct Elemento
{
    Ogre::HardwareVertexBufferSharedPtr buffer;
    size_t offset = 0;
    size_t passo = 0;
};

// A semantic the declaration lacks gives an empty buffer, which Lettura::apri answers with null.
Elemento elemento(const Ogre::VertexData* data, Ogre::VertexElementSemantic semantic)
{
    Elemento out;
    const Ogre::VertexElement* e = data->vertexDeclaration->findElementBySemantic(semantic);
    if (!e)
        return out;
    out.buffer = data->vertexBufferBinding->getBuffer(e->getSource());
    out.offset = e->getOffset();
    out.passo = out.buffer ? out.buffer->getVertexSize() : 0;
    return out;
}

// The buffers of some elements read through their copies in memory, each
// locked once however many of the elements it holds.
class Lettura
{
public:
    Lettura() = default;
    Lettura(const Lettura&) = delete;
    Lettura& operator=(const Lettura&) = delete;
    ~Lettura()
    {
        for (const auto& [buffer, bytes] : m_aperti)
            buffer->unlock();
    }
    // The first float of the element at vertex 0; null when its buffer
    // keeps no copy in memory.
    const unsigned char* apri(const Elemento& e)
    {
        if (!e.buffer || !Lotti3D::leggibile(e.buffer.get()))
            return nullptr;
        // Position, normal and texture coordinates may share one buffer, and a buffer already
        // locked must not be locked again: the pointer of the first lock serves them all.
        for (const auto& [buffer, bytes] : m_aperti)
            if (buffer == e.buffer.get())
                return bytes + e.offset;
        const auto* bytes = static_cast<const unsigned char*>(e.buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
        m_aperti.emplace_back(e.buffer.get(), bytes);
        return bytes + e.offset;
    }

private:
    std::vector<std::pair<Ogre::HardwareBuffer*, const unsigned char*>> m_aperti;
};

// base already includes the element's offset, as apri returns it, so just whole strides are added.
const float* alVertice(const unsigned char* base, const Elemento& e, size_t vertex)
{
    return reinterpret_cast<const float*>(base + vertex * e.passo);
}

// Each world position of a part, read from its batch; false when the
// batch's buffer keeps no copy in memory.
template <typename F>
bool posizioni(const Lotti3D::Parte& part, F&& f)
{
    const Elemento pe = elemento(part.sub->vertexData, Ogre::VES_POSITION);
    Lettura lettura;
    const unsigned char* p = lettura.apri(pe);
    if (!p)
        return false;
    for (size_t k = part.primoVertice; k < part.primoVertice + part.vertici; ++k) {
        const float* pp = alVertice(p, pe, k);
        f(Ogre::Vector3(pp[0], pp[1], pp[2]));
    }
    return true;
}

// One vertex in the builders' layout.
void scriviVertice(float* out, const Ogre::Vector3& position, const Ogre::Vector3& normal, const float* uv)
{
    out[0] = position.x;
    out[1] = position.y;
    out[2] = position.z;
    out[3] = normal.x;
    out[4] = normal.y;
    out[5] = normal.z;
    out[6] = uv[0];
    out[7] = uv[1];
}

// The buffer is returned locked, and whoever gets a pointer has to unlock it; on null nothing was
// locked. The pointer stands at the submesh's first index, not at a part's, and the cast relies on
// the 32-bit indices that riempi writes.
const Ogre::uint32* indiciDi(const Ogre::SubMesh* sub)
{
    const Ogre::HardwareIndexBufferSharedPtr& buffer = sub->indexData->indexBuffer;
    if (!Lotti3D::leggibile(buffer.get()))
        return nullptr;
    return static_cast<const Ogre::uint32*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
}

// Makes the submesh's own buffers from interleaved vertices: position at byte 0, normal at 12,
// texture coordinates at 24. The layout must stay in step with scriviVertice and with the offsets
// used on the float arrays.
void riempi(Ogre::SubMesh* sub, const std::vector<float>& vertices, const std::vector<Ogre::uint32>& indices)
{
    const size_t n = vertices.size() / Lotti3D::kFloat;
    sub->useSharedVertices = false;
    sub->vertexData = OGRE_NEW Ogre::VertexData();
    Ogre::VertexDeclaration* decl = sub->vertexData->vertexDeclaration;
    decl->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    decl->addElement(0, 12, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    decl->addElement(0, 24, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
    auto& buffers = Ogre::HardwareBufferManager::getSingleton();
    // The last argument asks for a copy in memory. leggibile looks for it, and without it the
    // readers further down would find no vertices or indices.
    Ogre::HardwareVertexBufferSharedPtr vb =
        buffers.createVertexBuffer(kPasso, n, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    vb->writeData(0, vertices.size() * sizeof(float), vertices.data(), true);
    sub->vertexData->vertexBufferBinding->setBinding(0, vb);
    sub->vertexData->vertexStart = 0;
    sub->vertexData->vertexCount = n;
    Ogre::HardwareIndexBufferSharedPtr ib = buffers.createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_32BIT, indices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    ib->writeData(0, indices.size() * sizeof(Ogre::uint32), indices.data(), true);
    sub->indexData->indexBuffer = ib;
    sub->indexData->indexStart = 0;
    sub->indexData->indexCount = indices.size();
}

// Spreads the high bits over the low ones, since the tables keep just the low bits of the result
// as a slot number.
std::uint64_t mescola(std::uint64_t h)
{
    h ^= h >> 31;
    h *= 0x9E3779B97F4A7C15ULL;
    h ^= h >> 29;
    return h;
}

} // namespace

// A body's corners by position and its edges waiting for their second
// triangle, as OGRE's edge list builder keeps them, in tables reused from
// one body to the next.
struct Lotti3D::Attesa
{
    // A slot counts as filled while its giro equals the table's, so raising the table's giro
    // empties it without touching the slots.
    struct Vertice
    {
        std::uint32_t giro = 0;
        std::uint32_t indice = 0;
        float p[3];
    };
    // The queue of edges waiting in one direction between two shared corners: testa and fondo are
    // places in voci, -1 when none waits.
    struct Coda
    {
        std::uint32_t giro = 0;
        std::int32_t testa = -1;
        std::int32_t fondo = -1;
        std::uint64_t chiave = 0;
    };
    // Edges are named by their index in the group's spigoli and followers by their place in voci,
    // as both vectors move their elements when they grow.
    struct Voce
    {
        Gruppo* gruppo;
        size_t spigolo;
        std::int32_t dopo;
    };

    std::vector<Vertice> vertici;
    std::vector<Coda> code;
    std::vector<Voce> voci;
    std::uint32_t giro = 0;
    std::uint32_t comuni = 0;
    // Edges that have met one triangle so far; 0 after a body's last triangle means its surface is
    // closed.
    size_t aperti = 0;

    void inizia(size_t triangles)
    {
        // A triangle can take up six slots in code, two directions for three edges, and three in
        // vertici. 100 triangles need 600, so the size becomes 1024. A power of two lets a mask
        // replace the remainder, and since it is no multiple of 6 a free slot remains to end a
        // search.
        size_t size = 64;
        while (size < 6 * triangles)
            size *= 2;
        if (vertici.size() < size) {
            vertici.assign(size, Vertice());
            code.assign(size, Coda());
            giro = 0;
        }
        // Both tables are empty for the new body. Shared corners are numbered from 0 again and
        // voci is cleared, so edges do not pair across two bodies.
        ++giro;
        comuni = 0;
        aperti = 0;
        voci.clear();
    }

    // The common corner at p: the same position, -0 and 0 alike.
    std::uint32_t comune(const Ogre::Vector3& v)
    {
        // Adding 0.0f turns -0 into 0; their bits differ and would otherwise start the search at
        // different slots.
        const float p[3] = {v.x + 0.0f, v.y + 0.0f, v.z + 0.0f};
        std::uint32_t bits[3];
        std::memcpy(bits, p, sizeof bits);
        const size_t mask = vertici.size() - 1;
        size_t k = size_t(mescola((std::uint64_t(bits[0]) << 32 | bits[1]) ^ mescola(bits[2]))) & mask;
        for (;; k = (k + 1) & mask) {
            Vertice& slot = vertici[k];
            if (slot.giro != giro) {
                slot.giro = giro;
                slot.indice = comuni++;
                std::memcpy(slot.p, p, sizeof p);
                return slot.indice;
            }
            // The full position is compared, as different corners can meet in one slot. A
            // coordinate that is not a number equals nothing, so such a corner gets a new index
            // each time.
            if (slot.p[0] == p[0] && slot.p[1] == p[1] && slot.p[2] == p[2])
                return slot.indice;
        }
    }

    // Finds the queue of a directed edge, or claims a free slot with an empty queue for it. The
    // reference stays good for the whole body, since inizia has already given the table its size.
    Coda& coda(std::uint64_t key)
    {
        const size_t mask = code.size() - 1;
        for (size_t k = size_t(mescola(key)) & mask;; k = (k + 1) & mask) {
            Coda& slot = code[k];
            if (slot.giro != giro) {
                slot.giro = giro;
                slot.testa = slot.fondo = -1;
                slot.chiave = key;
                return slot;
            }
            if (slot.chiave == key)
                return slot;
        }
    }

    // The edge from shared corner a to b of a triangle: the second side of
    // the first one waiting from b to a, or a new one waiting.
    void spigolo(Gruppo& group, size_t triangle, size_t va, size_t vb, std::uint32_t a, std::uint32_t b)
    {
        // Neighbours wound the same way walk their common edge in opposite directions. An edge
        // from 3 to 7 waits under (3, 7); the neighbour comes with a = 7 and b = 3 and looks under
        // (3, 7).
        Coda& back = coda(std::uint64_t(b) << 32 | a);
        if (back.testa >= 0) {
            const Voce& first = voci[size_t(back.testa)];
            Ogre::EdgeData::Edge& e = first.gruppo->spigoli[first.spigolo];
            e.triIndex[1] = triangle;
            e.degenerate = false;
            // The edge that waited longest is paired first; any others on the same key move up and
            // wait for further triangles.
            back.testa = first.dopo;
            if (back.testa < 0)
                back.fondo = -1;
            --aperti;
            return;
        }
        Ogre::EdgeData::Edge e;
        e.degenerate = true;
        // Left alone, its second triangle is its first.
        e.triIndex[0] = e.triIndex[1] = triangle;
        e.sharedVertIndex[0] = a;
        e.sharedVertIndex[1] = b;
        e.vertIndex[0] = va;
        e.vertIndex[1] = vb;
        Coda& own = coda(std::uint64_t(a) << 32 | b);
        // The group's size before the push_back below is the index the new edge will have. The
        // pointer to the group is kept too, so a group must not move while a body is written.
        voci.push_back({&group, group.spigoli.size(), -1});
        const auto at = std::int32_t(voci.size() - 1);
        if (own.fondo >= 0)
            voci[size_t(own.fondo)].dopo = at;
        else
            own.testa = at;
        own.fondo = at;
        group.spigoli.push_back(e);
        ++aperti;
    }
};

Lotti3D::Lotti3D()
    : m_attesa(std::make_unique<Attesa>())
{
}

Lotti3D::~Lotti3D()
{
    svuota();
}

bool Lotti3D::lotto(const Ogre::MovableObject* object)
{
    return object && object->getMovableType() == "Entity"
           && object->getUserObjectBindings().getUserAny(kLotto).has_value();
}

const CorpoInLotto* Lotti3D::record(const Ogre::MovableObject* object)
{
    // The address of the type's string is compared, not its text: an object passes if its
    // getMovableType returns kTipo itself.
    return object && &object->getMovableType() == &CorpoInLotto::kTipo ? static_cast<const CorpoInLotto*>(object)
                                                                         : nullptr;
}

CorpoInLotto* Lotti3D::record(Ogre::MovableObject* object)
{
    return const_cast<CorpoInLotto*>(record(static_cast<const Ogre::MovableObject*>(object)));
}

bool Lotti3D::inLotto(const Ogre::MovableObject* object)
{
    // A record has a batch once chiudiPiano has run for its floor; until then the answer is false
    // even if its triangles are already in a group.
    const CorpoInLotto* r = record(object);
    return r && r->lotto();
}

std::vector<Lotti3D::Parte> Lotti3D::parti(const Ogre::MovableObject* body) const
{
    const CorpoInLotto* r = record(body);
    return r ? r->parti() : std::vector<Parte>();
}

Ogre::Entity* Lotti3D::lottoDi(const Ogre::MovableObject* body) const
{
    const CorpoInLotto* r = record(body);
    return r ? r->lotto() : nullptr;
}

// m_posto remembers each record's index in m_corpi, so togli can take one out without a search.
// The size is read before the push_back, when it is still the new index.
void Lotti3D::aggiungiCorpo(CorpoInLotto* record)
{
    m_posto[record] = m_corpi.size();
    m_corpi.push_back(record);
}

// Has to come before nodo, accogli, chiudiPiano and finisci, which use the manager. The shadow
// setting governs the size of submeshes and whether edges are gathered, so it should not change
// while a floor is being filled.
void Lotti3D::inizia(Ogre::SceneManager* manager, bool shadows)
{
    m_manager = manager;
    m_ombre = shadows;
    m_chiuso = true;
    m_limiti.setNull();
}

// The node starts without a parent and stays so until finisci decides whether it belongs in the
// scene graph.
Ogre::SceneNode* Lotti3D::nodo()
{
    Ogre::SceneNode* node = m_manager->createSceneNode();
    m_cime.push_back(node);
    return node;
}

void Lotti3D::dimenticaNodo(const Ogre::SceneNode* node)
{
    const auto it = std::find(m_cime.rbegin(), m_cime.rend(), node);
    // The base of a reverse iterator lies one past the element it names, so the base of the next
    // one is the element to erase.
    if (it != m_cime.rend())
        m_cime.erase(std::next(it).base());
}

// The mesh is built directly and not entered in the mesh manager. The empty entry makes inBozza
// true before the first piece. Drafts are keyed by address, so corpo or scarta must remove the
// entry before the mesh dies, or a later mesh at that address would find old pieces.
Ogre::MeshPtr Lotti3D::bozza(const std::string& name)
{
    Ogre::MeshPtr mesh(OGRE_NEW Ogre::Mesh(&Ogre::MeshManager::getSingleton(), name, 0, Ogre::RGN_DEFAULT));
    m_bozze[mesh.get()];
    return mesh;
}

bool Lotti3D::inBozza(const Ogre::Mesh* mesh) const
{
    return m_bozze.count(mesh) > 0;
}

// True for a draft still without pieces; a mesh that is no draft at all gives false.
bool Lotti3D::senzaPezzi(const Ogre::Mesh* mesh) const
{
    const auto it = m_bozze.find(mesh);
    return it != m_bozze.end() && it->second.empty();
}

void Lotti3D::pezzo(const Ogre::Mesh* mesh, CorpoInLotto::Pezzo piece)
{
    m_bozze[mesh].push_back(std::move(piece));
}

void Lotti3D::scarta(const Ogre::Mesh* mesh)
{
    m_bozze.erase(mesh);
}

// Moves the draft's pieces into a new record, which m_corpi owns from here and which waits in
// m_nuovi for accogli. A mesh without a draft gives a record with no pieces, which accogli later
// returns among those drawn alone.
CorpoInLotto* Lotti3D::corpo(const Ogre::MeshPtr& bozza)
{
    auto* record = new CorpoInLotto(bozza->getName(), bozza);
    const auto it = m_bozze.find(bozza.get());
    if (it != m_bozze.end()) {
        record->pezzi() = std::move(it->second);
        m_bozze.erase(it);
    }
    aggiungiCorpo(record);
    m_nuovi.push_back(record);
    return record;
}

bool Lotti3D::unibile(const CorpoInLotto* record, bool shadows)
{
    // Placed as a body below the root is, or as a frame below its wall:
    // only moved and turned, alone on its node.
    const Ogre::SceneNode* node = record->getParentSceneNode();
    const Ogre::SceneNode* parent = node ? node->getParentSceneNode() : nullptr;
    // scrivi applies a turn and a shift but no scale, hence the test for unit scale. The node may
    // have one parent but no grandparent.
    if (!node || (parent && parent->getParentSceneNode()) || node->numAttachedObjects() != 1
        || node->_getDerivedScale() != Ogre::Vector3::UNIT_SCALE || !record->getVisible()
        || !record->getUserObjectBindings().getUserAny().has_value())
        return false;
    auto& materials = Ogre::MaterialManager::getSingleton();
    for (const CorpoInLotto::Pezzo& piece : record->pezzi()) {
        // A larger piece would not fit even in a fresh submesh, because pieces are not split.
        if (shadows && piece.vertici.size() / kFloat > kVerticiOmbra)
            return false;
        // Drawn in the order of their depth, one body after another.
        const Ogre::MaterialPtr material = materials.getByName(piece.materiale, Ogre::RGN_AUTODETECT);
        if (material && material->isTransparent())
            return false;
    }
    return true;
}

std::vector<CorpoInLotto*> Lotti3D::accogli()
{
    std::vector<CorpoInLotto*> alone;
    std::vector<CorpoInLotto*> nuovi;
    // The waiting list is emptied at once, so a record is considered in one call and not again in
    // the next.
    nuovi.swap(m_nuovi);
    // Their world places: a frame is placed below its wall once built.
    Ogre::SceneNode* root = m_manager->getRootSceneNode();
    Ogre::SceneNode* last = nullptr;
    for (CorpoInLotto* record : nuovi) {
        Ogre::SceneNode* node = record->getParentSceneNode();
        // Climbs to the topmost node, or to the one just below the root.
        while (node && node->getParentSceneNode() && node->getParentSceneNode() != root)
            node = node->getParentSceneNode();
        // A node outside the scene graph is not reached by the scene's own update, so its derived
        // place is computed here. Bodies in a row under one top node share a single update.
        if (node && node != last && !node->getParentSceneNode())
            node->_update(true, false);
        last = node;
    }
    for (CorpoInLotto* record : nuovi) {
        if (record->pezzi().empty() || !unibile(record, m_ombre)) {
            alone.push_back(record);
            continue;
        }
        // Called while the pieces are still there: scrivi empties them.
        record->chiudiLimiti();
        const Ogre::SceneNode* node = record->getParentSceneNode();
        scrivi(record, node->_getDerivedPosition(), node->_getDerivedOrientation());
    }
    return alone;
}

// Gives the submesh still open for a material, or starts one. open is a reference into m_aperto,
// so assigning to it changes the map as well.
Lotti3D::Gruppo& Lotti3D::gruppo(const std::string& material, size_t vertices)
{
    Gruppo*& open = m_aperto[material];
    const size_t limit = m_ombre ? kVerticiOmbra : kVerticiLotto;
    // With shadows, 30000 corners and a piece of 3000 make 33000, over 32767, so a new group
    // starts. An empty group takes a piece of any size; otherwise one above the limit would never
    // find a place.
    if (open && open->numeroVertici > 0 && open->numeroVertici + vertices > limit) {
        open->pieno = true;
        open = nullptr;
    }
    if (open)
        return *open;
    if (!m_mesh) {
        m_mesh = Ogre::MeshManager::getSingleton().createManual("lotto" + std::to_string(++m_numero) + ".mesh",
                                                               Ogre::RGN_DEFAULT);
        // Built on no submesh, the mesh's list of edges is marked made and
        // stays empty until the bodies' own take its place: the mesh then
        // frees them with itself and never makes one of its own. Without
        // cast shadows it makes none.
        if (m_ombre)
            m_mesh->buildEdgeList();
        else
            m_mesh->setAutoBuildEdgeLists(false);
    }
    m_gruppi.push_back(std::make_unique<Gruppo>());
    Gruppo& g = *m_gruppi.back();
    g.materiale = material;
    // Groups and submeshes are made in pairs and cleared together with the mesh, so sub equals the
    // group's place in m_gruppi. spigoliDi writes sub into the triangle numbers and chiudiPiano
    // uses it to index start: the two must not drift apart.
    g.sub = m_mesh->getNumSubMeshes();
    m_mesh->createSubMesh();
    open = &g;
    return g;
}

// Copies a body into its groups in world coordinates and records where its parts lie. The order
// matters: the edges are read from the groups' arrays, so they are gathered before a full group is
// closed and its arrays are freed.
void Lotti3D::scrivi(CorpoInLotto* record, const Ogre::Vector3& at, const Ogre::Quaternion& turn)
{
    std::vector<CorpoInLotto::Pezzo>& pieces = record->pezzi();
    std::vector<Parte>& parts = record->parti();
    std::vector<const Gruppo*> groups;
    parts.reserve(pieces.size());
    groups.reserve(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        const CorpoInLotto::Pezzo& piece = pieces[i];
        const size_t n = piece.vertici.size() / kFloat;
        Gruppo& g = gruppo(piece.materiale, n);
        Parte part;
        part.indice = unsigned(i);
        part.primoVertice = g.numeroVertici;
        part.vertici = n;
        part.primoIndice = g.indici.size();
        part.indici = piece.indici.size();
        const size_t from = g.vertici.size();
        g.vertici.resize(from + piece.vertici.size());
        float* out = g.vertici.data() + from;
        for (size_t k = 0; k < n; ++k, out += kFloat) {
            const float* v = piece.vertici.data() + k * kFloat;
            // Turned first, then moved; the normal is just turned. The batch's node keeps no
            // transform of its own, so the vertices have to carry the body's place.
            const Ogre::Vector3 p = turn * Ogre::Vector3(v[0], v[1], v[2]) + at;
            scriviVertice(out, p, turn * Ogre::Vector3(v[3], v[4], v[5]), v + 6);
            m_limiti.merge(p);
        }
        // Grown as the vertices are, by doubling: a reserve of the exact
        // size for each body copied the whole group every time.
        const size_t primo = g.indici.size();
        g.indici.resize(primo + piece.indici.size());
        Ogre::uint32* to = g.indici.data() + primo;
        // Indices are shifted to the part's place in the submesh. For a piece of 50 corners
        // starting at 100, index 7 becomes 107, while 60, outside the piece, becomes 100 and so
        // cannot reach into another body.
        for (const Ogre::uint32 j : piece.indici)
            *to++ = j < n ? Ogre::uint32(part.primoVertice + j) : Ogre::uint32(part.primoVertice);
        g.numeroVertici += n;
        // Parts are added one for a piece, in the same order, so i also finds the part in parti
        // when chiudi sets its submesh.
        g.parti.emplace_back(record, i);
        parts.push_back(part);
        groups.push_back(&g);
    }
    if (m_ombre)
        spigoliDi(record, groups);
    pieces.clear();
    pieces.shrink_to_fit();
    m_delPiano.push_back(record);
    // A full submesh goes to the GPU once the body whose part did not fit
    // has its edges.
    for (const std::unique_ptr<Gruppo>& g : m_gruppi)
        if (g->pieno && !g->vertici.empty())
            chiudi(*g);
}

// Gathers the triangles, face normals and edges of one body, pairing edges across all its parts.
// Two pieces of different materials that meet along an edge share it, since corners are matched by
// position and not by vertex.
void Lotti3D::spigoliDi(const CorpoInLotto* record, const std::vector<const Gruppo*>& groups)
{
    const std::vector<Parte>& parts = record->parti();
    size_t triangles = 0;
    for (const Parte& part : parts)
        triangles += part.indici / 3;
    Attesa& a = *m_attesa;
    a.inizia(triangles);
    // In the order of the body's submeshes, each its own vertex set, as
    // the builder takes a mesh's.
    for (size_t j = 0; j < parts.size(); ++j) {
        const Parte& part = parts[j];
        auto& g = const_cast<Gruppo&>(*groups[j]);
        const float* vertices = g.vertici.data();
        const Ogre::uint32* indices = g.indici.data() + part.primoIndice;
        // One or two indices left over after the last whole triangle are passed by.
        for (size_t t = 0; t + 3 <= part.indici; t += 3) {
            Ogre::EdgeData::Triangle tri;
            tri.indexSet = j;
            tri.vertexSet = g.sub;
            Ogre::Vector3 v[3];
            for (int i = 0; i < 3; ++i) {
                const Ogre::uint32 index = indices[t + size_t(i)];
                tri.vertIndex[i] = index;
                const float* p = vertices + size_t(index) * kFloat;
                v[i] = Ogre::Vector3(p[0], p[1], p[2]);
                tri.sharedVertIndex[i] = a.comune(v[i]);
            }
            // A triangle of no size has no edges.
            if (tri.sharedVertIndex[0] == tri.sharedVertIndex[1] || tri.sharedVertIndex[1] == tri.sharedVertIndex[2]
                || tri.sharedVertIndex[2] == tri.sharedVertIndex[0])
                continue;
            // The number is taken before the push_back and so names the place the triangle is
            // about to get. normali and triangoli grow together, as chiudiPiano joins them in the
            // same order.
            const size_t id = triangoloDi(g.sub, g.triangoli.size());
            g.normali.push_back(Ogre::Math::calculateFaceNormalWithoutNormalize(v[0], v[1], v[2]));
            g.triangoli.push_back(tri);
            for (int i = 0; i < 3; ++i) {
                const int k = (i + 1) % 3;
                a.spigolo(g, id, tri.vertIndex[i], tri.vertIndex[k], std::uint32_t(tri.sharedVertIndex[i]),
                          std::uint32_t(tri.sharedVertIndex[k]));
            }
        }
    }
    // A single open body makes the whole batch count as open, because the merged list has one flag
    // for all.
    m_chiuso = m_chiuso && a.aperti == 0;
}

// Sends a group's arrays to the buffers of its submesh and gives the parts in it their submesh,
// through which they are read from then on. Triangles, normals and edges stay in the group for
// chiudiPiano.
void Lotti3D::chiudi(Gruppo& g)
{
    Ogre::SubMesh* sub = m_mesh->getSubMesh(g.sub);
    riempi(sub, g.vertici, g.indici);
    sub->setMaterialName(g.materiale, Ogre::RGN_AUTODETECT);
    for (const auto& [record, i] : g.parti)
        record->parti()[i].sub = sub;
    // Swapping with an empty vector gives the memory back; clear would keep the capacity.
    std::vector<float>().swap(g.vertici);
    std::vector<Ogre::uint32>().swap(g.indici);
    // Full with no vertices now means already closed, so scrivi and chiudiPiano do not fill the
    // submesh again.
    g.pieno = true;
}

// Ends the floor: closes the groups still open, joins the edges, makes the entity and leaves the
// members ready for the next floor. If no body was merged there is no mesh, and nothing is made.
void Lotti3D::chiudiPiano()
{
    // These pointers lead into m_gruppi, which is cleared below; left here, the next floor would
    // write into dead groups.
    m_aperto.clear();
    if (!m_mesh) {
        m_delPiano.clear();
        return;
    }
    for (const std::unique_ptr<Gruppo>& g : m_gruppi)
        if (!g->vertici.empty() || !g->pieno)
            chiudi(*g);
    m_mesh->_setBounds(m_limiti, false);
    m_mesh->_setBoundingSphereRadius(m_limiti.isFinite() ? m_limiti.getHalfSize().length() : 0);
    if (m_ombre) {
        // The bodies' edges in one list, a group a submesh.
        auto* merged = OGRE_NEW Ogre::EdgeData();
        merged->isClosed = m_chiuso;
        merged->edgeGroups.resize(m_gruppi.size());
        std::vector<size_t> start(m_gruppi.size());
        size_t total = 0;
        for (size_t k = 0; k < m_gruppi.size(); ++k) {
            // An edge that began in one group may have its second triangle in another, so the
            // starts of all groups are worked out before any number is changed.
            start[k] = total;
            total += m_gruppi[k]->triangoli.size();
        }
        merged->triangles.reserve(total);
        merged->triangleFaceNormals.reserve(total);
        const size_t mask = (size_t(1) << kBitTriangolo) - 1;
        for (size_t k = 0; k < m_gruppi.size(); ++k) {
            Gruppo& g = *m_gruppi[k];
            Ogre::EdgeData::EdgeGroup& group = merged->edgeGroups[k];
            group.vertexSet = k;
            // The vertex data exists because the groups were closed above; the edge group refers
            // to it without copying.
            group.vertexData = m_mesh->getSubMesh(g.sub)->vertexData;
            group.triStart = start[k];
            group.triCount = g.triangoli.size();
            merged->triangles.insert(merged->triangles.end(), g.triangoli.begin(), g.triangoli.end());
            merged->triangleFaceNormals.insert(merged->triangleFaceNormals.end(), g.normali.begin(), g.normali.end());
            // With 10 triangles in group 0 and 4 in group 1, the starts are 0 and 10, and place 3
            // of group 1 becomes 13. This must precede the move of the edges below.
            for (Ogre::EdgeData::Edge& e : g.spigoli)
                for (size_t& t : e.triIndex)
                    t = start[t >> kBitTriangolo] + (t & mask);
            group.edges = std::move(g.spigoli);
            // Freed group by group, so the floor's triangles do not stand whole in memory twice.
            std::vector<Ogre::EdgeData::Triangle>().swap(g.triangoli);
            std::vector<Ogre::Vector4>().swap(g.normali);
        }
        // One entry for each triangle, as OGRE marks there which ones face the light.
        merged->triangleLightFacings.resize(total);
        const Ogre::MeshLodUsage& lod = m_mesh->getLodLevel(0);
        // The empty list made in gruppo is freed before its pointer is replaced; from here the
        // mesh owns the merged one.
        OGRE_DELETE lod.edgeData;
        lod.edgeData = merged;
    }
    m_mesh->load();
    Ogre::Entity* batch = m_manager->createEntity(m_mesh);
    batch->getUserObjectBindings().setUserAny(kLotto, Ogre::Any(true));
    batch->getUserObjectBindings().setUserAny(Ogre3DWin::kMeshPropria, Ogre::Any(true));
    // Picked, boxed and selected through its bodies, never itself: a pick's
    // ray asks for the highest bit, which it has not; the shadows' query of
    // the casters asks for any and finds it.
    batch->setQueryFlags(1);
    batch->setCastShadows(m_ombre);
    Ogre::SceneNode* node = m_manager->createSceneNode();
    node->attachObject(batch);
    m_nodiLotti.push_back(node);
    // From now on inLotto is true for these bodies, and finisci can leave their nodes out of the
    // scene graph.
    for (CorpoInLotto* record : m_delPiano)
        record->setLotto(batch);
    m_delPiano.clear();
    m_gruppi.clear();
    m_mesh.reset();
    m_limiti.setNull();
    m_chiuso = true;
}

namespace {

// Whether every object at or below the node is a body a batch draws, and
// no node there shows its box.
bool tuttoNelLotto(const Ogre::SceneNode* node)
{
    // A shown bounding box is drawn through the node itself, so such a node has to stay in the
    // scene graph even if a batch draws its bodies.
    if (node->getShowBoundingBox())
        return false;
    for (const Ogre::MovableObject* object : node->getAttachedObjects())
        if (!Lotti3D::inLotto(object))
            return false;
    for (const Ogre::Node* child : node->getChildren())
        if (!tuttoNelLotto(static_cast<const Ogre::SceneNode*>(child)))
            return false;
    return true;
}

} // namespace

void Lotti3D::finisci()
{
    // A top node whose bodies are all drawn by batches is left without a parent, so the scene does
    // not walk it; rientra can hang it later. This relies on setLotto, so chiudiPiano has to come
    // first.
    Ogre::SceneNode* root = m_manager->getRootSceneNode();
    // In the order they were made, the batches after the bodies drawn
    // alone, as the scene graph had them when every body was an entity.
    for (Ogre::SceneNode* node : m_cime)
        if (!node->getParentSceneNode() && !tuttoNelLotto(node))
            root->addChild(node);
    for (Ogre::SceneNode* node : m_nodiLotti)
        root->addChild(node);
    m_cime.clear();
    m_nodiLotti.clear();
}

// Hangs a body left out by finisci in the scene graph again. The topmost node is added, not the
// body's own, so a frame comes back with its wall. Nothing happens when the climb already ends at
// the root.
void Lotti3D::rientra(const Ogre::MovableObject* body)
{
    Ogre::SceneNode* node = body ? body->getParentSceneNode() : nullptr;
    while (node && node->getParentSceneNode())
        node = node->getParentSceneNode();
    if (!node || node == node->getCreator()->getRootSceneNode())
        return;
    node->getCreator()->getRootSceneNode()->addChild(node);
}

bool Lotti3D::leggibile(const Ogre::HardwareBuffer* buffer)
{
    return buffer && (buffer->hasShadowBuffer() || buffer->isSystemMemory());
}

// The submesh gets the layout of a batch's and the copies in memory, so leggibile holds for its
// buffers too.
Ogre::SubMesh* Lotti3D::sottomesh(Ogre::Mesh& mesh, const std::vector<float>& vertices,
                                  const std::vector<Ogre::uint32>& indices)
{
    Ogre::SubMesh* sub = mesh.createSubMesh();
    riempi(sub, vertices, indices);
    return sub;
}

// Gives back a body's pieces in its own coordinates, undoing scrivi. A body not yet merged still
// has its pieces and returns a copy. The result is right while the node stands where it stood when
// the body was written.
std::vector<CorpoInLotto::Pezzo> Lotti3D::pezziDi(CorpoInLotto* record)
{
    std::vector<CorpoInLotto::Pezzo> out;
    if (!record)
        return out;
    if (!record->pezzi().empty())
        return record->pezzi();
    const Ogre::SceneNode* node = record->getParentSceneNode();
    const Ogre::Vector3 at = node ? node->_getDerivedPosition() : Ogre::Vector3::ZERO;
    const Ogre::Quaternion back = node ? node->_getDerivedOrientation().Inverse() : Ogre::Quaternion::IDENTITY;
    // One place for each part: a part that cannot be read leaves its piece without vertices, and
    // the others keep their index.
    out.resize(record->parti().size());
    for (const Parte& part : record->parti()) {
        if (!part.sub || part.indice >= out.size())
            continue;
        CorpoInLotto::Pezzo& piece = out[part.indice];
        piece.materiale = part.sub->getMaterialName();
        const Ogre::VertexData* data = part.sub->vertexData;
        const Elemento pe = elemento(data, Ogre::VES_POSITION);
        const Elemento ne = elemento(data, Ogre::VES_NORMAL);
        const Elemento te = elemento(data, Ogre::VES_TEXTURE_COORDINATES);
        {
            // The scope ends before the indices are read, which releases the vertex buffers in
            // time.
            Lettura lettura;
            const unsigned char* p = lettura.apri(pe);
            const unsigned char* n = lettura.apri(ne);
            const unsigned char* t = lettura.apri(te);
            if (!p || !n || !t)
                continue;
            piece.vertici.resize(part.vertici * kFloat);
            float* out = piece.vertici.data();
            for (size_t k = part.primoVertice; k < part.primoVertice + part.vertici; ++k, out += kFloat) {
                const float* pp = alVertice(p, pe, k);
                const float* nn = alVertice(n, ne, k);
                const float* tt = alVertice(t, te, k);
                // scrivi computed turn * v + at, so the shift is taken off first and the turn
                // undone after. With the node at x = 10 and no turn, a world x of 12 gives back 2.
                scriviVertice(out, back * (Ogre::Vector3(pp[0], pp[1], pp[2]) - at),
                              back * Ogre::Vector3(nn[0], nn[1], nn[2]), tt);
            }
        }
        if (const Ogre::uint32* indices = indiciDi(part.sub)) {
            piece.indici.reserve(part.indici);
            for (size_t k = part.primoIndice; k < part.primoIndice + part.indici; ++k)
                piece.indici.push_back(indices[k] - Ogre::uint32(part.primoVertice));
            part.sub->indexData->indexBuffer->unlock();
        }
    }
    return out;
}

// Appends the parts one after another into a single list, in world coordinates. Parts still in a
// group have no submesh yet and add nothing.
void Lotti3D::triangoli(const CorpoInLotto* record, std::vector<Ogre::Vector3>& vertices,
                        std::vector<std::uint64_t>& indices)
{
    vertices.clear();
    indices.clear();
    if (!record)
        return;
    for (const Parte& part : record->parti()) {
        if (!part.sub)
            continue;
        const size_t offset = vertices.size();
        if (!posizioni(part, [&](const Ogre::Vector3& v) { vertices.push_back(v); }))
            continue;
        const Ogre::uint32* idx = indiciDi(part.sub);
        if (!idx)
            continue;
        const size_t count = (part.indici / 3) * 3;
        for (size_t k = part.primoIndice; k < part.primoIndice + count; ++k) {
            const Ogre::uint32 j = idx[k];
            // With offset 20 and a part starting at 100, index 103 becomes 23. An index outside
            // the part becomes the part's first vertex, so the result stays within vertices.
            indices.push_back(j >= part.primoVertice && j < part.primoVertice + part.vertici
                                  ? offset + (j - part.primoVertice)
                                  : offset);
        }
        part.sub->indexData->indexBuffer->unlock();
    }
}

// Returns the sum and the count rather than a mean, so several bodies can be added up before
// dividing. Parts that cannot be read enter neither; count may be 0.
Ogre::Vector3 Lotti3D::sommaVertici(const CorpoInLotto* record, size_t& count)
{
    Ogre::Vector3 sum = Ogre::Vector3::ZERO;
    count = 0;
    if (!record)
        return sum;
    for (const Parte& part : record->parti()) {
        if (!part.sub)
            continue;
        if (posizioni(part, [&](const Ogre::Vector3& v) { sum += v; }))
            count += part.vertici;
    }
    return sum;
}

// Takes a body out and deletes its record, so the pointer is dead afterwards. A record this object
// does not own is left alone.
void Lotti3D::togli(CorpoInLotto* record)
{
    if (!record)
        return;
    const auto place = m_posto.find(record);
    if (place == m_posto.end())
        return;
    // The batch's own setting counts once there is one, because inizia may have changed m_ombre
    // since it was made.
    const bool shadows = record->lotto() ? record->lotto()->getCastShadows() : m_ombre;
    for (const Parte& part : record->parti()) {
        // Degenerate triangles draw nothing: the batch keeps its size.
        if (part.sub) {
            // The range keeps its length and its indices all name the part's first vertex. Closing
            // the gap instead would shift the ranges stored in the parts of the other bodies.
            const std::vector<Ogre::uint32> nulli(part.indici, Ogre::uint32(part.primoVertice));
            part.sub->indexData->indexBuffer->writeData(part.primoIndice * sizeof(Ogre::uint32),
                                                        nulli.size() * sizeof(Ogre::uint32), nulli.data());
            if (shadows)
                raccogli(part);
            continue;
        }
        // Still in its floor's groups, being filled.
        for (const std::unique_ptr<Gruppo>& g : m_gruppi) {
            // A body can have several parts in one group, so the part is compared as well as the
            // record.
            const auto owns = [&](const auto& p) {
                return p.first == record && &p.first->parti()[p.second] == &part;
            };
            if (std::none_of(g->parti.begin(), g->parti.end(), owns))
                continue;
            std::fill_n(g->indici.begin() + std::ptrdiff_t(part.primoIndice), part.indici,
                        Ogre::uint32(part.primoVertice));
            // Edges already gathered for the floor go on naming these vertices. Drawing their
            // positions into the first one leaves those edges no length, as raccogli does in a
            // closed batch.
            for (size_t k = 1; k < part.vertici; ++k)
                std::copy_n(g->vertici.begin() + std::ptrdiff_t(part.primoVertice * kFloat), 3,
                            g->vertici.begin() + std::ptrdiff_t((part.primoVertice + k) * kFloat));
        }
    }
    // Out of the list by the last one taking its place.
    const size_t at = place->second;
    // With four bodies, taking out place 1 moves the one from place 3 there and corrects its entry
    // in m_posto. For the last body there is nothing to move.
    m_posto.erase(place);
    if (at + 1 < m_corpi.size()) {
        m_corpi[at] = m_corpi.back();
        m_posto[m_corpi[at]] = at;
    }
    m_corpi.pop_back();
    // accogli, chiudiPiano and chiudi follow the pointers in these lists, so they have to be gone
    // before the record is deleted.
    m_nuovi.erase(std::remove(m_nuovi.begin(), m_nuovi.end(), record), m_nuovi.end());
    m_delPiano.erase(std::remove(m_delPiano.begin(), m_delPiano.end(), record), m_delPiano.end());
    for (const std::unique_ptr<Gruppo>& g : m_gruppi)
        g->parti.erase(std::remove_if(g->parti.begin(), g->parti.end(),
                                      [record](const auto& p) { return p.first == record; }),
                       g->parti.end());
    if (Ogre::SceneNode* node = record->getParentSceneNode())
        node->detachObject(record);
    delete record;
}

void Lotti3D::raccogli(const Parte& part)
{
    // The shadows come from the batch's edges, not its triangles: the
    // corners drawn together into the first leave edges and faces of no
    // size, here and in the extruded copy a shadow volume adds.
    const Ogre::VertexData* data = part.sub->vertexData;
    const Ogre::VertexElement* position = data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    if (!position || part.vertici == 0)
        return;
    const Ogre::HardwareVertexBufferSharedPtr buffer = data->vertexBufferBinding->getBuffer(position->getSource());
    const size_t stride = buffer->getVertexSize();
    // For shadow volumes OGRE doubles the position buffer and puts the extruded copy behind the
    // original; room for twice the vertices shows that it is there.
    const size_t copies = buffer->getNumVertices() >= 2 * data->vertexCount ? 2 : 1;
    float first[3];
    buffer->readData(part.primoVertice * stride + position->getOffset(), sizeof first, first);
    for (size_t copy = 0; copy < copies; ++copy) {
        // In a submesh of 1000 vertices, a part starting at 200 has its second copy from 1200.
        const size_t from = (part.primoVertice + copy * data->vertexCount) * stride;
        // A normal lock keeps what the range holds. Where normals and texture coordinates share
        // the buffer they stay as they are, and just the three floats of the position change.
        auto* bytes = static_cast<unsigned char*>(
            buffer->lock(from, part.vertici * stride, Ogre::HardwareBuffer::HBL_NORMAL));
        for (size_t k = 0; k < part.vertici; ++k)
            std::memcpy(bytes + k * stride + position->getOffset(), first, sizeof first);
        buffer->unlock();
    }
}

// Deletes the records and drops what was in progress, after which no pointer to a body from here
// may be used. Batches already made stay with the scene manager. m_numero is not set back, so new
// mesh names do not repeat earlier ones.
void Lotti3D::svuota()
{
    for (CorpoInLotto* record : m_corpi)
        delete record;
    m_corpi.clear();
    m_posto.clear();
    m_nuovi.clear();
    m_bozze.clear();
    m_delPiano.clear();
    m_gruppi.clear();
    m_aperto.clear();
    m_mesh.reset();
    m_cime.clear();
    m_nodiLotti.clear();
    m_limiti.setNull();
    m_chiuso = true;
}
