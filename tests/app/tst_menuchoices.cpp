// Menu entries that choose how the next element is drawn, chosen with a
// room selected as a new user does: each does what it says and says what
// it set, or gives the kind it names to what is selected of it.
#include <QAction>
#include <QComboBox>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "mainwindow.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testwall.h"
#include "ui_mainwindow.h"

class TestMenuChoices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void curveOptionsSayWhatTheySet_data();
    void curveOptionsSayWhatTheySet();
    void polygonKindFromTheMenu_data();
    void polygonKindFromTheMenu();

private:
    // Four walls and their slab, all selected.
    CTipoSolSpezRec* room();
    void trigger(const QString& name);

    MainWindow* m_w = nullptr;
};

void TestMenuChoices::init()
{
    m_w = new MainWindow;
    QVERIFY(showQuietWindow(*m_w));
}

void TestMenuChoices::cleanup()
{
    delete m_w;
    m_w = nullptr;
}

CTipoSolSpezRec* TestMenuChoices::room()
{
    CTipoLucRec* floor = m_w->currentLayer();
    const QList<QPointF> corners{{0, 0}, {300, 0}, {300, 200}, {0, 200}};
    for (int i = 0; i < corners.size(); ++i)
        addTestWall(floor, m_w, QLineF(corners.at(i), corners.at((i + 1) % corners.size())), 15)
            ->setSelectableMovable();
    auto* slab = new CTipoSolSpezRec(QPolygonF(QVector<QPointF>(corners.cbegin(), corners.cend())), floor);
    slab->setMyDocument(m_w);
    slab->setTipo3D(solaio);
    slab->mz = QVector<qreal>(4, 0);
    slab->setSelectableMovable();
    m_w->ui->actionSeleziona_piano_attivo->trigger();
    m_w->undoStack->clear();
    m_w->setModificato(false);
    return slab;
}

void TestMenuChoices::trigger(const QString& name)
{
    QAction* action = m_w->findChild<QAction*>(name);
    QVERIFY2(action && action->isEnabled(), qPrintable(name));
    action->trigger();
}

void TestMenuChoices::curveOptionsSayWhatTheySet_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("said");
    QTest::newRow("Aperto") << "actionAperto" << "I prossimi archi saranno aperti";
    QTest::newRow("Settore") << "actionSettore" << "I prossimi archi saranno settori";
    QTest::newRow("Centro e raggio") << "actionCentro_e_raggio" << "Cerchi e archi si tracciano dal centro e dal raggio";
    QTest::newRow("Tre punti") << "actionTre_punti" << "Cerchi e archi si tracciano per tre punti";
}

// Chosen again or not, the option keeps its check and the status bar says
// what the next arcs and circles will be; nothing selected changes.
void TestMenuChoices::curveOptionsSayWhatTheySet()
{
    QFETCH(QString, action);
    QFETCH(QString, said);
    room();
    for (int round = 0; round < 2; ++round) {
        m_w->statusBar()->clearMessage();
        trigger(action);
        QVERIFY(m_w->findChild<QAction*>(action)->isChecked());
        QCOMPARE(m_w->statusBar()->currentMessage(), said);
    }
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!m_w->modificato());
}

void TestMenuChoices::polygonKindFromTheMenu_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("selected");
    // The kind of the room's polygon.
    QTest::addColumn<int>("had");
    QTest::newRow("Spezzate, a room selected") << "actionSpezzate" << int(dueDim) << true << int(solaio);
    QTest::newRow("Spezzate, a room of a plain polygon selected")
        << "actionSpezzate" << int(dueDim) << true << int(dueDim);
    QTest::newRow("Spezzate, nothing selected") << "actionSpezzate" << int(dueDim) << false << int(solaio);
    QTest::newRow("Tetti, nothing selected") << "actionTetti" << int(tetto) << false << int(solaio);
    QTest::newRow("Solai, nothing selected") << "actionSolai" << int(solaio) << false << int(solaio);
}

// The entry gives its kind as the polygon page's combo does: to the
// selected polygons in one step, else to the next ones drawn; then the
// polygon tool is chosen and its page shows that kind.
void TestMenuChoices::polygonKindFromTheMenu()
{
    QFETCH(QString, action);
    QFETCH(int, kind);
    QFETCH(bool, selected);
    QFETCH(int, had);
    CTipoSolSpezRec* slab = room();
    slab->setTipo3D(tipoSolido(had));
    if (!selected)
        m_w->scene()->clearSelection();
    CTipoSolSpezRec* def = m_w->defaultPolygon();
    // The prototype starts as another kind than the one chosen.
    def->setTipo3D(kind == int(solaio) ? dueDim : solaio);
    QSignalSpy clicked(m_w->ui->toolButton_Poligoni, &QAbstractButton::clicked);
    trigger(action);
    QVERIFY(clicked.wait(5000));
    settlePaint();
    if (selected) {
        // A polygon of the kind already takes no step.
        QCOMPARE(int(slab->tipo3D()), kind);
        QCOMPARE(m_w->undoStack->count(), had == kind ? 0 : 1);
        if (had != kind) {
            m_w->undoStack->undo();
            QCOMPARE(int(slab->tipo3D()), had);
        }
    } else {
        QCOMPARE(int(def->tipo3D()), kind);
        QCOMPARE(m_w->undoStack->count(), 0);
        QCOMPARE(m_w->ui->comboBox_Poligono->currentIndex(), kind == int(dueDim) ? 0 : kind == int(solaio) ? 1 : 2);
    }
}

VELTOCAD_TEST_MAIN(TestMenuChoices)
#include "tst_menuchoices.moc"
