// A library object saved with the "Vista 3D" preview in the real window
// under X: its picture is the 3D view's own, and with "Sfondo Trasparente"
// the background the view draws, whatever its colour and whatever the
// option's, is see-through while what the view shows stays opaque; what was
// saved is back in the 3D view.
#include <QtTest>

#include <QAction>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "filedialoganswer.h"
#include "geometry3d/ogre3dwin.h"
#include "io/cserialize.h"
#include "mainwindow.h"
#include "modello3daudit.h"
#include "previewanswer.h"
#include "scene/scene.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"
#include "vista3dprova.h"

class TestOggetto3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void previewIsTheViewsOwn_data();
    void previewIsTheViewsOwn();

private:
    QImage saved(bool transparent);

    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    CTipoMurRec* m_wall = nullptr;
    QTemporaryDir m_dir;
    int m_file = 0;
};

void TestOggetto3D::initTestCase()
{
    RICHIEDE_GL();
    m_w = m_fixture.window();
    QVERIFY(avviaVista3D(m_w));
    QVERIFY(m_dir.isValid());
}

void TestOggetto3D::init()
{
    m_floor = m_fixture.begin();
    m_floor->setQuotaLuc(0);
    m_floor->setLcVis3D(true);
    m_wall = addTestWall(m_floor, m_w, QLineF(-200, 0, 200, 0), 15);
    m_wall->setAltezP(290, 290);
    m_wall->setSelectableMovable();
    m_w->ogre3D()->clear3DModel();
    m_w->ogre3D()->create3DModel();
    cameraItem* cam = m_w->mycamera;
    cam->setTipoProiezione(0);
    cam->setLine(QLineF(QPointF(0, 1000), QPointF(0, 0)));
    cam->setAltezzaCamera(150);
    cam->setAltezzaOsservato(150);
    m_w->ogre3D()->setCameraUpdate(cam);
}

void TestOggetto3D::cleanup()
{
    m_fixture.end();
    m_w->ogre3D()->clear3DModel();
    m_w->ogre3D()->create3DModel();
}

// The wall saved as a library object with the 3D preview; the picture its
// file holds.
QImage TestOggetto3D::saved(bool transparent)
{
    const QString file = m_dir.filePath(QStringLiteral("oggetto%1.vlto").arg(++m_file));
    m_w->scene()->clearSelection();
    m_w->selezionaTutto = true;
    m_wall->setSelected(true);
    {
        FileDialogAnswer answer(file);
        PreviewAnswer preview(QStringLiteral("pushButton_3d"), transparent);
        m_w->ui->actionSalva_oggetto->trigger();
        if (!preview.seen())
            return QImage();
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QImage();
    QDataStream stream(&in);
    qint32 series = 0;
    QString error;
    QImage image;
    if (!CSerialize::readHeader(stream, series, error, &image))
        return QImage();
    return image.convertToFormat(QImage::Format_ARGB32);
}

void TestOggetto3D::previewIsTheViewsOwn_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("option");
    QTest::newRow("white") << QColor(255, 255, 255) << QColor(255, 255, 255);
    QTest::newRow("a colour of no 5-bit level") << QColor(200, 180, 90) << QColor(200, 180, 90);
    // A camera of the document's own, or a saved view, keeps its colour.
    QTest::newRow("the camera's, not the option's") << QColor(40, 90, 160) << QColor(255, 255, 255);
}

void TestOggetto3D::previewIsTheViewsOwn()
{
    QFETCH(QColor, background);
    QFETCH(QColor, option);
    m_w->mycamera->setColoreFondo(background);
    m_w->gPOG.coloreSfondo3D = option.rgba();
    m_w->ogre3D()->setColorBackground3D(background);

    const QImage view = m_w->ogre3D()->getImagePreview().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!view.isNull());
    const QImage opaque = saved(false);
    QCOMPARE(opaque.size(), view.size());
    QVERIFY(opaque == view);

    // The wall is back in the 3D view as it was, alone.
    QCOMPARE(verificaModello3D(m_w->ogre3D()), QStringList());
    QVERIFY(m_w->ogre3D()->getImagePreview().convertToFormat(QImage::Format_ARGB32) == view);

    const QImage clear = saved(true);
    QCOMPARE(clear.size(), view.size());
    QCOMPARE(verificaModello3D(m_w->ogre3D()), QStringList());
    // The corner is background, the middle the wall seen from the front.
    const QRgb corner = view.pixel(0, 0);
    int background3D = 0, wall = 0;
    for (int y = 0; y < view.height(); ++y) {
        for (int x = 0; x < view.width(); ++x) {
            const bool isBackground = view.pixel(x, y) == corner;
            const int alpha = qAlpha(clear.pixel(x, y));
            if (isBackground) {
                ++background3D;
                QVERIFY2(alpha == 0, qPrintable(QStringLiteral("(%1, %2) opaque").arg(x).arg(y)));
            } else {
                ++wall;
                QVERIFY2(alpha == 255, qPrintable(QStringLiteral("(%1, %2) see-through").arg(x).arg(y)));
            }
        }
    }
    QVERIFY2(wall > view.width() * view.height() / 100, qPrintable(QString::number(wall)));
    QVERIFY(background3D > view.width() * view.height() / 2);
}

QTEST_MAIN(TestOggetto3D)
#include "tst_gl_oggetto3d.moc"
