// A floor's unchanged bodies drawn from its batches, read from the on-screen
// 3D window, with cast shadows and without: an edited wall leaves its batch
// and draws alone, and what the window shows after the edit and after its
// undo is what a fresh build shows; the batched floor shows as its bodies
// drawn alone; a click on a batched wall still selects it.
#include <QSignalSpy>
#include <QUndoStack>
#include <QWindow>
#include <QScreen>
#include <QtTest>

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>

#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "geometry3d/lotti3d.h"
#include "geometry3d/ogre3dwin.h"
#include "mainwindow.h"
#include "modello3daudit.h"
#include "planscreen.h"
#include "scene/scene.h"
#include "scene/trasformaselezione.h"
#include "styles/ctipomateriale.h"
#include "testfloor.h"
#include "testslab.h"
#include "testwall.h"
#include "ui_mainwindow.h"
#include "vista3dprova.h"

class TestLotti3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void anEditedWallDrawsAloneAsAFreshBuild_data();
    void anEditedWallDrawsAloneAsAFreshBuild();
    void aBatchedFloorShowsAsItsBodiesDrawnAlone_data();
    void aBatchedFloorShowsAsItsBodiesDrawnAlone();
    void aClickOnABatchedWallSelectsIt();

private:
    // Its body: an entity drawn alone, or the record of one its floor's
    // batch draws.
    Ogre::MovableObject* entita(CTipiElementi* element) const { return element->get3DOgreModel(); }
    QImage mostrato();
    QPoint proietta(const Ogre::Vector3& world) const;
    // Cast shadows on or off, the model built again.
    void ombre(bool on);

    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
    CTipoLucRec* m_floor = nullptr;
    QList<CTipoMurRec*> m_walls;
    CTipoSolSpezRec* m_ground = nullptr;
    QList<CTipoMateriale*> m_materiali;
    bool m_ombre = true;
};

void TestLotti3D::initTestCase()
{
    RICHIEDE_GL();
    m_w = new MainWindow;
    QVERIFY(avviaVista3D(m_w));
    QVERIFY(showPlainPlanView(m_w, 400));
    m_view = m_w->ogre3D();
}

void TestLotti3D::cleanupTestCase()
{
    delete m_w;
}

void TestLotti3D::init()
{
    m_floor = addPointerTestFloor(m_w);
    m_ombre = m_w->gPOG.proiettaOmbre3D;
    m_w->gPOG.proiettaOmbre3D = false;
    m_view->sceneManager()->setShadowTechnique(Ogre::SHADOWTYPE_NONE);
    m_view->enableTwoSided(true);
    mostraIn3DSolo(m_w, m_floor);
    // Two materials, so that a floor makes more than one batch.
    for (const QColor& colour : {QColor(20, 200, 20), QColor(220, 20, 20)}) {
        auto* material = new CTipoMateriale(m_w);
        material->nomeMateriale = QStringLiteral("lotto %1").arg(colour.name());
        material->coloreMatRGB = colour;
        m_w->materiale.append(material);
        m_materiali << material;
    }
    // A row of walls across the view, apart from each other.
    m_walls.clear();
    for (int i = 0; i < 6; ++i) {
        const double x = -600 + i * 220;
        CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(x, 0, x + 160, 0), 15);
        wall->setAltezP(150 + 20 * i, 150 + 20 * i);
        for (int k = 0; k < 5; ++k)
            wall->setMuroMat(k, m_materiali.at((i + k) % 2));
        m_walls << wall;
    }
    // The ground their shadows fall on.
    const QPolygonF ground(QVector<QPointF>{{-900, -500}, {900, -500}, {900, 500}, {-900, 500}});
    m_ground = addTestSlab(m_floor, m_w, ground);
    // A little below the walls' feet, which would fight with it for the
    // same depth.
    m_ground->setQuotaELemento(-10);
    QSignalSpy orbit(m_w->ui->radioButton_Orbital, &QAbstractButton::clicked);
    m_w->aggiornaModello3D();
    QVERIFY(orbit.wait());
    cameraItem* cam = m_w->mycamera;
    cam->setLine(QLineF(cam->mapFromScene(QPointF(0, 1400)), cam->mapFromScene(QPointF(0, 0))));
    cam->setAltezzaCamera(500);
    cam->setAltezzaOsservato(80);
    cam->setDistanzaMinima(5);
    cam->setDistanzaMassima(20000);
    cam->setAngoloCampo(60);
    cam->setTipoProiezione(0);
    m_view->setCameraUpdate(cam);
}

void TestLotti3D::cleanup()
{
    m_w->on_toolButton_seleziona3D_clicked(false);
    m_w->selezionaTutto = false;
    m_w->undoStack->clear();
    m_w->gPOG.proiettaOmbre3D = m_ombre;
    m_view->sceneManager()->setShadowTechnique(m_ombre ? Ogre::SHADOWTYPE_STENCIL_ADDITIVE
                                                       : Ogre::SHADOWTYPE_NONE);
    m_view->enableTwoSided(!m_ombre);
    removePointerTestFloor(m_w, m_floor);
    mostraIn3DTutti(m_w);
    for (CTipoMateriale* material : qAsConst(m_materiali)) {
        m_w->materiale.removeAll(material);
        delete material;
    }
    m_materiali.clear();
    m_w->aggiornaModello3D();
}

QImage TestLotti3D::mostrato()
{
    return mostratoIn3D(m_w);
}

QPoint TestLotti3D::proietta(const Ogre::Vector3& world) const
{
    return pixelIn3D(m_w, world);
}

void TestLotti3D::ombre(bool on)
{
    m_w->gPOG.proiettaOmbre3D = on;
    m_view->sceneManager()->setShadowTechnique(on ? Ogre::SHADOWTYPE_STENCIL_ADDITIVE : Ogre::SHADOWTYPE_NONE);
    m_view->enableTwoSided(!on);
    m_w->aggiornaModello3D();
    m_view->setCameraUpdate(m_w->mycamera);
}

void TestLotti3D::anEditedWallDrawsAloneAsAFreshBuild_data()
{
    QTest::addColumn<bool>("shadows");
    QTest::newRow("no shadows") << false;
    QTest::newRow("shadows") << true;
}

void TestLotti3D::anEditedWallDrawsAloneAsAFreshBuild()
{
    QFETCH(bool, shadows);
    ombre(shadows);
    for (CTipoMurRec* wall : qAsConst(m_walls)) {
        QVERIFY(entita(wall));
        QVERIFY(Lotti3D::inLotto(entita(wall)));
    }
    QCOMPARE(m_view->lotti().numeroCorpi(), m_walls.size() + 1);
    const QImage start = mostrato();
    QStringList faults = verificaModello3D(m_view);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // One wall moved back by the plan's own command, one undo step.
    CTipoMurRec* moved = m_walls.at(2);
    traslaSelezioneCm({moved}, 0, -150);
    // Unselected: the selection box lies on the wall's faces, and which of
    // the two shows there follows the order of their materials' passes,
    // made anew by each build.
    m_w->scene()->clearSelection();
    QVERIFY(entita(moved));
    QVERIFY(!Lotti3D::inLotto(entita(moved)));
    for (CTipoMurRec* wall : qAsConst(m_walls))
        if (wall != moved)
            QVERIFY(Lotti3D::inLotto(entita(wall)));
    const QImage edited = mostrato();
    QVERIFY(edited != start);
    faults = differenzeDaRicostruzione(m_view);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY(Lotti3D::inLotto(entita(moved)));
    QCOMPARE(mostrato(), edited);

    m_w->undoStack->undo();
    m_w->scene()->clearSelection();
    QVERIFY(!Lotti3D::inLotto(entita(moved)));
    const QImage undone = mostrato();
    QVERIFY(undone != edited);
    faults = differenzeDaRicostruzione(m_view);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(mostrato(), undone);
}

void TestLotti3D::aBatchedFloorShowsAsItsBodiesDrawnAlone_data()
{
    QTest::addColumn<bool>("shadows");
    QTest::newRow("no shadows") << false;
    QTest::newRow("shadows") << true;
}

// Every body built again by itself leaves the batch empty: the window shows
// the floor as a fresh build's batches draw it, shadows and all.
void TestLotti3D::aBatchedFloorShowsAsItsBodiesDrawnAlone()
{
    QFETCH(bool, shadows);
    ombre(shadows);
    QCOMPARE(m_view->lotti().numeroCorpi(), m_walls.size() + 1);
    const QImage batched = mostrato();
    for (CTipoMurRec* wall : qAsConst(m_walls))
        wall->update3D();
    m_ground->update3D();
    QCOMPARE(m_view->lotti().numeroCorpi(), 0);
    for (CTipoMurRec* wall : qAsConst(m_walls))
        QVERIFY(!Lotti3D::inLotto(entita(wall)));
    const QStringList faults = verificaModello3D(m_view);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    const QImage alone = mostrato();
    if (alone != batched) {
        int differ = 0;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x)
                differ += alone.pixel(x, y) != batched.pixel(x, y);
        QFAIL(qPrintable(QStringLiteral("%1 pixels differ").arg(differ)));
    }
    // There are shadows to compare: the same scene drawn without them
    // shows otherwise.
    if (shadows) {
        m_view->sceneManager()->setShadowTechnique(Ogre::SHADOWTYPE_NONE);
        const QImage plain = mostrato();
        m_view->sceneManager()->setShadowTechnique(Ogre::SHADOWTYPE_STENCIL_ADDITIVE);
        QVERIFY(plain != batched);
    }
}

void TestLotti3D::aClickOnABatchedWallSelectsIt()
{
    m_w->ui->toolButton_seleziona3D->setCheckable(true);
    m_w->ui->toolButton_seleziona3D->setChecked(true);
    m_w->on_toolButton_seleziona3D_clicked(true);
    QVERIFY(m_w->selezione3D());
    CTipoMurRec* target = m_walls.at(3);
    QVERIFY(Lotti3D::inLotto(entita(target)));
    const QPoint at = proietta(entita(target)->getWorldBoundingBox(true).getCenter());
    QWindow* window = m_w->mainOgre3D();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    QCOMPARE(m_w->m_list_currentSelection, QList<CTipiElementi*>{target});
    QVERIFY(target->isSelected());
    // Its selection box is its own node's, drawn though the batch draws it.
    QVERIFY(entita(target)->getParentSceneNode()->getShowBoundingBox());
}

QTEST_MAIN(TestLotti3D)
#include "tst_gl_lotti3d.moc"
