// Files dropped on the sheet: a library object is placed where the user
// looks, as one undo step; a document opens in an empty window without
// marking it modified; drawings and PDF pages say plainly that they were not
// read; a file that is nothing known stops the drop; 32 files at most.
#include <QGraphicsSceneDragDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUrl>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "io/cserialize.h"
#include "modalanswer.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"

namespace {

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
        if (obj && !obj->deleted() && obj->isVisible())
            out.append(dynamic_cast<CTipoObjRec*>(child));
    }
    return out;
}

} // namespace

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
    void unknownFileStopsTheDrop_data();
    void unknownFileStopsTheDrop();
    void atMost32Files();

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
    CTipoObjRec* obj = a.createObjFromList({s1, s2}, floor, false);
    QVERIFY(obj);
    QVERIFY(CSerialize::saveLibraryObject(path("o.vlto"), obj, &a, nullptr));

    MainWindow d;
    new CTipoSegRec(QLineF(10, 10, 210, 10), d.currentLayer(), &d);
    QVERIFY(CSerialize::saveGraphics(path("d.vltc"), &d));
    QVERIFY(QFile::copy(path("d.vltc"), path("D.VLTC")));
    for (const char* name : {"x.dxf", "x.DWG", "x.dwf", "x.pdf", "junk.txt"}) {
        QFile f(path(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a drawing");
    }
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    for (int i = 0; i < 40; ++i)
        QVERIFY(picture.save(path(QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0')))));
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
    QVERIFY(!w.isOccupied());
    QVERIFY(drop(w, {path("d.vltc")}));
    QCOMPARE(w.m_documentFileName, path("d.vltc"));
    QVERIFY(!w.isWindowModified());
    bool found = false;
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
    QTest::newRow("dxf") << "x.dxf";
    QTest::newRow("DWG") << "x.DWG";
    QTest::newRow("dwf") << "x.dwf";
    QTest::newRow("pdf") << "x.pdf";
}

void TestDrops::drawingKitFiles()
{
    QFETCH(QString, name);
    MainWindow w;
    quietDrawingWindow(w);
    ModalAnswer answer(QMessageBox::Ok);
    QVERIFY(drop(w, {path(name)}));
    QVERIFY(answer.seen());
    QVERIFY2(answer.text().contains(name) && answer.text().contains(QStringLiteral("non è stato letto")),
             qPrintable(answer.text()));
    QCOMPARE(w.undoStack->count(), 0);
    QVERIFY(!w.isWindowModified());
    QVERIFY(w.m_documentFileName.isEmpty());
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
    QVERIFY(!drop(w, {path(first), path("o.vlto")}));
    QVERIFY(objectsOn(w.currentLayer()).isEmpty());
    QCOMPARE(w.undoStack->count(), 0);
    QVERIFY(w.m_documentFileName.isEmpty());
    QVERIFY(w.updatesEnabled());
}

void TestDrops::atMost32Files()
{
    MainWindow w;
    quietDrawingWindow(w);
    QStringList paths;
    for (int i = 0; i < 40; ++i)
        paths << path(QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0')));
    ModalAnswer answer(QMessageBox::Ok);
    QVERIFY(drop(w, paths));
    QVERIFY(answer.seen());
    QVERIFY(answer.text().contains(QStringLiteral("p31.png")));
    QVERIFY(!answer.text().contains(QStringLiteral("p32.png")));
    QCOMPARE(answer.text().count(QStringLiteral(".png")), 32);
    QCOMPARE(w.undoStack->count(), 0);
    QVERIFY(w.updatesEnabled());
}

QTEST_MAIN(TestDrops)
#include "tst_drops.moc"
