// The section tool with the 3D view under X: the eye placed 200 from the
// middle of the selected segment, on the side the direction dialog names,
// looking across it, in the 3D view and in the plan camera; one undo puts
// both back.
#include <QDialogButtonBox>
#include <QPushButton>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

#include <OgreCamera.h>
#include <OgreSceneNode.h>

#include "Dialog/dialogsetimage.h"
#include "Dialog/dialogusaassesez.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "geometry3d/hiddenlineunit.h"
#include "geometry3d/ogre3dwin.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testsegment.h"
#include "testwall.h"
#include "ui_mainwindow.h"
#include "vista3dprova.h"

class TestGlVectorSection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RICHIEDE_GL();
        m_w = new MainWindow;
        QVERIFY(avviaVista3D(m_w));
        m_view = m_w->ogre3D();
        QVERIFY(m_view && m_view->cameraNode());
    }
    void cleanupTestCase() { delete m_w; }
    void init()
    {
        m_floor = addPointerTestFloor(m_w);
        cameraItem* cam = m_w->mycamera;
        cam->setLine(QLineF(cam->mapFromScene(QPointF(1000, 1000)), cam->mapFromScene(QPointF(1000, 600))));
        cam->setAltezzaCamera(160);
        cam->setAltezzaOsservato(160);
        cam->setDistanzaMinima(5);
        cam->setDistanzaMassima(20000);
        cam->setTipoProiezione(0);
        cam->updateHandle();
        cam->UpdateNearFar();
        m_view->setCameraUpdate(cam);
        m_w->undoStack->clear();
    }
    void cleanup()
    {
        m_w->undoStack->clear();
        removePointerTestFloor(m_w, m_floor);
    }

    void eyeAcrossTheAxis_data();
    void eyeAcrossTheAxis();
    void hybridCopyIsOneStep_data();
    void hybridCopyIsOneStep();

private:
    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestGlVectorSection::eyeAcrossTheAxis_data()
{
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPointF>("eye");
    QTest::addColumn<QPointF>("target");
    const QString down = QStringLiteral("pushButton_VersoBasso");
    const QString up = QStringLiteral("pushButton_VersoAlto");
    const double d = 200 / std::sqrt(2.0);
    QTest::newRow("horizontal, down") << QLineF(0, 0, 400, 0) << down << QPointF(200, -200) << QPointF(200, 200);
    QTest::newRow("horizontal, up") << QLineF(0, 0, 400, 0) << up << QPointF(200, 200) << QPointF(200, -200);
    QTest::newRow("vertical, down") << QLineF(0, 0, 0, 400) << down << QPointF(200, 200) << QPointF(-200, 200);
    QTest::newRow("vertical drawn up, down") << QLineF(0, 400, 0, 0) << down << QPointF(200, 200)
                                             << QPointF(-200, 200);
    QTest::newRow("vertical, up") << QLineF(0, 0, 0, 400) << up << QPointF(-200, 200) << QPointF(200, 200);
    QTest::newRow("vertical drawn up, up") << QLineF(0, 400, 0, 0) << up << QPointF(-200, 200) << QPointF(200, 200);
    QTest::newRow("45 degrees, down") << QLineF(0, 0, 100, 100) << down << QPointF(50 + d, 50 - d)
                                      << QPointF(50 - d, 50 + d);
    QTest::newRow("45 degrees, up") << QLineF(0, 0, 100, 100) << up << QPointF(50 - d, 50 + d)
                                    << QPointF(50 + d, 50 - d);
}

void TestGlVectorSection::eyeAcrossTheAxis()
{
    QFETCH(QLineF, axis);
    QFETCH(QString, button);
    QFETCH(QPointF, eye);
    QFETCH(QPointF, target);
    addSelectedTestSegment(m_w, m_floor, axis);
    QCOMPARE(m_w->m_statoSelezione, kSegmento);
    const cameraItem* before = m_w->mycamera;
    const QLineF planBefore(before->getP1Scene(), before->getP2Scene());
    const Ogre::Vector3 eyeBefore = m_view->cameraNode()->getPosition();

    ModalWatch watch(DialogUsaAsseSez::staticMetaObject,
                     [button](QDialog* d) { d->findChild<QPushButton*>(button)->click(); });
    QTest::mouseClick(m_w->ui->toolButton_Section, Qt::LeftButton);
    QCOMPARE(watch.shown(), 1);

    // The 3D eye on the ground, looking at the other point.
    const Ogre::Vector3 p = m_view->cameraNode()->getPosition();
    QVERIFY2(p.distance(Ogre::Vector3(Ogre::Real(eye.x()), 0, Ogre::Real(eye.y()))) < 0.01f,
             qPrintable(QString("%1 %2 %3").arg(p.x).arg(p.y).arg(p.z)));
    const Ogre::Vector3 look = m_view->camera()->getRealDirection().normalisedCopy();
    const QPointF across = (target - eye) / QLineF(eye, target).length();
    QVERIFY2(look.distance(Ogre::Vector3(Ogre::Real(across.x()), 0, Ogre::Real(across.y()))) < 1e-4f,
             qPrintable(QString("%1 %2 %3").arg(look.x).arg(look.y).arg(look.z)));
    // The plan camera follows: its eye there, its target along the same line.
    const cameraItem* cam = m_w->mycamera;
    QVERIFY(QLineF(cam->getP1Scene(), eye).length() < 0.01);
    const QPointF aim = cam->getP2Scene() - cam->getP1Scene();
    QVERIFY(QLineF(aim / QLineF(QPointF(), aim).length(), across).length() < 1e-4);
    QCOMPARE(cam->distanzaMinima(), 200.0);
    QCOMPARE(cam->tipoproiezione(), 1);

    // One undo: the plan camera and the 3D eye as they were.
    QCOMPARE(m_w->undoStack->count(), 1);
    m_w->undoStack->undo();
    QCOMPARE(m_w->mycamera, before);
    QCOMPARE(QLineF(m_w->mycamera->getP1Scene(), m_w->mycamera->getP2Scene()), planBefore);
    QCOMPARE(m_w->mycamera->distanzaMinima(), 5.0);
    QCOMPARE(m_w->mycamera->tipoproiezione(), 0);
    QVERIFY(m_view->cameraNode()->getPosition().distance(eyeBefore) < 0.05f);
}

void TestGlVectorSection::hybridCopyIsOneStep_data()
{
    QTest::addColumn<bool>("menu");
    QTest::newRow("Ibrida") << false;
    QTest::newRow("Raster+vettoriale") << true;
}

// The 3D view's picture and the vector part come together and go with one
// undo.
void TestGlVectorSection::hybridCopyIsOneStep()
{
    QFETCH(bool, menu);
    // A wall along the axis, which the near plane cuts.
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(0, 0, 400, 0), 15);
    wall->setQuotaP(0, 0);
    wall->setAltezP(300, 300);
    mostraIn3DSolo(m_w, m_floor);
    m_w->ui->comboBox_remove_hidden->setCurrentIndex(1);
    addSelectedTestSegment(m_w, m_floor, QLineF(0, 0, 400, 0));
    {
        ModalWatch watch(DialogUsaAsseSez::staticMetaObject, [](QDialog* d) {
            d->findChild<QPushButton*>(QStringLiteral("pushButton_VersoBasso"))->click();
        });
        QTest::mouseClick(m_w->ui->toolButton_Section, Qt::LeftButton);
        QCOMPARE(watch.shown(), 1);
    }
    QVERIFY(HiddenLineUnit::di(m_w).nTotPolSezSmall > 0);
    const QList<QGraphicsItem*> own = m_floor->childItems();
    const int steps = m_w->undoStack->count();
    // The picture's size asked as for any picture of the 3D view: as it stands.
    ModalWatch size(DialogSetImage::staticMetaObject, [](QDialog* d) { d->accept(); });
    if (menu)
        m_w->ui->actionRaster_vettoriale->trigger();
    else
        m_w->on_comboBox_copyVrToPlane_activated(2);
    QCOMPARE(size.shown(), 1);
    QCOMPARE(m_w->undoStack->count(), steps + 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Copia vista"));
    int pictures = 0, areas = 0;
    for (QGraphicsItem* child : m_floor->childItems()) {
        if (own.contains(child))
            continue;
        pictures += qgraphicsitem_cast<CTipoPixmapRec*>(child) ? 1 : 0;
        areas += qgraphicsitem_cast<CTipoSolSpezRec*>(child) ? 1 : 0;
    }
    QCOMPARE(pictures, 1);
    QVERIFY(areas > 0);
    m_w->undoStack->undo();
    for (QGraphicsItem* child : m_floor->childItems())
        QVERIFY(own.contains(child) || !child->isVisible());
}

VELTOCAD_TEST_MAIN(TestGlVectorSection)
#include "tst_gl_vectorsection.moc"
