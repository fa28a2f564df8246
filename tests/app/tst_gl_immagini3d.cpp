// The 3D toolbar's "Salva" and "Copia" in the real window under X: the
// saved file, the message of every way a save fails, and the picture the
// copy lays on the current floor, where it stands and that one undo takes
// it away.
#include <QtTest>

#include <QImageReader>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>

#include "Dialog/dialogsetimage.h"
#include "core/myformatter.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipomurrec.h"
#include "filedialoganswer.h"
#include "geometry3d/ogre3dwin.h"
#include "mainwindow.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "testfloor.h"
#include "testwall.h"
#include "vista3dprova.h"

namespace {

// Answers the size dialog with two fields typed, x and y of the pixels or
// of the real sizes.
ModalWatch* rispondiDimensioni(double x, double y, bool annulla = false, bool reali = false)
{
    // The lambda copies its captures because it runs after this function has returned, once the
    // dialog is up. The caller owns the returned object; the tests hold it in a unique_ptr until
    // their checks are done.
    return new ModalWatch(DialogSetImage::staticMetaObject, [=](QDialog* dialog) {
        if (annulla) {
            dialog->reject();
            return;
        }
        const char* fx = reali ? "lineEdit_dimensioneX" : "lineEdit_pixelX";
        const char* fy = reali ? "lineEdit_dimensioneY" : "lineEdit_pixelY";
        // Naming the pair type in the first element lets the list's type be deduced, so the second
        // can be bare braces. x is typed before y.
        for (const auto& [name, value] : {std::pair<const char*, double>{fx, x}, {fy, y}}) {
            auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
            // Active, so that leaving a field with Tab finishes its edit.
            QApplication::setActiveWindow(dialog);
            edit->setFocus();
            edit->selectAll();
            // The selected text is replaced, not extended. QString::number writes a double with
            // six significant digits: 640 is typed as "640", but 1000000 would become "1e+06".
            QTest::keyClicks(edit, QString::number(value));
            QTest::keyClick(edit, Qt::Key_Tab);
        }
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
}

QList<CTipoPixmapRec*> immagini(CTipoLucRec* floor)
{
    QList<CTipoPixmapRec*> out;
    // Only direct children that are visible count, so a picture drops out of the list whether an
    // undo hides it or takes it off the floor.
    for (QGraphicsItem* item : floor->childItems())
        if (auto* p = qgraphicsitem_cast<CTipoPixmapRec*>(item); p && p->isVisible())
            out << p;
    return out;
}

} // namespace

// One window serves all the tests, while init gives each data row its own floor, model, sizes and
// camera. The answers to the dialogs belong to the test that clicks.
class TestImmagini3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveWritesTheFile();
    void failedSavesSay_data();
    void failedSavesSay();
    void copyLaysAPicture_data();
    void copyLaysAPicture();

private:
    void clicca(const char* name);

    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    // Set again by init before each row; not to be used after cleanup has ended the fixture's
    // floor.
    CTipoLucRec* m_floor = nullptr;
    QTemporaryDir m_dir;
};

void TestImmagini3D::initTestCase()
{
    RICHIEDE_GL();
    m_w = m_fixture.window();
    QVERIFY(avviaVista3D(m_w));
    QVERIFY(m_dir.isValid());
}

void TestImmagini3D::init()
{
    m_floor = m_fixture.begin();
    m_floor->setQuotaLuc(0);
    m_floor->setLcVis3D(true);
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(-200, 0, 200, 0), 15);
    wall->setAltezP(290, 290);
    // The model is rebuilt after the floor's level and the wall's height are set, so that it is
    // made from those values.
    m_w->ogre3D()->clear3DModel();
    m_w->ogre3D()->create3DModel();
    m_w->gPOF.scalaNaturale = 100;
    m_w->impostaUnitaMisura(MyFormatter::kcentimetri, 2, MyFormatter::kcentimetri, 2);
    // The copy test expects both sizes to end at 10. Starting each row from 20 and 30 means that a
    // value left unchanged cannot pass.
    m_w->m_dimensioneX = 20;
    m_w->m_dimensioneY = 30;
    m_w->m_risoluzione = 150;
    cameraItem* cam = m_w->mycamera;
    cam->setTipoProiezione(0);
    cam->setLine(QLineF(QPointF(0, 1000), QPointF(0, 0)));
    cam->setAltezzaCamera(150);
    cam->setAltezzaOsservato(150);
}

void TestImmagini3D::cleanup()
{
    // The floor is ended before the rebuild, so the model is made from what the window holds
    // afterwards.
    m_fixture.end();
    m_w->ogre3D()->clear3DModel();
    m_w->ogre3D()->create3DModel();
}

// A failed check here marks the test as failed but returns from this helper only; the caller goes
// on with its next line.
void TestImmagini3D::clicca(const char* name)
{
    auto* button = m_w->findChild<QToolButton*>(QString::fromLatin1(name));
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    // Dialog answers must be installed before this call, since the dialogs open and close inside
    // the click.
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestImmagini3D::saveWritesTheFile()
{
    const QString path = m_dir.filePath(QStringLiteral("view.png"));
    std::unique_ptr<ModalWatch> size(rispondiDimensioni(640, 480));
    FileDialogAnswer file(path);
    // No message is expected on success. Should one appear, it is answered, and the check on
    // seen() below then fails.
    ModalAnswer message(QMessageBox::Ok);
    clicca("toolButton_save");
    QCOMPARE(size->failures(), QStringList());
    QCOMPARE(file.failures(), QStringList());
    QVERIFY(file.seen());
    QCOMPARE(file.title, QStringLiteral("Esporta immagine"));
    QVERIFY(file.filters.contains(QStringLiteral("jpg (*.jpg)")));
    QVERIFY(!message.seen());
    QImageReader reader(path);
    QCOMPARE(reader.size(), QSize(640, 480));
    const QImage read = reader.read();
    // 150 dots per inch is 150 / 0.0254 = 5905.5 dots per metre, kept in the file as the whole
    // number 5905.
    QCOMPARE(read.dotsPerMeterX(), 5905);
}

void TestImmagini3D::failedSavesSay_data()
{
    QTest::addColumn<bool>("annullaDimensioni");
    QTest::addColumn<QString>("file");
    QTest::newRow("size dialog cancelled") << true << QString();
    QTest::newRow("file dialog cancelled") << false << QString();
    // Ordinary folders cannot be created under /proc, even by root, so the write fails whichever
    // user runs the test.
    QTest::newRow("unwritable folder") << false << QStringLiteral("/proc/no/view.png");
}

void TestImmagini3D::failedSavesSay()
{
    QFETCH(bool, annullaDimensioni);
    QFETCH(QString, file);
    std::unique_ptr<ModalWatch> size(rispondiDimensioni(64, 48, annullaDimensioni));
    std::unique_ptr<ModalWatch> dialog;
    // With the size dialog cancelled no file dialog is due, so none is watched for. Otherwise an
    // empty name means reject.
    if (!annullaDimensioni) {
        // The dialog is answered with the name as typed, whatever its folder.
        dialog = std::make_unique<ModalWatch>(QFileDialog::staticMetaObject, [file](QDialog* d) {
            auto* box = static_cast<QFileDialog*>(d);
            if (file.isEmpty()) {
                box->reject();
                return;
            }
            box->selectFile(file);
            // QFileDialog makes accept() protected. Through QDialog it is public, and the virtual
            // call still reaches the file dialog's own version.
            static_cast<QDialog*>(box)->accept();
        });
    }
    ModalAnswer message(QMessageBox::Ok);
    clicca("toolButton_save");
    QCOMPARE(size->shown(), 1);
    if (dialog)
        QCOMPARE(dialog->shown(), 1);
    // Cancelling either dialog gives the same message as a failed write.
    QVERIFY(message.seen());
    QCOMPARE(message.text(), QStringLiteral("Immagine non esportata!"));
}

void TestImmagini3D::copyLaysAPicture_data()
{
    QTest::addColumn<QPointF>("occhio");
    QTest::addColumn<QPointF>("osservato");
    QTest::addColumn<double>("altezzaOsservato");
    // Adding half the side of 1000 to the expected corner gives the picture's centre. For the top
    // view, -400 + 500 = 100 and -300 + 500 = 200, which is the eye.
    QTest::addColumn<QPointF>("angolo");
    // W = H = 1000 cm: a print size of 10 x 10 cm at 1:100.
    QTest::newRow("top view") << QPointF(100, 200) << QPointF(100, 200) << 0.0 << QPointF(-400, -300);
    // The target is only half a unit off the eye in x and y, yet the centre is now (0, 0) and no
    // longer the eye.
    QTest::newRow("eye at smaller x and y") << QPointF(100, 200) << QPointF(100.5, 200.5) << 0.0 << QPointF(-500, -500);
    // Eye and target are both 150 high. The centre's y is -650 + 500 = -150: the height is laid
    // upwards, where scene y is negative.
    QTest::newRow("level, straight on") << QPointF(100, 200) << QPointF(100, 0) << 150.0 << QPointF(-400, -650);
    QTest::newRow("level, sideways") << QPointF(100, 200) << QPointF(0, 0) << 150.0 << QPointF(-500, -650);
}

void TestImmagini3D::copyLaysAPicture()
{
    QFETCH(QPointF, occhio);
    QFETCH(QPointF, osservato);
    QFETCH(double, altezzaOsservato);
    QFETCH(QPointF, angolo);
    cameraItem* cam = m_w->mycamera;
    cam->setLine(QLineF(occhio, osservato));
    cam->setAltezzaCamera(150);
    cam->setAltezzaOsservato(altezzaOsservato);
    // W = H = 1000 cm, 590 pixels a side at 150 dpi.
    std::unique_ptr<ModalWatch> size(rispondiDimensioni(1000, 1000, false, true));
    // Read before the click, to prove that the copy adds exactly one undo step.
    const int steps = m_w->undoStack->count();
    clicca("toolButton_copia");
    QCOMPARE(size->failures(), QStringList());
    const QList<CTipoPixmapRec*> pictures = immagini(m_floor);
    QCOMPARE(pictures.size(), 1);
    CTipoPixmapRec* picture = pictures.first();
    // 1000 cm at 1:100 prints as 10 cm, and 10 / 2.54 * 150 = 590.55, cut to 590 pixels.
    QCOMPARE(picture->pixmap().width(), 590);
    QCOMPARE(m_w->m_dimensioneX, 10.0);
    QCOMPARE(m_w->m_dimensioneY, 10.0);
    // s = 20 N / width for a print width of 20 cm: here 10 cm.
    QVERIFY(qAbs(picture->transform().m11() - 1000.0 / 590) < 1e-9);
    QVERIFY(qAbs(picture->transform().m22() - 1000.0 / 590) < 1e-9);
    const QPointF at = picture->scenePos();
    QVERIFY2(QLineF(at, angolo).length() < 1e-6,
             qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    QCOMPARE(m_w->undoStack->count(), steps + 1);
    // The plan shows it as a full repaint would.
    m_w->view()->fitInView(picture->sceneBoundingRect().adjusted(-200, -200, 200, 200), Qt::KeepAspectRatio);
    settlePaint();
    QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("copia3d"), QStringLiteral("copy"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    m_w->undoStack->undo();
    QCOMPARE(immagini(m_floor).size(), 0);
    // The view has not moved since the copy, so this comparison covers the area the picture has
    // just left.
    settlePaint();
    mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("copia3d"), QStringLiteral("undo"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_MAIN(TestImmagini3D)
#include "tst_gl_immagini3d.moc"
