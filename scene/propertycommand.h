#pragma once

#include <memory>
#include <vector>

#include <QList>
#include <QPointer>
#include <QString>
#include <QUndoCommand>
#include <QVector>

#include "document/puntatoredocumento.h"

#include "scene/elaborateditems.h"
#include "scene/passoproprieta.h"
#include "scene/rigavalore.h"
#include "scene/valoreriempimento.h"

class Documento;
class QGraphicsItem;
class QGraphicsScene;
class CTipoMateriale;

// One property of drawing elements as one undo step, the property being a
// row of the property table (TabellaProprieta). The constructor records
// the old value of every listed element of the property's kinds; redo gives
// them the new value, undo their own old ones. With no such element the
// window's default element of the kind takes the value instead, so the
// panel's value still reaches the next element drawn: then it is no step.
//
// V is the value the step applies, R what a record keeps of the old state
// (often V); the row's value types must be these.
template <typename V, typename R = V>
class PropertyCommand : public PassoProprieta
{
public:
    using Kind = RigaValore<V, R>;

    PropertyCommand(Proprieta id, const QList<QGraphicsItem*>& list, const V& value, Documento* mwin,
                    QUndoCommand* parent = nullptr);
    // On the window of the scene of the first item.
    PropertyCommand(Proprieta id, const QList<QGraphicsItem*>& list, const V& value,
                    QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand*) override { return false; }
    bool soloPredefinito() const override { return changedList.empty(); }
    bool cambiaNulla() const override;

    // Controls that apply while dragging set the final value on release.
    void setValue(const V& value) { myValue = value; }
    // Whether undo and redo refill the row's pannelloDopo page (they do
    // unless told: a caller that fills it itself).
    void setChiamaUserFill(bool b) { chiamaUserFill = b; }

    // The row of the property, of these value types; an empty row (no kind
    // reached, no default element) when the id's row is of other types.
    static const Kind& rigaDi(Proprieta id);

private:
    void recordItem(QGraphicsItem* item);
    // The element a record is about now.
    static QGraphicsItem* elementoDi(ElaboratedItems& record);
    void applyOld(QGraphicsItem* item, const ElaboratedItems& old);
    // Closing steps.
    void finish();

    const Kind& m_kind;
    QPointer<QGraphicsScene> myGraphicsScene;
    std::vector<std::unique_ptr<ElaboratedItems>> changedList;
    V myValue;
    R defaultValue{};
    PuntatoreDocumento win;
    bool chiamaUserFill = true;

    // The default element's old state in full, where the kind records more
    // than the field.
    ElaboratedItems m_defaultOld;
};

extern template class PropertyCommand<bool>;
extern template class PropertyCommand<int>;
extern template class PropertyCommand<qreal>;
extern template class PropertyCommand<QColor>;
extern template class PropertyCommand<QColor, QPen>;
extern template class PropertyCommand<int, QPen>;
extern template class PropertyCommand<CTipoMateriale*>;
extern template class PropertyCommand<QFont>;
extern template class PropertyCommand<int, QFont>;
extern template class PropertyCommand<bool, QFont>;
extern template class PropertyCommand<MarkerType>;
extern template class PropertyCommand<ValoreRiempimento, int>;
