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

template <typename F>
void perOgniDiscendente(QGraphicsItem* item, F& f)
{
    if (!item)
        return;
    f(item);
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
    if (win->overlayLayer && !win->mainHdl.contains(win->overlayLayer))
        perOgniDiscendente(win->overlayLayer, f);
    if (!prototypes)
        return;
    QSet<QGraphicsItem*> seen;
    for (const ElementKinds::Kind* k = ElementKinds::begin(); k != ElementKinds::end(); ++k) {
        auto* item = k->prototype ? dynamic_cast<QGraphicsItem*>(k->prototype(win)) : nullptr;
        if (item && !seen.contains(item)) {
            seen.insert(item);
            f(item);
        }
    }
}

int mappa(const QVector<int>& nuovo, int index)
{
    return index >= 0 && index < nuovo.size() ? nuovo.at(index) : index;
}

// f on item as the first of the kinds K it is; false when it is none.
template <typename... K, typename F>
bool comeTipo(QGraphicsItem* item, F&& f)
{
    const auto come = [&](auto* element) {
        if (element)
            f(element);
        return element != nullptr;
    };
    return (come(qgraphicsitem_cast<K*>(item)) || ...);
}

// f on item as its kind, for the kinds whose pen takes its width from the
// thickness table; false for any other.
template <typename F>
bool conSpessore(QGraphicsItem* item, F&& f)
{
    return comeTipo<CTipoSegRec, CTipoSolSpezRec, CTipoQuoteRec, CTipoRetRec, CTipoArcoRec, CTipoMurRec,
                    CTipoEllisseRec, MyPuntoGraphicItem>(item, f);
}

// Likewise for the kinds drawn with a line type of the table.
template <typename F>
bool conTipoLinea(QGraphicsItem* item, F&& f)
{
    return comeTipo<CTipoSegRec, CTipoSolSpezRec, CTipoQuoteRec, CTipoRetRec, CTipoArcoRec, CTipoEllisseRec>(
        item, f);
}

template <typename T>
void impostaSpessore(T* element, int index)
{
    element->setPenSpessore(index);
}

// A low wall is drawn thin whatever its index: it keeps its own.
void impostaSpessore(CTipoMurRec* wall, int index)
{
    wall->setPenSpessore(index);
    if (!wall->getAlto())
        wall->setIfMuroAlto();
}

// The fill the item holds, null for a kind that holds none.
CTipoFill* fillDi(QGraphicsItem* item)
{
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
    const int at = fill ? fill->indexFill(win) : -1;
    if (at >= 0 && at != element->indexFill())
        element->setIndexFill(at, typefill(fill->tipo()));
    return true;
}

// Every stratum of the window: its own list and those of the build-ups.
template <typename F>
void perOgniStrato(Documento* win, F f)
{
    for (CtipoStrato* stratum : qAsConst(win->strato))
        f(stratum);
    for (CTipoStratigrafia* buildUp : qAsConst(win->stratigrafia)) {
        for (CtipoStrato* stratum : buildUp ? buildUp->listaStrati : QVector<CtipoStrato*>())
            f(stratum);
    }
}

} // namespace

namespace {

// What takes every item's thickness index again from its pen's width.
auto indiciDaiPenne(Documento* win)
{
    return [win, k = win->pixelCm() / 28](QGraphicsItem* item) {
        // A low wall's thin pen says nothing of its own thickness.
        if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item); wall && !wall->getAlto())
            return;
        QVector<CSpessoreLinee*>* table = &win->m_listSpessorePenne;
        const int n = table->size();
        conSpessore(item, [&](auto* element) {
            const int i = utility::indexFromPen(element->pen(), table, k, 0.01);
            if (i >= 0 && i < n)
                element->setPenSpessore(i);
        });
    };
}

} // namespace

void Documento::ricalcolaIndiciSpessori()
{
    perOgniElemento(this, indiciDaiPenne(this));
}

void Documento::ricalcolaIndiciSpessori(QGraphicsItem* radice)
{
    auto f = indiciDaiPenne(this);
    perOgniDiscendente(radice, f);
}

void Documento::rinumeraSpessori(const QVector<CSpessoreLinee*>& tabella, const QVector<int>& nuovo)
{
    // The indices as they stand against the table they were given for:
    // some kinds check theirs against the table in place.
    QVector<QPair<QGraphicsItem*, int>> held;
    perOgniElemento(
        this,
        [&](QGraphicsItem* item) {
            conSpessore(item, [&](auto* element) { held.append({item, element->spessore()}); });
        },
        true);
    m_listSpessorePenne = tabella;
    for (const auto& [item, index] : qAsConst(held)) {
        const int i = mappa(nuovo, index);
        conSpessore(item, [&](auto* element) { impostaSpessore(element, i); });
    }
    for (CTipoDiagonaleFill* fill : qAsConst(diagonaleFill)) {
        for (CTipoTratteggioDiagonale* family : fill ? fill->diag : QVector<CTipoTratteggioDiagonale*>())
            family->spessore = mappa(nuovo, family->spessore);
    }
    setSpessoreCorrente(mappa(nuovo, spessoreCorrente()));
}

void Documento::spessoriNellaTabella()
{
    const int n = m_listSpessorePenne.size();
    perOgniElemento(
        this,
        [n](QGraphicsItem* item) {
            conSpessore(item, [n](auto* element) {
                if (const int i = element->spessore(); i < 0 || i >= n)
                    impostaSpessore(element, i);
            });
        },
        true);
}

int Documento::usiTipoLinea(int index)
{
    int uses = 0;
    perOgniElemento(this, [&](QGraphicsItem* item) {
        int own = -1;
        conTipoLinea(item, [&](auto* element) { own = element->tipoLineaIndex(); });
        if (own == index)
            ++uses;
    });
    for (CTipoDiagonaleFill* fill : qAsConst(diagonaleFill)) {
        for (CTipoTratteggioDiagonale* family : fill ? fill->diag : QVector<CTipoTratteggioDiagonale*>())
            uses += family->m_listTipoLinea == index ? 1 : 0;
    }
    return uses;
}

void Documento::rinumeraTipiLinea(const QVector<CTipoLinea*>& lista, const QVector<int>& nuovo)
{
    QVector<QPair<QGraphicsItem*, int>> held;
    perOgniElemento(
        this,
        [&](QGraphicsItem* item) {
            conTipoLinea(item, [&](auto* element) { held.append({item, element->tipoLineaIndex()}); });
        },
        true);
    m_listTipoLinea = lista;
    for (const auto& [item, index] : qAsConst(held)) {
        const int i = mappa(nuovo, index);
        conTipoLinea(item, [&](auto* element) { element->setTratteggio(i); });
    }
    for (CTipoDiagonaleFill* fill : qAsConst(diagonaleFill)) {
        for (CTipoTratteggioDiagonale* family : fill ? fill->diag : QVector<CTipoTratteggioDiagonale*>())
            family->m_listTipoLinea = mappa(nuovo, family->m_listTipoLinea);
    }
    setTratteggioCorrente(mappa(nuovo, tratteggioCorrente()));
}

int Documento::usiFill(const CTipoFill* fill)
{
    if (!fill)
        return 0;
    int uses = 0;
    perOgniElemento(
        this, [&](QGraphicsItem* item) { uses += fillDi(item) == fill ? 1 : 0; }, true);
    perOgniStrato(this,
                  [&](CtipoStrato* stratum) { uses += stratum && stratum->fillStrato == fill ? 1 : 0; });
    return uses + (myfillAttuale == fill ? 1 : 0);
}

void Documento::rinumeraFill(int kind)
{
    perOgniElemento(
        this,
        [&](QGraphicsItem* item) {
            const CTipoFill* fill = fillDi(item);
            if (!fill || fill->tipo() != kind)
                return;
            seguiFill<CTipoMurRec>(item, this) || seguiFill<CTipoSolSpezRec>(item, this)
                || seguiFill<CTipoRetRec>(item, this) || seguiFill<CTipoArcoRec>(item, this)
                || seguiFill<CTipoEllisseRec>(item, this) || seguiFill<CTipoMeshRec>(item, this);
        },
        true);
    perOgniStrato(this, [&](CtipoStrato* stratum) {
        if (stratum && stratum->fillStrato && stratum->fillStrato->tipo() == kind) {
            const int at = stratum->fillStrato->indexFill(this);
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
