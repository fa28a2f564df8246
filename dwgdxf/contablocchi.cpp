#include "contablocchi.h"

#include <vector>

#include <QSet>

#include "platform/dwgkit/oddbentities.h"

namespace {

OdDbBlockTableRecord* bloccoDi(OdDbBlockReference* reference)
{
    return OdDbBlockTableRecord::cast(reference->blockTableRecord().openObject());
}

// The references of a multiple insert: one per cell.
qint64 celle(OdDbMInsertBlock* multi)
{
    return qint64(qMax(1, multi->columns())) * qMax(1, multi->rows());
}

// The grips of what an entity makes at the top of a layout, or the points
// of what it makes in a block, where they are many.
qint64 vertici(OdDbEntity* entity)
{
    if (auto* polyline = OdDbPolyline::cast(entity))
        return polyline->numVerts();
    if (auto* polyline = OdDbPolylineBase::cast(entity))
        return qint64(polyline->vertexIterator().size());
    if (auto* hatch = OdDbHatch::cast(entity)) {
        qint64 n = 0;
        for (int i = 0; i < hatch->numLoops(); ++i) {
            const OdDbHatchLoop& loop = hatch->getLoopAt(i);
            n += qint64(loop.vertices.size() + loop.edges.size());
        }
        return n;
    }
    // Traced in ten steps per point.
    if (auto* spline = OdDbSpline::cast(entity))
        return 10 * qint64(qMax(1, qMax(spline->numControlPoints(), spline->numFitPoints())));
    if (OdDbLine::cast(entity))
        return 2;
    if (OdDbSolid::cast(entity) || OdDbFace::cast(entity))
        return 4;
    return 0;
}

// What one entity that is no reference makes, at the top or in a block.
void aggiungiEntita(ContaBlocchi::Conteggio& c, OdDbEntity* entity, bool parte)
{
    using C = CostoImportazione;
    if (OdDbText::cast(entity) || OdDbMText::cast(entity))
        c.aggiungi(C::Testo, 1);
    else if (!parte && (OdDbArc::cast(entity) || OdDbEllipse::cast(entity)))
        c.aggiungi(C::CurvaInCima, 1);
    else if (parte && (OdDbArc::cast(entity) || OdDbEllipse::cast(entity)))
        c.aggiungi(C::ArcoParte, 1);
    else
        c.aggiungi(parte ? C::Parte : C::EntitaInCima, 1);
    c.aggiungi(parte ? C::VerticeParte : C::VerticeInCima, vertici(entity));
}

} // namespace

ContaBlocchi::Conteggio ContaBlocchi::conta(OdDbEntity* entity)
{
    Conteggio c;
    auto* reference = OdDbBlockReference::cast(entity);
    if (!reference) {
        aggiungiEntita(c, entity, false);
        return c;
    }
    OdDbBlockTableRecord* block = OdDbMInsertBlock::cast(reference) ? nullptr : bloccoDi(reference);
    if (!block)
        return c;
    c = contaBlocco(block);
    return c.aggiungi(CostoImportazione::Riferimento, 1);
}

ContaBlocchi::Conteggio ContaBlocchi::conta(const OdDbObjectIdArray& entities)
{
    Conteggio c;
    for (const OdDbObjectId& id : entities) {
        if (auto* entity = OdDbEntity::cast(id.openObject()))
            c += conta(entity);
    }
    return c;
}

ContaBlocchi::Conteggio ContaBlocchi::contaBlocco(OdDbBlockTableRecord* root)
{
    struct Livello
    {
        OdDbBlockTableRecord* block;
        size_t indice;
        Conteggio totale;
        // The block the entity being counted waits for, how many times it
        // explodes it, and the references on the way.
        OdDbBlockTableRecord* atteso;
        qint64 volte;
        qint64 riferimenti;
    };
    const auto aggiungi = [](Livello& l, const Conteggio& inner, qint64 volte, qint64 riferimenti) {
        l.totale += inner.per(volte).aggiungi(CostoImportazione::Riferimento, riferimenti);
    };
    if (m_contati.contains(root))
        return m_contati.value(root);
    std::vector<Livello> pila{{root, 0, {}, nullptr, 0, 0}};
    QSet<const OdDbBlockTableRecord*> inCorso{root};
    while (!pila.empty()) {
        Livello& l = pila.back();
        if (l.atteso) {
            aggiungi(l, m_contati.value(l.atteso), l.volte, l.riferimenti);
            l.atteso = nullptr;
        }
        const OdDbObjectIdArray& ids = l.block->entities();
        if (l.indice >= ids.size()) {
            m_contati.insert(l.block, l.totale);
            inCorso.remove(l.block);
            pila.pop_back();
            continue;
        }
        auto* e = OdDbEntity::cast(ids[l.indice++].openObject());
        if (!e || e->isErased())
            continue;
        auto* reference = OdDbBlockReference::cast(e);
        if (!reference) {
            aggiungiEntita(l.totale, e, true);
            continue;
        }
        OdDbBlockTableRecord* inner = bloccoDi(reference);
        if (!inner)
            continue;
        qint64 volte = 1, riferimenti = 1;
        if (auto* multi = OdDbMInsertBlock::cast(reference)) {
            // Each cell is a reference of its own, and explodes the block once.
            volte = celle(multi);
            riferimenti = Conteggio::somma(volte, 1);
        } else if (inCorso.contains(inner)) {
            // Met inside itself: the converter makes nothing of it.
            continue;
        }
        if (m_contati.contains(inner)) {
            aggiungi(l, m_contati.value(inner), volte, riferimenti);
            continue;
        }
        if (inCorso.contains(inner))
            continue;
        l.atteso = inner;
        l.volte = volte;
        l.riferimenti = riferimenti;
        inCorso.insert(inner);
        pila.push_back({inner, 0, {}, nullptr, 0, 0});
    }
    return m_contati.value(root);
}
