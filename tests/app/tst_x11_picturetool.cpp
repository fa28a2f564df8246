// The picture tool on the plan view: a click or a drag on the sheet asks
// for a picture file and places it with its top-left corner at the press
// point, at the scale of the import box, in one undo step; cancelling
// either question places nothing.
#include <QDialog>
#include <QImage>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogimportimage.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "filedialoganswer.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"

namespace {

QList<CTipoPixmapRec*> picturesOn(CTipoLucRec* floor)
{
    QList<CTipoPixmapRec*> out;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        if (auto* p = qgraphicsitem_cast<CTipoPixmapRec*>(child); p && !p->deleted() && p->isVisible())
            out.append(p);
    }
    return out;
}

} // namespace

class TestPictureTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pressPlacesAPicture_data();
    void pressPlacesAPicture();

private:
    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
    QTemporaryDir m_dir;
    QString m_png;
};

void TestPictureTool::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // 200 x 100 pixels at 100 pixels an inch.
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(QColor(30, 90, 200));
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    m_png = m_dir.filePath(QStringLiteral("pianta.png"));
    QVERIFY(image.save(m_png));
    QVERIFY(showQuietWindow(*m_fixture.window()));
}

void TestPictureTool::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    quietDrawingWindow(*m_w);
    m_w->gPOF.scalaNaturale = 50;
    m_w->ui->toolButton_Immagini->click();
    quietDrawingWindow(*m_w);
    QCOMPARE(m_w->scene()->sceneMode, kSelectImage);
}

void TestPictureTool::cleanup()
{
    m_w->scene()->clearSelection();
    m_w->scene()->sceneMode = kSelectObject;
    m_fixture.end();
}

void TestPictureTool::pressPlacesAPicture_data()
{
    QTest::addColumn<QPointF>("releaseAt"); // the press is at (300, 250)
    QTest::addColumn<bool>("pickFile");
    QTest::addColumn<bool>("acceptScale");

    QTest::newRow("click") << QPointF(300, 250) << true << true;
    QTest::newRow("drag") << QPointF(460, 330) << true << true;
    QTest::newRow("file not chosen") << QPointF(300, 250) << false << true;
    QTest::newRow("scale cancelled") << QPointF(300, 250) << true << false;
}

void TestPictureTool::pressPlacesAPicture()
{
    QFETCH(QPointF, releaseAt);
    QFETCH(bool, pickFile);
    QFETCH(bool, acceptScale);
    const QPointF press(300, 250);

    FileDialogAnswer file(pickFile ? m_png : QString());
    ModalWatch scale(DialogImportImage::staticMetaObject, [acceptScale](QDialog* d) {
        if (acceptScale)
            d->accept();
        else
            d->reject();
    });
    viewPressAt(m_w, press);
    if (releaseAt != press)
        viewDragTo(m_w, releaseAt);
    viewReleaseAt(m_w, releaseAt);

    QVERIFY2(file.seen(), "no file dialog");
    QCOMPARE(file.title, QStringLiteral("Apri immagine"));
    QCOMPARE(scale.shown(), pickFile ? 1 : 0);
    const QList<CTipoPixmapRec*> pictures = picturesOn(m_floor);
    if (!pickFile || !acceptScale) {
        QVERIFY(pictures.isEmpty());
        QCOMPARE(m_w->undoStack->count(), 0);
        return;
    }
    QCOMPARE(pictures.size(), 1);
    CTipoPixmapRec* picture = pictures.first();
    // 2.54 / 100 x 50 centimetres a pixel.
    const QSizeF size = picture->misuraScena();
    QVERIFY2(qAbs(size.width() - 254) < 1e-6 && qAbs(size.height() - 127) < 1e-6,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    QCOMPARE(picture->scenePos(), press);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Aggiungi elemento"));

    settlePaint();
    QWidget* viewport = m_w->view()->viewport();
    const QString mismatch =
        screenMismatch(viewport, QStringLiteral("picturetool"),
                      QTest::currentDataTag());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    m_w->undoStack->undo();
    QVERIFY(picturesOn(m_floor).isEmpty());
}

VELTOCAD_TEST_MAIN(TestPictureTool)
#include "tst_x11_picturetool.moc"
