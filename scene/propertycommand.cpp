/*
 * Applies one property of the table to a list of elements through the callbacks of its row: the
 * constructor reads and keeps the old values, redo writes the new one, undo writes the kept ones.
 * The row is bound once, at construction, so both directions use the same callbacks. When no
 * element was recorded, both act on the window's default element. Both close in finish, which
 * passes the change on to the 3D flag, the panel pages and the scene.
 */
#include "scene/propertycommand.h"

#include <type_traits>

#include <QGraphicsScene>

#include "document/documento.h"
#include "document/scenadocumento.h"
#include "elements/ctipoobjrec.h"
#include "scene/tabellaproprieta.h"

namespace {

Documento* windowOfFirst(const QList<QGraphicsItem*>& list)
{
    QGraphicsItem* first = list.value(0, nullptr);
    return first ? ScenaDocumento::documentoDi(first->scene()) : nullptr;
}

// The row that stands for the id when the step is built.
Proprieta varianteDi(Proprieta id, Documento* win)
{
    const RigaProprieta* riga = TabellaProprieta::riga(id);
    // One level only: the id a variant returns is not asked for a variant of its own.
    return riga && riga->variante ? riga->variante(win) : id;
}

} // namespace

template <typename V, typename R>
const typename PropertyCommand<V, R>::Kind& PropertyCommand<V, R>::rigaDi(Proprieta id)
{
    // The cast checks V and R at run time; an id without a row gives null and falls through as
    // well.
    if (const auto* riga = dynamic_cast<const Kind*>(TabellaProprieta::riga(id)))
        return *riga;
    Q_ASSERT_X(false, "PropertyCommand", "row of other value types");
    // Static because the command keeps a reference to the row for its whole life.
    static const Kind vuota;
    return vuota;
}

template <typename V, typename R>
PropertyCommand<V, R>::PropertyCommand(Proprieta id, const QList<QGraphicsItem*>& list, const V& value,
                                       Documento* mwin, QUndoCommand* parent)
    : PassoProprieta(parent)
    , m_kind(rigaDi(varianteDi(id, mwin)))
    , myValue(value)
    , win(mwin)
{
    for (QGraphicsItem* item : list)
        recordItem(item);
    // Only the first item's scene is repainted; the QPointer turns null if that scene is deleted
    // before a later undo.
    if (m_kind.repaintScene && !list.isEmpty() && list.first())
        myGraphicsScene = list.first()->scene();
    // Recorded even when elements are listed, but undo reads it only when changedList is empty.
    if (win && m_kind.defaultElement) {
        if (QGraphicsItem* def = m_kind.defaultElement(win)) {
            defaultValue = m_kind.read(def);
            m_defaultOld.*(m_kind.field) = defaultValue;
            if (m_kind.recordMore)
                m_kind.recordMore(def, m_defaultOld);
        }
    }
    QString text;
    if (m_kind.etichettaPer) {
        // The text of the last element kept stands.
        for (const auto& record : changedList) {
            if (record->myItem)
                text = QObject::tr(m_kind.etichettaPer(record->myItem));
        }
    } else if (m_kind.etichetta) {
        text = QObject::tr(m_kind.etichetta);
        // A bool row given false, or a number row given 0, takes etichettaNo if it has one; other
        // values keep etichetta.
        if constexpr (std::is_arithmetic_v<V>) {
            if (m_kind.etichettaNo && value == V{})
                text = QObject::tr(m_kind.etichettaNo);
        }
    }
    setText(text);
}

// An empty list or a null first item gives a null window, and redo and undo then do nothing: to
// reach the default element, pass the window.
template <typename V, typename R>
PropertyCommand<V, R>::PropertyCommand(Proprieta id, const QList<QGraphicsItem*>& list, const V& value,
                                       QUndoCommand* parent)
    : PropertyCommand(id, list, value, windowOfFirst(list), parent)
{
}

template <typename V, typename R>
void PropertyCommand<V, R>::recordItem(QGraphicsItem* item)
{
    if (!item)
        return;
    // The object itself is never recorded here, only its children, and nested objects are opened
    // in turn by the recursion.
    if (m_kind.intoObjects && qgraphicsitem_cast<CTipoObjRec*>(item)) {
        const QList<QGraphicsItem*> children = item->childItems();
        for (QGraphicsItem* child : children)
            recordItem(child);
        return;
    }
    if (!m_kind.raggiunge(item))
        return;
    auto record = std::make_unique<ElaboratedItems>();
    record->myItem = item;
    record->tieniMisura(item);
    (*record).*(m_kind.field) = m_kind.read(item);
    if (m_kind.recordMore)
        m_kind.recordMore(item, *record);
    changedList.push_back(std::move(record));
}

// The result can be null, so callers test it and skip that record.
template <typename V, typename R>
QGraphicsItem* PropertyCommand<V, R>::elementoDi(ElaboratedItems& record)
{
    // A chain's measure is found by its index: the chain may have made its
    // measures again since.
    if (record.misuraIndice >= 0)
        record.myItem = record.misuraOra();
    return record.myItem;
}

// Compares with the values read at construction, not the present ones. Old values 3 and 3 with a
// new 3 give true; 3 and 5 give false. An empty list gives false, as the default element may still
// change.
template <typename V, typename R>
bool PropertyCommand<V, R>::cambiaNulla() const
{
    if constexpr (std::is_same_v<V, R>) {
        if (!m_kind.lettoIntero || changedList.empty())
            return false;
        for (const auto& record : changedList) {
            const R& letto = (*record).*(m_kind.field);
            if (m_kind.uguale ? !m_kind.uguale(letto, myValue) : !(letto == myValue))
                return false;
        }
        return true;
    } else {
        return false;
    }
}

// The fullest means wins: undoBy also gets the new value, restore the whole record, apply just the
// field. Where V and R differ apply cannot take the field, so the row must supply undoBy or
// restore.
template <typename V, typename R>
void PropertyCommand<V, R>::applyOld(QGraphicsItem* item, const ElaboratedItems& old)
{
    if (m_kind.undoBy) {
        m_kind.undoBy(win, item, old, myValue);
    } else if (m_kind.restore) {
        m_kind.restore(win, item, old);
    } else if constexpr (std::is_same_v<V, R>) {
        m_kind.apply(win, item, old.*(m_kind.field));
    }
}

template <typename V, typename R>
void PropertyCommand<V, R>::redo()
{
    if (!win)
        return;
    if (!changedList.empty()) {
        // myValue is read at each run, so a value given by setValue counts from the next redo.
        for (const auto& record : changedList) {
            if (QGraphicsItem* item = elementoDi(*record))
                m_kind.apply(win, item, myValue);
        }
    } else if (m_kind.defaultElement) {
        if (QGraphicsItem* def = m_kind.defaultElement(win))
            m_kind.apply(win, def, myValue);
    }
    finish();
    if (m_kind.dopoRedo)
        m_kind.dopoRedo(win);
}

template <typename V, typename R>
void PropertyCommand<V, R>::undo()
{
    if (!win)
        return;
    if (!changedList.empty()) {
        for (const auto& record : changedList) {
            if (QGraphicsItem* item = elementoDi(*record))
                applyOld(item, *record);
        }
    } else if (m_kind.defaultElement) {
        // Looked up again at each undo, while the values come from the constructor's reading.
        if (QGraphicsItem* def = m_kind.defaultElement(win))
            applyOld(def, m_defaultOld);
    }
    finish();
}

// The modified mark follows the undo stack's clean state.
template <typename V, typename R>
void PropertyCommand<V, R>::finish()
{
    if (m_kind.pending3D)
        win->daAggiornare3D = true;
    if (m_kind.pannello >= 0)
        Documento::riempiPannello(win, m_kind.pannello);
    if (myGraphicsScene)
        myGraphicsScene->update();
    // Page numbers below zero mean no page. setChiamaUserFill(false) silences this refill alone;
    // pannello is still refilled.
    if (m_kind.pannelloDopo >= 0 && chiamaUserFill)
        Documento::riempiPannello(win, m_kind.pannelloDopo);
}

// Each value and record type a row uses is made here once.
template class PropertyCommand<bool>;
template class PropertyCommand<int>;
template class PropertyCommand<qreal>;
template class PropertyCommand<QColor>;
// For pairs naming two types, cambiaNulla is always false.
template class PropertyCommand<QColor, QPen>;
template class PropertyCommand<int, QPen>;
template class PropertyCommand<CTipoMateriale*>;
template class PropertyCommand<QFont>;
template class PropertyCommand<int, QFont>;
template class PropertyCommand<bool, QFont>;
template class PropertyCommand<MarkerType>;
template class PropertyCommand<ValoreRiempimento, int>;
