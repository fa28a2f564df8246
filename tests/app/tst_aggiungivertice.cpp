// "Aggiungi vertice" in the real window: Alt+V puts a vertex in the middle
// of the side of each selected grip, of a polygon and of a dimension chain
// together, as one undo step that Ctrl+Z and Ctrl+Shift+Z take back and
// redo; the view shows each state as a fresh paint does. With no such grip
// selected the status bar says why nothing was added.
#include <QAction>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/recthandle.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "gripitems.h"
#include "rilettodalrecord.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"

namespace {

const QPolygonF kSquare({{100, 100}, {200, 100}, {200, 200}, {100, 200}});
const QPolygonF kChain({{100, 300}, {200, 300}, {300, 300}});

} // namespace

class TestAggiungiVertice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void enabledAtStart();
    void polygonAndChainInOneStep_data();
    void polygonAndChainInOneStep();
    void nothingToAddIsTold_data();
    void nothingToAddIsTold();

private:
    CTipoSolSpezRec* polygon();
    CTipoQuoteRec* chain(bool read);
    QString mismatch(const QString& step) const;
    void altV();

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestAggiungiVertice::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showQuietWindow(*m_w));
}

void TestAggiungiVertice::init()
{
    m_floor = addPointerTestFloor(m_w);
    m_w->undoStack->clear();
    m_w->statusBar()->clearMessage();
}

void TestAggiungiVertice::cleanup()
{
    removePointerTestFloor(m_w, m_floor);
}

CTipoSolSpezRec* TestAggiungiVertice::polygon()
{
    auto* p = new CTipoSolSpezRec(kSquare, m_floor);
    p->setMyDocument(m_w);
    p->setSelectableMovable();
    p->addHandles();
    return p;
}

CTipoQuoteRec* TestAggiungiVertice::chain(bool read)
{
    auto* d = new CTipoQuoteRec(kChain, m_floor);
    d->setMyDocument(m_w);
    d->setSelectableMovable();
    d->addLabels();
    d->addMarkers(d->marker());
    d->addHandles();
    if (!read)
        return d;
    d = rilettoDalRecord(d, m_floor, m_w);
    if (d)
        d->setSelectableMovable();
    return d;
}

QString TestAggiungiVertice::mismatch(const QString& step) const
{
    settlePaint();
    return screenMismatch(m_w->view()->viewport(), QStringLiteral("aggiungivertice"), step);
}

void TestAggiungiVertice::altV()
{
    QVERIFY(m_w->isActiveWindow());
    QTest::keyClick(m_w, Qt::Key_V, Qt::AltModifier);
}

// The window is new: the first case.
void TestAggiungiVertice::enabledAtStart()
{
    QVERIFY(m_w->ui->actionAggiungi_vertice->isEnabled());
    QCOMPARE(m_w->ui->actionAggiungi_vertice->shortcut(), QKeySequence(QStringLiteral("Alt+V")));
    QVERIFY(m_w->ui->actionTest_Anteprima_Stampa->isEnabled());
}

void TestAggiungiVertice::polygonAndChainInOneStep_data()
{
    // The chain read from its record, as a file's chain is made: it holds
    // no grip item until its grip is chosen.
    QTest::addColumn<bool>("read");
    QTest::newRow("chain made here") << false;
    QTest::newRow("chain read") << true;
}

void TestAggiungiVertice::polygonAndChainInOneStep()
{
    QFETCH(bool, read);
    CTipoSolSpezRec* p = polygon();
    CTipoQuoteRec* d = chain(read);
    QVERIFY(d);
    if (read)
        QCOMPARE(gripItems(d), 0);
    m_w->scene()->clearSelection();
    // The polygon's grip of vertex 1 and the chain's of its last point.
    p->getIndexHandle(1)->setSelected(true);
    d->getIndexHandle(2)->setSelected(true);
    settlePaint();
    const int steps = m_w->undoStack->count();

    altV();
    const QPolygonF square5({{100, 100}, {200, 100}, {200, 150}, {200, 200}, {100, 200}});
    const QPolygonF chain4({{100, 300}, {200, 300}, {250, 300}, {300, 300}});
    QCOMPARE(p->getScenePolygon(), square5);
    QCOMPARE(d->mapToScene(d->polygon()), chain4);
    QCOMPARE(m_w->undoStack->count(), steps + 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Aggiungi vertici"));
    QVERIFY(p->getIndexHandle(2) && p->getIndexHandle(2)->isSelected());
    QVERIFY(d->getIndexHandle(2) && d->getIndexHandle(2)->isSelected());
    QString why = mismatch(QStringLiteral("after Alt+V"));
    QVERIFY2(why.isEmpty(), qPrintable(why));

    QTest::keyClick(m_w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p->getScenePolygon(), kSquare);
    QCOMPARE(d->mapToScene(d->polygon()), kChain);
    why = mismatch(QStringLiteral("after undo"));
    QVERIFY2(why.isEmpty(), qPrintable(why));

    QTest::keyClick(m_w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(p->getScenePolygon(), square5);
    QCOMPARE(d->mapToScene(d->polygon()), chain4);
    why = mismatch(QStringLiteral("after redo"));
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void TestAggiungiVertice::nothingToAddIsTold_data()
{
    QTest::addColumn<bool>("selectPolygon");
    QTest::newRow("nothing selected") << false;
    QTest::newRow("a polygon, no grip") << true;
}

void TestAggiungiVertice::nothingToAddIsTold()
{
    QFETCH(bool, selectPolygon);
    CTipoSolSpezRec* p = polygon();
    m_w->scene()->clearSelection();
    if (selectPolygon)
        p->setSelected(true);
    altV();
    QCOMPARE(p->getScenePolygon(), kSquare);
    QCOMPARE(m_w->undoStack->count(), 0);
    QCOMPARE(m_w->statusBar()->currentMessage(),
             QStringLiteral("Nessun vertice aggiunto: seleziona le maniglie dei vertici di un poligono o di una quota"));
}

VELTOCAD_TEST_MAIN(TestAggiungiVertice)
#include "tst_aggiungivertice.moc"
