#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include <OgreAxisAlignedBox.h>
#include <OgreRay.h>

namespace Ogre {
class MovableObject;
} // namespace Ogre

// The world boxes of the scene's objects in a balanced tree of boxes, so
// that a ray meets them nearest first at a cost that follows the boxes near
// the ray and not the size of the model. One box is changed in logarithmic
// time. Boxes of infinite extent are kept aside and met first; empty ones,
// and those with a coordinate that is not a number, are never met.
class IndiceScatole
{
public:
    // The object's box from now on: added, moved or, when it can never be
    // met, taken out.
    void poni(Ogre::MovableObject* object, const Ogre::AxisAlignedBox& box);
    void togli(const Ogre::MovableObject* object);
    void svuota();

    bool contiene(const Ogre::MovableObject* object) const { return m_voci.count(object) != 0; }
    size_t size() const { return m_voci.size(); }
    // Levels of the tree: 0 empty, 1 a single box.
    int altezza() const;

    // The objects whose boxes the ray crosses, in the order of the distance at
    // which it enters them (0 for a box holding the origin), each with that
    // distance, until the visitor answers false.
    using Visitatore = std::function<bool(Ogre::MovableObject*, Ogre::Real)>;
    void visita(const Ogre::Ray& ray, const Visitatore& visitor) const;

private:
    struct Nodo
    {
        Ogre::AxisAlignedBox box;
        int genitore = -1;
        int figli[2] = {-1, -1};
        // 0 a leaf, -1 a free slot.
        int altezza = 0;
        Ogre::MovableObject* oggetto = nullptr;
        bool foglia() const { return figli[0] < 0; }
    };

    int nuovoNodo();
    void liberaNodo(int node);
    void inserisciFoglia(int leaf);
    void rimuoviFoglia(int leaf);
    void risali(int node);
    int bilancia(int node);
    void aggiusta(int node);

    std::vector<Nodo> m_nodi;
    int m_radice = -1;
    int m_libero = -1;
    // Leaf of each object in the tree, or kInfinito for those kept aside.
    std::unordered_map<const Ogre::MovableObject*, int> m_voci;
    std::vector<Ogre::MovableObject*> m_infiniti;
    static constexpr int kInfinito = -2;
};
