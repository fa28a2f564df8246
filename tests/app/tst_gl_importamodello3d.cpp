// A textured OBJ cube imported through "Piani" > "Importa" > "Modello 3D ..."
// with the 3D view open shows its texture there, as a rebuild shows it.
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include "Dialog/dialogimport3dmodel.h"
#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "geometry3d/ogre3dwin.h"
#include "ui_mainwindow.h"

#include "filedialoganswer.h"
#include "menuclick.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "testfloor.h"
#include "vista3dprova.h"

namespace {
void scrivi(const QString& path, const QByteArray& testo)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The QFile closes and flushes when it leaves scope, so the import finds the whole text on
    // disk.
    file.write(testo);
}

// Pixels where green stands well above red and blue: the texture's colour,
// which neither the grey background nor the material's own colour has.
int verdi(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // The margin of 60 leaves room for shading: the texture's (20, 220, 30) dimmed to 40%
            // is (8, 88, 12) and still counts. The material's 0.8 0.4 0.2 has more red than green
            // and does not.
            if (c.green() > c.red() + 60 && c.green() > c.blue() + 60)
                ++n;
        }
    }
    return n;
}
} // namespace

// Both rows share one window, made in initTestCase, so each row ends by removing its floor and
// rebuilding the model.
class TestGlImportaModello3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void textureNellaVista3D_data();
    void textureNellaVista3D();

private:
    QImage grab3D();
    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
};

void TestGlImportaModello3D::initTestCase()
{
    RICHIEDE_GL();
    m_w = new MainWindow;
    QVERIFY(avviaVista3D(m_w));
    QVERIFY(showPlainPlanView(m_w, 500));
    m_view = m_w->ogre3D();
}

void TestGlImportaModello3D::cleanupTestCase()
{
    delete m_w;
}

QImage TestGlImportaModello3D::grab3D()
{
    return mostratoIn3D(m_w);
}

void TestGlImportaModello3D::textureNellaVista3D_data()
{
    QTest::addColumn<bool>("conTexture");
    QTest::newRow("textured") << true;
    QTest::newRow("colour only") << false;
}

void TestGlImportaModello3D::textureNellaVista3D()
{
    QFETCH(bool, conTexture);
    CTipoLucRec* floor = addPointerTestFloor(m_w);
    quietDrawingWindow(*m_w);
    mostraIn3DSolo(m_w, floor);
    cameraItem* cam = m_w->mycamera;
    // The line is given in the camera item's own coordinates, so the scene points are mapped
    // first.
    cam->setLine(QLineF(cam->mapFromScene(QPointF(-300, 500)), cam->mapFromScene(QPointF(100, 100))));
    cam->setAltezzaCamera(400);
    cam->setAltezzaOsservato(50);
    cam->updateHandle();
    m_w->aggiornaModello3D();
    m_view->setCameraUpdate(cam);
    // Taken after the rebuild and the camera update, so that later differences come from the
    // import and not from a moved view.
    const QImage vuota = grab3D();

    QTemporaryDir dir;
    QImage img(16, 16, QImage::Format_RGB32);
    // With a single colour, neither the texture coordinates nor the filtering can alter what a
    // face shows.
    img.fill(QColor(20, 220, 30));
    QVERIFY(img.save(dir.filePath(QStringLiteral("verde.png"))));
    // The rows differ only in the map_Kd line, whose image lies in the same folder as the material
    // file.
    scrivi(dir.filePath(QStringLiteral("cubo.mtl")), conTexture ? QByteArray("newmtl c\nKd 0.8 0.4 0.2\nmap_Kd verde.png\n")
                                                               : QByteArray("newmtl c\nKd 0.8 0.4 0.2\n"));
    // Eight corners and six quads, with indices counted from 1. Each face runs counterclockwise
    // seen from outside: 1 4 3 2, the bottom, has the normal (0, 0, -1). No normals are written.
    scrivi(dir.filePath(QStringLiteral("cubo.obj")),
           "mtllib cubo.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0 0 1\nv 1 0 1\nv 1 1 1\nv 0 1 1\n"
           "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nusemtl c\n"
           "f 1/1 4/4 3/3 2/2\nf 5/1 6/2 7/3 8/4\nf 1/1 2/2 6/3 5/4\n"
           "f 2/1 3/2 7/3 6/4\nf 3/1 4/2 8/3 7/4\nf 4/1 1/2 5/3 8/4\n");
    // Both answers must exist before the menu click, which opens the file dialog and the options
    // dialog.
    FileDialogAnswer file(dir.filePath(QStringLiteral("cubo.obj")));
    ModalWatch opzioni(DialogImport3DModel::staticMetaObject, [](QDialog* d) { d->accept(); });
    clickInMenu(m_w->ui->actionModell_3D);
    QCOMPARE(opzioni.shown(), 1);
    QList<CTipoMeshRec*> meshes;
    for (QGraphicsItem* item : floor->childItems()) {
        if (auto* m = qgraphicsitem_cast<CTipoMeshRec*>(item))
            meshes << m;
    }
    QCOMPARE(meshes.size(), 1);
    QVERIFY(meshes.first()->get3DOgreModel());

    // No rebuild comes between the import and this picture, so it shows what the import itself put
    // in the view.
    const QImage shown = grab3D();
    // Without this check an empty view would pass the "colour only" row, which expects no green
    // pixels.
    QVERIFY(differingPixels(vuota, shown) > 100);
    const int green = verdi(shown);
    if (conTexture)
        QVERIFY2(green > 200, qPrintable(QString::number(green)));
    else
        QCOMPARE(green, 0);
    // The same scene built afresh must match the picture taken straight after the import.
    m_w->aggiornaModello3D();
    const QString mismatch = pixelMismatch(shown, grab3D(), QStringLiteral("modello3d"), QStringLiteral("import"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // The floor goes first and the other floors are shown again before the rebuild, so the next
    // row does not start with this cube in the model.
    removePointerTestFloor(m_w, floor);
    mostraIn3DTutti(m_w);
    m_w->aggiornaModello3D();
}

QTEST_MAIN(TestGlImportaModello3D)
#include "tst_gl_importamodello3d.moc"
