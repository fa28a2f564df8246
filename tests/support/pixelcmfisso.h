#pragma once

#include "document/documento.h"

// Pins the screen resolution of the documents and windows made while it
// lives, so pixel measures hold on any display (offscreen, Xvfb, real).
class PixelCmFisso
{
public:
    explicit PixelCmFisso(qreal pixelsPerCm) { Documento::setPixelCmFisso(pixelsPerCm); }
    ~PixelCmFisso() { Documento::setPixelCmFisso(0); }
    PixelCmFisso(const PixelCmFisso&) = delete;
    PixelCmFisso& operator=(const PixelCmFisso&) = delete;
};
