// An object grouped in the window and cut with "Taglia tutto" through the
// plan view: what it holds that the cut splits goes into two objects, what
// goes whole (a wall, an arc, a circle, a rectangle) into one, and no empty
// object is left on the other side. Ctrl+Z gives the drawing back as it was
// saved before the cut, Ctrl+Shift+Z the cut one; after each step the view
// shows what a fresh full repaint shows.
#include <QTemporaryDir>
#include <QtTest>
#include <QToolButton>
#include <QUndoStack>

#include "elements/ctipoarcorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/elementkinds.h"
#include "io/cserialize.h"
#include "mainwindow.h"
#include "oggettivisibili.h"
#include "planscreen.h"
#include "savedpreview.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {

// Every drawn element lies round this point; the cut runs down through it.
const QPointF kCentre(400, 350);

QGraphicsItem* drawn(MainWindow& w, int kind)
{
    CTipoLucRec* floor = w.currentLayer();
    const QLineF across(kCentre - QPointF(100, 0), kCentre + QPointF(100, 0));
    switch (kind) {
    case TYPE_SEGMENTI: return new CTipoSegRec(across, floor, &w);
    case TYPE_WALL: return addTestWall(floor, &w, across);
    case TYPE_ARC: {
        auto* arc = new CTipoArcoRec(floor, &w);
        arc->setCenter(kCentre);
        arc->setRadius(60);
        arc->setAngoloIniziale(200);
        arc->setAngoloFinale(340);
        arc->rebuildPath();
        return arc;
    }
    case TYPE_CIRCLE: {
        // Drawn with its tool, from the centre out to the radius.
        w.findChild<QToolButton*>(QStringLiteral("toolButton_Disegna"))->click();
        w.findChild<QToolButton*>(QStringLiteral("toolButton_Cerchi"))->click();
        viewDragPath(&w, {kCentre, kCentre + QPointF(20, 0), kCentre + QPointF(40, 0)});
        w.findChild<QToolButton*>(QStringLiteral("toolButton_Freccia"))->click();
        for (QGraphicsItem* child : floor->childItems()) {
            if (ElementKinds::is(child, TYPE_CIRCLE))
                return child;
        }
        return nullptr;
    }
    case TYPE_RECT: {
        auto* rect = new CTipoRetRec(QRectF(kCentre - QPointF(60, 30), QSizeF(120, 60)), floor);
        rect->setMyDocument(&w);
        return rect;
    }
    default: return nullptr;
    }
}

} // namespace

class TestObjectCutWindow : public QObject
{
    Q_OBJECT

private slots:
    void noEmptyHalf_data();
    void noEmptyHalf();
};

void TestObjectCutWindow::noEmptyHalf_data()
{
    QTest::addColumn<int>("kind");
    // The objects the cut leaves, each with what it holds.
    QTest::addColumn<QList<int>>("halves");
    QTest::newRow("wall") << TYPE_WALL << QList<int>{1};
    QTest::newRow("arc") << TYPE_ARC << QList<int>{1};
    QTest::newRow("circle") << TYPE_CIRCLE << QList<int>{1};
    QTest::newRow("rectangle") << TYPE_RECT << QList<int>{1};
    QTest::newRow("segment, cut in two") << TYPE_SEGMENTI << QList<int>{1, 1};
}

void TestObjectCutWindow::noEmptyHalf()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, halves);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("taglio.vltc"));

    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoLucRec* floor = w.currentLayer();
    QGraphicsItem* item = drawn(w, kind);
    QVERIFY(item);
    dynamic_cast<CTipiElementi*>(item)->setSelectableMovable();
    QWidget* viewport = w.view()->viewport();
    settlePaint();
    QTest::keyClick(viewport, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(viewport, Qt::Key_8, Qt::ControlModifier);
    QCOMPARE(oggettiVisibili(floor).size(), 1);
    CTipoObjRec* object = oggettiVisibili(floor).first();
    QCOMPARE(contenutiVisibili(object), 1);
    QTest::keyClick(viewport, Qt::Key_Escape);
    w.undoStack->clear();
    settlePaint();
    const QByteArray before = savedPastPreview(&w, file);
    QVERIFY(!before.isEmpty());

    w.ui->actionTaglia_tutto->trigger();
    viewDragPath(&w, {kCentre - QPointF(0, 120), kCentre, kCentre + QPointF(0, 120)});
    settlePaint();
    QCOMPARE(w.undoStack->count(), 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Ritaglia selezione"));
    QVERIFY(object->deleted());
    QList<int> held;
    for (CTipoObjRec* half : oggettiVisibili(floor))
        held << contenutiVisibili(half);
    QCOMPARE(held, halves);
    QString mismatch = screenMismatch(viewport, QStringLiteral("objectcut"), QStringLiteral("cut"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    const QByteArray cut = savedPastPreview(&w, file);

    QTest::keyClick(viewport, Qt::Key_Z, Qt::ControlModifier);
    settlePaint();
    QCOMPARE(oggettiVisibili(floor), QList<CTipoObjRec*>{object});
    QVERIFY(savedPastPreview(&w, file) == before);
    mismatch = screenMismatch(viewport, QStringLiteral("objectcut"), QStringLiteral("undo"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    QTest::keyClick(viewport, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    settlePaint();
    QCOMPARE(oggettiVisibili(floor).size(), halves.size());
    QVERIFY(savedPastPreview(&w, file) == cut);
    mismatch = screenMismatch(viewport, QStringLiteral("objectcut"), QStringLiteral("redo"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

VELTOCAD_TEST_MAIN(TestObjectCutWindow)
#include "tst_objectcutwindow.moc"
