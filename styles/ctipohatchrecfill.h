#pragma once

#include <QColor>
#include <QVector>

#include "styles/ctipofill.h"

// Scalable hatch pattern in the manner of the AutoCAD pattern files.
class CTipoHatchRecFill : public CTipoFill
{
    Q_OBJECT

public:
    // One pattern line; pair k of dash lengths is dash[2k], dash[2k+1].
    struct tipoDiagScalFill
    {
        double angle = 0;
        double baseX = 0;
        double baseY = 0;
        double offsetX = 0;
        double offsetY = 0;
        QColor lineColor = QColor(Qt::black);
        double lineWeight = 0;
        qint16 nDash = 0; // 0: a continuous line
        double dash[6] = {};
    };

    explicit CTipoHatchRecFill(QObject* parent = nullptr);

    int tipo() const override { return autocad; }
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    // Names take no part.
    bool equals(const CTipoHatchRecFill& other) const;

    double angle = 0;
    double scale = 1;
    double originPointX = 0;
    double originPointY = 0;
    // Always the length of arrDash.
    int numTotLine = 0;
    QVector<tipoDiagScalFill> arrDash;
};
