// Under X: the geometry derived from a cloud in the 3D view, the cloud's
// section plane beside it: the contour bands and the surface are built
// there and change the picture where they stand; Cancel takes the surface
// out again.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QWindow>
#include <QtTest>

#include <OgreEntity.h>
#include <OgreMovableObject.h>
#include <OgreSceneNode.h>

#include "Dialog/dialogisoipse.h"
#include "Dialog/dialogsuperficiecloud.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/razedpointcloud.h"
#include "geometry3d/ogre3dwin.h"
#include "mainwindow.h"
#include "planscreen.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"
#include "vista3dprova.h"

namespace {

// Far from what the window starts with.
constexpr float kX = 5000, kZ = 5000;

int diversi(const QImage& a, const QImage& b)
{
    // A size mismatch gives -1, which can never pass for a change of more than 200 pixels.
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return n;
}

} // namespace

// One case runs through the whole sequence on one window: section plane, bands, surface, cancel.
// Each picture is compared with an earlier one, so each step is judged by what it alone changed.
class TestGlCloudDerived : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bandsAndSurfaceIn3D();

private:
    QImage scatto();

    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
};

void TestGlCloudDerived::initTestCase()
{
    RICHIEDE_GL();
    m_w = m_fixture.window();
    QVERIFY(avviaVista3D(m_w));
    m_view = m_w->ogre3D();
}

QImage TestGlCloudDerived::scatto()
{
    // From above and aside of the hill, looking at it.
    const Ogre::Vector3 centre(kX + 200, 100, kZ + 150);
    m_view->cameraNode()->setPosition(centre + Ogre::Vector3(0, 900, 700));
    m_view->cameraNode()->lookAt(centre, Ogre::Node::TS_WORLD);
    m_view->renderNow();
    QWindow* window = m_w->mainOgre3D();
    return window->screen()->grabWindow(window->winId()).toImage();
}

void TestGlCloudDerived::bandsAndSurfaceIn3D()
{
    CTipoLucRec* floor = m_fixture.begin();
    floor->setLcVis3D(true);
    floor->setVediSezioneCloud(true);
    floor->setVediSezioneCLoud3D(true);
    m_w->ui->checkBox_3dView->setChecked(true);
    // A hill 400 x 300, 0 to 200 high, a point every 10 cm.
    std::vector<float> xyz;
    // Both ends count: 41 columns by 31 rows, 1271 points.
    for (int x = 0; x <= 400; x += 10) {
        for (int z = 0; z <= 300; z += 10) {
            // dx and dz run from -1 to 1 across the hill. The middle gives 200, the point (100,
            // 150) has dx = -0.5 and gives 150, and the corner (0, 0) would give -200 and is held
            // at 0.
            const double dx = (x - 200) / 200.0, dz = (z - 150) / 150.0;
            xyz.insert(xyz.end(), {kX + x, float(200 * std::max(0.0, 1 - dx * dx - dz * dz)), kZ + z});
        }
    }
    auto* part = new RAzEDPointcloud(m_w);
    // Counted beforehand: the next line moves xyz away in the same call that needs the number of
    // colours.
    const std::size_t n = xyz.size() / 3;
    part->setPunti(std::move(xyz), std::vector<quint32>(n, 0xff2080c0u));
    auto* cloud = new CTipoCloudRec(floor);
    cloud->setMyDocument(m_w);
    cloud->aggiungiParte(part);
    cloud->adattaAiPunti();
    cloud->setSelectableMovable();
    // The dialogs below are given only the window, so the cloud is put into its selection list
    // before either is made.
    m_w->m_list_currentSelection = {cloud};
    // The section plane is made before the first picture, so it is in all of them and does not
    // count as a change.
    cloud->createOrUpdatePlaneSection();
    QVERIFY(cloud->sectionEntity());
    const QImage bare = scatto();

    // The dialog is never executed: it is filled by initDialog and its button clicked directly, so
    // the bands are there when the click returns.
    DialogIsoipse contours(m_w);
    contours.initDialog();
    contours.findChild<QCheckBox*>(QStringLiteral("checkBox"))->setChecked(false);
    contours.findChild<QCheckBox*>(QStringLiteral("checkBox_3D"))->setChecked(true);
    contours.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QList<CTipoSolSpezRec*> bands;
    // The bands are looked for among the floor's children. The test puts no polygon of this type
    // there itself.
    for (QGraphicsItem* item : floor->childItems()) {
        if (auto* p = dynamic_cast<CTipoSolSpezRec*>(item))
            bands.append(p);
    }
    QVERIFY(!bands.isEmpty());
    for (CTipoSolSpezRec* band : bands)
        QVERIFY(band->get3DOgreModel());
    // The section plane is still there, beside the bands.
    QVERIFY(cloud->sectionEntity());
    const QImage withBands = scatto();
    QVERIFY2(diversi(bare, withBands) > 200, qPrintable(QString::number(diversi(bare, withBands))));

    DialogSUperficieCloud surface(m_w);
    surface.initDialog();
    surface.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    CTipoMeshRec* mesh = surface.mesh();
    QVERIFY(mesh);
    QVERIFY(mesh->get3DOgreModel());
    const QImage withSurface = scatto();
    // Compared with the picture of the bands, not the bare one, so that only the surface can
    // account for the difference.
    QVERIFY2(diversi(withBands, withSurface) > 200,
             qPrintable(QString::number(diversi(withBands, withSurface))));
    // Cancel takes it out of the 3D picture as well.
    surface.reject();
    QVERIFY(!surface.mesh());
    const QImage cancelled = scatto();
    // A small remainder is allowed, less than a tenth of what the surface changed: if it changed
    // 5000 pixels, at most 499 may still differ. The check above guarantees more than 200 changed,
    // so the limit is at least 20.
    QVERIFY2(diversi(withBands, cancelled) < diversi(withBands, withSurface) / 10,
             qPrintable(QStringLiteral("%1 %2").arg(diversi(withBands, cancelled)).arg(diversi(withBands, withSurface))));
    // The list holds a plain pointer to the cloud, so it is emptied and the section plane
    // destroyed before the floor is given up.
    m_w->m_list_currentSelection.clear();
    cloud->destroySectionPlane();
    m_fixture.end();
}

VELTOCAD_TEST_MAIN(TestGlCloudDerived)
#include "tst_gl_cloudderived.moc"
