/*
 * Builds a renderer material from one of the drawing's and hangs it on a model. setMaterial picks
 * the route: no material gives a neutral grey, four kinds become an "obj" made from their plain
 * colours, and the rest go to materialeFisico, whose empty result falls back to the grey. Images
 * pass through immagineDiffusa, which finds a usable one or gives null, and getTextureFromQImage,
 * which copies the texels into a new texture on each call. A current device must exist before
 * renderer objects are made, and the material is committed before the model that refers to it.
 */
#include "geometry3d/ospmateriali.h"

#include <QColor>
#include <QtMath>

#include <vector>

#include "core/tracce.h"
#include "styles/cmatglasslosp.h"
#include "styles/cmatliminousosp.h"
#include "styles/cmatmetalosp.h"
#include "styles/cmatthinglasslosp.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"

using rkcommon::math::vec3f;
using rkcommon::math::vec4uc;
namespace cpp = ospray::cpp;

namespace {

float srgbComponente(float x)
{
    if (x <= 0.04045f)
        return x * 0.07739938f;
    return std::pow(0.94786733f * x + 0.052132703f, 2.4f);
}

vec3f rgb(const QColor& c)
{
    return vec3f(float(c.redF()), float(c.greenF()), float(c.blueF()));
}

// The renderer's filter is what passes, 1 for all of it: what the
// material's opacity does not hide.
vec3f filtroTrasparenza(const CTipoMateriale* m)
{
    // One value fills the three channels: an opacity of 0.25 gives a filter of 0.75.
    return vec3f(float(1 - m->opacita()));
}

vec3f vettore(const QVector3D& v)
{
    return vec3f(v.x(), v.y(), v.z());
}

// The image stays the texture's: callers test the pointer for null, read it at once and must not
// delete it.
const QImage* immagineDiffusa(const CTipoMateriale* m)
{
    if (!m || !m->textureDiffuse || !m->textureDiffuse->hBitDiffuse || m->textureDiffuse->hBitDiffuse->isNull())
        return nullptr;
    return m->textureDiffuse->hBitDiffuse;
}

// The obj material of the neutral grey: the linear value of sRGB 0.6, opaque.
void parametriGrigi(const cpp::Material& m)
{
    const vec3f grigio(0.318547f);
    m.setParam("ns", 32.f);
    m.setParam("kd", grigio);
    m.setParam("ks", grigio);
    m.setParam("tf", vec3f(0.f));
}

// Plain values, so that colours, shininess and the filter reach the image.
void parametriObj(const cpp::Material& m, const CTipoMateriale* mat)
{
    // A controlloSpeculare of 0.25 gives 32, the same shininess as the neutral grey.
    m.setParam("ns", float(mat->controlloSpeculare * 128.0));
    m.setParam("kd", srgbToLinear(rgb(mat->coloreMatRGB)));
    m.setParam("ks", srgbToLinear(rgb(mat->coloreSpeculareRGB)));
    m.setParam("tf", filtroTrasparenza(mat));
}

// The physically based kinds; an empty material when the kind has no
// parameter set of its own.
cpp::Material materialeFisico(const CTipoMateriale* mat)
{
    const QImage* img = immagineDiffusa(mat);
    switch (mat->matOsp) {
    case METAL:
        // qobject_cast gives null when matOSP is null or of another class; the case then breaks
        // out to the empty material at the end instead of reading the parameters of the wrong
        // kind.
        if (auto* p = qobject_cast<CMatMetalOsp*>(mat->matOSP)) {
            cpp::Material m("metal");
            m.setParam("eta", vettore(p->eta));
            m.setParam("k", vettore(p->k));
            m.setParam("roughness", p->roughness);
            // The one diffuse image feeds a different parameter in each kind: the roughness here,
            // the base colour, the emission or the attenuation colour in the others.
            if (img)
                m.setParam("map_roughness", getTextureFromQImage(*img));
            return m;
        }
        break;
    case GLASS:
        if (auto* p = qobject_cast<CMatGlasslOsp*>(mat->matOSP)) {
            cpp::Material m("glass");
            m.setParam("attenuationColor", vettore(p->attenuationColor));
            m.setParam("attenuationDistance", p->attenuationDistance);
            m.setParam("eta", p->eta);
            if (img)
                m.setParam("map_kd", getTextureFromQImage(*img));
            return m;
        }
        break;
    case LUMINOUS:
        if (auto* p = qobject_cast<CMatLiminousOsp*>(mat->matOSP)) {
            cpp::Material m("luminous");
            m.setParam("intensity", p->intensity);
            m.setParam("transparency", p->transparency);
            m.setParam("color", vettore(p->color));
            if (img)
                m.setParam("map_emissive", getTextureFromQImage(*img));
            return m;
        }
        break;
    case THINGLASS:
        if (auto* p = qobject_cast<CMatThinGlasslOsp*>(mat->matOSP)) {
            cpp::Material m("thinGlass");
            m.setParam("attenuationColor", vettore(p->attenuationColor));
            m.setParam("attenuationDistance", p->attenuationDistance);
            m.setParam("thickness", p->thickness);
            m.setParam("eta", p->eta);
            if (img)
                m.setParam("map_attenuationColor", getTextureFromQImage(*img));
            return m;
        }
        break;
    default:
        break;
    }
    // A default-built handle tests false, and setMaterial relies on that to choose the grey.
    return cpp::Material();
}

} // namespace

vec3f srgbToLinear(const vec3f& colore)
{
    return vec3f(srgbComponente(colore.x), srgbComponente(colore.y), srgbComponente(colore.z));
}

// The image comes by value and QImage shares its data implicitly, so the conversion leaves the
// caller's image as it was.
cpp::Texture getTextureFromQImage(QImage image)
{
    if (image.isNull() || image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    std::vector<vec4uc> texel;
    // The product is formed in size_t, since two int sides multiplied as int could overflow.
    texel.reserve(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        // Rows are fetched one by one and channels picked with qRed and its companions: a QRgb is
        // a single 0xAARRGGBB number, whose bytes do not lie in RGBA order on a little-endian
        // machine, so the rows cannot be copied whole.
        const auto* riga = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            texel.emplace_back(uint8_t(qRed(riga[x])), uint8_t(qGreen(riga[x])), uint8_t(qBlue(riga[x])),
                               uint8_t(qAlpha(riga[x])));
    }
    cpp::Texture tex("texture2d");
    // The copy lets the texels go with this call.
    cpp::CopiedData dati(texel.data(), OSP_VEC4UC, uint64_t(w), uint64_t(h), 1);
    tex.setParam("data", dati);
    tex.setParam("width", uint32_t(w));
    tex.setParam("height", uint32_t(h));
    tex.setParam("format", OSP_TEXTURE_RGBA8);
    tex.setParam("filter", OSP_TEXTURE_FILTER_NEAREST);
    tex.commit();
    return tex;
}

void setMaterial(cpp::GeometricModel* model, CTipoMateriale* material)
{
    // Tested first because the materials and textures made below need a device to be created on.
    if (!cpp::Device::current().handle()) {
        qCDebug(lcTraccia) << "No OSPRay device!";
        return;
    }
    cpp::Material m;
    if (!material) {
        qCDebug(lcTraccia) << "Materiale grey";
        m = cpp::Material("obj");
        parametriGrigi(m);
    } else {
        qCDebug(lcTraccia) << "Materiale" << material->nomeMateriale;
        switch (material->matOsp) {
        case OBJ:
        case CARPAINT:
        case METALLICPAINT:
        case PRINCIPLED:
            m = cpp::Material("obj");
            parametriObj(m, material);
            break;
        default:
            m = materialeFisico(material);
            // An alloy, or a kind without its parameter set, gets the grey.
            if (!m) {
                m = cpp::Material("obj");
                parametriGrigi(m);
            }
            break;
        }
        // buildGroup and gruppoMesh pass texture coordinates under this same isValid() test, so
        // the conditions must change together.
        if (material->isValid()) {
            if (const QImage* img = immagineDiffusa(material))
                m.setParam("map_kd", getTextureFromQImage(*img));
        }
    }
    // Parameters take effect at the commit, so the material is committed first and the model last.
    // The one-element array gives the whole geometry a single material.
    m.commit();
    model->setParam("material", cpp::CopiedData(m));
    model->commit();
}
