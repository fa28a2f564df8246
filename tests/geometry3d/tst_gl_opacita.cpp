// One material, one opacity: the 3D view's pass, the vector view's face, the
// photoreal renderer's filter and the OBJ library all take the same value
// from a material, whichever way the program made it, and its record keeps
// it; in the real window under X, a see-through slab looks the same after
// its material was written and read back.
#include <QTemporaryDir>
#include <QtTest>

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

#include <ospray/ospray_cpp.h>
#include "geometricmodel.h"

#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "exchange/cexportobj.h"
#include "geometry3d/hiddenlineunit.h"
#include "geometry3d/ogre3dwin.h"
#include "geometry3d/ospmateriali.h"
#include "geometry3d/tipopolyrec.h"
#include "mainwindow.h"
#include "planscreen.h"
#include "styles/ctipomateriale.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "testslab.h"
#include "vista3dprova.h"

namespace {

namespace cpp = ospray::cpp;
using rkcommon::math::vec3f;

// What the 3D view made of the material: its pass's diffuse alpha.
double nellaVista3D(const CTipoMateriale* m)
{
    const Ogre::MaterialPtr engine =
        Ogre::MaterialManager::getSingleton().getByName(Ogre3DWin::nomeMateriale3D(m), Ogre::RGN_DEFAULT);
    return engine ? double(engine->getTechnique(0)->getPass(0)->getDiffuse().a) : -1;
}

// The alpha the vector view's model gives a face of the material.
double nellaVistaVettoriale(MainWindow* w, CTipoMateriale* m)
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w);
    hl.deinitializeModel();
    tipoPolyRec face;
    const QVector<QPointF> outline{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    face.setPolygon(outline);
    face.setQtVert(QVector<double>(outline.size(), 10));
    face.setMat(m);
    const QVector<tipoPolyRec> faces{face};
    int count = 0;
    hl.CreateListFace(&faces, &count, w->mainHdl.indexOf(w->currentLayer()), w);
    hl.nTotPoly = count;
    const double alpha = count == 1 ? double(hl.pListPolygonStart[0].alpha) : -1;
    hl.deinitializeModel();
    return alpha;
}

// The renderer's filter, the light the surface lets through, per channel.
vec3f filtroDelRenderer(CTipoMateriale* m)
{
    cpp::Geometry g("mesh");
    g.setParam("vertex.position", cpp::CopiedData(std::vector<vec3f>{vec3f(0.f), vec3f(1.f, 0.f, 0.f),
                                                                     vec3f(0.f, 1.f, 0.f)}));
    g.setParam("index", cpp::CopiedData(std::vector<rkcommon::math::vec3ui>{rkcommon::math::vec3ui(0, 1, 2)}));
    g.commit();
    cpp::GeometricModel model(g);
    setMaterial(&model, m);
    const auto* inner =
        static_cast<const photorender::GeometricModel*>(reinterpret_cast<photorender::RenderObject*>(model.handle()));
    return inner->materiale() ? inner->materiale()->tf : vec3f(-1.f);
}

// The "d" of the material's entry in the OBJ library.
double nellaLibreriaObj(MainWindow* w, CTipoMateriale* m)
{
    QTemporaryDir dir;
    const QString obj = dir.filePath(QStringLiteral("opacita.obj"));
    CExportObj exporter(w);
    if (!exporter.createMtlFile(obj))
        return -1;
    QFile mtl(CExportObj::percorsoMtl(obj));
    if (!mtl.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QString name = QStringLiteral("newmtl ") + exporter.nomiMateriali().value(w->materiale.indexOf(m));
    bool inEntry = false;
    for (const QString& line : QString::fromUtf8(mtl.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("newmtl ")))
            inEntry = line == name;
        else if (inEntry && line.startsWith(QLatin1String("d ")))
            return line.mid(2).toDouble();
    }
    return -1;
}

// The material written as its record and read into a fresh one.
std::unique_ptr<CTipoMateriale> rilettoDaRecord(CTipoMateriale* m, QObject* owner)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << *m;
    }
    auto read = std::make_unique<CTipoMateriale>(owner);
    QDataStream in(bytes);
    in >> *read;
    return read;
}

bool vicini(double a, double b)
{
    return std::abs(a - b) < 1e-3;
}

} // namespace

class TestOpacita : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void oneOpacityForEveryReader_data();
    void oneOpacityForEveryReader();
    void seeThroughSlabLooksTheSameAfterItsRecord();

private:
    CTipoMateriale* fatto(const QString& how);

    std::unique_ptr<MainWindow> m_w;
    Ogre3DWin* m_view = nullptr;
    QList<CTipoMateriale*> m_aggiunti;
};

void TestOpacita::initTestCase()
{
    RICHIEDE_GL();
    QCOMPARE(ospInit(), OSP_NO_ERROR);
    m_w = std::make_unique<MainWindow>();
    QVERIFY(avviaVista3D(m_w.get()));
    m_view = m_w->ogre3D();
}

void TestOpacita::cleanup()
{
    if (m_view)
        m_view->clear3DModel();
    for (CTipoMateriale* m : qAsConst(m_aggiunti)) {
        m_w->materiale.removeAll(m);
        delete m;
    }
    m_aggiunti.clear();
    m_w->numMateriali = m_w->materiale.size();
}

// A material of the window's list, made as the program makes it.
CTipoMateriale* TestOpacita::fatto(const QString& how)
{
    CTipoMateriale* m = nullptr;
    if (how == QLatin1String("neutral")) {
        m = utility::materialeNeutro(m_w.get());
        m_w->materiale.append(m);
    } else if (how == QLatin1String("imported see-through colour")) {
        // A 3D model's glass at opacity 0.5, an IFC's translucent style.
        m = utility::addMaterialIfNotExist(m_w.get(), QColor(200, 100, 50, 128), nullptr);
    } else if (how == QLatin1String("imported opaque colour")) {
        m = utility::addMaterialIfNotExist(m_w.get(), QColor(20, 140, 220), nullptr);
    } else if (how == QLatin1String("imported picture")) {
        auto* picture = new QImage(2, 2, QImage::Format_RGB32);
        picture->fill(Qt::darkGreen);
        m = utility::addMaterialIfNotExist(m_w.get(), QColor(10, 20, 30, 90), picture);
    } else if (how == QLatin1String("read from a document")) {
        CTipoMateriale sample(m_w->oggetto());
        sampleMaterial(sample);
        m = rilettoDaRecord(&sample, m_w->oggetto()).release();
        m_w->materiale.append(m);
    } else if (how == QLatin1String("old Mac document's")) {
        // The old reader's transparency colour: the opacity in red, the
        // stored green and blue beside it.
        m = new CTipoMateriale(m_w->oggetto());
        m->coloreMatRGB = QColor(120, 60, 30, 90);
        m->coloreTrasparenzaRGB = QColor(90, 30, 200);
        m_w->materiale.append(m);
    }
    if (!m)
        return nullptr;
    if (!m_aggiunti.contains(m))
        m_aggiunti << m;
    m_w->numMateriali = m_w->materiale.size();
    m_view->addMaterial3D(m);
    return m;
}

void TestOpacita::oneOpacityForEveryReader_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<double>("opacity");
    QTest::newRow("neutral") << QStringLiteral("neutral") << 1.0;
    QTest::newRow("imported see-through colour") << QStringLiteral("imported see-through colour") << 128 / 255.0;
    QTest::newRow("imported opaque colour") << QStringLiteral("imported opaque colour") << 1.0;
    QTest::newRow("imported picture") << QStringLiteral("imported picture") << 1.0;
    QTest::newRow("read from a document") << QStringLiteral("read from a document") << 200 / 255.0;
    QTest::newRow("old Mac document's") << QStringLiteral("old Mac document's") << 90 / 255.0;
}

void TestOpacita::oneOpacityForEveryReader()
{
    QFETCH(QString, how);
    QFETCH(double, opacity);
    CTipoMateriale* m = fatto(how);
    QVERIFY(m);
    QVERIFY2(vicini(m->opacita(), opacity), qPrintable(QString::number(m->opacita())));
    QVERIFY2(vicini(nellaVista3D(m), opacity), qPrintable(QString::number(nellaVista3D(m))));
    QVERIFY2(vicini(nellaVistaVettoriale(m_w.get(), m), opacity),
             qPrintable(QString::number(nellaVistaVettoriale(m_w.get(), m))));
    const vec3f filtro = filtroDelRenderer(m);
    for (float passa : {filtro.x, filtro.y, filtro.z})
        QVERIFY2(vicini(1 - double(passa), opacity),
                 qPrintable(QStringLiteral("%1 %2 %3").arg(filtro.x).arg(filtro.y).arg(filtro.z)));
    QVERIFY2(vicini(nellaLibreriaObj(m_w.get(), m), opacity),
             qPrintable(QString::number(nellaLibreriaObj(m_w.get(), m))));
    // Written into a document and read again, it is as see-through.
    const std::unique_ptr<CTipoMateriale> read = rilettoDaRecord(m, m_w->oggetto());
    QVERIFY2(vicini(read->opacita(), opacity), qPrintable(QString::number(read->opacita())));
}

// An imported glass over the background, then the same after its material
// went through the document's record: the slab is as see-through.
void TestOpacita::seeThroughSlabLooksTheSameAfterItsRecord()
{
    CTipoLucRec* floor = m_w->currentLayer();
    QVERIFY(floor);
    CTipoMateriale* glass = fatto(QStringLiteral("imported see-through colour"));
    QVERIFY(glass);
    CTipoSolSpezRec* slab = addTestSlab(floor, m_w.get(), QPolygonF({{-300, -300}, {300, -300}, {300, 300}, {-300, 300}}));
    for (int i = 0; i < 3; ++i)
        slab->setSolaioMat(i, glass);
    const auto togli = qScopeGuard([&] {
        m_view->clear3DModel();
        delete slab;
        m_view->create3DModel();
    });
    guardaDaSudOvest(m_w.get());
    m_view->clear3DModel();
    m_view->create3DModel();
    m_view->setCameraUpdate(m_w->mycamera);
    const QImage before = mostratoIn3D(m_w.get()).convertToFormat(QImage::Format_RGB32);
    const QPoint middle = pixelIn3D(m_w.get(), Ogre::Vector3(0, 20, 0));
    QVERIFY(before.rect().contains(middle));
    // See-through: the background shows in the slab's colour.
    const QColor seen = before.pixelColor(middle);
    const QColor background = before.pixelColor(1, 1);
    QVERIFY2(seen != background, qPrintable(seen.name()));

    const std::unique_ptr<CTipoMateriale> read = rilettoDaRecord(glass, m_w->oggetto());
    *glass = *read;
    m_view->addMaterial3D(glass);
    m_view->clear3DModel();
    m_view->create3DModel();
    m_view->setCameraUpdate(m_w->mycamera);
    const QImage after = mostratoIn3D(m_w.get()).convertToFormat(QImage::Format_RGB32);
    const QString mismatch = pixelMismatch(before, after, QStringLiteral("opacita"), QStringLiteral("riletto"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_MAIN(TestOpacita)
#include "tst_gl_opacita.moc"
