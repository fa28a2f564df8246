// The materials of the 3D model export and their texture files.
#include "exchange/cexportassimp3d.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <assimp/material.h>

#include "core/tracce.h"
#include "core/utility.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"

namespace {

// assimp's strings hold at most 1023 bytes.
aiString stringa(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > 1023)
        bytes.truncate(1023);
    aiString out;
    out.Set(std::string(bytes.constData(), size_t(bytes.size())));
    return out;
}

void colore(aiMaterial* material, const aiColor3D& c, const char* key, unsigned type, unsigned index)
{
    material->AddProperty(&c, 1, key, type, index);
}

void valore(aiMaterial* material, float v, const char* key, unsigned type, unsigned index)
{
    material->AddProperty(&v, 1, key, type, index);
}

} // namespace

QString CExportAssimp3D::getCodMat(const CTipoMateriale* material)
{
    if (!material)
        return QString();
    QString name = material->nomeMateriale;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    QByteArray bytes = name.toUtf8();
    if (bytes.size() <= 1023)
        return name;
    // Cut on a whole character.
    while (name.toUtf8().size() > 1023)
        name.chop(1);
    return name;
}

aiMaterial* CExportAssimp3D::createAssimpMaterialNeutral()
{
    auto* material = new aiMaterial;
    colore(material, aiColor3D(0.3f, 0.3f, 0.3f), AI_MATKEY_COLOR_DIFFUSE);
    colore(material, aiColor3D(0.3f, 0.3f, 0.3f), AI_MATKEY_COLOR_AMBIENT);
    colore(material, aiColor3D(1, 1, 1), AI_MATKEY_COLOR_SPECULAR);
    valore(material, 32, AI_MATKEY_SHININESS);
    valore(material, 1, AI_MATKEY_OPACITY);
    const aiString name = stringa(QStringLiteral("Neutral"));
    material->AddProperty(&name, AI_MATKEY_NAME);
    return material;
}

aiMaterial* CExportAssimp3D::createAssimpMaterialFromQt(const CTipoMateriale* source)
{
    if (!source)
        return createAssimpMaterialNeutral();
    auto* material = new aiMaterial;
    const QColor c = source->coloreMatRGB;
    const QColor s = source->coloreSpeculareRGB;
    const float ambient = float(source->coefficienteAmbientale);
    colore(material, aiColor3D(float(c.redF()), float(c.greenF()), float(c.blueF())), AI_MATKEY_COLOR_DIFFUSE);
    colore(material, aiColor3D(float(c.redF()) * ambient, float(c.greenF()) * ambient, float(c.blueF()) * ambient),
           AI_MATKEY_COLOR_AMBIENT);
    colore(material, aiColor3D(float(s.redF()), float(s.greenF()), float(s.blueF())), AI_MATKEY_COLOR_SPECULAR);
    valore(material, float(source->controlloSpeculare * 128), AI_MATKEY_SHININESS);
    valore(material, float(source->opacita()), AI_MATKEY_OPACITY);
    valore(material, float(1 - source->opacita()), AI_MATKEY_TRANSPARENCYFACTOR);
    const QString base = getCodMat(source);
    QString unique = base;
    for (int n = 2; m_nomiModello.contains(unique); ++n)
        unique = base + QStringLiteral("_%1").arg(n);
    m_nomiModello.insert(unique);
    const aiString name = stringa(unique);
    material->AddProperty(&name, AI_MATKEY_NAME);
    if (!source->textureDiffuse)
        return material;

    const QString relative = nomeTexture(source);
    if (relative.isEmpty())
        return material;
    const QString folder = cartellaTexture();
    const QString file = QFileInfo(m_outputPath).absoluteDir().filePath(relative);
    if (!QDir().mkpath(folder))
        qCCritical(lcTraccia) << "Impossibile creare la cartella textures:" << folder;
    const QImage* image = source->textureDiffuse->hBitDiffuse;
    if (image) {
        if (image->save(file, "PNG"))
            qCDebug(lcTraccia) << "Texture salvata:" << file;
        else
            qCCritical(lcTraccia) << "Errore salvataggio texture:" << file;
    }
    const aiString texture = stringa(relative);
    material->AddProperty(&texture, AI_MATKEY_TEXTURE_DIFFUSE(0));
    return material;
}

QString CExportAssimp3D::nomeCartellaTexture() const
{
    // The pbrt writer names every texture in "textures" beside the scene,
    // whatever the material says.
    if (m_formato == "pbrt")
        return QStringLiteral("textures");
    return QStringLiteral("textures_") + QFileInfo(m_outputPath).completeBaseName();
}

QString CExportAssimp3D::cartellaTexture() const
{
    return QDir::cleanPath(QFileInfo(m_outputPath).absolutePath() + QLatin1Char('/') + nomeCartellaTexture());
}

QString CExportAssimp3D::nomeTexture(const CTipoMateriale* material)
{
    // Only letters, digits and "_" in the name, and a name of its own for
    // each material, so that no texture leaves its folder or covers
    // another's.
    const QString stem = utility::removeSpecialCharacters(material->nomeMateriale);
    QString name = stem + QStringLiteral("_diffuse.png");
    for (int n = 2; m_nomiTexture.contains(name.toLower()); ++n)
        name = stem + QStringLiteral("_%1_diffuse.png").arg(n);
    const QString folder = cartellaTexture();
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + name);
    if (!path.startsWith(folder + QLatin1Char('/')) || path.mid(folder.size() + 1).contains(QLatin1Char('/'))) {
        qCWarning(lcTraccia) << "Texture fuori dalla sua cartella:" << name;
        return QString();
    }
    m_nomiTexture.insert(name.toLower());
    return nomeCartellaTexture() + QLatin1Char('/') + name;
}
