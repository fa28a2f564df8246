#pragma once

#include <QHash>
#include <QString>
#include <QVector>

class CTipoHatchRecFill;
class ContestoConversione;
class Documento;
class OdDbHatch;

// The document's hatch-pattern fills by name, for the hatches of one
// import: each hatch compares its pattern with the fills of its own name
// only, in library order, instead of walking the whole library.
class LibreriaTratteggi
{
public:
    // The first fill of the document's library named and drawn as the
    // hatch's pattern, else a new one appended to the library; never null.
    // index, when given, receives its place in the library.
    CTipoHatchRecFill* addHatch(const OdDbHatch* hatch, Documento* document,
                                const ContestoConversione& contesto, int* index = nullptr);

private:
    // Brings the index up to the library: anew when the document or an
    // indexed entry changed, else the entries added since.
    void aggiorna(Documento* document);
    void aggiungi(int index, CTipoHatchRecFill* fill);

    Documento* m_documento = nullptr;
    QVector<CTipoHatchRecFill*> m_visti;
    QHash<QString, QVector<int>> m_perNome;
};

// The hatch's pattern into fill, all but its name: angle in degrees, origin
// and the pattern lines' base points, offsets and dashes times the unit
// factor (y as the file gives it), at most three dash pairs kept.
void convertOdDbHatchintoTipoHatchRec(CTipoHatchRecFill& fill, const OdDbHatch* hatch,
                                      const ContestoConversione& contesto);
