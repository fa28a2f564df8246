#include "geometry3d/scenaindicizzata.h"

#include <OgreEntity.h>
#include <OgreMovableObject.h>
#include <OgreRoot.h>
#include <OgreSceneNode.h>
#include <OgreSceneQuery.h>

#include "geometry3d/lotti3d.h"

const Ogre::String ScenaIndicizzata::kTipo = "VeltoCadScenaIndicizzata";

namespace {

bool entita(const Ogre::MovableObject* object)
{
    return object && (object->getTypeFlags() & Ogre::SceneManager::ENTITY_TYPE_MASK) != 0;
}

// A node that gives its entities' world boxes to the index whenever OGRE
// brings its bounds up to date, and takes them out when they leave it; each
// change of its place, parent or objects marks the scene changed.
class NodoIndicizzato : public Ogre::SceneNode
{
public:
    NodoIndicizzato(Ogre::SceneManager* creator, std::shared_ptr<IndiceScatole> index, std::shared_ptr<bool> changed)
        : Ogre::SceneNode(creator)
        , m_indice(std::move(index))
        , m_cambiato(std::move(changed))
    {
    }
    NodoIndicizzato(Ogre::SceneManager* creator, const Ogre::String& name, std::shared_ptr<IndiceScatole> index,
                    std::shared_ptr<bool> changed)
        : Ogre::SceneNode(creator, name)
        , m_indice(std::move(index))
        , m_cambiato(std::move(changed))
    {
    }
    // The base class lets its objects go without a call of ours.
    ~NodoIndicizzato() override
    {
        *m_cambiato = true;
        for (const Ogre::MovableObject* object : getAttachedObjects())
            m_indice->togli(object);
    }

    // Every move, turn and scale, and a parent's change, come through here.
    void needUpdate(bool forceParentUpdate) override
    {
        *m_cambiato = true;
        Ogre::SceneNode::needUpdate(forceParentUpdate);
    }
    void setParent(Ogre::Node* parent) override
    {
        *m_cambiato = true;
        Ogre::SceneNode::setParent(parent);
    }
    void attachObject(Ogre::MovableObject* object) override
    {
        *m_cambiato = true;
        Ogre::SceneNode::attachObject(object);
    }

    void _updateBounds() override
    {
        Ogre::SceneNode::_updateBounds();
        indicizza();
    }

    void indicizza()
    {
        for (Ogre::MovableObject* object : getAttachedObjects())
            if (entita(object))
                m_indice->poni(object, object->getWorldBoundingBox(true));
    }

    Ogre::MovableObject* detachObject(unsigned short index) override
    {
        *m_cambiato = true;
        Ogre::MovableObject* object = Ogre::SceneNode::detachObject(index);
        m_indice->togli(object);
        return object;
    }
    void detachObject(Ogre::MovableObject* object) override
    {
        *m_cambiato = true;
        Ogre::SceneNode::detachObject(object);
        m_indice->togli(object);
    }
    Ogre::MovableObject* detachObject(const Ogre::String& name) override
    {
        *m_cambiato = true;
        Ogre::MovableObject* object = Ogre::SceneNode::detachObject(name);
        m_indice->togli(object);
        return object;
    }
    void detachAllObjects() override
    {
        *m_cambiato = true;
        for (const Ogre::MovableObject* object : getAttachedObjects())
            m_indice->togli(object);
        Ogre::SceneNode::detachAllObjects();
    }

private:
    std::shared_ptr<IndiceScatole> m_indice;
    std::shared_ptr<bool> m_cambiato;
};

// The entities whose boxes the ray crosses, nearest first, read from the
// index with the query's masks and only those in the scene graph, or drawn
// by a batch.
class RaggioIndicizzato : public Ogre::RaySceneQuery
{
public:
    explicit RaggioIndicizzato(ScenaIndicizzata* scene)
        : Ogre::RaySceneQuery(scene)
        , m_scena(scene)
    {
    }

    using Ogre::RaySceneQuery::execute;
    void execute(Ogre::RaySceneQueryListener* listener) override
    {
        m_scena->aggiornaIndice();
        const Ogre::uint32 mask = mQueryMask;
        const Ogre::uint32 types = mQueryTypeMask;
        m_scena->indice().visita(mRay, [&](Ogre::MovableObject* object, Ogre::Real distance) {
            // A body its batch draws may be out of the graph, and is picked.
            if (!(object->getTypeFlags() & types) || !(object->getQueryFlags() & mask)
                || !(object->isInScene() || Lotti3D::inLotto(object)))
                return true;
            return listener->queryResult(object, distance);
        });
    }

private:
    ScenaIndicizzata* m_scena;
};

class Fabbrica : public Ogre::SceneManagerFactory
{
public:
    Ogre::SceneManager* createInstance(const Ogre::String& name) override { return OGRE_NEW ScenaIndicizzata(name); }
    void destroyInstance(Ogre::SceneManager* instance) override { OGRE_DELETE instance; }

protected:
    void initMetaData() const override
    {
        mMetaData.typeName = ScenaIndicizzata::kTipo;
        mMetaData.worldGeometrySupported = false;
    }
};

// Outlives every root: a root destroys its scenes through it.
Fabbrica& fabbrica()
{
    static Fabbrica instance;
    return instance;
}

} // namespace

void ScenaIndicizzata::registra(Ogre::Root* root)
{
    if (!root)
        return;
    for (const Ogre::SceneManagerMetaData* data : root->getSceneManagerMetaData())
        if (data && data->typeName == kTipo)
            return;
    root->addSceneManagerFactory(&fabbrica());
}

ScenaIndicizzata::ScenaIndicizzata(const Ogre::String& name)
    : Ogre::SceneManager(name)
    , m_indice(std::make_shared<IndiceScatole>())
    , m_cambiato(std::make_shared<bool>(true))
{
}

ScenaIndicizzata::~ScenaIndicizzata() = default;

const Ogre::String& ScenaIndicizzata::getTypeName() const
{
    return kTipo;
}

Ogre::RaySceneQuery* ScenaIndicizzata::createRayQuery(const Ogre::Ray& ray, Ogre::uint32 mask)
{
    auto* query = OGRE_NEW RaggioIndicizzato(this);
    query->setRay(ray);
    query->setQueryMask(mask);
    return query;
}

void ScenaIndicizzata::aggiornaIndice()
{
    // What a frame does first, without the root's own bounds: merging them
    // would visit every node.
    Ogre::Node::processQueuedUpdates();
    Ogre::SceneNode* root = getRootSceneNode();
    root->Ogre::Node::_update(true, false);
    // The root's own objects, which its bounds would have given.
    if (auto* node = dynamic_cast<NodoIndicizzato*>(root))
        node->indicizza();
}

Ogre::SceneNode* ScenaIndicizzata::createSceneNodeImpl()
{
    return OGRE_NEW NodoIndicizzato(this, m_indice, m_cambiato);
}

Ogre::SceneNode* ScenaIndicizzata::createSceneNodeImpl(const Ogre::String& name)
{
    return OGRE_NEW NodoIndicizzato(this, name, m_indice, m_cambiato);
}
