// The 3D view's materials: a grey one for surfaces without a material, the
// section planes' colour, and one per document material with its picture.
#include "geometry3d/ogre3dwin.h"

#include <algorithm>

#include <QImage>

#include <GL/gl.h>

#include <OgreDataStream.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>

#include "core/globaliunit.h"
#include "core/utility.h"
#include "document/documento.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"

namespace {

// The engine's 16-bit sizes wrap above this.
constexpr int kLatoMassimoMotore = 65535;

// The engine refuses a second material under a name in use, so the old one is removed first.
// Whoever still holds the old pointer keeps the old material until the new one is assigned.
Ogre::MaterialPtr materialeNuovo(const std::string& name)
{
    auto& manager = Ogre::MaterialManager::getSingleton();
    if (manager.resourceExists(name, Ogre::RGN_DEFAULT))
        manager.remove(name, Ogre::RGN_DEFAULT);
    return manager.create(name, Ogre::RGN_DEFAULT);
}

// The colour's own alpha is ignored; opacity comes only from the second argument.
Ogre::ColourValue colore(const QColor& c, Ogre::Real alpha)
{
    return Ogre::ColourValue(Ogre::Real(c.redF()), Ogre::Real(c.greenF()), Ogre::Real(c.blueF()), alpha);
}

} // namespace

bool Ogre3DWin::ombre() const
{
    return m_window && m_window->gPOG.proiettaOmbre3D;
}

// Must agree with the mesh builders, which add a reversed copy of each surface when shadows are
// on. Then back faces are culled, or the two copies would be drawn over each other. With shadows
// off there is one copy, visible from both sides. A change of the setting therefore concerns
// materials and meshes alike.
void Ogre3DWin::applicaCulling(const Ogre::MaterialPtr& material) const
{
    const bool oneSided = ombre();
    material->setManualCullingMode(oneSided ? Ogre::MANUAL_CULL_BACK : Ogre::MANUAL_CULL_NONE);
    material->setCullingMode(oneSided ? Ogre::CULL_CLOCKWISE : Ogre::CULL_NONE);
}

// The address keeps two materials of the same name apart: one at 0x1a2b40 called Legno gives
// "VeltoCad/1a2b40/Legno". A null material gives the grey one's name. Renaming the material
// changes the result, so its engine material is no longer found under the new name.
std::string Ogre3DWin::nomeMateriale3D(const CTipoMateriale* material)
{
    if (!material)
        return "neutral";
    // The document's name stays readable after the object's own mark, which
    // no built-in name and no other live material carries.
    const QString name = material->nomeMateriale.isEmpty() ? QStringLiteral("xxxx") : material->nomeMateriale;
    return "VeltoCad/" + QString::number(quintptr(material), 16).toStdString() + "/" + name.toStdString();
}

std::string Ogre3DWin::nomeTexture3D(const CTipoMateriale* material)
{
    return "tex_" + nomeMateriale3D(material);
}

// The answer is kept once the driver has given one: 16384 stays 16384, 131072 becomes 65535. A
// failed query leaves 0 stored, so 4096 serves for the moment and the next call asks again.
int Ogre3DWin::latoMassimoTexture() const
{
    if (m_latoMassimoTexture <= 0) {
        // Asked of the GL context OGRE renders with, current on this thread.
        GLint side = 0;
        if (mRenderSystem)
            glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
        m_latoMassimoTexture = side > 0 ? std::min(int(side), kLatoMassimoMotore) : 0;
    }
    return m_latoMassimoTexture > 0 ? m_latoMassimoTexture : 4096;
}

// The grey material must exist under exactly this name, because nomeMateriale3D gives it for every
// surface without a material. The document's list is read from index 1; entry 0 gets no engine
// material here.
void Ogre3DWin::createList3DMaterial()
{
    Ogre::MaterialPtr neutral = materialeNuovo("neutral");
    if (neutral) {
        applicaCulling(neutral);
        Ogre::Pass* pass = neutral->getTechnique(0)->getPass(0);
        pass->setSceneBlending(Ogre::SBT_REPLACE);
        const Ogre::Real k = Ogre::Real(230.0 / 255);
        pass->setSpecular(k, k, k, 1);
        pass->setDiffuse(k, k, k, 1);
        pass->setAmbient(Ogre::Real(0.5), Ogre::Real(0.5), Ogre::Real(0.5));
        pass->setShadingMode(Ogre::SO_PHONG);
    }
    createMaterialSection(QStringLiteral("SectionColor"));
    if (!m_window)
        return;
    for (int i = 1; i < m_window->materiale.size(); ++i)
        addMaterial3D(m_window->materiale.at(i));
}

void Ogre3DWin::createMaterialSection(const QString& name)
{
    segnaCambiato();
    Ogre::MaterialPtr section = materialeNuovo(name.toStdString());
    // Both sides are drawn whatever the shadow setting, unlike the materials that go through
    // applicaCulling.
    section->setManualCullingMode(Ogre::MANUAL_CULL_NONE);
    section->setCullingMode(Ogre::CULL_NONE);
    section->setShininess(1);
    Ogre::Pass* pass = section->getTechnique(0)->getPass(0);
    pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    // Blended over the clouds behind it, never hiding them.
    pass->setDepthWriteEnabled(false);
    pass->setShadingMode(Ogre::SO_PHONG);
    // The alpha of the colour sets how far the plane shows through: 100 of 255 is about 0.39.
    const QColor c = m_window ? m_window->gPOE.colorePianoSezione : QColor(0, 0, 255, 100);
    const Ogre::ColourValue v = colore(c, Ogre::Real(c.alphaF()));
    pass->setSpecular(v);
    pass->setDiffuse(v);
    pass->setAmbient(v.r, v.g, v.b);
    m_colorSection = section;
}

// Builds the engine material anew, replacing one of the same name together with its texture. It
// serves both the full list and createSimpleTriMesh, which calls it for a material it does not
// find.
void Ogre3DWin::addMaterial3D(CTipoMateriale* material)
{
    if (!material)
        return;
    segnaCambiato();
    const std::string name = nomeMateriale3D(material);
    Ogre::MaterialPtr engine = materialeNuovo(name);
    applicaCulling(engine);
    // The order of the tests matters: the texture is reached only after isValid, and the picture
    // is read only if its pointer is set.
    const bool withTexture = material->isValid() && material->textureDiffuse->hBitDiffuse
                             && !material->textureDiffuse->hBitDiffuse->isNull();
    const Ogre::Real a = Ogre::Real(material->opacita());
    const QColor c = withTexture ? material->textureDiffuse->coloreTexture : material->coloreMatRGB;
    Ogre::Pass* pass = engine->getTechnique(0)->getPass(0);
    pass->setSceneBlending(Ogre::SBT_REPLACE);
    const Ogre::Real k = Ogre::Real(material->coefficienteAmbientale);
    // Ambient is the base colour scaled: red 0.8 with a coefficient of 0.5 gives 0.4.
    pass->setAmbient(Ogre::Real(c.redF()) * k, Ogre::Real(c.greenF()) * k, Ogre::Real(c.blueF()) * k);
    pass->setSpecular(colore(material->coloreSpeculareRGB, a));
    pass->setDiffuse(colore(c, a));
    pass->setShininess(Ogre::Real(material->controlloSpeculare));
    pass->setShadingMode(Ogre::SO_PHONG);
    // An opacity of 0.97 counts as translucent, 0.98 as opaque. Translucent surfaces write no
    // depth, so what lies behind them can still be drawn.
    const bool translucent = a < Ogre::Real(0.98);
    if (translucent) {
        engine->setReceiveShadows(false);
        engine->setTransparencyCastsShadows(false);
        pass->setDepthWriteEnabled(false);
    }
    if (withTexture) {
        const QImage& picture = *material->textureDiffuse->hBitDiffuse;
        if (utility::hasTransparency(picture)) {
            pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
            pass->setDepthWriteEnabled(false);
            pass->setTransparentSortingForced(true);
        } else {
            pass->setSceneBlending(Ogre::SBT_REPLACE);
        }
        const std::string texture = nomeTexture3D(material);
        auto& textures = Ogre::TextureManager::getSingleton();
        // The old texture must go before the upload, because the name is the same for every
        // picture this material gets.
        if (textures.resourceExists(texture, Ogre::RGN_DEFAULT))
            textures.remove(texture, Ogre::RGN_DEFAULT);
        textureFromImage(picture, texture);
        Ogre::TextureUnitState* unit = pass->createTextureUnitState(texture, 0);
        // No mipmaps are uploaded: plain bilinear filtering.
        unit->setTextureFiltering(Ogre::TFO_BILINEAR);
    } else {
        pass->setSceneBlending(translucent ? Ogre::SBT_TRANSPARENT_ALPHA : Ogre::SBT_REPLACE);
    }
}

// A picture over the limit is shrunk in proportion: 8192 by 2048 with a limit of 4096 becomes 4096
// by 1024. A very thin one keeps at least one pixel: 10000 by 1 would otherwise end with height 0.
// The second conversion is needed because smooth scaling may return another pixel format. At four
// bytes a pixel the rows have no padding, so width times height times 4 is the whole size.
Ogre::TexturePtr Ogre3DWin::textureFromImage(const QImage& picture, const std::string& name)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int limit = latoMassimoTexture();
    if (image.width() > limit || image.height() > limit) {
        const double k = double(limit) / std::max(image.width(), image.height());
        const int w = std::max(1, std::min(limit, int(image.width() * k)));
        const int h = std::max(1, std::min(limit, int(image.height() * k)));
        image = image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32);
    }
    // ARGB32 lies in memory as blue, green, red, alpha: OGRE's A8R8G8B8 on
    // a little-endian machine. The stream wraps the bytes without a copy;
    // they stay alive until the upload has returned.
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(
        image.bits(), size_t(image.width()) * size_t(image.height()) * 4, false, true));
    return Ogre::TextureManager::getSingleton().loadRawData(
        name, Ogre::RGN_DEFAULT, stream, Ogre::ushort(image.width()), Ogre::ushort(image.height()),
        Ogre::PF_A8R8G8B8, Ogre::TEX_TYPE_2D, 0, 1.0f, false);
}
