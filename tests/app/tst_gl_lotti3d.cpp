// A floor's unchanged bodies drawn from its batches, read from the on-screen
// 3D window: an edited wall leaves its batch and draws alone, and what the
// window shows after the edit and after its undo is what a fresh build
// shows; a click on a batched wall still selects it.
#include <QSignalSpy>
#include <QUndoStack>
#include <QWindow>
#include <QScreen>
#include <QtTest>

#include <OgreCamera.h>
#include <OgreEntity.h>

#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "geometry3d/lotti3d.h"
#include "geometry3d/ogre3dwin.h"
#include "mainwindow.h"
#include "modello3daudit.h"
#include "planscreen.h"
#include "scene/trasformaselezione.h"
#include "styles/ctipomateriale.h"
#include "testfloor.h"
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

    void anEditedWallDrawsAloneAsAFreshBuild();
    void aClickOnABatchedWallSelectsIt();

private:
    Ogre::Entity* entita(CTipiElementi* element) const
    {
        return dynamic_cast<Ogre::Entity*>(element->get3DOgreModel());
    }
    QImage mostrato();
    QPoint proietta(const Ogre::Vector3& world) const;

    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
    CTipoLucRec* m_floor = nullptr;
    QList<CTipoMurRec*> m_walls;
    QList<CTipoMateriale*> m_materiali;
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
    // Cast shadows keep every body's own edge list: no batches then.
    m_w->gPOG.proiettaOmbre3D = false;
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

void TestLotti3D::anEditedWallDrawsAloneAsAFreshBuild()
{
    for (CTipoMurRec* wall : qAsConst(m_walls)) {
        QVERIFY(entita(wall));
        QVERIFY(Lotti3D::inLotto(entita(wall)));
    }
    QCOMPARE(m_view->lotti().numeroCorpi(), m_walls.size());
    const QImage start = mostrato();
    QStringList faults = verificaModello3D(m_view);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // One wall moved back by the plan's own command, one undo step.
    CTipoMurRec* moved = m_walls.at(2);
    traslaSelezioneCm({moved}, 0, -150);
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
    QVERIFY(!Lotti3D::inLotto(entita(moved)));
    const QImage undone = mostrato();
    QVERIFY(undone != edited);
    faults = differenzeDaRicostruzione(m_view);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(mostrato(), undone);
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
