#include "odpdfimportmodule.h"

#include "pdfimporterex.h"

std::unique_ptr<PdfImporterEx> OdPdfImportModule::create() const
{
    return std::make_unique<PdfImporterEx>();
}

const OdPdfImportModule* OdPdfImportModule::load(const OdString& moduleName)
{
    static const OdPdfImportModule module;
    return moduleName.toQString() == QLatin1String("TD_PdfImport") ? &module : nullptr;
}
