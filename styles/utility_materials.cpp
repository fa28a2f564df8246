// The built-in materials of the utility toolbox.
#include "core/utility.h"

#include "document/documento.h"
#include <QFileInfo>
#include <QImage>

#include "core/xgeometriaunit.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"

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

CTipoMateriale* utility::addMaterialIfNotExist(Documento* win, QColor color, QImage* image)
{
    const QRgb argb = color.rgba();
    // A material made here for an image has a white base, whatever colour
    // came with the image: the next import of that image finds it.
    const QRgb madeForImage = QColor(Qt::white).rgba();
    QByteArray given;
    auto hashImage = [&]() {
        if (given.isEmpty())
            given = calculateImageHash(*image);
        return given;
    };
    for (int i = 1; i < win->materiale.size(); ++i) {
        CTipoMateriale* m = win->materiale.at(i);
        if (!m)
            continue;
        const QRgb own = m->coloreMatRGB.rgba();
        if (own != argb && !(image && own == madeForImage))
            continue;
        // Switched on or not, a texture counts; one without an image never
        // matches an image.
        const QImage* texture = m->textureDiffuse ? m->textureDiffuse->hBitDiffuse : nullptr;
        // Equal images: same size, same format, same content hash (the
        // texture keeps its own).
        const bool matches = image ? texture && texture->size() == image->size()
                                         && texture->format() == image->format()
                                         && m->textureDiffuse->hashImmagine() == hashImage()
                                   : !m->textureDiffuse;
        if (matches) {
            delete image;
            return m;
        }
    }

    const int count = win->materiale.size();
    auto* material = new CTipoMateriale(Documento::oggettoDi(win));
    material->nomeMateriale = QStringLiteral("%1_%2").arg(color.name(QColor::HexArgb)).arg(count);
    material->coloreMatRGB = color;
    material->coloreSpeculareRGB = color;
    material->coloreTrasparenzaRGB = Qt::white;
    if (image) {
        // "C:\maps\oak.floor.png" names the texture oak.
        const QString path = image->text(QStringLiteral("nametex")).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString base = QFileInfo(path).baseName();
        auto* texture = new CtipoTexture(material->m_serieDocMat, material);
        texture->hBitDiffuse = image;
        texture->nomeTexture = base;
        material->textureDiffuse = texture;
        material->textureAttiva = true;
        material->coloreMatRGB = Qt::white;
        material->coloreSpeculareRGB = Qt::black;
        material->nomeMateriale = QStringLiteral("%1_%2").arg(base).arg(count);
    }
    // The colour's alpha is the opacity: the transparency colour the record
    // keeps it in says the same, or a reopened document loses it.
    material->setOpacita(material->coloreMatRGB.alpha());
    win->materiale.append(material);
    win->numMateriali = win->materiale.size();
    // The 3D view keeps no materials of its own yet: there is none to make.
    return material;
}
