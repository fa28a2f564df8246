// The camera change as an undo step: the two cameras swap exactly, only the
// current one is on its sheet for the document writer, and the camera the
// history lets go of is freed.
#include <QComboBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "io/cserialize.h"
#include "mainwindow.h"
#include "scene/changecameracommand.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "undorecord.h"

namespace {

// The data rows carry it as an int, a type QFETCH reads without a metatype declaration;
// swapsExactly() casts it back for its switch.
enum Change { Eye, Projection, FieldAngle, NearDistance };

void drainDeletes()
{
    // deleteLater() only posts an event, and a running test does not return to the loop that would
    // deliver it. The passes are repeated so that a deletion requested while another object is
    // being destroyed is delivered too.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestCameraCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void swapsExactly_data();
    void swapsExactly();
    void copyLooksEdited();
    void documentCarriesCurrentCamera_data();
    void documentCarriesCurrentCamera();
    void repeatedStepsPileNothing();
    void droppedUndoneFreesCopy();
    void droppedDoneFreesOld();

private:
    // The cameras a document written now would carry.
    QList<cameraItem*> camerasOnSheet() const;
    QComboBox* projectionBox() const;

    // One window serves all the tests, so its current camera is whatever the previous test left;
    // the tests read mycamera afresh instead of assuming the first one.
    MainWindow* m_w = nullptr;
};

void TestCameraCommand::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(m_w->mycamera);
    QCOMPARE(m_w->mycamera->parentItem(), static_cast<QGraphicsItem*>(m_w->overlayLayer));
    QVERIFY(projectionBox());
}

void TestCameraCommand::init()
{
    // Clearing destroys the commands, which may give up cameras by a posted deletion, so the
    // draining comes after it. The modified flag goes last, to start from false whatever the
    // clearing did to it.
    m_w->undoStack->clear();
    drainDeletes();
    m_w->setWindowModified(false);
}

void TestCameraCommand::cleanupTestCase()
{
    // The commands were built with pointers to the window and its cameras, so they go while both
    // still exist.
    m_w->undoStack->clear();
    delete m_w;
}

QList<cameraItem*> TestCameraCommand::camerasOnSheet() const
{
    QList<cameraItem*> out;
    for (QGraphicsItem* child : m_w->overlayLayer->childItems()) {
        if (auto* camera = qgraphicsitem_cast<cameraItem*>(child))
            out.append(camera);
    }
    return out;
}

QComboBox* TestCameraCommand::projectionBox() const
{
    return m_w->findChild<QComboBox*>(QStringLiteral("comboBox_tipoproiezione"));
}

void TestCameraCommand::swapsExactly_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("camera x") << int(Eye);
    QTest::newRow("projection") << int(Projection);
    QTest::newRow("field angle") << int(FieldAngle);
    QTest::newRow("near distance") << int(NearDistance);
}

void TestCameraCommand::swapsExactly()
{
    QFETCH(int, change);
    cameraItem* old = m_w->mycamera;
    // Camera and combo box both start at projection 0, which gives undo a known index to return
    // to: the projection row goes from 0 to 1 and back.
    old->setTipoProiezione(0);
    projectionBox()->setCurrentIndex(0);
    const QByteArray before = elementRecord(old);

    // Constructing the command already makes the copy the window's current camera. The edit below
    // is made on that copy before push(), whose redo() puts it on the sheet.
    auto* cmd = new ChangeCameraCommand(old, m_w);
    cameraItem* copy = m_w->mycamera;
    QVERIFY(copy && copy != old);
    // Until the push the old camera is still the one on the sheet.
    QCOMPARE(camerasOnSheet(), QList<cameraItem*>{old});
    switch (Change(change)) {
    case Eye: copy->setLine(QLineF(copy->line().p1() + QPointF(50, 0), copy->line().p2())); break;
    case Projection: copy->setTipoProiezione(1); break;
    case FieldAngle: copy->setAngoloCampo(42); break;
    case NearDistance:
        copy->setDistanzaMinima(75);
        copy->UpdateNearFar();
        break;
    }
    m_w->undoStack->push(cmd);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Modifica Camera"));
    QVERIFY(m_w->isWindowModified());
    const QByteArray after = elementRecord(copy);
    // An edit missing from the record would let the comparisons after undo and redo pass without
    // proving anything.
    QVERIFY(after != before);
    QCOMPARE(camerasOnSheet(), QList<cameraItem*>{copy});
    QVERIFY(!old->scene());

    // Installed after the push, the spy counts only what undo and redo emit. The combo box has to
    // follow the camera silently, since an emitted index change would look like a choice by the
    // user.
    QSignalSpy handler(projectionBox(), SIGNAL(currentIndexChanged(int)));
    m_w->setWindowModified(false);
    m_w->undoStack->undo();
    QCOMPARE(m_w->mycamera, old);
    QCOMPARE(elementRecord(old), before);
    QCOMPARE(camerasOnSheet(), QList<cameraItem*>{old});
    // The copy stays alive while undone, out of the scene and marked as deleted, because redo
    // needs that same object back.
    QVERIFY(!copy->scene() && copy->deleted());
    QCOMPARE(projectionBox()->currentIndex(), 0);
    QVERIFY(m_w->isWindowModified());

    m_w->undoStack->redo();
    QCOMPARE(m_w->mycamera, copy);
    QCOMPARE(elementRecord(copy), after);
    QCOMPARE(camerasOnSheet(), QList<cameraItem*>{copy});
    QCOMPARE(projectionBox()->currentIndex(), change == Projection ? 1 : 0);
    QCOMPARE(handler.count(), 0);
    m_w->undoStack->undo();
    QCOMPARE(elementRecord(old), before);
}

void TestCameraCommand::copyLooksEdited()
{
    cameraItem* old = m_w->mycamera;
    m_w->undoStack->push(new ChangeCameraCommand(old, m_w));
    const QPen pen = m_w->mycamera->pen();
    QCOMPARE(pen.color(), QColor(Qt::red));
    QCOMPARE(pen.style(), Qt::DashLine);
    QVERIFY(pen.isCosmetic());
    QCOMPARE(pen.widthF(), m_w->pixelCm() * 2 / 28);
    QVERIFY(m_w->mycamera->getHandleCamera() && m_w->mycamera->getHandlePointOfView());
    QVERIFY(m_w->mycamera->getNear() && m_w->mycamera->getFar());
    QCOMPARE(m_w->mycamera->myDocument(), m_w);
}

void TestCameraCommand::documentCarriesCurrentCamera_data()
{
    QTest::addColumn<bool>("undone");
    QTest::newRow("done") << false;
    QTest::newRow("undone") << true;
}

// What a save writes is the camera the plan shows, after undo as after redo.
void TestCameraCommand::documentCarriesCurrentCamera()
{
    QFETCH(bool, undone);
    // The two angles differ so that the value read back tells which camera was written: 60 is the
    // old one after undo, 42 the edited copy.
    m_w->mycamera->setAngoloCampo(60);
    auto* cmd = new ChangeCameraCommand(m_w->mycamera, m_w);
    m_w->mycamera->setAngoloCampo(42);
    m_w->undoStack->push(cmd);
    if (undone)
        m_w->undoStack->undo();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("camera.vltc"));
    QVERIFY(CSerialize::saveGraphics(path, m_w));

    MainWindow read;
    bool ok = false;
    CSerialize::loadGraphics(path, read.scene(), &ok);
    QVERIFY(ok);
    QCOMPARE(read.mycamera->angoloCampo(), undone ? 60.0 : 42.0);
}

void TestCameraCommand::repeatedStepsPileNothing()
{
    // One full round comes before the count, so anything created on the first undo or redo is
    // already in it; the twenty rounds after must add nothing.
    m_w->undoStack->push(new ChangeCameraCommand(m_w->mycamera, m_w));
    m_w->undoStack->undo();
    m_w->undoStack->redo();
    const int items = m_w->scene()->items().size();
    for (int i = 0; i < 20; ++i) {
        m_w->undoStack->undo();
        m_w->undoStack->redo();
    }
    QCOMPARE(m_w->scene()->items().size(), items);
}

void TestCameraCommand::droppedUndoneFreesCopy()
{
    cameraItem* old = m_w->mycamera;
    m_w->undoStack->push(new ChangeCameraCommand(old, m_w));
    QPointer<cameraItem> copy = m_w->mycamera;
    m_w->undoStack->undo();
    // A new change drops the undone one: its copy is nobody's.
    m_w->undoStack->push(new ChangeCameraCommand(old, m_w));
    drainDeletes();
    QVERIFY(!copy);
    QCOMPARE(camerasOnSheet(), QList<cameraItem*>{m_w->mycamera});
}

void TestCameraCommand::droppedDoneFreesOld()
{
    // Two commands chain three cameras: the first replaces old by current, the second current by
    // last. Clearing the stack with both done frees old and current, while last stays because it
    // is on the sheet.
    QPointer<cameraItem> old = m_w->mycamera;
    m_w->undoStack->push(new ChangeCameraCommand(old, m_w));
    QPointer<cameraItem> current = m_w->mycamera;
    m_w->undoStack->push(new ChangeCameraCommand(current, m_w));
    QPointer<cameraItem> last = m_w->mycamera;
    m_w->undoStack->clear();
    drainDeletes();
    QVERIFY(!old);
    QVERIFY(!current);
    QVERIFY(last);
    QCOMPARE(camerasOnSheet(), QList<cameraItem*>{last.data()});
}

VELTOCAD_TEST_MAIN(TestCameraCommand)
#include "tst_cameracommand.moc"
