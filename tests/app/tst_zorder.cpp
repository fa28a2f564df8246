// Stacking order of the selection: to the bottom, to the top, one step down
// or up among overlapping elements of the same floor, each one undo step.
#include "scene/scene.h"

#include <cmath>

#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "testfloor.h"

namespace {

// The data table stores these as int; command() turns them back into a scene call.
enum Command { kInFondo, kInCima, kSotto, kSopra };

// Takes off the raise that selection adds. Values above the threshold count as raised, so
// 1000000.21 gives about 0.21 while 0.4 is returned unchanged.
qreal ownZ(const QGraphicsItem* item)
{
    const qreal z = item->zValue();
    return z > kZValueInAltoCfr ? z - kzValueInAlto : z;
}

// A selected element is drawn raised by a million, which costs its value the
// last few digits: own values agree to far below the 0.01 steps.
bool sameZ(qreal a, qreal b)
{
    // Doubles near a million lie about 1.2e-10 apart, so the rounding left after the subtraction
    // stays below this limit.
    return std::abs(a - b) < 1e-9;
}

} // namespace

class TestZOrder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void command_data();
    void command();

private:
    CTipoSolSpezRec* square(qreal x, qreal z);

    FloorFixture m_fixture{true};
    // Set by init() before the squares are built, because square() hands it to each constructor.
    CTipoLucRec* m_floor = nullptr;
    QHash<QString, CTipoSolSpezRec*> m_items;
};

// Builds a 100 by 100 square whose left edge is at x. With 0, 30 and 60 the spans are 0-100,
// 30-130 and 60-160, so each pair overlaps; 1000 is clear of them all.
CTipoSolSpezRec* TestZOrder::square(qreal x, qreal z)
{
    auto* item = new CTipoSolSpezRec(
        QPolygonF({QPointF(x, 0), QPointF(x + 100, 0), QPointF(x + 100, 100), QPointF(x, 100)}), m_floor);
    item->setMyDocument(m_fixture.window());
    item->setSelectableMovable();
    item->setZValue(z);
    return item;
}

void TestZOrder::init()
{
    m_floor = m_fixture.begin();
    // Polygons take a selection only through the palette's filter.
    m_fixture.window()->selezionaTutto = true;
    // A, B and C overlap one another; D overlaps nothing.
    m_items.insert(QStringLiteral("A"), square(0, 0.1));
    m_items.insert(QStringLiteral("B"), square(30, 0.2));
    m_items.insert(QStringLiteral("C"), square(60, 0.3));
    m_items.insert(QStringLiteral("D"), square(1000, 0.4));
    Scene* scene = m_fixture.window()->scene();
    // The rows rely on these limits: the bottom becomes 0 - 0.1 = -0.1 and the top 0.4 + 0.1 =
    // 0.5.
    scene->setzValueMinimo(0);
    scene->setzValueMassimo(0.4);
}

void TestZOrder::cleanup()
{
    m_items.clear();
    m_fixture.window()->selezionaTutto = false;
    m_fixture.end();
}

void TestZOrder::command_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("select");
    // Own values of A, B, C, D afterwards.
    QTest::addColumn<QVector<qreal>>("after");
    // An empty text means the command must change nothing and leave no undo step.
    QTest::addColumn<QString>("text");

    const QStringList a{QStringLiteral("A")};
    const QStringList c{QStringLiteral("C")};
    // C overlaps B at 0.2 and lands just beneath it, at 0.2 - 0.01 = 0.19, still above A.
    QTest::newRow("one step down from the top")
        << int(kSotto) << c << QVector<qreal>{0.1, 0.2, 0.19, 0.4} << QStringLiteral("Sotto");
    QTest::newRow("one step up from the bottom")
        << int(kSopra) << a << QVector<qreal>{0.21, 0.2, 0.3, 0.4} << QStringLiteral("Sopra");
    QTest::newRow("nothing below the lowest")
        << int(kSotto) << a << QVector<qreal>{0.1, 0.2, 0.3, 0.4} << QString();
    // D has the higher value 0.4 but does not overlap C, so it does not count as a neighbour.
    QTest::newRow("nothing above the highest")
        << int(kSopra) << c << QVector<qreal>{0.1, 0.2, 0.3, 0.4} << QString();
    QTest::newRow("a lone element never steps")
        << int(kSopra) << QStringList{QStringLiteral("D")} << QVector<qreal>{0.1, 0.2, 0.3, 0.4} << QString();
    QTest::newRow("to the bottom") << int(kInFondo) << c << QVector<qreal>{0.1, 0.2, -0.1, 0.4}
                                   << QStringLiteral("In fondo");
    // Both elements get the same 0.5; they are not stacked one above the other.
    QTest::newRow("to the top, sharing the value")
        << int(kInCima) << QStringList{QStringLiteral("A"), QStringLiteral("B")}
        << QVector<qreal>{0.5, 0.5, 0.3, 0.4} << QStringLiteral("In cima");
    // B is selected too and drawn raised; A steps over its own value.
    QTest::newRow("a selected neighbour counts by its own value")
        << int(kSopra) << QStringList{QStringLiteral("A"), QStringLiteral("C")}
        << QVector<qreal>{0.21, 0.2, 0.3, 0.4} << QStringLiteral("Sopra");
}

void TestZOrder::command()
{
    QFETCH(int, command);
    QFETCH(QStringList, select);
    QFETCH(QVector<qreal>, after);
    QFETCH(QString, text);

    MainWindow* w = m_fixture.window();
    Scene* scene = w->scene();
    for (const QString& name : select)
        m_items.value(name)->setSelected(true);
    const QStringList names{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                            QStringLiteral("D")};
    // Read after selecting, so the raise is included. The elements stay selected, and undo must
    // bring back these drawn values.
    QVector<qreal> before;
    for (const QString& name : names)
        before.append(m_items.value(name)->zValue());
    QUndoStack* stack = w->getUndoStack();
    // Starting from an empty stack and an unmodified window, whatever is found later comes from
    // this one command.
    stack->clear();
    w->setWindowModified(false);

    switch (command) {
    case kInFondo: scene->PortaIndietro(); break;
    case kInCima: scene->PortaAvanti(); break;
    case kSotto: scene->PortaSotto(); break;
    default: scene->PortaSopra(); break;
    }

    // All four elements are checked, so one that moved without being selected fails the row too.
    for (int i = 0; i < names.size(); ++i)
        QVERIFY2(sameZ(ownZ(m_items.value(names[i])), after[i]), qPrintable(names[i]));
    if (text.isEmpty()) {
        QCOMPARE(stack->count(), 0);
        QVERIFY(!w->isWindowModified());
        return;
    }
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->text(0), text);
    QVERIFY(w->isWindowModified());

    // QCOMPARE on doubles is relative: near a million it allows about 1e-6, still far finer than a
    // 0.01 step.
    stack->undo();
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(m_items.value(names[i])->zValue(), before[i]);
    QVERIFY(!w->isWindowModified());
    stack->redo();
    for (int i = 0; i < names.size(); ++i)
        QVERIFY2(sameZ(ownZ(m_items.value(names[i])), after[i]), qPrintable(names[i]));
}

// The main window is a widget, so the test needs the full application object that this macro
// creates.
QTEST_MAIN(TestZOrder)
#include "tst_zorder.moc"
