#pragma once

#include <limits>

#include "pdfimportproperties.h"

namespace OdPdfImport {
// What an import gives; 0 is success.
enum ImportResult {
    success = 0,
    fail = 1,
    bad_password = 2,
    bad_file = 3,
    bad_database = 4,
    encrypted_file = 5,
    invalid_page_number = 6,
    image_file_error = 7,
    no_objects_imported = 8,
    font_file_error = 9,
    // The page would make more segments than the import is allowed.
    too_many_objects = 10
};
}

// Writes one page of a PDF file into the model space of a drawing: its
// paths as polylines and splines, its fills as solid hatches or outlines,
// its texts, its pictures (kept in memory) and its optional-content groups
// as layers. Its values are named properties: "Database", "PdfPath",
// "PageNumber", the import switches, "Scaling" (database units per PDF
// inch) and "Rotation" (radians about the page's lower-left corner).
class PdfImporterEx
{
public:
    PdfImportProperties* properties() { return &m_properties; }
    const PdfImportProperties* properties() const { return &m_properties; }
    // Never throws: anything raised on the way is a failure (1).
    OdPdfImport::ImportResult import();
    // The most segments the page may make: past them the walk stops and
    // the import gives too_many_objects. No bound until one is set.
    void setSegmentiMassimi(qint64 segmenti) { m_segmentiMassimi = segmenti; }
    qint64 segmentiMassimi() const { return m_segmentiMassimi; }
    // How far a curve's trace may stray from it at scaling database units
    // per PDF inch.
    static double tolleranzaCurve(double scaling);

private:
    OdPdfImport::ImportResult importa();
    PdfImportProperties m_properties;
    qint64 m_segmentiMassimi = std::numeric_limits<qint64>::max();
};
