#pragma once

#include <memory>

#include "platform/dwgkit/odstring.h"

class PdfImporterEx;

// The kit's PDF import, as the program finds it by module name.
class OdPdfImportModule
{
public:
    std::unique_ptr<PdfImporterEx> create() const;
    // "TD_PdfImport" names this module; any other name finds none.
    static const OdPdfImportModule* load(const OdString& moduleName);
};
