// Files dropped on the sheet: a library object is placed where the user
// looks, as one undo step; a document opens in an empty window without
// marking it modified; drawings say plainly that they were not read; PDF
// pages, in any letter case, take the PDF options and are placed where they
// were dropped; pictures take the resolution and scale the import box gives them;
// a file that is nothing known stops the drop; 32 files at most.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFile>
#include <QGraphicsSceneDragDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUrl>
#include <QtTest>

#include "app/mainwindow.h"
#include "Dialog/dialogimportimage.h"
#include "Dialog/dialogimportpdf.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposegrec.h"
#include "io/cserialize.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "pdfpage.h"
#include "pdfprova.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"

namespace {

// Builds the drop event by hand and sends it straight to the scene, at a scene position. The event
// keeps only a pointer to the mime data, so the data has to live until sendEvent is back. The
// result tells whether the scene accepted the drop.
bool drop(MainWindow& w, const QStringList& paths, QPointF at = QPointF(300, 200))
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls.append(QUrl::fromLocalFile(p));
    data.setUrls(urls);
    QGraphicsSceneDragDropEvent ev(QEvent::GraphicsSceneDrop);
    ev.setMimeData(&data);
    ev.setScenePos(at);
    ev.setPossibleActions(Qt::CopyAction);
    ev.setProposedAction(Qt::CopyAction);
    // Cleared first, so that a true result means a handler accepted the event.
    ev.setAccepted(false);
    // sendEvent is synchronous: the import, and the boxes it opens, run inside this call. A test
    // must therefore have its dialog watchers in place before it calls drop.
    QApplication::sendEvent(w.scene(), &ev);
    return ev.isAccepted();
}

// A picture dragged from another program: the image itself, no file.
bool dropImage(MainWindow& w, const QImage& image, QPointF at)
{
    QMimeData data;
    // No URLs are set, so the scene has just the image to go by.
    data.setImageData(image);
    QGraphicsSceneDragDropEvent ev(QEvent::GraphicsSceneDrop);
    ev.setMimeData(&data);
    ev.setScenePos(at);
    ev.setPossibleActions(Qt::CopyAction);
    ev.setProposedAction(Qt::CopyAction);
    ev.setAccepted(false);
    QApplication::sendEvent(w.scene(), &ev);
    return ev.isAccepted();
}

QList<CTipoObjRec*> objectsOn(CTipoLucRec* floor)
{
    QList<CTipoObjRec*> out;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        auto* obj = qgraphicsitem_cast<CTipoObjRec*>(child);
        // An object taken back by undo may still be a child of the floor, so both the deleted flag
        // and the visibility are looked at.
        if (obj && !obj->deleted() && obj->isVisible())
            out.append(dynamic_cast<CTipoObjRec*>(child));
    }
    return out;
}

// Every picture on the floor, shown or not.
QList<CTipoPixmapRec*> picturesOn(CTipoLucRec* floor)
{
    QList<CTipoPixmapRec*> out;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        if (auto* picture = qgraphicsitem_cast<CTipoPixmapRec*>(child))
            out.append(picture);
    }
    return out;
}

} // namespace

// The tests share the files in m_dir, written once by initTestCase, and each opens a window of its
// own, so undo counts and the modified flag start fresh.
class TestDrops : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void libraryObjects_data();
    void libraryObjects();
    void documentOpensHere();
    void drawingKitFiles_data();
    void drawingKitFiles();
    void pdfPages_data();
    void pdfPages();
    void unknownFileStopsTheDrop_data();
    void unknownFileStopsTheDrop();
    void atMost32Files();
    void picturesTakeTheBoxsScale_data();
    void picturesTakeTheBoxsScale();
    void stoppedDropLeavesNoPicture();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

void TestDrops::initTestCase()
{
    QVERIFY(m_dir.isValid());
    MainWindow a;
    CTipoLucRec* floor = a.currentLayer();
    QVERIFY(floor);
    auto* s1 = new CTipoSegRec(QLineF(0, 0, 100, 0), floor, &a);
    auto* s2 = new CTipoSegRec(QLineF(0, 0, 0, 50), floor, &a);
    CTipoObjRec* obj = CTipoObjRec::createObjFromList(&a, {s1, s2}, floor, false);
    QVERIFY(obj);
    QVERIFY(CSerialize::saveLibraryObject(path("o.vlto"), obj, &a, nullptr));

    MainWindow d;
    new CTipoSegRec(QLineF(10, 10, 210, 10), d.currentLayer(), &d);
    QVERIFY(CSerialize::saveGraphics(path("d.vltc"), &d));
    // The same bytes under a name that differs in letter case, for the test of the extension's
    // case.
    QVERIFY(QFile::copy(path("d.vltc"), path("D.VLTC")));
    for (const char* name : {"x.dxf", "x.DWG", "x.dwf", "x.pdf", "junk.txt"}) {
        QFile f(path(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a drawing");
    }
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // Forty pictures, p00.png to p39.png, eight more than one drop takes.
    for (int i = 0; i < 40; ++i)
        QVERIFY(picture.save(path(QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0')))));
    // A scan of 1000 x 500 pixels at 100 pixels an inch.
    QImage scan(1000, 500, QImage::Format_RGB32);
    scan.fill(Qt::white);
    // 3937 dots a metre times 0.0254 metres an inch is 99.9998, which rounds to the 100 pixels an
    // inch the tests expect to be offered.
    scan.setDotsPerMeterX(3937);
    scan.setDotsPerMeterY(3937);
    QVERIFY(scan.save(path("scan.png")));
}

void TestDrops::libraryObjects_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
}

void TestDrops::libraryObjects()
{
    QFETCH(int, count);
    MainWindow w;
    quietDrawingWindow(w);
    CTipoLucRec* floor = w.currentLayer();
    QStringList paths;
    // The same file twice is meant: a repeated path must give a second object, not be skipped.
    for (int i = 0; i < count; ++i)
        paths << path("o.vlto");

    QVERIFY(drop(w, paths));
    const QList<CTipoObjRec*> objects = objectsOn(floor);
    QCOMPARE(objects.size(), count);
    // Where the user looks, whatever the drop point.
    const QPointF centre =
        w.view()->mapToScene(QPoint(w.view()->width() / 2 - 1, w.view()->height() / 2 - 1));
    for (CTipoObjRec* obj : objects)
        QCOMPARE(obj->scenePos(), centre);
    // One undo step for each object, so two files dropped together are undone one at a time.
    QCOMPARE(w.undoStack->count(), count);
    QVERIFY(w.isWindowModified());

    // Each object is its own step.
    w.undoStack->undo();
    QCOMPARE(objectsOn(floor).size(), count - 1);
    w.undoStack->redo();
    QCOMPARE(objectsOn(floor).size(), count);
    while (w.undoStack->canUndo())
        w.undoStack->undo();
    QVERIFY(objectsOn(floor).isEmpty());
}

void TestDrops::documentOpensHere()
{
    MainWindow w;
    // The precondition of the case: the window holds nothing yet, so the document may open in it.
    QVERIFY(!w.isOccupied());
    QVERIFY(drop(w, {path("d.vltc")}));
    QCOMPARE(w.m_documentFileName, path("d.vltc"));
    QVERIFY(!w.isWindowModified());
    bool found = false;
    // The line is looked for on every floor the document brought, since the floor current before
    // the drop need not be the one that holds it.
    for (CTipoLucRec* floor : qAsConst(w.mainHdl)) {
        const QList<QGraphicsItem*> children = floor->childItems();
        for (QGraphicsItem* child : children) {
            auto* seg = qgraphicsitem_cast<CTipoSegRec*>(child);
            found = found || (seg && seg->getLineaScene() == QLineF(10, 10, 210, 10));
        }
    }
    QVERIFY(found);
}

void TestDrops::drawingKitFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("imported");
    // A DXF file is read by the import, which says why it could not.
    QTest::newRow("dxf") << "x.dxf" << true;
    QTest::newRow("DWG") << "x.DWG" << false;
    QTest::newRow("dwf") << "x.dwf" << false;
}

void TestDrops::drawingKitFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, imported);
    MainWindow w;
    quietDrawingWindow(w);
    // Set up before the drop, because the message box is modal and drop does not return until it
    // is answered.
    ModalAnswer answer(QMessageBox::Ok);
    QVERIFY(drop(w, {path(name)}));
    QVERIFY(answer.seen());
    if (imported)
        QVERIFY2(answer.text().startsWith(QStringLiteral("Dxf/Dwg Error:")), qPrintable(answer.text()));
    else
        QVERIFY2(answer.text().contains(name) && answer.text().contains(QStringLiteral("non è stato letto")),
                 qPrintable(answer.text()));
    // The drop counts as accepted, yet it leaves no step, no modified mark and no document name
    // behind.
    QCOMPARE(w.undoStack->count(), 0);
    QVERIFY(!w.isWindowModified());
    QVERIFY(w.m_documentFileName.isEmpty());
}

void TestDrops::pdfPages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("placed");
    QTest::newRow("plan.PDF") << "plan.PDF" << true;
    QTest::newRow("plan.pdf") << "plan.pdf" << true;
    QTest::newRow("not a PDF") << "x.pdf" << false;
}

void TestDrops::pdfPages()
{
    QFETCH(QString, name);
    QFETCH(bool, placed);
    // The file is written once. Where the file system takes plan.PDF and plan.pdf for one name,
    // the second row finds the first row's file and uses it.
    if (placed && !QFile::exists(path(name)))
        QVERIFY(scriviPdfDiProva(path(name), 1));
    MainWindow w;
    quietDrawingWindow(w);
    // Accepts the options as the box offers them, so the resolution and scale checked below are
    // its defaults.
    ModalWatch options(DialogImportPdf::staticMetaObject, [](QDialog* d) {
        d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    });
    ModalAnswer answer(QMessageBox::Ok);
    QVERIFY(drop(w, {path(name)}, QPointF(300, 200)));
    // The options come up even for the file that turns out not to be a PDF; the failure is told
    // after them.
    QCOMPARE(options.shown(), 1);
    const QList<CTipoPixmapRec*> pictures = picturesOn(w.currentLayer());
    if (!placed) {
        QVERIFY(answer.seen());
        QCOMPARE(answer.text(), QStringLiteral("Cannot load %1.").arg(path(name)));
        QVERIFY(pictures.isEmpty());
        QCOMPARE(w.undoStack->count(), 0);
        return;
    }
    QVERIFY(!answer.seen());
    QCOMPARE(pictures.size(), 1);
    CTipoPixmapRec* picture = pictures.first();
    // The scale checked next, worked out: 150 dots an inch is 5906 a metre, 59.06 a centimetre. A
    // centimetre of paper at 1:100 is 100 scene units, so one pixel measures 100 / 59.06, about
    // 1.693.
    QVERIFY(picture->isVisible());
    // 150 dpi at 1:100, the page's top-left corner where it was dropped.
    QVERIFY(qAbs(picture->transform().m11() - 100 / (5906 / 100.0)) < 1e-9);
    QCOMPARE(picture->scenePos(), QPointF(300, 200));
    QCOMPARE(picture->pixmap().size(), renderPdfPage(path(name), 150).size());
    QCOMPARE(w.undoStack->count(), 1);
    w.undoStack->undo();
    // Undo hides the picture and does not destroy it, so the pointer can still be read here.
    QVERIFY(!picture->isVisible());
}

void TestDrops::unknownFileStopsTheDrop_data()
{
    QTest::addColumn<QString>("first");
    QTest::newRow("not a picture") << "junk.txt";
    // The extension test is case-sensitive: this is no document.
    QTest::newRow("document in capitals") << "D.VLTC";
}

void TestDrops::unknownFileStopsTheDrop()
{
    QFETCH(QString, first);
    MainWindow w;
    quietDrawingWindow(w);
    // The unknown file comes first and a good library object second: the object must not be placed
    // either.
    QVERIFY(!drop(w, {path(first), path("o.vlto")}));
    QVERIFY(objectsOn(w.currentLayer()).isEmpty());
    QCOMPARE(w.undoStack->count(), 0);
    QVERIFY(w.m_documentFileName.isEmpty());
    // A drop that stops early must still leave the window's repainting switched on.
    QVERIFY(w.updatesEnabled());
}

void TestDrops::atMost32Files()
{
    MainWindow w;
    quietDrawingWindow(w);
    QStringList paths;
    for (int i = 0; i < 40; ++i)
        paths << path(QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0')));
    ModalWatch settings(DialogImportImage::staticMetaObject, [](QDialog* d) { d->accept(); });
    QVERIFY(drop(w, paths));
    // The box is shown once and its answer serves the whole drop, though each picture is an undo
    // step of its own.
    QCOMPARE(settings.shown(), 1);
    const QList<CTipoPixmapRec*> pictures = picturesOn(w.currentLayer());
    QCOMPARE(pictures.size(), 32);
    for (CTipoPixmapRec* picture : pictures)
        QVERIFY(picture->isVisible());
    QCOMPARE(w.undoStack->count(), 32);
    QVERIFY(w.updatesEnabled());
}

// The sizes follow from the scan: 1000 pixels at 100 an inch are 10 inches, 25.4 cm, which at 1:50
// make 1270 scene units; 500 pixels make 635. At 1:100 both double.
void TestDrops::picturesTakeTheBoxsScale_data()
{
    QTest::addColumn<bool>("payload");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("file, 100 pixels an inch at 1:50") << false << true << 50.0 << QSizeF(1270, 635);
    QTest::newRow("file, 100 pixels an inch at 1:100") << false << true << 100.0 << QSizeF(2540, 1270);
    QTest::newRow("file, cancelled") << false << false << 50.0 << QSizeF();
    QTest::newRow("image, 100 pixels an inch at 1:50") << true << true << 50.0 << QSizeF(1270, 635);
    QTest::newRow("image, cancelled") << true << false << 50.0 << QSizeF();
}

void TestDrops::picturesTakeTheBoxsScale()
{
    QFETCH(bool, payload);
    QFETCH(bool, accepted);
    QFETCH(double, scale);
    QFETCH(QSizeF, size);
    MainWindow w;
    quietDrawingWindow(w);
    // Set to 20, a scale no row asks for, so the value offered by the box cannot be mistaken for
    // the one typed.
    w.gPOF.scalaNaturale = 20;
    int offeredResolution = 0;
    double offeredScale = 0;
    // Runs while the drop waits on the box. What the box offers is read first, before the scale is
    // typed over it.
    ModalWatch settings(DialogImportImage::staticMetaObject, [&](QDialog* d) {
        auto* resolution = d->findChild<QComboBox*>(QStringLiteral("comboBox_risoluzione"));
        auto* reference = d->findChild<QComboBox*>(QStringLiteral("comboBox_scala_rif"));
        offeredResolution = resolution->currentText().toInt();
        offeredScale = reference->currentText().toDouble();
        reference->setEditText(QString::number(scale));
        if (accepted)
            d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        else
            d->reject();
    });
    // The image loaded from the file carries the file's dots per metre with it, so both ways in
    // must offer the same resolution.
    if (payload)
        QVERIFY(dropImage(w, QImage(path("scan.png")), QPointF(300, 200)));
    else
        QVERIFY(drop(w, {path("scan.png")}, QPointF(300, 200)));
    QCOMPARE(settings.shown(), 1);
    // The file's own resolution and the window's natural scale to start with.
    QCOMPARE(offeredResolution, 100);
    QCOMPARE(offeredScale, 20.0);
    const QList<CTipoPixmapRec*> pictures = picturesOn(w.currentLayer());
    if (!accepted) {
        QVERIFY(pictures.isEmpty());
        QCOMPARE(w.undoStack->count(), 0);
        return;
    }
    QCOMPARE(pictures.size(), 1);
    CTipoPixmapRec* picture = pictures.first();
    QVERIFY(picture->isVisible());
    const QSizeF got = picture->misuraScena();
    // The tolerance is tight enough to tell the rounded resolution from the raw one: 3937 dots a
    // metre taken as they stand would give a width of 1270.0025, not 1270.
    QVERIFY2(qAbs(got.width() - size.width()) < 1e-6 && qAbs(got.height() - size.height()) < 1e-6,
             qPrintable(QStringLiteral("%1 x %2").arg(got.width()).arg(got.height())));
    QCOMPARE(picture->scenePos(), QPointF(300, 200));
    QCOMPARE(w.undoStack->count(), 1);
    w.undoStack->undo();
    QVERIFY(!picture->isVisible());
}

// A good picture stands before the unknown file and another after it. The settings box does not
// come up and the first picture is not placed, so the files are looked over before anything is
// asked or made.
void TestDrops::stoppedDropLeavesNoPicture()
{
    MainWindow w;
    quietDrawingWindow(w);
    ModalWatch settings(DialogImportImage::staticMetaObject, [](QDialog* d) { d->accept(); });
    QVERIFY(!drop(w, {path("p00.png"), path("junk.txt"), path("p01.png")}));
    QCOMPARE(settings.shown(), 0);
    QVERIFY(picturesOn(w.currentLayer()).isEmpty());
    QCOMPARE(w.undoStack->count(), 0);
    QVERIFY(w.updatesEnabled());
}

QTEST_MAIN(TestDrops)
#include "tst_drops.moc"
