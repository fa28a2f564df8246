#pragma once

#include "styles/ctipofill.h"

// Bitmap fill: a brush pattern or small monochrome texture painted in the area colour.
class CTipoFillBitmap : public CTipoFill
{
    Q_OBJECT

public:
    explicit CTipoFillBitmap(QObject* parent = nullptr);

    int tipo() const override { return bitmap; }
};
