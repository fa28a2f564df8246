#pragma once

#include "document/documento.h"

// A document with a scene of its own and no window, as the tests of the
// folders below the window build it: the start-up floors, style libraries,
// prototypes and plan camera, and a quiet window.
class DocumentoProva : public Documento
{
public:
    DocumentoProva();
    ~DocumentoProva() override;
};
