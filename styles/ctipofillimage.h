#pragma once

#include "styles/ctipofill.h"

// Image fill: a picture texture whose brush transform carries its size and rotation.
class CTipoFillImage : public CTipoFill
{
    Q_OBJECT

public:
    explicit CTipoFillImage(QObject* parent = nullptr);

    int tipo() const override { return image; }
};
