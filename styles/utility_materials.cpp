// The built-in materials of the utility toolbox.
#include "core/utility.h"

#include "document/documento.h"
#include "styles/ctipomateriale.h"

CTipoMateriale* utility::materialeNeutro(Documento* win)
{
    auto* material = new CTipoMateriale(Documento::oggettoDi(win));
    material->nomeMateriale = tr("Materiale base");
    material->coloreMatRGB = QColor(230, 230, 230);
    material->coloreSpeculareRGB = QColor(230, 230, 230);
    material->coloreTrasparenzaRGB = Qt::white;
    material->coefficienteAmbientale = 1.0;
    material->controlloSpeculare = 0.2;
    material->textureDiffuse = nullptr;
    material->textureAttiva = false;
    return material;
}

CTipoMateriale* utility::materialeRosso(Documento* win)
{
    auto* material = new CTipoMateriale(Documento::oggettoDi(win));
    material->nomeMateriale = tr("Materiale rosso");
    material->coloreMatRGB = Qt::red;
    material->coloreSpeculareRGB = Qt::red;
    material->coloreTrasparenzaRGB = Qt::white;
    material->coefficienteAmbientale = 1.0;
    material->controlloSpeculare = 0.2;
    material->textureDiffuse = nullptr;
    material->textureAttiva = false;
    return material;
}
