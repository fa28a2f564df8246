/*
 * Keeps a binary tree of boxes in one vector of nodes linked by index, an inner node's box holding
 * those of its two children. poni and togli change leaves through inserisciFoglia and
 * rimuoviFoglia, which then call risali to mend boxes, heights and balance up to the root; visita
 * walks the tree from a heap. m_voci ties an object to its leaf or to the mark of the infinite
 * ones, and has to agree with the tree and m_infiniti after each change.
 */
#include "geometry3d/indicescatole.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <OgreMath.h>

namespace {

Ogre::AxisAlignedBox unione(const Ogre::AxisAlignedBox& a, const Ogre::AxisAlignedBox& b)
{
    Ogre::AxisAlignedBox u = a;
    u.merge(b);
    return u;
}

// Half the surface: the chance that a ray in any direction meets the box.
Ogre::Real area(const Ogre::AxisAlignedBox& box)
{
    const Ogre::Vector3 d = box.getSize();
    return d.x * d.y + d.y * d.z + d.z * d.x;
}

bool numeri(const Ogre::AxisAlignedBox& box)
{
    return !box.getMinimum().isNaN() && !box.getMaximum().isNaN();
}

} // namespace

// May grow m_nodi and so move the nodes: a reference taken before this call must not be used after
// it, while indices stay good.
int IndiceScatole::nuovoNodo()
{
    if (m_libero < 0) {
        m_nodi.emplace_back();
        return int(m_nodi.size()) - 1;
    }
    const int node = m_libero;
    // In a free slot genitore holds the next free one, so it is read before the slot is reset.
    m_libero = m_nodi[size_t(node)].genitore;
    m_nodi[size_t(node)] = Nodo();
    return node;
}

void IndiceScatole::liberaNodo(int node)
{
    Nodo& n = m_nodi[size_t(node)];
    n.oggetto = nullptr;
    n.altezza = -1;
    n.genitore = m_libero;
    m_libero = node;
}

void IndiceScatole::poni(Ogre::MovableObject* object, const Ogre::AxisAlignedBox& box)
{
    if (!object)
        return;
    if (box.isNull() || !numeri(box)) {
        togli(object);
        return;
    }
    const auto it = m_voci.find(object);
    if (box.isInfinite()) {
        if (it != m_voci.end() && it->second == kInfinito)
            return;
        togli(object);
        m_voci.emplace(object, kInfinito);
        m_infiniti.push_back(object);
        return;
    }
    // A leaf already in the tree keeps its slot while it is taken out and put back, so its entry
    // in m_voci stays right.
    if (it != m_voci.end() && it->second >= 0) {
        const int leaf = it->second;
        if (m_nodi[size_t(leaf)].box == box)
            return;
        rimuoviFoglia(leaf);
        m_nodi[size_t(leaf)].box = box;
        inserisciFoglia(leaf);
        return;
    }
    // Clears the entry of an object that was among the infinite ones: emplace would not replace
    // it.
    togli(object);
    const int leaf = nuovoNodo();
    m_nodi[size_t(leaf)].box = box;
    m_nodi[size_t(leaf)].oggetto = object;
    m_voci.emplace(object, leaf);
    inserisciFoglia(leaf);
}

void IndiceScatole::togli(const Ogre::MovableObject* object)
{
    const auto it = m_voci.find(object);
    if (it == m_voci.end())
        return;
    if (it->second == kInfinito) {
        m_infiniti.erase(std::find(m_infiniti.begin(), m_infiniti.end(), object));
    } else {
        // Unlinking comes first: it reads the leaf's genitore, which liberaNodo overwrites with
        // the chain of free slots.
        rimuoviFoglia(it->second);
        liberaNodo(it->second);
    }
    m_voci.erase(it);
}

void IndiceScatole::svuota()
{
    m_nodi.clear();
    m_radice = -1;
    m_libero = -1;
    m_voci.clear();
    m_infiniti.clear();
}

int IndiceScatole::altezza() const
{
    return m_radice < 0 ? 0 : m_nodi[size_t(m_radice)].altezza + 1;
}

void IndiceScatole::inserisciFoglia(int leaf)
{
    m_nodi[size_t(leaf)].genitore = -1;
    if (m_radice < 0) {
        m_radice = leaf;
        return;
    }
    // Down to the sibling that grows the boxes' total surface least.
    const Ogre::AxisAlignedBox box = m_nodi[size_t(leaf)].box;
    int at = m_radice;
    while (!m_nodi[size_t(at)].foglia()) {
        const Nodo& n = m_nodi[size_t(at)];
        const Ogre::Real here = area(n.box);
        // With a node of area 10 that would grow to 12, a new parent here costs 24 and going down
        // inherits 4. A leaf child whose joined area is 9 then costs 13, so the descent goes on.
        const Ogre::Real joined = area(unione(n.box, box));
        // A new parent here, or the growth every level below pays.
        const Ogre::Real cost = 2 * joined;
        const Ogre::Real inherited = 2 * (joined - here);
        Ogre::Real costs[2];
        for (int k = 0; k < 2; ++k) {
            const Nodo& child = m_nodi[size_t(n.figli[k])];
            const Ogre::Real grown = area(unione(child.box, box));
            // Beside a leaf a new parent is needed, so its whole area counts; an inner child
            // already has its box and pays just the growth.
            costs[k] = (child.foglia() ? grown : grown - area(child.box)) + inherited;
        }
        if (cost < costs[0] && cost < costs[1])
            break;
        at = n.figli[costs[0] < costs[1] ? 0 : 1];
    }
    const int sibling = at;
    const int oldParent = m_nodi[size_t(sibling)].genitore;
    // The new slot is taken before p and o are bound, because nuovoNodo can move the nodes.
    const int parent = nuovoNodo();
    Nodo& p = m_nodi[size_t(parent)];
    p.genitore = oldParent;
    p.box = unione(box, m_nodi[size_t(sibling)].box);
    p.altezza = m_nodi[size_t(sibling)].altezza + 1;
    p.figli[0] = sibling;
    p.figli[1] = leaf;
    m_nodi[size_t(sibling)].genitore = parent;
    m_nodi[size_t(leaf)].genitore = parent;
    if (oldParent < 0) {
        m_radice = parent;
    } else {
        Nodo& o = m_nodi[size_t(oldParent)];
        o.figli[o.figli[0] == sibling ? 0 : 1] = parent;
    }
    risali(oldParent);
}

// The leaf's parent goes with it and the sibling takes the parent's place, so inner nodes keep two
// children. The leaf's own slot is not freed: poni puts it back, togli frees it.
void IndiceScatole::rimuoviFoglia(int leaf)
{
    if (leaf == m_radice) {
        m_radice = -1;
        return;
    }
    const int parent = m_nodi[size_t(leaf)].genitore;
    const Nodo& p = m_nodi[size_t(parent)];
    const int grand = p.genitore;
    const int sibling = p.figli[p.figli[0] == leaf ? 1 : 0];
    if (grand < 0) {
        m_radice = sibling;
        m_nodi[size_t(sibling)].genitore = -1;
    } else {
        Nodo& g = m_nodi[size_t(grand)];
        g.figli[g.figli[0] == parent ? 0 : 1] = sibling;
        m_nodi[size_t(sibling)].genitore = grand;
    }
    // From here p names a free slot; that is why grand and sibling were copied out before.
    liberaNodo(parent);
    m_nodi[size_t(leaf)].genitore = -1;
    risali(grand);
}

// Boxes and heights again from the node up to the root, balancing each.
void IndiceScatole::risali(int node)
{
    while (node >= 0) {
        // bilancia may lift another node into this place; the climb goes on from the one it
        // returns.
        node = bilancia(node);
        aggiusta(node);
        node = m_nodi[size_t(node)].genitore;
    }
}

void IndiceScatole::aggiusta(int node)
{
    Nodo& n = m_nodi[size_t(node)];
    const Nodo& a = m_nodi[size_t(n.figli[0])];
    const Nodo& b = m_nodi[size_t(n.figli[1])];
    n.box = unione(a.box, b.box);
    n.altezza = 1 + std::max(a.altezza, b.altezza);
}

// A rotation when one side is deeper by more than a level; the node now in
// the place of the given one.
int IndiceScatole::bilancia(int node)
{
    Nodo& a = m_nodi[size_t(node)];
    if (a.foglia() || a.altezza < 2)
        return node;
    const int left = a.figli[0];
    const int right = a.figli[1];
    // Heights 0 on the left and 2 on the right give 2, so the right child rises.
    const int balance = m_nodi[size_t(right)].altezza - m_nodi[size_t(left)].altezza;
    if (balance >= -1 && balance <= 1)
        return node;
    // The deeper child rises; of its children the deeper one stays with it.
    const int side = balance > 1 ? 1 : 0;
    const int up = a.figli[side];
    Nodo& u = m_nodi[size_t(up)];
    const int c0 = u.figli[0];
    const int c1 = u.figli[1];
    // If the risen child has children of heights 0 and 1, the one of height 1 stays and the other
    // goes to the old node. With a leaf on the other side, both children of the risen node end at
    // height 1.
    const bool firstDeeper = m_nodi[size_t(c0)].altezza > m_nodi[size_t(c1)].altezza;
    const int kept = firstDeeper ? c0 : c1;
    const int moved = firstDeeper ? c1 : c0;

    u.genitore = a.genitore;
    if (u.genitore < 0) {
        m_radice = up;
    } else {
        Nodo& g = m_nodi[size_t(u.genitore)];
        g.figli[g.figli[0] == node ? 0 : 1] = up;
    }
    u.figli[0] = node;
    u.figli[1] = kept;
    a.genitore = up;
    a.figli[side] = moved;
    m_nodi[size_t(moved)].genitore = node;
    // The lowered node first: the box and height of the risen one are made from it.
    aggiusta(node);
    aggiusta(up);
    return up;
}

void IndiceScatole::visita(const Ogre::Ray& ray, const Visitatore& visitor) const
{
    for (Ogre::MovableObject* object : m_infiniti)
        if (!visitor(object, 0))
            return;
    if (m_radice < 0)
        return;
    // Nodes by the distance at which the ray enters their box: no box
    // below one is entered sooner, so leaves come out nearest first.
    using Voce = std::pair<Ogre::Real, int>;
    // The standard heap keeps its greatest element in front; the reversed comparison puts the
    // smallest distance there.
    const auto later = [](const Voce& a, const Voce& b) { return a.first > b.first; };
    std::vector<Voce> heap;
    heap.reserve(64);
    const Ogre::RayTestResult rootHit = Ogre::Math::intersects(ray, m_nodi[size_t(m_radice)].box);
    if (!rootHit.first)
        return;
    heap.emplace_back(rootHit.second, m_radice);
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), later);
        const Voce next = heap.back();
        heap.pop_back();
        const Nodo& n = m_nodi[size_t(next.second)];
        if (n.foglia()) {
            // A false answer ends the whole visit, not just this branch.
            if (!visitor(n.oggetto, next.first))
                return;
            continue;
        }
        for (const int child : n.figli) {
            const Ogre::RayTestResult hit = Ogre::Math::intersects(ray, m_nodi[size_t(child)].box);
            if (hit.first) {
                heap.emplace_back(hit.second, child);
                std::push_heap(heap.begin(), heap.end(), later);
            }
        }
    }
}
