#pragma once

#include "document/documento.h"

// A document with its start-up floors, style libraries, prototypes and plan
// camera, and no scene and no window: what the test of an element alone
// needs. Its floors are in no scene, so it frees them itself.
class DocumentoSenzaScena : public Documento
{
public:
    DocumentoSenzaScena();
    ~DocumentoSenzaScena() override;
};
