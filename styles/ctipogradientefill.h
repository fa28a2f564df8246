#pragma once

#include <QColor>
#include <QVector>

#include "styles/ctipofill.h"

// Linear or radial gradient through coloured stops.
class CTipoGradienteFill : public CTipoFill
{
    Q_OBJECT

public:
    explicit CTipoGradienteFill(QObject* parent = nullptr);

    int tipo() const override { return gradiente; }
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    bool equals(const CTipoGradienteFill& other) const;

    QVector<double> stop = {0, 1};
    QVector<QColor> color = {QColor(Qt::lightGray), QColor(Qt::darkGray)};
    int tipoGradiente = 0; // 0 linear, 1 radial
    // Not stored: a gradient read back is always in object bounding mode.
    int modo = 2;
};
