#include "elements/annidamento.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include <QCoreApplication>
#include <QGraphicsItem>

#include "core/streamio.h"
#include "elements/ctipielementi.h"
#include "elements/elementkinds.h"

namespace {

// The children a record writes: elements, not the grips and labels an
// element shows for itself.
bool scritto(const QGraphicsItem* child)
{
    return CTipiElementi::di(child)
           && !ElementKinds::hasTrait(child, ElementKinds::Adornment);
}

ElementKinds::Children figliDi(const QGraphicsItem* item)
{
    const ElementKinds::Kind* kind = ElementKinds::of(item);
    return kind ? kind->children : ElementKinds::ChildrenListed;
}

} // namespace

int Annidamento::profondita(const QGraphicsItem* item, int depth, bool listed)
{
    if (!item)
        return depth;
    int most = depth;
    // A stack of our own: a drawing may nest far deeper than it may be read.
    std::vector<std::tuple<const QGraphicsItem*, int, bool>> pending{{item, depth, listed}};
    while (!pending.empty()) {
        const auto [at, level, node] = pending.back();
        pending.pop_back();
        const QList<QGraphicsItem*> children = at->childItems();
        const bool holds = std::any_of(children.cbegin(), children.cend(), scritto);
        // A node reads its count of children, a record holding others
        // reads them, one level down.
        const ElementKinds::Children kind = figliDi(at);
        if (!node && !holds && kind != ElementKinds::ChildrenInRecord)
            continue;
        most = std::max(most, level + 1);
        for (const QGraphicsItem* child : children) {
            if (scritto(child))
                pending.emplace_back(child, level + 1, kind == ElementKinds::ChildrenListed);
        }
    }
    return most;
}

int Annidamento::profonditaFigli(const QGraphicsItem* parent, bool* listed)
{
    if (listed)
        *listed = !parent || figliDi(parent) == ElementKinds::ChildrenListed;
    if (!parent)
        return 0;
    // Each element above holds one: each enters a level.
    int depth = 1;
    for (const QGraphicsItem* up = parent->parentItem(); up; up = up->parentItem())
        ++depth;
    return depth;
}

bool Annidamento::entra(const QGraphicsItem* parent, const QList<QGraphicsItem*>& items, int oggetti)
{
    bool listed = true;
    int depth = profonditaFigli(parent, &listed);
    for (int i = 0; i < oggetti; ++i) {
        // An object enters a level for what it holds, inside its record.
        ++depth;
        listed = false;
    }
    if (depth > StreamIO::kLivelliMassimi)
        return false;
    return std::all_of(items.cbegin(), items.cend(), [depth, listed](const QGraphicsItem* item) {
        return profondita(item, depth, listed) <= StreamIO::kLivelliMassimi;
    });
}

QString Annidamento::oltreIlLimite()
{
    return QCoreApplication::translate("CSerialize", "gli elementi sarebbero annidati più di %1 livelli, "
                                                     "oltre quanti un documento ne rilegge")
        .arg(StreamIO::kLivelliMassimi);
}
