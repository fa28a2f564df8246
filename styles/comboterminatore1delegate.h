#pragma once

#include <QStyledItemDelegate>

#include "styles/simbolomarcatore.h"

// Item painter of the start-of-segment list: row 0 is "none", row r shows the kind kept on
// row r - 1. The data comes from the combo box that owns the
// delegate, so one delegate serves several combos with the same items.
class comboTerminatore1Delegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboTerminatore1Delegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // The end list's painter draws the same rows with the end's symbols.
    comboTerminatore1Delegate(SimboloMarcatore::Estremo end, QObject* parent);

private:
    SimboloMarcatore::Estremo m_estremo = SimboloMarcatore::Inizio;
};
