// A wall with a window, written by the IFC export and imported through
// "Piani" > "Importa" > "IFC ..." with the 3D view open, shows there as a
// rebuild of the 3D model shows it.
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "exchange/exportifc.h"
#include "filedialoganswer.h"
#include "geometry3d/ogre3dwin.h"
#include "menuclick.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"
#include "vista3dprova.h"

class TestGlImportaIfc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void muroNellaVista3D();

private:
    QImage grab3D();
    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
};

void TestGlImportaIfc::initTestCase()
{
    RICHIEDE_GL();
    m_w = new MainWindow;
    QVERIFY(avviaVista3D(m_w));
    QVERIFY(showPlainPlanView(m_w, 500));
    m_view = m_w->ogre3D();
}

void TestGlImportaIfc::cleanupTestCase()
{
    delete m_w;
}

QImage TestGlImportaIfc::grab3D()
{
    return mostratoIn3D(m_w);
}

void TestGlImportaIfc::muroNellaVista3D()
{
    CTipoLucRec* floor = addPointerTestFloor(m_w);
    quietDrawingWindow(*m_w);
    mostraIn3DSolo(m_w, floor);
    cameraItem* cam = m_w->mycamera;
    cam->setLine(QLineF(cam->mapFromScene(QPointF(250, 900)), cam->mapFromScene(QPointF(250, 100))));
    cam->setAltezzaCamera(150);
    cam->setAltezzaOsservato(100);
    cam->updateHandle();
    m_w->aggiornaModello3D();
    m_view->setCameraUpdate(cam);
    const QImage vuota = grab3D();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("casa.ifc"));
    {
        CTipoMurRec* wall = addTestWall(floor, m_w, QLineF(0, 100, 500, 100), 15);
        auto* opening = new CTipoAperturaRec(200, 90, m_w->defaultOpening(), m_w, wall);
        opening->setDist_abs_extr_1(200);
        opening->setTipoVisibilita(1);
        opening->setDavSoglia(85);
        wall->updateOpening();
        QVERIFY(ExportIFC(m_w).esporta(2, path));
        delete wall;
    }
    m_w->aggiornaModello3D();
    QCOMPARE(differingPixels(vuota, grab3D()), 0);

    FileDialogAnswer file(path);
    clickInMenu(m_w->ui->actionIFC);
    QVERIFY(file.seen());
    QList<CTipoMeshRec*> meshes;
    for (QGraphicsItem* item : floor->childItems()) {
        if (auto* m = qgraphicsitem_cast<CTipoMeshRec*>(item))
            meshes << m;
    }
    QVERIFY(!meshes.isEmpty());
    for (CTipoMeshRec* m : qAsConst(meshes))
        QVERIFY(m->get3DOgreModel());
    const QImage shown = grab3D();
    QVERIFY2(differingPixels(vuota, shown) > 100, qPrintable(QString::number(differingPixels(vuota, shown))));
    m_w->aggiornaModello3D();
    const QString mismatch = pixelMismatch(shown, grab3D(), QStringLiteral("importaifc3d"), QStringLiteral("import"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    removePointerTestFloor(m_w, floor);
    mostraIn3DTutti(m_w);
    m_w->aggiornaModello3D();
}

QTEST_MAIN(TestGlImportaIfc)
#include "tst_gl_importaifc.moc"
