// The 3D view's materials under X: the grey "neutral", the section colour and
// one per document material, each under an engine name of its own, with its
// opacity, its texture and the culling the cast-shadow option asks for.
#include <QtTest>

#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>

#include "geometry3d/ogre3dwin.h"
#include "mainwindow.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "vista3dprova.h"

namespace {

// Gives back a null pointer when no engine material of that name is registered, so the tests check
// the result before handing it to passo(), which dereferences it at once.
Ogre::MaterialPtr motore(const CTipoMateriale* material)
{
    return Ogre::MaterialManager::getSingleton().getByName(Ogre3DWin::nomeMateriale3D(material),
                                                           Ogre::RGN_DEFAULT);
}

Ogre::Pass* passo(const Ogre::MaterialPtr& material)
{
    return material->getTechnique(0)->getPass(0);
}

// ONE and ZERO make the new fragment overwrite what is on screen: the blending of an opaque pass.
// It is not the plain negation of alpha(), since other factor pairs exist, so opacity() checks
// both.
bool replace(const Ogre::Pass* pass)
{
    return pass->getSourceBlendFactor() == Ogre::SBF_ONE && pass->getDestBlendFactor() == Ogre::SBF_ZERO;
}

bool alpha(const Ogre::Pass* pass)
{
    return pass->getSourceBlendFactor() == Ogre::SBF_SOURCE_ALPHA
           && pass->getDestBlendFactor() == Ogre::SBF_ONE_MINUS_SOURCE_ALPHA;
}

// The tolerance of 0.001 is about a quarter of one 8-bit step (1/255 = 0.0039), so rounding to
// float passes while a colour or opacity one level off fails.
bool colore(const Ogre::ColourValue& c, double r, double g, double b, double a)
{
    const auto near = [](float x, double y) { return std::abs(double(x) - y) < 1e-3; };
    return near(c.r, r) && near(c.g, g) && near(c.b, b) && near(c.a, a);
}

// Text for the failure messages. QVERIFY2 takes a char pointer, and the temporary behind
// constData() lives just long enough for that one statement.
QByteArray testo(const Ogre::ColourValue& c)
{
    return QByteArray::number(c.r) + " " + QByteArray::number(c.g) + " " + QByteArray::number(c.b) + " "
           + QByteArray::number(c.a);
}

// Walks the whole manager instead of asking by name, because a lookup by name gives one resource
// at most and could not show a duplicate. The comparison adds 1 or 0 to the count.
int quanti(Ogre::ResourceManager& manager, const std::string& name)
{
    int n = 0;
    for (const auto& entry : manager.getResourceIterator())
        n += entry.second->getName() == name;
    return n;
}

} // namespace

class TestMaterials3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs this after each test function and each data row, also when a check has failed
    // and returned early, so the tests leave their materials to it.
    void cleanup();

    void opacity_data();
    void opacity();
    void texture_data();
    void texture();
    void buildingTwiceLeavesOneOfEach();
    void cullingFollowsCastShadows_data();
    void cullingFollowsCastShadows();
    void documentNamesReplaceNoOtherMaterial();
    void slotZeroGetsNoMaterial();
    void pictureOverTheLimitIsScaled_data();
    void pictureOverTheLimitIsScaled();

private:
    CTipoMateriale* materiale(const QString& name, const QColor& colour);
    void conTexture(CTipoMateriale* material, const QImage& picture, bool active);

    std::unique_ptr<MainWindow> m_w;
    // Borrowed from the window, which m_w owns; it is not deleted here.
    Ogre3DWin* m_view = nullptr;
    // What materiale() has added to the window's list and cleanup() has to take out and delete
    // again.
    QList<CTipoMateriale*> m_aggiunti;
    bool m_ombre = true;
};

void TestMaterials3D::initTestCase()
{
    RICHIEDE_GL();
    m_w = std::make_unique<MainWindow>();
    QVERIFY(avviaVista3D(m_w.get()));
    m_view = m_w->ogre3D();
    // Read before a test changes the option, so that cleanup() can put back the value the window
    // started with.
    m_ombre = m_w->gPOG.proiettaOmbre3D;
}

void TestMaterials3D::cleanup()
{
    for (CTipoMateriale* material : qAsConst(m_aggiunti)) {
        // Out of the window's list first, then deleted: the other way round the list would hold a
        // dangling pointer for a moment, and for good if the removal were forgotten.
        m_w->materiale.removeAll(material);
        delete material;
    }
    m_aggiunti.clear();
    if (m_w)
        m_w->gPOG.proiettaOmbre3D = m_ombre;
}

// Appends to the end of the window's list, where createList3DMaterial() finds it, and leaves slot
// 0 alone. The alpha of the colour given is the material's opacity.
CTipoMateriale* TestMaterials3D::materiale(const QString& name, const QColor& colour)
{
    auto* material = new CTipoMateriale(m_w.get());
    material->nomeMateriale = name;
    material->coloreMatRGB = colour;
    // Chosen for round results: 51, 102 and 204 over 255 are 0.2, 0.4 and 0.8. The ambient
    // coefficient of 0.5 halves the colour, so a red of 200 must arrive as an ambient red of 100.
    material->coloreSpeculareRGB = QColor(51, 102, 204);
    material->coefficienteAmbientale = 0.5;
    material->controlloSpeculare = 40;
    m_w->materiale.append(material);
    m_aggiunti << material;
    return material;
}

// Works on the document material alone. The engine sees the picture at the next addMaterial3D() or
// createList3DMaterial(), so this has to be called before them.
void TestMaterials3D::conTexture(CTipoMateriale* material, const QImage& picture, bool active)
{
    material->textureDiffuse = new CtipoTexture(material->m_serieDocMat, material);
    material->textureDiffuse->hBitDiffuse = new QImage(picture);
    material->textureAttiva = active;
}

void TestMaterials3D::opacity_data()
{
    QTest::addColumn<int>("alphaLevel");
    QTest::addColumn<bool>("blends");
    // The rows sit on both sides of the threshold: 250 is still opaque and 249 is the first level
    // that blends.
    QTest::newRow("255") << 255 << false;
    QTest::newRow("250 counts as opaque") << 250 << false;
    QTest::newRow("249 is translucent") << 249 << true;
    QTest::newRow("100") << 100 << true;
}

void TestMaterials3D::opacity()
{
    QFETCH(int, alphaLevel);
    QFETCH(bool, blends);
    CTipoMateriale* material = materiale(QStringLiteral("vetro"), QColor(200, 100, 50, alphaLevel));
    m_view->addMaterial3D(material);
    const Ogre::MaterialPtr engine = motore(material);
    QVERIFY(engine);
    const Ogre::Pass* pass = passo(engine);
    QCOMPARE(alpha(pass), blends);
    QCOMPARE(replace(pass), !blends);
    // A blended pass writes no depth, so it does not hide what is drawn after it behind the
    // surface.
    QCOMPARE(pass->getDepthWriteEnabled(), !blends);
    QCOMPARE(engine->getReceiveShadows(), !blends);
    QCOMPARE(engine->getTransparencyCastsShadows(), false);
    // The exact level is expected even where it counts as opaque: at 250 the diffuse alpha is
    // 0.980, not 1, although the pass replaces.
    const double a = alphaLevel / 255.0;
    QVERIFY2(colore(pass->getDiffuse(), 200 / 255.0, 100 / 255.0, 50 / 255.0, a),
             testo(pass->getDiffuse()).constData());
    QVERIFY2(colore(pass->getSpecular(), 0.2, 0.4, 0.8, a), testo(pass->getSpecular()).constData());
    // The ambient colour is the diffuse one times 0.5, with an alpha of 1 whatever the opacity.
    QVERIFY2(colore(pass->getAmbient(), 100 / 255.0, 50 / 255.0, 25 / 255.0, 1),
             testo(pass->getAmbient()).constData());
    QCOMPARE(pass->getShininess(), Ogre::Real(40));
    QCOMPARE(pass->getShadingMode(), Ogre::SO_PHONG);
    QCOMPARE(int(pass->getNumTextureUnitStates()), 0);
}

void TestMaterials3D::texture_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("transparentPixels");
    QTest::addColumn<int>("alphaLevel");
    QTest::newRow("inactive") << false << false << 255;
    QTest::newRow("active, opaque picture") << true << false << 255;
    QTest::newRow("active, translucent material") << true << false << 128;
    QTest::newRow("active, picture with see-through pixels") << true << true << 255;
}

void TestMaterials3D::texture()
{
    QFETCH(bool, active);
    QFETCH(bool, transparentPixels);
    QFETCH(int, alphaLevel);
    CTipoMateriale* material = materiale(QStringLiteral("legno"), QColor(200, 100, 50, alphaLevel));
    // The format has an alpha channel in every row, so the "opaque picture" rows also show that
    // blending depends on the pixels and not on the format. A single see-through pixel is enough
    // to turn it on.
    QImage picture(8, 4, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30));
    if (transparentPixels)
        picture.setPixelColor(1, 1, QColor(10, 20, 30, 100));
    conTexture(material, picture, active);
    // Differs from the material's colour in all three channels, so the diffuse check below tells
    // which of the two was used: 0.2, 0.4, 0.6 for the tint, 0.784, 0.392, 0.196 for the colour.
    material->textureDiffuse->coloreTexture = QColor(51, 102, 153);
    const std::string textureName = Ogre3DWin::nomeTexture3D(material);
    m_view->addMaterial3D(material);
    const Ogre::MaterialPtr engine = motore(material);
    QVERIFY(engine);
    const Ogre::Pass* pass = passo(engine);
    const double a = alphaLevel / 255.0;
    auto& textures = Ogre::TextureManager::getSingleton();
    // An inactive texture leaves no trace: no texture unit, no texture in the manager, and the
    // material's own colour in place of the tint.
    if (!active) {
        QCOMPARE(int(pass->getNumTextureUnitStates()), 0);
        QVERIFY(!textures.resourceExists(textureName, Ogre::RGN_DEFAULT));
        QVERIFY2(colore(pass->getDiffuse(), 200 / 255.0, 100 / 255.0, 50 / 255.0, a),
                 testo(pass->getDiffuse()).constData());
        return;
    }
    QCOMPARE(int(pass->getNumTextureUnitStates()), 1);
    const Ogre::TextureUnitState* unit = pass->getTextureUnitState(0);
    QCOMPARE(unit->getTextureName(), textureName);
    QCOMPARE(unit->getTextureCoordSet(), 0u);
    // The tint takes the place of the colour; the opacity stays the material's.
    QVERIFY2(colore(pass->getDiffuse(), 0.2, 0.4, 0.6, a), testo(pass->getDiffuse()).constData());
    QVERIFY2(colore(pass->getAmbient(), 0.1, 0.2, 0.3, 1), testo(pass->getAmbient()).constData());
    const Ogre::TexturePtr texture = textures.getByName(textureName, Ogre::RGN_DEFAULT);
    QVERIFY(texture);
    QCOMPARE(int(texture->getWidth()), 8);
    QCOMPARE(int(texture->getHeight()), 4);
    QCOMPARE(int(texture->getNumMipmaps()), 0);
    // With a texture the three settings follow different causes. Blending follows the picture's
    // pixels, depth writing needs both picture and material opaque, and receiving shadows follows
    // the material alone. The row with level 128 and an opaque picture therefore expects no alpha
    // blending, no depth writing and no received shadows.
    QCOMPARE(alpha(pass), transparentPixels);
    QCOMPARE(pass->getDepthWriteEnabled(), !transparentPixels && alphaLevel == 255);
    QCOMPARE(pass->getTransparentSortingForced(), transparentPixels);
    QCOMPARE(engine->getReceiveShadows(), alphaLevel == 255);
}

void TestMaterials3D::buildingTwiceLeavesOneOfEach()
{
    CTipoMateriale* material = materiale(QStringLiteral("pietra"), QColor(90, 90, 90));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    conTexture(material, picture, true);
    m_view->createList3DMaterial();
    m_view->createList3DMaterial();
    // A third build by the other route: a single material must replace its predecessor just as the
    // whole list does.
    m_view->addMaterial3D(material);
    QCOMPARE(quanti(Ogre::MaterialManager::getSingleton(), Ogre3DWin::nomeMateriale3D(material)), 1);
    QCOMPARE(quanti(Ogre::TextureManager::getSingleton(), Ogre3DWin::nomeTexture3D(material)), 1);
    QCOMPARE(quanti(Ogre::MaterialManager::getSingleton(), "neutral"), 1);
    QCOMPARE(quanti(Ogre::MaterialManager::getSingleton(), "SectionColor"), 1);
    QCOMPARE(m_view->colorSection()->getName(), std::string("SectionColor"));
}

void TestMaterials3D::cullingFollowsCastShadows_data()
{
    QTest::addColumn<bool>("shadows");
    QTest::newRow("cast shadows: one-sided") << true;
    QTest::newRow("no cast shadows: two-sided") << false;
}

void TestMaterials3D::cullingFollowsCastShadows()
{
    QFETCH(bool, shadows);
    CTipoMateriale* material = materiale(QStringLiteral("intonaco"), QColor(250, 250, 240));
    // Set before the list is rebuilt, because the culling is stored in the passes when the
    // materials are built.
    m_w->gPOG.proiettaOmbre3D = shadows;
    m_view->createList3DMaterial();
    const Ogre::MaterialPtr neutral =
        Ogre::MaterialManager::getSingleton().getByName("neutral", Ogre::RGN_DEFAULT);
    for (const Ogre::MaterialPtr& engine : {motore(material), neutral}) {
        QVERIFY(engine);
        const Ogre::Pass* pass = passo(engine);
        // Two settings have to agree: the first is the culling the graphics card does by winding,
        // the second the one the engine does itself on the processor.
        QCOMPARE(pass->getCullingMode(), shadows ? Ogre::CULL_CLOCKWISE : Ogre::CULL_NONE);
        QCOMPARE(pass->getManualCullingMode(), shadows ? Ogre::MANUAL_CULL_BACK : Ogre::MANUAL_CULL_NONE);
    }
    // The section planes are seen from both sides either way.
    QCOMPARE(passo(m_view->colorSection())->getCullingMode(), Ogre::CULL_NONE);
}

void TestMaterials3D::documentNamesReplaceNoOtherMaterial()
{
    // Three names equal to ones used in the engine, two empty ones, which also clash with each
    // other, and an ordinary one. The reds run 10, 20 up to 60, so if one material took another's
    // place its colour would give it away.
    QList<CTipoMateriale*> clashing;
    int k = 0;
    for (const QString& name : {QStringLiteral("neutral"), QStringLiteral("SectionColor"),
                                QStringLiteral("Pointcloud"), QString(), QString(), QStringLiteral("xxxx")})
        clashing << materiale(name, QColor(10 * ++k, 0, 0));
    m_view->createList3DMaterial();
    const Ogre::MaterialPtr neutral =
        Ogre::MaterialManager::getSingleton().getByName("neutral", Ogre::RGN_DEFAULT);
    QVERIFY(neutral);
    // 230/255 is 0.902 in all three channels; the document's "neutral" would show a red of 0.039
    // and no green or blue.
    const double grey = 230 / 255.0;
    QVERIFY2(colore(passo(neutral)->getDiffuse(), grey, grey, grey, 1),
             testo(passo(neutral)->getDiffuse()).constData());
    QVERIFY(alpha(passo(m_view->colorSection())));
    QCOMPARE(m_view->colorSection()->getName(), std::string("SectionColor"));
    // Counts again in the order of creation, so the third material is expected with a red of
    // 30/255 = 0.118.
    k = 0;
    for (CTipoMateriale* material : clashing) {
        const Ogre::MaterialPtr engine = motore(material);
        QVERIFY(engine);
        const double red = 10 * ++k / 255.0;
        QVERIFY2(colore(passo(engine)->getDiffuse(), red, 0, 0, 1),
                 testo(passo(engine)->getDiffuse()).constData());
    }
}

void TestMaterials3D::slotZeroGetsNoMaterial()
{
    QVERIFY(!m_w->materiale.isEmpty());
    // Slot 0, "no material", holds a material or none; either way it
    // gets no engine material of its own.
    auto* zero = new CTipoMateriale(m_w.get());
    zero->nomeMateriale = QStringLiteral("nessuno");
    CTipoMateriale* before = m_w->materiale.at(0);
    // Swapped in for one build only and put back before the first check, since a failing check
    // returns at once and would leave the window's list with a foreign pointer.
    m_w->materiale[0] = zero;
    m_view->createList3DMaterial();
    m_w->materiale[0] = before;
    // Asked while zero is still alive, as the engine name is derived from it. The answer is kept,
    // so zero can be deleted before the check that may return.
    const bool built = Ogre::MaterialManager::getSingleton().resourceExists(Ogre3DWin::nomeMateriale3D(zero),
                                                                            Ogre::RGN_DEFAULT);
    delete zero;
    QVERIFY(!built);
    // Builds again from the restored list: the slots from 1 on must have their materials, and an
    // empty slot is allowed.
    m_view->createList3DMaterial();
    for (int i = 1; i < m_w->materiale.size(); ++i)
        if (m_w->materiale.at(i))
            QVERIFY(motore(m_w->materiale.at(i)));
}

void TestMaterials3D::pictureOverTheLimitIsScaled_data()
{
    QTest::addColumn<int>("extra");
    QTest::addColumn<bool>("wide");
    QTest::newRow("one pixel wider than the GPU takes") << 1 << true;
    QTest::newRow("one pixel taller than the GPU takes") << 1 << false;
    // Minus one is a marker, not a size: the test then takes a fixed side instead of the limit
    // plus extra.
    QTest::newRow("wider than 16-bit sizes") << -1 << true;
}

void TestMaterials3D::pictureOverTheLimitIsScaled()
{
    QFETCH(int, extra);
    QFETCH(bool, wide);
    const int limit = m_view->latoMassimoTexture();
    QVERIFY(limit >= 1024 && limit <= 65535);
    // The fixed side is 65636. Cut to 16 bits it would become 100, a size that looks well within
    // the limit, so the last check, for a side equal to the limit, catches that.
    const int side = extra > 0 ? limit + extra : 65536 + 100;
    // The short side is 4 pixels, which keeps even the longest picture at about 1 MB.
    QImage picture(wide ? side : 4, wide ? 4 : side, QImage::Format_ARGB32);
    picture.fill(QColor(200, 40, 20));
    const Ogre::TexturePtr texture = m_view->textureFromImage(picture, "tst_oltre_il_limite");
    QVERIFY(texture);
    const int w = int(texture->getWidth()), h = int(texture->getHeight());
    // What the GPU holds is the picture, scaled.
    Ogre::Image back;
    texture->convertToImage(back);
    const Ogre::ColourValue c = back.getColourAt(0, 0, 0);
    // Removed before the checks, because the rows share one texture name and a failed check would
    // otherwise leave this texture to the next row. The sizes and the pixel are already copied.
    Ogre::TextureManager::getSingleton().remove(texture);
    QVERIFY2(colore(c, 200 / 255.0, 40 / 255.0, 20 / 255.0, 1), testo(c).constData());
    // Scaled in proportion, the short side can fall below one pixel: 4 x 16384 / 65636 is 0.998.
    // It must still be at least 1.
    QVERIFY2(w <= limit && h <= limit && w >= 1 && h >= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(w).arg(h)));
    QCOMPARE(wide ? w : h, limit);
}

QTEST_MAIN(TestMaterials3D)
#include "tst_gl_materials3d.moc"
