// A wall with a window, written by the IFC export and imported through
// "Piani" > "Importa" > "IFC ..." with the 3D view open, shows there as a
// rebuild of the 3D model shows it: on screen as soon as the import ends,
// and, with no style in the file, lit as a surface without material is.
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
#include "exchange/importifc.h"
#include "filedialoganswer.h"
#include "geometry3d/ogre3dwin.h"
#include "menuclick.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"
#include "vista3dprova.h"

namespace {

// The frames asked of a window: its update requests.
class FramesChiesti : public QObject
{
public:
    explicit FramesChiesti(QWindow* window) : m_window(window) { window->installEventFilter(this); }
    ~FramesChiesti() override { m_window->removeEventFilter(this); }
    int quanti() const { return m_quanti; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_quanti += event->type() == QEvent::UpdateRequest;
        return false;
    }

private:
    QWindow* m_window;
    int m_quanti = 0;
};

} // namespace

class TestGlImportaIfc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void muroNellaVista3D_data();
    void muroNellaVista3D();

private:
    QImage grab3D();
    // The floor shown alone in 3D, looked at from the south; the picture
    // of it empty, and the file of a wall with a window exported there.
    CTipoLucRec* pianoConMuroEsportato(const QString& path, QImage& vuota);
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

CTipoLucRec* TestGlImportaIfc::pianoConMuroEsportato(const QString& path, QImage& vuota)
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
    vuota = grab3D();
    CTipoMurRec* wall = addTestWall(floor, m_w, QLineF(0, 100, 500, 100), 15);
    auto* opening = new CTipoAperturaRec(200, 90, m_w->defaultOpening(), m_w, wall);
    opening->setDist_abs_extr_1(200);
    opening->setTipoVisibilita(1);
    opening->setDavSoglia(85);
    wall->updateOpening();
    const bool written = ExportIFC(m_w).esporta(2, path);
    delete wall;
    m_w->aggiornaModello3D();
    return written ? floor : nullptr;
}

void TestGlImportaIfc::muroNellaVista3D_data()
{
    QTest::addColumn<bool>("dalMenu");
    QTest::newRow("from the menu") << true;
    // With no file dialog over the 3D view, no exposure paints it.
    QTest::newRow("the import alone") << false;
}

void TestGlImportaIfc::muroNellaVista3D()
{
    QFETCH(bool, dalMenu);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("casa.ifc"));
    QImage vuota;
    CTipoLucRec* floor = pianoConMuroEsportato(path, vuota);
    QVERIFY(floor);
    const auto togli = qScopeGuard([&] {
        removePointerTestFloor(m_w, floor);
        mostraIn3DTutti(m_w);
        m_w->aggiornaModello3D();
    });
    QCOMPARE(differingPixels(vuota, grab3D()), 0);

    FramesChiesti frames(m_w->mainOgre3D());
    if (dalMenu) {
        FileDialogAnswer file(path);
        clickInMenu(m_w->ui->actionIFC);
        QVERIFY(file.seen());
    } else {
        QVERIFY(importIFC(m_w, path));
    }
    // What the window shows by itself, no frame drawn for it here: the
    // import asks for one, wherever its boxes stood. The window's own update
    // timer delivers the request, a few milliseconds on.
    QTRY_VERIFY(frames.quanti() > 0);
    const QImage shown = schermoIn3D(m_w).convertToFormat(QImage::Format_RGB32);
    QRect changed;
    const int differ = differingPixels(vuota, shown, &changed);
    QVERIFY2(differ > 100, qPrintable(QString::number(differ)));
    int meshes = 0;
    for (QGraphicsItem* item : floor->childItems()) {
        if (auto* m = qgraphicsitem_cast<CTipoMeshRec*>(item)) {
            ++meshes;
            QVERIFY(m->get3DOgreModel());
            // The file gives the wall no style: the plan draws it in the
            // foreground colour, and in 3D it has no material of that colour.
            QCOMPARE(m->getColorItem(), QColor(Qt::black));
            QVERIFY(!m->materiale());
        }
    }
    QVERIFY(meshes > 0);
    int dark = 0;
    for (int y = changed.top(); y <= changed.bottom(); ++y)
        for (int x = changed.left(); x <= changed.right(); ++x)
            dark += qGray(shown.pixel(x, y)) < 40;
    QVERIFY2(dark * 10 < differ, qPrintable(QStringLiteral("%1 of %2 near black").arg(dark).arg(differ)));
    // A full build draws the meshes from their floor's batch, in world
    // positions: a silhouette on a pixel's edge may take that pixel or
    // not, so the pictures are compared inside the fresh build's faces.
    m_w->aggiornaModello3D();
    const QString mismatch =
        differenzeDentro3D(shown, grab3D().convertToFormat(QImage::Format_RGB32), QStringLiteral("importaifc3d"),
                           QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_MAIN(TestGlImportaIfc)
#include "tst_gl_importaifc.moc"
