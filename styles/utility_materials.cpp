// The built-in materials of the utility toolbox.
#include "core/utility.h"

#include "app/mainwindow.h"
#include "styles/ctipomateriale.h"

CTipoMateriale* utility::materialeNeutro(MainWindow* win)
{
    auto* material = new CTipoMateriale(win);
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

CTipoMateriale* utility::materialeRosso(MainWindow* win)
{
    auto* material = new CTipoMateriale(win);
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
