#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"

// A material of the bench's library with a 512 x 512 texture of its own
// colour, named and coloured by its number.
inline CTipoMateriale* texturedMaterial(QObject* owner, int i)
{
    auto* material = new CTipoMateriale(owner);
    material->nomeMateriale = QStringLiteral("Materiale %1").arg(i);
    auto* texture = new CtipoTexture(0, material);
    QImage image(512, 512, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(i % 360, 200, 200));
    texture->hBitDiffuse = new QImage(image);
    material->textureDiffuse = texture;
    material->textureAttiva = true;
    return material;
}
