#pragma once

#include <QVector>

#include "styles/ctipofill.h"

class CTipoTratteggioDiagonale;

// Diagonal hatch: one or more families of parallel lines. The families are
// children of the main window; fills only point to them and may share them.
class CTipoDiagonaleFill : public CTipoFill
{
    Q_OBJECT

public:
    explicit CTipoDiagonaleFill(QObject* parent = nullptr);

    int tipo() const override { return diagonali; }
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    // Names and, family by family, step, thickness, line type and offset.
    bool equals(const CTipoDiagonaleFill& other) const;

    QVector<CTipoTratteggioDiagonale*> diag;
};
