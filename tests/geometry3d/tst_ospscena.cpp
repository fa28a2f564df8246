// The photoreal scene made from the buckets: materials with the drawing's
// colours and textures, geometry in metres with the height turned down,
// smooth normals, and one model per material and bucket.
#include <QtTest>

#include <photorender/photorender.h>

#include <ospray/ospray_cpp.h>
#include "geometricmodel.h"
#include "texture.h"

#include "geometry3d/ospbuckets.h"
#include "geometry3d/ospgruppi.h"
#include "geometry3d/ospmateriali.h"
#include "styles/cmatcarpaintosp.h"
#include "styles/cmatmetalosp.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "core/utility.h"

namespace {

using namespace rkcommon::math;
namespace cpp = ospray::cpp;

// A unit quad of two triangles, for models that only need a geometry.
cpp::Geometry quad()
{
    // The quad lies in the plane z = 0 and covers 0 to 1 in x and y. Its two triangles share the
    // diagonal from vertex 0 to vertex 2. It carries no normals, colours or texture coordinates,
    // so whatever colour a render shows comes from the material.
    cpp::Geometry g("mesh");
    g.setParam("vertex.position",
               cpp::CopiedData(std::vector<vec3f>{vec3f(0.f), vec3f(1.f, 0.f, 0.f), vec3f(1.f, 1.f, 0.f),
                                                  vec3f(0.f, 1.f, 0.f)}));
    g.setParam("index", cpp::CopiedData(std::vector<vec3ui>{vec3ui(0, 1, 2), vec3ui(0, 2, 3)}));
    g.commit();
    return g;
}

// The mean colour of a few path-traced samples of a small image.
vec3f coloreMedio(const std::vector<cpp::GeometricModel>& modelli, const cpp::Light& luce, const cpp::Camera& cam)
{
    // The scene is built from the inside out: the models go into a group, the group into an
    // instance, the instance into the world. Each object is committed before the next one takes
    // it, because parameters set on an OSPRay object take effect only at its commit.
    cpp::Group gruppo;
    gruppo.setParam("geometry", cpp::CopiedData(modelli));
    gruppo.commit();
    cpp::Instance istanza(gruppo);
    istanza.commit();
    cpp::World w;
    w.setParam("instance", cpp::CopiedData(istanza));
    w.setParam("light", cpp::CopiedData(luce));
    w.commit();
    cpp::Renderer r("pathtracer");
    r.commit();
    const int lato = 8, campioni = 4;
    // Four floats a pixel: 8 x 8 x 4 = 256. The same buffer serves every sample, and its content
    // is added to the sum after each call, so the mean relies on a call leaving that sample alone
    // in it, not a running total.
    std::vector<float> rgba(size_t(lato) * lato * 4);
    vec3f somma(0.f);
    for (int s = 0; s < campioni; ++s) {
        // The function returns a colour, so the QtTest macros, which leave with a plain return,
        // can't be used here; a failed render ends the whole program instead.
        if (!photorender::renderSample(r.handle(), cam.handle(), w.handle(), lato, lato, uint32_t(s), 0, rgba.data()))
            qFatal("the scene did not render");
        for (size_t i = 0; i < rgba.size(); i += 4)
            somma = somma + vec3f(rgba[i], rgba[i + 1], rgba[i + 2]);
    }
    // The divisor is 8 x 8 x 4 = 256 pixel samples. Pixels that miss the geometry count too, so a
    // caller has to frame its view inside the surface or the mean shifts towards the background.
    const float n = float(lato * lato * campioni);
    return vec3f(somma.x / n, somma.y / n, somma.z / n);
}

// Reaches the renderer's own object behind an API handle, so that the tests can read the mesh and
// the material it really holds. The pointer is borrowed: the wrapper passed in has to outlive its
// use.
const photorender::GeometricModel* interno(const cpp::GeometricModel& m)
{
    // The handle is first taken as the common base and only then cast down, which lets the
    // compiler adjust the address if the base does not sit at the start of the object. Nothing
    // checks the type at run time.
    return static_cast<const photorender::GeometricModel*>(reinterpret_cast<photorender::RenderObject*>(m.handle()));
}

// Runs setMaterial on a throwaway model and hands back what the renderer stored. The model is gone
// on return; the shared pointer keeps the material data alive. A null mat is allowed and gives the
// default grey.
std::shared_ptr<const photorender::MaterialData> materialeDi(CTipoMateriale* mat)
{
    cpp::GeometricModel model(quad());
    setMaterial(&model, mat);
    return interno(model)->materiale();
}

// Both texels of the image, as bytes red, green, blue, alpha.
QByteArray texel(const std::shared_ptr<const photorender::TextureData>& t)
{
    QByteArray b;
    // In an image two texels wide, 0.25 and 0.75 are the texel centres, and 0.5 is the middle of
    // its single row, so filtering mixes in no neighbour.
    for (float u : {0.25f, 0.75f}) {
        const vec4f c = t->campiona(u, 0.5f);
        for (int i = 0; i < 4; ++i)
            b.append(char(qRound(c[i] * 255.f)));
    }
    return b;
}

// One opaque red texel and one blue texel with alpha 0x80: the channels differ enough to show a
// swapped order, a swapped position or a lost alpha.
QImage dueTexel()
{
    QImage img(2, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(255, 0, 0, 255));
    img.setPixel(1, 0, qRgba(0, 0, 255, 0x80));
    return img;
}

// The diffuse map is attached in either case; attiva sets only the switch. This lets a test tell a
// material without a map from one whose map is turned off.
void conTexture(CTipoMateriale& mat, const QImage& img, bool attiva)
{
    mat.textureDiffuse = new CtipoTexture(102, nullptr);
    mat.textureDiffuse->hBitDiffuse = new QImage(img);
    mat.textureAttiva = attiva;
}

// Each component must differ by strictly less than eps. A NaN fails every comparison, so it counts
// as not near.
bool vicino(const vec3f& a, const vec3f& b, float eps = 1e-4f)
{
    return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps && std::abs(a.z - b.z) < eps;
}

// Text for failure messages. Callers pass constData() of the temporary straight to QVERIFY2, where
// it lives until the check has been evaluated.
QByteArray testo(const vec3f& v)
{
    return QByteArray::number(v.x) + ", " + QByteArray::number(v.y) + ", " + QByteArray::number(v.z);
}

// Fills in the positions only; a test that needs texture coordinates sets texCoord on the result.
osptri triOsp(QVector3D a, QVector3D b, QVector3D c)
{
    osptri t;
    t.position[0] = a;
    t.position[1] = b;
    t.position[2] = c;
    return t;
}

// Two triangles at constant height, as the plan's square lies.
ospmesh quadroMesh()
{
    // Both triangles wind so that the cross product of their edges points to +y: for 0, 1, 2 it is
    // (0, 0, 1) x (1, 0, 0) = (0, 1, 0). The normal tests depend on this order. The texture
    // coordinates repeat x and z.
    ospmesh m;
    m.positions = {QVector3D(0, 0, 0), QVector3D(0, 0, 1), QVector3D(1, 0, 0), QVector3D(1, 0, 1)};
    m.texCoords = {QVector2D(0, 0), QVector2D(0, 1), QVector2D(1, 0), QVector2D(1, 1)};
    m.indices = {0, 1, 2, 2, 1, 3};
    return m;
}

} // namespace

// The tests fill the buckets, run the builders and compare what the renderer's objects hold with
// the drawing's values; two of them also render a small image. The buckets are the one state they
// share.
class TestOspScena : public QObject
{
    Q_OBJECT

private slots:
    // The device has to exist before any cpp:: object is made. If this check fails, QtTest runs
    // none of the tests.
    void initTestCase() { QCOMPARE(ospInit(), OSP_NO_ERROR); }
    // Runs after every test and every data row. The keys are addresses of materials that were
    // often locals of the test, so a leftover entry would dangle, and a later material at the same
    // address would inherit its geometry.
    void cleanup() { m_osp.clear(); }

    void srgb_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("lineare");
        QTest::newRow("nero") << 0.f << 0.f;
        // The knee of the sRGB curve, where the straight part ends: 0.04045 / 12.92 = 0.0031308.
        // Above it the power law applies: ((0.5 + 0.055) / 1.055) ^ 2.4 = 0.21404.
        QTest::newRow("ginocchio") << 0.04045f << 0.0031308f;
        QTest::newRow("mezzo") << 0.5f << 0.21404f;
        QTest::newRow("bianco") << 1.f << 1.f;
    }
    void srgb()
    {
        QFETCH(float, x);
        QFETCH(float, lineare);
        const vec3f v = srgbToLinear(vec3f(x, x, x));
        QVERIFY2(vicino(v, vec3f(lineare), 2e-5f), testo(v).constData());
    }

    // A null material is a valid input: it gives an obj material with the same grey for diffuse
    // and specular. Other tests recognise the fallback by this diffuse value.
    void grigioSenzaMateriale()
    {
        const auto m = materialeDi(nullptr);
        QVERIFY(m);
        QCOMPARE(int(m->tipo), int(photorender::MaterialData::Tipo::Obj));
        QVERIFY(vicino(m->kd, vec3f(0.318547f), 1e-6f));
        QVERIFY(vicino(m->ks, vec3f(0.318547f), 1e-6f));
        QCOMPARE(m->ns, 32.f);
        // Opaque: the grey lets nothing through.
        QVERIFY(m->opaco());
    }

    void coloriObj()
    {
        CTipoMateriale mat;
        mat.coloreMatRGB = QColor(255, 128, 0);
        mat.coloreSpeculareRGB = QColor(128, 128, 128);
        // Opacity is counted in 255ths, so 128 leaves 127 / 255 = 0.49804 to the filter. That is a
        // plain fraction: unlike the colours, it does not go through the sRGB curve.
        mat.setOpacita(128);
        mat.controlloSpeculare = 0.5;
        const auto m = materialeDi(&mat);
        // The ends of the range stay put, 255 giving 1 and 0 giving 0, while 128 / 255 = 0.50196
        // becomes 0.21586 in linear light.
        QVERIFY2(vicino(m->kd, vec3f(1.f, 0.21586f, 0.f)), testo(m->kd).constData());
        QVERIFY(vicino(m->ks, srgbToLinear(vec3f(128.f / 255.f))));
        // Half opaque: half the light passes.
        QVERIFY2(vicino(m->tf, vec3f(0.49804f)), testo(m->tf).constData());
        // A specular control of 0.5 has to come out as the exponent 64.
        QCOMPARE(m->ns, 64.f);
        QVERIFY(!m->mapKd);
    }

    // The material's opacity, 255 for opaque: the renderer's filter lets
    // through what it does not hide.
    void filtroDallaTrasparenza_data()
    {
        QTest::addColumn<int>("opacita");
        QTest::addColumn<float>("filtro");
        QTest::addColumn<bool>("opaco");
        // The -1 is no opacity but a mark for the test to leave setOpacita uncalled.
        QTest::newRow("Materiale base") << -1 << 0.f << true;
        QTest::newRow("opaco") << 255 << 0.f << true;
        QTest::newRow("invisibile") << 0 << 1.f << false;
        // 1 - 64 / 255 = 0.74902: the lower the opacity, the more light the filter passes.
        QTest::newRow("un quarto") << 64 << 0.74902f << false;
    }
    void filtroDallaTrasparenza()
    {
        QFETCH(int, opacita);
        QFETCH(float, filtro);
        QFETCH(bool, opaco);
        // No opacity stands for the window's default material.
        std::unique_ptr<CTipoMateriale> mat(utility::materialeNeutro(nullptr));
        if (opacita >= 0)
            mat->setOpacita(opacita);
        const auto m = materialeDi(mat.get());
        QVERIFY2(vicino(m->tf, vec3f(filtro)), testo(m->tf).constData());
        // Opaque goes with a filter of 0; the rows at 64 and at 0 both have to report false.
        QCOMPARE(m->opaco(), opaco);
    }

    // The paints are drawn as obj materials of the same colours.
    void vernicePariAObj()
    {
        CTipoMateriale obj, vernice;
        // Both materials get the same values, so only the kind and its parameter object, set below
        // on the second one, could make the results differ.
        for (CTipoMateriale* m : {&obj, &vernice}) {
            m->coloreMatRGB = QColor(20, 140, 220);
            m->coloreSpeculareRGB = QColor(200, 10, 60);
            m->coloreTrasparenzaRGB = QColor(30, 30, 30);
            m->controlloSpeculare = 0.25;
        }
        // The kind and its parameters are two members whose names differ only in case: matOsp
        // holds the kind, matOSP the object with the parameters. Both are set here.
        vernice.matOsp = CARPAINT;
        vernice.matOSP = new CMatCarPaintOsp(&vernice);
        const auto a = materialeDi(&obj);
        const auto b = materialeDi(&vernice);
        QCOMPARE(int(b->tipo), int(photorender::MaterialData::Tipo::Obj));
        // Compared exactly, without a tolerance: the same inputs must give the same floats.
        QVERIFY(a->kd == b->kd && a->ks == b->ks && a->tf == b->tf);
        QCOMPARE(a->ns, b->ns);
    }

    void metalloConTextureSpenta()
    {
        CTipoMateriale mat;
        mat.matOsp = METAL;
        auto* p = new CMatMetalOsp(METAL, &mat);
        p->roughness = 0.3f;
        mat.matOSP = p;
        // The map is attached but turned off. The metal still has to use it for the roughness,
        // while the diffuse map follows the switch.
        conTexture(mat, dueTexel(), false);
        const auto m = materialeDi(&mat);
        QCOMPARE(int(m->tipo), int(photorender::MaterialData::Tipo::Metal));
        QCOMPARE(m->roughness, 0.3f);
        QVERIFY(m->mapRoughness);
        QVERIFY(!m->mapKd);
        // Switched on, the same metal takes the diffuse map as well.
        mat.textureAttiva = true;
        // materialeDi translates the material afresh at each call, so the changed switch is seen
        // here, while m still holds the result from before.
        QVERIFY(materialeDi(&mat)->mapKd);
    }

    // Kinds the renderer has no material for are drawn in the grey.
    void senzaParametriGrigio_data()
    {
        QTest::addColumn<int>("tipo");
        // Alloy falls back to the grey by its kind alone. The other rows name kinds that need a
        // parameter object, which the test leaves unset.
        QTest::newRow("lega") << int(ALLOY);
        QTest::newRow("metallo senza parametri") << int(METAL);
        QTest::newRow("vetro senza parametri") << int(GLASS);
        QTest::newRow("luminoso senza parametri") << int(LUMINOUS);
        QTest::newRow("vetro sottile senza parametri") << int(THINGLASS);
    }
    void senzaParametriGrigio()
    {
        QFETCH(int, tipo);
        CTipoMateriale mat;
        // Red makes the fallback visible: had the material's own colour been used, kd would be (1,
        // 0, 0) and not the grey.
        mat.coloreMatRGB = Qt::red;
        mat.matOsp = TipoMatOsp(tipo);
        const auto m = materialeDi(&mat);
        QVERIFY(m);
        QCOMPARE(int(m->tipo), int(photorender::MaterialData::Tipo::Obj));
        QVERIFY(vicino(m->kd, vec3f(0.318547f), 1e-6f));
    }

    void texture_data()
    {
        QTest::addColumn<QImage>("immagine");
        QTest::addColumn<QByteArray>("attesi");
        // The expected bytes are red, green, blue, alpha for each texel, in the image's own
        // 255ths: the texture data keep the stored values, with no sRGB conversion.
        QTest::newRow("argb") << dueTexel() << QByteArray::fromHex("FF0000FF0000FF80");
        QImage rgb(2, 1, QImage::Format_RGB888);
        rgb.setPixel(0, 0, qRgb(10, 20, 30));
        rgb.setPixel(1, 0, qRgb(200, 100, 50));
        // The format has no alpha, so each texel has to gain FF. The colours stay as they are: 10,
        // 20, 30 is 0A 14 1E.
        QTest::newRow("rgb opaco") << rgb << QByteArray::fromHex("0A141EFFC86432FF");
        QImage indici(2, 1, QImage::Format_Indexed8);
        indici.setColorTable({qRgba(0, 255, 0, 255), qRgba(1, 2, 3, 4)});
        // On an indexed image setPixel takes a position in the colour table. The first pixel uses
        // entry 1 and the second entry 0, so copying the indices in place of the colours would
        // show at once.
        indici.setPixel(0, 0, 1);
        indici.setPixel(1, 0, 0);
        QTest::newRow("indicizzata") << indici << QByteArray::fromHex("0102030400FF00FF");
    }
    void texture()
    {
        QFETCH(QImage, immagine);
        QFETCH(QByteArray, attesi);
        const cpp::Texture t = getTextureFromQImage(immagine);
        // The same way in as interno, for a texture. The wrapper t stays in scope because the
        // pointer does not own the object.
        const auto* dentro = static_cast<const photorender::Texture*>(reinterpret_cast<photorender::RenderObject*>(t.handle()));
        QVERIFY(dentro->dati());
        QCOMPARE(dentro->dati()->larghezza(), 2);
        QCOMPARE(texel(dentro->dati()).toHex(), attesi.toHex().toLower());
    }

    // The top row of the image is the texture's first row.
    void textureSenzaCapovolgere()
    {
        // With two rows, 0.25 is the centre of the first one. It has to read red; a flipped image
        // would give green there.
        QImage img(1, 2, QImage::Format_ARGB32);
        img.setPixel(0, 0, qRgba(255, 0, 0, 255));
        img.setPixel(0, 1, qRgba(0, 255, 0, 255));
        const cpp::Texture t = getTextureFromQImage(img);
        const auto* dentro = static_cast<const photorender::Texture*>(reinterpret_cast<photorender::RenderObject*>(t.handle()));
        const vec4f alto = dentro->dati()->campiona(0.5f, 0.25f);
        QCOMPARE(alto.x, 1.f);
        QCOMPARE(alto.y, 0.f);
    }

    void triangoliInMetri()
    {
        // The drawing is in centimetres with y as the height: (100, 50, 200) becomes (1, -0.5, 2),
        // divided by 100 and with y negated.
        osptri t = triOsp(QVector3D(100, 50, 200), QVector3D(0, 0, 0), QVector3D(100, 0, 0));
        // Given on purpose, to show that coordinates are dropped when there is no material to use
        // them.
        t.texCoord[0] = QVector2D(0.25f, 0.75f);
        m_osp.addTriangle(nullptr, t);
        const auto modelli = buildGroup(m_osp);
        QCOMPARE(modelli.size(), size_t(1));
        const auto mesh = interno(modelli[0])->mesh();
        QVERIFY(mesh);
        QCOMPARE(mesh->vertici(), size_t(3));
        QVERIFY2(vicino(mesh->posizione(0), vec3f(1.f, -0.5f, 2.f)), testo(mesh->posizione(0)).constData());
        QVERIFY(vicino(mesh->posizione(1), vec3f(0.f)));
        QVERIFY(vicino(mesh->posizione(2), vec3f(1.f, 0.f, 0.f)));
        // The null key: neither vertex colours nor texture coordinates; the
        // grey is its material's.
        QVERIFY(mesh->uv.empty());
        QVERIFY(mesh->colori.empty());
        QVERIFY(vicino(interno(modelli[0])->materiale()->kd, vec3f(0.318547f), 1e-6f));
    }

    void coordinateTextureCapovolte()
    {
        CTipoMateriale mat;
        // The texture has to be on: with it off, the mesh gets no coordinates at all.
        conTexture(mat, dueTexel(), true);
        osptri t = triOsp(QVector3D(0, 0, 0), QVector3D(100, 0, 0), QVector3D(0, 0, 100));
        t.texCoord[0] = QVector2D(0.25f, 0.75f);
        m_osp.addTriangle(&mat, t);
        const auto mesh = interno(buildGroup(m_osp).at(0))->mesh();
        QCOMPARE(mesh->uv.size(), size_t(3));
        QCOMPARE(mesh->uv[0].x, 0.25f);
        // The coordinate is negated, not subtracted from 1. On a repeating texture the two agree:
        // -0.75 falls on the same place as 0.25.
        QCOMPARE(mesh->uv[0].y, -0.75f);
        QVERIFY(mesh->colori.empty());
    }

    void textureSpentaDalMateriale()
    {
        CTipoMateriale mat;
        mat.coloreMatRGB = QColor(255, 0, 0);
        conTexture(mat, dueTexel(), false);
        m_osp.addMeshFlat(&mat, quadroMesh());
        // The model is copied out of the temporary vector, since interno's pointer is read again
        // in the checks below.
        const cpp::GeometricModel modello = buildGroupMeshFlat(m_osp).at(0);
        const auto mesh = interno(modello)->mesh();
        QVERIFY(mesh->uv.empty());
        // The faceted bucket stores no normals; only the smooth one computes them.
        QVERIFY(mesh->normali.empty());
        QVERIFY(mesh->colori.empty());
        // An exact comparison works because 0 and 1 are fixed points of the sRGB curve.
        QCOMPARE(interno(modello)->materiale()->kd, vec3f(1.f, 0.f, 0.f));
        QVERIFY(!interno(modello)->materiale()->mapKd);
    }

    // An untextured surface shows its colour once: as bright as the same
    // surface under a white texture, whatever bucket holds it.
    void coloreUnaVolta_data()
    {
        QTest::addColumn<int>("bucket");
        QTest::newRow("triangoli") << 0;
        QTest::newRow("liscio") << 1;
        QTest::newRow("sfaccettato") << 2;
    }
    void coloreUnaVolta()
    {
        QFETCH(int, bucket);
        // Ambient light arrives equally from every direction, so the brightness does not depend on
        // which way a bucket's normals point.
        cpp::Light luce("ambient");
        luce.setParam("intensity", 1.f);
        luce.commit();
        cpp::Camera cam("orthographic");
        // Inside the square of 1 cm.
        cam.setParam("position", vec3f(0.005f, -5.f, 0.005f));
        // Heights are negated in the scene, so looking from above means standing at negative y and
        // looking along +y. The up vector then has to be another axis, here z.
        cam.setParam("direction", vec3f(0.f, 1.f, 0.f));
        cam.setParam("up", vec3f(0.f, 0.f, 1.f));
        // The square covers 0 to 0.01 m. A view 0.008 high around 0.005 sees 0.001 to 0.009, so no
        // pixel falls off its edge.
        cam.setParam("height", 0.008f);
        cam.setParam("aspect", 1.f);
        cam.commit();
        vec3f colori[2];
        for (int conTex = 0; conTex < 2; ++conTex) {
            m_osp.clear();
            std::unique_ptr<CTipoMateriale> mat(utility::materialeNeutro(nullptr));
            mat->coloreMatRGB = QColor(200, 120, 60);
            // Without a specular part the mean depends on the diffuse colour alone.
            mat->coloreSpeculareRGB = Qt::black;
            if (conTex) {
                QImage bianca(1, 1, QImage::Format_ARGB32);
                // White multiplies the colour by 1, so the textured pass is the reference for the
                // plain one.
                bianca.fill(Qt::white);
                conTexture(*mat, bianca, true);
            }
            // The plan's square at height 0, seen from above.
            const ospmesh q = quadroMesh();
            std::vector<cpp::GeometricModel> modelli;
            if (bucket == 0) {
                for (int i = 0; i < q.indices.size(); i += 3) {
                    // The corners are read through the index list, so the loose triangles are the
                    // same two, in the same winding, as in the mesh buckets.
                    osptri t = triOsp(q.positions[int(q.indices[i])], q.positions[int(q.indices[i + 1])],
                                      q.positions[int(q.indices[i + 2])]);
                    for (int k = 0; k < 3; ++k)
                        t.texCoord[k] = q.texCoords[int(q.indices[i + k])];
                    m_osp.addTriangle(mat.get(), t);
                }
                modelli = buildGroup(m_osp);
            } else {
                (bucket == 1 ? m_osp.hashMeshSmoothMat : m_osp.hashMeshFlatMat)[mat.get()].append(q);
                modelli = bucket == 1 ? buildGroupMeshSmooth(m_osp) : buildGroupMeshFlat(m_osp);
            }
            QCOMPARE(modelli.size(), size_t(1));
            colori[conTex] = coloreMedio(modelli, luce, cam);
            // The material dies at the end of this turn of the loop, while the buckets still hold
            // its address as a key, so they are emptied first.
            m_osp.clear();
        }
        // The material's own hue, linear, not that hue squared.
        const vec3f lineare = srgbToLinear(vec3f(200.f / 255.f, 120.f / 255.f, 60.f / 255.f));
        // The ratios below divide by the red mean, so it has to be well above 0, and below 1 so
        // that it is not clipped.
        QVERIFY2(colori[0].x > 0.1f && colori[0].x < 0.99f, testo(colori[0]).constData());
        // Ratios cancel the light's strength. Green over red is about 0.188 / 0.578 = 0.325; a
        // colour applied twice would give about 0.106.
        QVERIFY2(std::abs(colori[0].y / colori[0].x - lineare.y / lineare.x) < 1e-3f
                     && std::abs(colori[0].z / colori[0].x - lineare.z / lineare.x) < 1e-3f,
                 testo(colori[0]).constData());
        QVERIFY2(vicino(colori[0], colori[1], 1e-3f),
                 QByteArray(testo(colori[0]) + " / " + testo(colori[1])).constData());
    }

    void normaliDelQuadrato()
    {
        const QVector<QVector3D> n = computeSmoothNormals(quadroMesh());
        QCOMPARE(n.size(), 4);
        for (const QVector3D& v : n)
            QCOMPARE(v, QVector3D(0, 1, 0));
        // computeSmoothNormals answers in the drawing's axes, (0, 1, 0) here. The builder turns
        // the height down, so the same normals reach the mesh as (0, -1, 0).
        m_osp.addMeshSmooth(nullptr, quadroMesh());
        const auto mesh = interno(buildGroupMeshSmooth(m_osp).at(0))->mesh();
        QCOMPARE(mesh->normali.size(), size_t(4));
        for (const vec3f& v : mesh->normali)
            QVERIFY2(vicino(v, vec3f(0.f, -1.f, 0.f)), testo(v).constData());
    }

    // Unweighted: a large and a small triangle count alike.
    void normaleCondivisa()
    {
        ospmesh m;
        // Vertex 0 at the origin; a big triangle facing +x, a tiny one facing +y.
        m.positions = {QVector3D(0, 0, 0), QVector3D(0, 100, 0), QVector3D(0, 0, 100), QVector3D(0.1f, 0, 0),
                       QVector3D(0, 0, 0.1f)};
        // The order 0, 4, 3 makes the small triangle face +y. Its cross product is 0.01 long
        // against 10000 for the big one, so weighting by area would leave vertex 0 almost at +x;
        // equal weights give (1, 1, 0) / sqrt(2).
        m.indices = {0, 1, 2, 0, 4, 3};
        const QVector<QVector3D> n = computeSmoothNormals(m);
        QVERIFY(qFuzzyCompare(n[0], QVector3D(0.70710678f, 0.70710678f, 0)));
        QCOMPARE(n[1], QVector3D(1, 0, 0));
    }

    void degeneriEIndiciAvanzati()
    {
        ospmesh m = quadroMesh();
        m.positions << QVector3D(5, 5, 5);
        // A degenerate triangle on vertex 4 and on the square's corners, and
        // one index past the last whole triple.
        m.indices << 4 << 4 << 0 << 0 << 0 << 3 << 1;
        const QVector<QVector3D> n = computeSmoothNormals(m);
        // Vertex 4 belongs only to a collapsed triangle, so nothing adds to its normal: it stays
        // the zero vector and does not become NaN. The corners that collapsed triangles share with
        // the square keep +y.
        QCOMPARE(n[4], QVector3D());
        QCOMPARE(n[0], QVector3D(0, 1, 0));
        ospmesh sette;
        sette.positions = quadroMesh().positions;
        sette.texCoords = quadroMesh().texCoords;
        // Seven indices make two triangles; the seventh is ignored and the mesh is still accepted.
        sette.indices = {0, 1, 2, 2, 1, 3, 0};
        m_osp.addMeshFlat(nullptr, sette);
        QCOMPARE(interno(buildGroupMeshFlat(m_osp).at(0))->mesh()->triangoli.size(), size_t(2));
    }

    void secondaMeshSpostata()
    {
        m_osp.addMeshFlat(nullptr, quadroMesh());
        m_osp.addMeshFlat(nullptr, quadroMesh());
        const auto mesh = interno(buildGroupMeshFlat(m_osp).at(0))->mesh();
        QCOMPARE(mesh->vertici(), size_t(8));
        QCOMPARE(mesh->triangoli.size(), size_t(4));
        // Meshes under one key are joined into one, and the second one's indices move up by the 4
        // vertices before it: 0, 1, 2 becomes 4, 5, 6 and 2, 1, 3 becomes 6, 5, 7.
        QCOMPARE(mesh->triangoli[2].x, 4u);
        QCOMPARE(mesh->triangoli[3].z, 7u);
    }

    // A mesh that breaks the contract is left out, the rest of its key kept.
    void meshIncoerenteScartata_data()
    {
        QTest::addColumn<bool>("conTexture");
        QTest::addColumn<bool>("liscio");
        QTest::addColumn<int>("guasto");
        for (bool liscio : {false, true}) {
            const char* b = liscio ? "liscio" : "sfaccettato";
            QTest::addRow("%s, indice fuori", b) << false << liscio << 0;
            // The rows with short coordinates use a texture, so that the coordinates are really
            // needed.
            QTest::addRow("%s, coordinate corte", b) << true << liscio << 1;
        }
    }
    void meshIncoerenteScartata()
    {
        QFETCH(bool, conTexture);
        QFETCH(bool, liscio);
        QFETCH(int, guasto);
        CTipoMateriale mat;
        // The leading :: is needed because the fetched bool hides the helper of the same name.
        if (conTexture)
            ::conTexture(mat, dueTexel(), true);
        ospmesh rotta = quadroMesh();
        if (guasto == 0)
            rotta.indices[4] = 9;
        else
            rotta.texCoords.removeLast();
        // The bad mesh goes first, so leftovers of it would shift the good one. The lists are
        // filled directly, without the add functions.
        for (const ospmesh& m : {rotta, quadroMesh()})
            (liscio ? m_osp.hashMeshSmoothMat : m_osp.hashMeshFlatMat)[&mat].append(m);
        const auto modelli = liscio ? buildGroupMeshSmooth(m_osp) : buildGroupMeshFlat(m_osp);
        QCOMPARE(modelli.size(), size_t(1));
        // Four vertices are the good mesh alone: nothing of the rejected one may remain, not even
        // unused vertices.
        QCOMPARE(interno(modelli[0])->mesh()->vertici(), size_t(4));
        // Only the bad one: no model at all.
        m_osp.clear();
        (liscio ? m_osp.hashMeshSmoothMat : m_osp.hashMeshFlatMat)[&mat].append(rotta);
        QCOMPARE((liscio ? buildGroupMeshSmooth(m_osp) : buildGroupMeshFlat(m_osp)).size(), size_t(0));
    }

    void cinqueModelli()
    {
        CTipoMateriale a, b, c;
        const osptri t = triOsp(QVector3D(0, 0, 0), QVector3D(100, 0, 0), QVector3D(0, 0, 100));
        // Three materials give three triangle models. Material a returns in the smooth bucket and
        // the null key in the faceted one, each as a model of its own: 3 + 1 + 1 = 5.
        for (CTipoMateriale* m : {&a, &b, &c})
            m_osp.addTriangle(m, t);
        m_osp.addMeshSmooth(&a, quadroMesh());
        m_osp.addMeshFlat(nullptr, quadroMesh());
        const size_t n =
            buildGroup(m_osp).size() + buildGroupMeshSmooth(m_osp).size() + buildGroupMeshFlat(m_osp).size();
        QCOMPARE(n, size_t(5));
        // A key whose list is empty makes nothing.
        m_osp.hashMeshFlatMat[&b];
        QCOMPARE(buildGroupMeshFlat(m_osp).size(), size_t(1));
    }

    // The drawing's colour reaches the image through the material alone:
    // the square has no vertex colours, and renders red under a white light.
    void quadratoRosso()
    {
        CTipoMateriale mat;
        mat.coloreMatRGB = Qt::red;
        mat.coloreSpeculareRGB = Qt::black;
        mat.coloreTrasparenzaRGB = Qt::white;
        cpp::GeometricModel model(quad());
        setMaterial(&model, &mat);
        cpp::Light luce("distant");
        // Light and camera both look along +z, so the side that is lit is the side that is seen.
        luce.setParam("direction", vec3f(0.f, 0.f, 1.f));
        luce.setParam("intensity", 3.f);
        luce.commit();
        cpp::Camera cam("orthographic");
        cam.setParam("position", vec3f(0.5f, 0.5f, -5.f));
        cam.setParam("direction", vec3f(0.f, 0.f, 1.f));
        cam.setParam("up", vec3f(0.f, 1.f, 0.f));
        // Half a unit around (0.5, 0.5) sees 0.25 to 0.75, well inside the unit quad.
        cam.setParam("height", 0.5f);
        cam.setParam("aspect", 1.f);
        cam.commit();
        const vec3f c = coloreMedio({model}, luce, cam);
        QVERIFY2(c.x > 0.3f && c.y < 0.05f * c.x && c.z < 0.05f * c.x,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(c.x).arg(c.y).arg(c.z)));
    }

    void senzaDispositivo()
    {
        // No device: the model keeps no material of the call.
        cpp::GeometricModel model(quad());
        // The model is made before the device is taken away. OSPRay returns this handle with a
        // reference of its own, which the release below gives back.
        OSPDevice d = ospGetCurrentDevice();
        ospSetCurrentDevice(nullptr);
        setMaterial(&model, nullptr);
        // Restored before the check: a failing QVERIFY leaves the function at once, and the tests
        // after it would have no device.
        ospSetCurrentDevice(d);
        ospDeviceRelease(d);
        QVERIFY(!model.handle() || !interno(model)->materiale());
    }

private:
    // Filled by the tests and emptied by cleanup. The keys are plain addresses, and the material
    // behind one has to live until the builders have run.
    OspBuckets m_osp;
};

QTEST_MAIN(TestOspScena)
#include "tst_ospscena.moc"
