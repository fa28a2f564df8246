#pragma once

#include <functional>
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
    too_many_objects = 10,
    // Reading the page took longer than an import may.
    too_slow = 11,
    // The import's own cancel answered.
    cancelled = 12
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
    // Asked while the page is read, each passoMs of its work (the first
    // time after one) and after every thousand or so of poppler's asks or
    // reports of damage: true stops the import (cancelled). The window
    // answers its progress box there, as often as the drawing's walk does.
    static constexpr qint64 kPassoAnnullaMs = 40;
    void setAnnulla(std::function<bool()> annulla, qint64 passoMs = kPassoAnnullaMs)
    {
        m_annulla = std::move(annulla);
        m_passoAnnullaMs = passoMs;
    }
    // The processor seconds reading the page may take: unless set, as for
    // a page placed as a picture, a few for any page and more for a larger
    // file; none when 0. Past them the import stops (too_slow): a page of
    // junk that would take minutes ends there.
    static constexpr double kSecondiBase = 10;
    static constexpr double kSecondiPerMiB = 4;
    void setSecondiMassimi(double secondi) { m_secondiMassimi = secondi; }
    // The bound of the last import.
    double secondiMassimi() const { return m_secondiUsati; }
    // After an import: the forms the page nests deeper than poppler draws,
    // which were left out with all they hold.
    int moduliTralasciati() const { return m_moduliTralasciati; }
    // How many forms poppler draws one inside another.
    static int moduliAnnidatiMassimi();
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
    std::function<bool()> m_annulla;
    qint64 m_passoAnnullaMs = kPassoAnnullaMs;
    double m_secondiMassimi = -1;
    double m_secondiUsati = 0;
    int m_moduliTralasciati = 0;
    qint64 m_segmentiMassimi = std::numeric_limits<qint64>::max();
};
