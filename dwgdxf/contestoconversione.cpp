#include "contestoconversione.h"

#include <cmath>

void ContestoConversione::azzeraContestoEreditato()
{
    coloreCorrente = OdCmColor(OdCmEntityColor::fromRgb(0, 0, 0));
    tipoLineaCorrente = OdString("CONTINUOUS");
    spessoreCorrente = 0;
}

double gradiInUnGiro(double radians)
{
    const double degrees = std::fmod(radians * 57.29577951308232, 360.0);
    if (!std::isfinite(degrees))
        return 0;
    return degrees < 0 ? degrees + 360 : degrees;
}
