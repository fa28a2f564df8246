/*
 * Hands out the document's number formatters, one per kind of quantity, and sets their units. Each
 * getter passes its own slot to one helper that fills the slot on first use, so no set-up call has
 * to come first. The setters and the unit change go through the same getters and alter the
 * formatter in place, so pointers handed out earlier stay valid and see the new settings.
 */
#include "document/documento.h"

namespace {

// Never returns null. The slot keeps ownership, so callers must not delete the result.
MyFormatter* formatterOf(std::unique_ptr<MyFormatter>& slot)
{
    if (!slot)
        slot = std::make_unique<MyFormatter>();
    return slot.get();
}

} // namespace

MyFormatter* Documento::FormatLunghezza()
{
    return formatterOf(m_formatLunghezza);
}

MyFormatter* Documento::FormatCoordinate()
{
    return formatterOf(m_formatCoordinate);
}

MyFormatter* Documento::FormatAngle()
{
    return formatterOf(m_formatAngle);
}

MyFormatter* Documento::FormatArea()
{
    return formatterOf(m_formatArea);
}

MyFormatter* Documento::FormatVolume()
{
    return formatterOf(m_formatVolume);
}

MyFormatter* Documento::FormatForze()
{
    return formatterOf(m_formatForze);
}

MyFormatter* Documento::FormatMomenti()
{
    return formatterOf(m_formatMomenti);
}

MyFormatter* Documento::FormatPressione()
{
    return formatterOf(m_formatPressione);
}

MyFormatter* Documento::FormatCoefficienti()
{
    return formatterOf(m_formatCoefficienti);
}

void Documento::setFormatLunghezza(const MyFormatter& f)
{
    *FormatLunghezza() = f;
}

void Documento::setFormatCoordinate(const MyFormatter& f)
{
    *FormatCoordinate() = f;
}

void Documento::setFormatAngle(const MyFormatter& f)
{
    *FormatAngle() = f;
}

void Documento::setFormatArea(const MyFormatter& f)
{
    *FormatArea() = f;
}

void Documento::setFormatVolume(const MyFormatter& f)
{
    *FormatVolume() = f;
}

void Documento::setFormatForze(const MyFormatter& f)
{
    *FormatForze() = f;
}

void Documento::setFormatMomenti(const MyFormatter& f)
{
    *FormatMomenti() = f;
}

void Documento::setFormatPressione(const MyFormatter& f)
{
    *FormatPressione() = f;
}

void Documento::setFormatCoefficienti(const MyFormatter& f)
{
    *FormatCoefficienti() = f;
}

void Documento::impostaUnitaMisura(int lengthUnit, int lengthPrecision, int areaUnit, int areaPrecision)
{
    // Must be nonzero once either unit is the user's, since it is a divisor below. With l = 50 the
    // factors are 0.02 for lengths, 1/2500 = 0.0004 for areas and 1/125000 = 0.000008 for volumes.
    const double l = lughezzaUM;
    for (MyFormatter* f : {FormatLunghezza(), FormatCoordinate()}) {
        f->setUnitaDiMisura(MyFormatter::UnitOfMeasure(lengthUnit));
        f->setNumeroDecimali(lengthPrecision);
        if (lengthUnit == MyFormatter::KUMutente)
            f->setFattoreConversione(1 / l);
    }
    FormatArea()->setUnitaDiMisuraArea(MyFormatter::UnitOfMeasure(areaUnit));
    FormatArea()->setNumeroDecimali(areaPrecision);
    // Volumes have no unit or precision of their own: they follow the area choice.
    FormatVolume()->setUnitaDiMisuraVolume(MyFormatter::UnitOfMeasure(areaUnit));
    FormatVolume()->setNumeroDecimali(areaPrecision);
    // A user length or a user area unit measures areas and volumes in
    // squares and cubes of the user length, whatever the other list shows.
    if (lengthUnit == MyFormatter::KUMutente || areaUnit == MyFormatter::KUMutente) {
        FormatArea()->setFattoreConversione(1 / (l * l));
        FormatVolume()->setFattoreConversione(1 / (l * l * l));
    }
}
