// The style indices the elements hold, renumbered when the thickness or
// line-type table changes or fills leave their list, and the thickness
// indices taken again from the pens' widths after a document was read.
#include "document/documento.h"

#include <QGraphicsItem>
#include <QPair>
#include <QPen>
#include <QSet>

#include "core/utility.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/elementkinds.h"
#include "elements/mypuntographicitem.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "styles/ctipotratteggiodiagonale.h"

namespace {

// Visits the item first, then its children, depth first. The functor goes by reference, so one
// object with one state serves the whole tree.
template <typename F>
void perOgniDiscendente(QGraphicsItem* item, F& f)
{
    if (!item)
        return;
    f(item);
    // This list is a copy, so f may alter the parent's children without upsetting the loop. It
    // must not delete items, as the copy would still point to them.
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children)
        perOgniDiscendente(child, f);
}

// Every item of the drawing: the floors and the overlay with all they hold;
// with prototypes, the window's prototypes of the kinds too.
template <typename F>
void perOgniElemento(Documento* win, F f, bool prototypes = false)
{
    for (CTipoLucRec* floor : qAsConst(win->mainHdl))
        perOgniDiscendente(floor, f);
    // An overlay that is also among the floors has been walked already. A second walk would count
    // its elements twice in usiTipoLinea and usiFill.
    if (win->overlayLayer && !win->mainHdl.contains(win->overlayLayer))
        perOgniDiscendente(win->overlayLayer, f);
    if (!prototypes)
        return;
    // More than one kind may give the same prototype, and f has to see it once. Unlike the floors,
    // a prototype is passed alone, without its children.
    QSet<QGraphicsItem*> seen;
    for (const ElementKinds::Kind* k = ElementKinds::begin(); k != ElementKinds::end(); ++k) {
        auto* item = k->prototype ? dynamic_cast<QGraphicsItem*>(k->prototype(win)) : nullptr;
        if (item && !seen.contains(item)) {
            seen.insert(item);
            f(item);
        }
    }
}

// Translates an old index into a new one, where nuovo[old] is the new position. With nuovo = {0,
// 2, 1}, index 1 becomes 2, while -1 and 5 lie outside the map and come back unchanged.
int mappa(const QVector<int>& nuovo, int index)
{
    return index >= 0 && index < nuovo.size() ? nuovo.at(index) : index;
}

// A low wall is drawn thin whatever its index: it keeps its own.
void spessoreMuro(CTipoMurRec* wall, int index)
{
    // The index goes in first and the low wall's own look is put back after it, so that the thin
    // pen has the last word.
    wall->setPenSpessore(index);
    if (!wall->getAlto())
        wall->setIfMuroAlto();
}

// The fill the item holds, null for a kind that holds none.
CTipoFill* fillDi(QGraphicsItem* item)
{
    // A dynamic_cast is needed because the base class covers many kinds, whereas
    // qgraphicsitem_cast compares the type number of one class.
    auto* element = dynamic_cast<CTipiElementi*>(item);
    return element ? element->fill() : nullptr;
}

// Points index at fill's own position when it moved; false for a kind
// other than T.
template <typename T>
bool seguiFill(QGraphicsItem* item, Documento* win)
{
    auto* element = qgraphicsitem_cast<T*>(item);
    if (!element)
        return false;
    CTipoFill* fill = element->fill();
    // A negative position means there is no fill, or the window no longer lists it. The element
    // then keeps the index it had.
    const int at = fill ? fill->indexFill(win) : -1;
    if (at >= 0 && at != element->indexFill())
        element->setIndexFill(at, typefill(fill->tipo()));
    // True means that the item was of kind T, even if its index needed no change, so that the
    // caller stops trying other kinds.
    return true;
}

// Every stratum of the window: its own list and those of the build-ups.
template <typename F>
void perOgniStrato(Documento* win, F f)
{
    // Entries are passed on unchecked, so f has to cope with a null stratum. Only a null build-up
    // is dealt with here, by walking an empty list in its place.
    for (CtipoStrato* stratum : qAsConst(win->strato))
        f(stratum);
    for (CTipoStratigrafia* buildUp : qAsConst(win->stratigrafia)) {
        for (CtipoStrato* stratum : buildUp ? buildUp->listaStrati : QVector<CtipoStrato*>())
            f(stratum);
    }
}

} // namespace

// Works backwards from what is drawn: each element's pen is matched with the table, and the row
// found becomes its index. A pen that matches no row leaves the index alone. The prototypes are
// not visited.
void Documento::ricalcolaIndiciSpessori()
{
    // The scale by which pen widths are compared with the table: 1 when pixelCm() is 28, 2 when it
    // is 56.
    const qreal k = pixelCm() / 28;
    const int n = m_listSpessorePenne.size();
    QVector<CSpessoreLinee*>* table = &m_listSpessorePenne;
    const auto index = [&](const QPen& pen) {
        const int i = utility::indexFromPen(pen, table, k, 0.01);
        // Any answer outside the table is turned into -1, so the callers need only one test.
        return i >= 0 && i < n ? i : -1;
    };
    perOgniElemento(this, [&](QGraphicsItem* item) {
        if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(item)) {
            if (const int i = index(seg->pen()); i >= 0)
                seg->setPenSpessore(i);
        } else if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item)) {
            if (const int i = index(polygon->pen()); i >= 0)
                polygon->setPenSpessore(i);
        } else if (auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(item)) {
            if (const int i = index(dimension->pen()); i >= 0)
                dimension->setPenSpessore(i);
        } else if (auto* rect = qgraphicsitem_cast<CTipoRetRec*>(item)) {
            if (const int i = index(rect->pen()); i >= 0)
                rect->setPenSpessore(i);
        } else if (auto* arc = qgraphicsitem_cast<CTipoArcoRec*>(item)) {
            if (const int i = index(arc->pen()); i >= 0)
                arc->setPenSpessore(i);
        } else if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item)) {
            // A low wall's thin pen says nothing of its own thickness.
            if (!wall->getAlto())
                return;
            if (const int i = index(wall->pen()); i >= 0)
                wall->setPenSpessore(i);
        } else if (auto* ellipse = qgraphicsitem_cast<CTipoEllisseRec*>(item)) {
            if (const int i = index(ellipse->pen()); i >= 0)
                ellipse->setPenSpessore(i);
        } else if (auto* point = qgraphicsitem_cast<MyPuntoGraphicItem*>(item)) {
            if (const int i = index(point->pen()); i >= 0)
                point->setPenSpessore(i);
        }
    });
}

// Replaces the thickness table and moves every stored index to match, in three steps: collect the
// old indices, swap the table, write the new ones. The map nuovo is read by old index, and an
// index outside it stays as it is.
void Documento::rinumeraSpessori(const QVector<CSpessoreLinee*>& tabella, const QVector<int>& nuovo)
{
    // The indices as they stand against the table they were given for:
    // some kinds check theirs against the table in place.
    QVector<QPair<QGraphicsItem*, int>> held;
    // This walk only reads. It takes in the prototypes, so that their indices follow the new table
    // as well.
    perOgniElemento(
        this,
        [&](QGraphicsItem* item) {
            if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(item))
                held.append({item, seg->spessore()});
            else if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item))
                held.append({item, polygon->spessore()});
            else if (auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(item))
                held.append({item, dimension->spessore()});
            else if (auto* rect = qgraphicsitem_cast<CTipoRetRec*>(item))
                held.append({item, rect->spessore()});
            else if (auto* arc = qgraphicsitem_cast<CTipoArcoRec*>(item))
                held.append({item, arc->spessore()});
            else if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item))
                held.append({item, wall->spessore()});
            else if (auto* ellipse = qgraphicsitem_cast<CTipoEllisseRec*>(item))
                held.append({item, ellipse->spessore()});
            else if (auto* point = qgraphicsitem_cast<MyPuntoGraphicItem*>(item))
                held.append({item, point->spessore()});
        },
        true);
    // The swap has to sit between the two passes: the indices above are read against the old
    // table, and those below are set against the new one.
    m_listSpessorePenne = tabella;
    for (const auto& [item, index] : qAsConst(held)) {
        // The new index comes from the saved one, not from what the element reports now. With
        // nuovo = {1, 0}, an element saved with 0 gets 1 and one saved with 1 gets 0.
        const int i = mappa(nuovo, index);
        if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(item))
            seg->setPenSpessore(i);
        else if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item))
            polygon->setPenSpessore(i);
        else if (auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(item))
            dimension->setPenSpessore(i);
        else if (auto* rect = qgraphicsitem_cast<CTipoRetRec*>(item))
            rect->setPenSpessore(i);
        else if (auto* arc = qgraphicsitem_cast<CTipoArcoRec*>(item))
            arc->setPenSpessore(i);
        else if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item))
            spessoreMuro(wall, i);
        else if (auto* ellipse = qgraphicsitem_cast<CTipoEllisseRec*>(item))
            ellipse->setPenSpessore(i);
        else if (auto* point = qgraphicsitem_cast<MyPuntoGraphicItem*>(item))
            point->setPenSpessore(i);
    }
    // Hatch families keep their thickness as a plain field with no pen to update, so it is mapped
    // in place. A null fill counts as one without families.
    for (CTipoDiagonaleFill* fill : qAsConst(diagonaleFill)) {
        for (CTipoTratteggioDiagonale* family : fill ? fill->diag : QVector<CTipoTratteggioDiagonale*>())
            family->spessore = mappa(nuovo, family->spessore);
    }
    setSpessoreCorrente(mappa(nuovo, spessoreCorrente()));
}

// Counts the drawing's elements and the hatch families that use the line type. Prototypes are left
// out here, though rinumeraTipiLinea does renumber them, so a result of 0 doesn't mean that no
// prototype holds the index.
int Documento::usiTipoLinea(int index)
{
    int uses = 0;
    perOgniElemento(this, [&](QGraphicsItem* item) {
        // Kinds without a line type, such as walls and points, stay at -1. The index asked for
        // must therefore not be negative, or all of them would be counted.
        int own = -1;
        if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(item))
            own = seg->tipoLineaIndex();
        else if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item))
            own = polygon->tipoLineaIndex();
        else if (auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(item))
            own = dimension->tipoLineaIndex();
        else if (auto* rect = qgraphicsitem_cast<CTipoRetRec*>(item))
            own = rect->tipoLineaIndex();
        else if (auto* arc = qgraphicsitem_cast<CTipoArcoRec*>(item))
            own = arc->tipoLineaIndex();
        else if (auto* ellipse = qgraphicsitem_cast<CTipoEllisseRec*>(item))
            own = ellipse->tipoLineaIndex();
        if (own == index)
            ++uses;
    });
    for (CTipoDiagonaleFill* fill : qAsConst(diagonaleFill)) {
        // Despite its name, m_listTipoLinea is an index and not a list. Each family counts by
        // itself: a fill with two families on this line type adds 2.
        for (CTipoTratteggioDiagonale* family : fill ? fill->diag : QVector<CTipoTratteggioDiagonale*>())
            uses += family->m_listTipoLinea == index ? 1 : 0;
    }
    return uses;
}

// Follows the same three steps as rinumeraSpessori, for line types. Walls and points are missing
// from both chains because they have no such index.
void Documento::rinumeraTipiLinea(const QVector<CTipoLinea*>& lista, const QVector<int>& nuovo)
{
    QVector<QPair<QGraphicsItem*, int>> held;
    perOgniElemento(
        this,
        [&](QGraphicsItem* item) {
            if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(item))
                held.append({item, seg->tipoLineaIndex()});
            else if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item))
                held.append({item, polygon->tipoLineaIndex()});
            else if (auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(item))
                held.append({item, dimension->tipoLineaIndex()});
            else if (auto* rect = qgraphicsitem_cast<CTipoRetRec*>(item))
                held.append({item, rect->tipoLineaIndex()});
            else if (auto* arc = qgraphicsitem_cast<CTipoArcoRec*>(item))
                held.append({item, arc->tipoLineaIndex()});
            else if (auto* ellipse = qgraphicsitem_cast<CTipoEllisseRec*>(item))
                held.append({item, ellipse->tipoLineaIndex()});
        },
        true);
    // From here on the setters see the new list, which the mapped indices refer to. Setting them
    // earlier would pair new numbers with old patterns.
    m_listTipoLinea = lista;
    for (const auto& [item, index] : qAsConst(held)) {
        const int i = mappa(nuovo, index);
        if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(item))
            seg->setTratteggio(i);
        else if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item))
            polygon->setTratteggio(i);
        else if (auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(item))
            dimension->setTratteggio(i);
        else if (auto* rect = qgraphicsitem_cast<CTipoRetRec*>(item))
            rect->setTratteggio(i);
        else if (auto* arc = qgraphicsitem_cast<CTipoArcoRec*>(item))
            arc->setTratteggio(i);
        else if (auto* ellipse = qgraphicsitem_cast<CTipoEllisseRec*>(item))
            ellipse->setTratteggio(i);
    }
    for (CTipoDiagonaleFill* fill : qAsConst(diagonaleFill)) {
        for (CTipoTratteggioDiagonale* family : fill ? fill->diag : QVector<CTipoTratteggioDiagonale*>())
            family->m_listTipoLinea = mappa(nuovo, family->m_listTipoLinea);
    }
    setTratteggioCorrente(mappa(nuovo, tratteggioCorrente()));
}

// Counts uses by comparing pointers, so two fills that look alike are still distinct. Elements,
// prototypes, strata and the current fill all count: two elements, one stratum and the current
// fill give 4.
int Documento::usiFill(const CTipoFill* fill)
{
    // Without this test a null would match every item that has no fill, since fillDi returns null
    // for those.
    if (!fill)
        return 0;
    int uses = 0;
    perOgniElemento(
        this, [&](QGraphicsItem* item) { uses += fillDi(item) == fill ? 1 : 0; }, true);
    perOgniStrato(this,
                  [&](CtipoStrato* stratum) { uses += stratum && stratum->fillStrato == fill ? 1 : 0; });
    return uses + (myfillAttuale == fill ? 1 : 0);
}

// Brings stored indices back in line after the list of fills of this kind has changed, so it has
// to run after the change. Holders keep a pointer to their fill, and its present position is the
// truth: when the fill at 1 leaves, the one at 3 is found at 2.
void Documento::rinumeraFill(int kind)
{
    perOgniElemento(
        this,
        [&](QGraphicsItem* item) {
            const CTipoFill* fill = fillDi(item);
            if (!fill || fill->tipo() != kind)
                return;
            // The operators serve only to stop at the first kind that matches. An item of none of
            // these kinds falls through all six and is left alone.
            seguiFill<CTipoMurRec>(item, this) || seguiFill<CTipoSolSpezRec>(item, this)
                || seguiFill<CTipoRetRec>(item, this) || seguiFill<CTipoArcoRec>(item, this)
                || seguiFill<CTipoEllisseRec>(item, this) || seguiFill<CTipoMeshRec>(item, this);
        },
        true);
    perOgniStrato(this, [&](CtipoStrato* stratum) {
        if (stratum && stratum->fillStrato && stratum->fillStrato->tipo() == kind) {
            const int at = stratum->fillStrato->indexFill(this);
            // A fill that is no longer listed has no position to give, and storing -1 would lose
            // the last index.
            if (at >= 0)
                stratum->indiceFill = at;
        }
    });
    if (myfillAttuale && myfillAttuale->tipo() == kind) {
        const int at = myfillAttuale->indexFill(this);
        if (at >= 0)
            m_fillAttualeIndex = at;
    }
}
