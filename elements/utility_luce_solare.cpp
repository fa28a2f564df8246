// The sun as it points a light element of the drawing.

#include "core/utility.h"

#include <cmath>

#include "document/documento.h"
#include "document/vista3d.h"
#include "elements/ctipolucerec.h"

void utility::calcolaLuceSolare(Documento* win, int numGiorno, double oraDecimale, CTipoLuceRec* laLuce)
{
    // A day without sunrise gives no finite hour: the light keeps its
    // last direction rather than a NaN.
    if (!win || !laLuce || !std::isfinite(oraDecimale))
        return;
    const PosizioneSole sole =
        posizioneSole(numGiorno, oraDecimale, win->gPOF.latitudineRad, win->gPOX.orientamentoNord);
    laLuce->setDirection(sole.direzione);
    laLuce->update();
    laLuce->setAngoloOrizzontale(sole.orizzontale);
    laLuce->setAngoloVerticale(sole.verticale);
    laLuce->setRotation(sole.orizzontale);
    if (laLuce->getLightOgre3d())
        win->vista3D()->updateLight(laLuce);
}

bool utility::calcolaAlbaTramonto(Documento* win, double& oraAlzata, double& oraTramonto)
{
    if (!win) {
        oraAlzata = 0;
        oraTramonto = 24;
        return false;
    }
    return albaTramonto(win->gPOX.numGiorno, win->gPOF.latitudineRad, oraAlzata, oraTramonto);
}
