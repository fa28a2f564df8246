#include "app/panels/pannellielementi.h"

#include "core/globaliunit.h"

void PannelliElementi::riempi(Documento* documento, int pannello)
{
    switch (pannello) {
    case kSegmentiPanel: riempiSegmento(documento); break;
    case kTestoPanel: riempiTesto(documento); break;
    case kPoligonoPanel: riempiPoligono(documento); break;
    case kCerchioPanel: riempiCerchio(documento); break;
    case kQuotePanel: riempiQuota(documento); break;
    case kArcoPanel: riempiArco(documento); break;
    case kMarkerPanel: riempiPunto(documento); break;
    case kRettangoloPanel: riempiRettangolo(documento); break;
    case kMeshPanel: riempiMesh(documento); break;
    case kMuroPanel: riempiMuro(documento); break;
    case kScalaPanel: riempiScala(documento); break;
    case kAperturaPanel: riempiApertura(documento); break;
    case kLucePanel: riempiLuce(documento); break;
    case kCameraoPanel: riempiCamera(documento); break;
    default: break;
    }
}
